#!/usr/bin/env python3
"""Writes the menu screens: the scene templates "Scenes/Lobby", "Scenes/EpisodesList",
"Scenes/EpisodeLevels" and "Scenes/LevelsList" with their item templates, the episode cards'
pictures, the per-skin backdrops of the two pagers and the lobby's icons.

Pictures are SVG in the game's flat, rounded style (skin 1's look: light node faces with a dark
outline on soft backdrops). Backdrop tiles are 1024 px wide and repeat seamlessly, since the
screens slide them and wrap them every 1024 units. Run it again after editing; it overwrites its
own files only.

The backdrops and the episode pictures are large: rasterising one takes tens of milliseconds, more
than a screen may take to open. They also ship rasterised at the sizes a phone (1080 x 1920) and
a tablet (1536 x 2048) draw them, as QOI files beside the SVG that the game decodes instead (see
engine/platform/SvgRaster.h). These are made with the game's own rasteriser (`tiberon-tool raster`,
from build/ or $TIBERON_TOOL) and `qoiconv` (Debian's qoi package); without them the script says
so and leaves the rasterisations alone, and the game, finding none for the new SVG, rasterises it.
"""
import glob
import json
import math
import os
import random
import shutil
import subprocess

from template_kit import ROOT, write, write_json, svg, rect, STRETCH
SKINS = {s["id"]: s for s in json.load(open(os.path.join(ROOT, "skins.json"), encoding="utf-8"))["skn"]}
INK = "#1d2b36"
PAPER = "#f4f7fb"
BOLD = "Fonts/DejaVuSans-Bold"


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def grey(c):
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    v = round(0.3 * r + 0.59 * g + 0.11 * b)
    return f"{v:02x}" * 3


# --- templates ----------------------------------------------------------------------------------

CENTRE = ((0.5, 0.5), (0.5, 0.5))


def obj(name, *components, children=(), active=True):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(sprite, colour="FFFFFF", ray=False, sliced=False, **extra):
    c = {"type": "Image", "color": colour, "raycastTarget": ray, "sprite": sprite}
    if sliced:
        c.update({"imageType": "Sliced", "border": 40})
    c.update(extra)
    return c


def text(size, colour="FFFFFF", key=None, bold=True, align="MiddleCenter"):
    out = [{"type": "Text", "text": "", "fontSize": size, "color": colour, "alignment": align, "wrap": False,
            "font": BOLD if bold else "Fonts/DejaVuSans", "bestFit": True, "minSize": max(18, size // 2)}]
    if key:
        out.append({"type": "LocalizedText", "key": key})
    return out


def canvas_root(name, controller):
    return [rect(*STRETCH), {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
            {"type": "CanvasAdjuster"}, {"type": "Canvas", "sortingLayer": "UI", "sortingOrder": 0}, controller]


def safe_area(*children):
    # The panel ends above the banner ad while one shows.
    return obj("SafeArea", rect(*STRETCH), {"type": "SafeArea"},
               children=[obj("Panel", rect(*STRETCH), {"type": "LayoutRectAdjuster"}, children=children)])


def round_button(name, icon, colour, size, pos, anchor=(0.5, 0.5), extra=(), label_key=None, active=True):
    children = [obj("Icon", rect((0, 0), (1, 1), (-size * 0.42, -size * 0.42), (0, size * 0.03)),
                    image(icon, preserveAspect=True))]
    if label_key:
        # No wider than a cell of the lobby's row and its gap, so neighbouring labels never run together
        # (a long word shrinks instead).
        children.append(obj("Label", rect((0.5, 0), (0.5, 0), (size + 60, 56), (0, -40)), *text(32, key=label_key)))
    return obj(name, rect(anchor, anchor, (size, size), pos), image("UI/button_round", colour, ray=True, preserveAspect=True),
               {"type": "UIButton"}, *extra, children=children, active=active)


def wide_button(name, key, colour, pos, icon=None, active=True):
    children = [obj("Label", rect(*STRETCH, (-150, -24), (20 if icon else 0, 6)), *text(58, key=key))]
    if icon:
        children.insert(0, obj("Icon", rect((0, 0.5), (0, 0.5), (84, 84), (80, 6)), image(icon, preserveAspect=True)))
    return obj(name, rect(*CENTRE, (780, 170), pos), image("UI/button", colour, ray=True, sliced=True), {"type": "UIButton"},
               children=children, active=active)


def back_button(scene):
    return round_button("BackButton", "UI/icon_back", "8A9AA6", 150, (95, -100), anchor=(0, 1),
                        extra=[{"type": "BackButton", "scene": scene}])


def headings(colour="FFFFFF"):
    return [obj("EpisodeNumber", rect((0, 1), (1, 1), (-400, 100), (0, -70)), *text(64, colour)),
            obj("Title", rect((0, 1), (1, 1), (-260, 80), (0, -160)), *text(46, colour, bold=False))]


def gen_lobby():
    s = SKINS["1"]
    buttons = [
        obj("Logo", rect((0, 1), (1, 1), (-160, 220), (0, -300)),
            {"type": "Text", "text": "TIBERON", "fontSize": 170, "color": s["menuTextColor"], "alignment": "MiddleCenter",
             "wrap": False, "font": BOLD, "bestFit": True, "minSize": 60}),
        obj("Tagline", rect((0, 1), (1, 1), (-200, 70), (0, -440)),
            {"type": "Text", "text": "", "fontSize": 40, "color": s["menuFrameColor"], "alignment": "MiddleCenter",
             "wrap": False, "font": "Fonts/DejaVuSans", "bestFit": True, "minSize": 20},
            {"type": "LocalizedText", "key": "Lobby_Tagline"}),
        wide_button("PresetButton", "Lobby_Campaign", "35B870", (0, 260), "UI/icon_play"),
        wide_button("StrongButton", "Lobby_Strong", "4F8FD8", (0, 50), "UI/icon_strong"),
        wide_button("StrongLockedButton", "Lobby_Strong", "5C6B73", (0, 50), "UI/icon_lock"),
        wide_button("RunnerButton", "Lobby_Runner", "F0A030", (0, -160), "UI/icon_endless"),
        wide_button("RunnerLockedButton", "Lobby_Runner", "5C6B73", (0, -160), "UI/icon_lock"),
        round_button("SettingsButton", "Windows/SettingsWindow/icon_settings", "90A4AE", 150, (-95, -100),
                     anchor=(1, 1), extra=[{"type": "SettingsButton"}]),
        # The round buttons' labels share one size, so no label stands out in any language.
        obj("Row", rect((0.5, 0), (0.5, 0), (1000, 470), (0, 420)),
            {"type": "GridLayout", "cellSize": [200, 200], "spacing": [40, 70], "centerRows": True},
            {"type": "BestFitGroup"},
            children=[
                round_button("ManualButton", "UI/icon_manual", "7986CB", 170, (0, 0), label_key="Lobby_Manual"),
                round_button("StoreButton", "UI/icon_store", "F06292", 170, (0, 0), label_key="Lobby_Store"),
                round_button("LeaderboardsButton", "UI/icon_leaderboards", "FFB74D", 170, (0, 0),
                             label_key="Lobby_Leaderboards"),
                round_button("IntroButton", "UI/icon_intro", "4DB6AC", 170, (0, 0), label_key="Lobby_Intro"),
                round_button("AboutButton", "UI/icon_about", "90A4AE", 170, (0, 0), label_key="SettingsWindow_About"),
                round_button("EnterCodeButton", "UI/icon_watch", "7B61D9", 170, (0, 0), label_key="Lobby_EnterCode"),
                round_button("QuorvexButton", "UI/icon_more", "BA68C8", 170, (0, 0), label_key="Lobby_MoreGames",
                             extra=[{"type": "QuorvexSkinButton", "back": "SafeArea/Panel/Row/QuorvexButton",
                                     "title": "SafeArea/Panel/Row/QuorvexButton/Label"}]),
            ]),
    ]
    fields = {"type": "Lobby", "backgroundContainer": "Backgrounds"}
    for n in ["preset", "strong", "strongLocked", "runner", "runnerLocked"]:
        fields[n + "Button"] = "SafeArea/Panel/" + n[0].upper() + n[1:] + "Button"
    for n in ["manual", "store", "leaderboards", "intro", "about", "quorvex", "enterCode"]:
        fields[n + "Button"] = "SafeArea/Panel/Row/" + n[0].upper() + n[1:] + "Button"
    write_json("Scenes/Lobby.json", obj("Lobby", *canvas_root("Lobby", fields),
                                        children=[obj("Backgrounds", rect(*STRETCH)), safe_area(*buttons)]))


def near_shapes():
    """The near layer: a few small light shapes, repeated every 1024 units (small pictures rather
    than a screen-sized transparent one, so that sliding them costs little to draw)."""
    rnd = random.Random("near")
    shapes = []
    for i in range(7):
        size = rnd.randrange(24, 60)
        x, y = rnd.randrange(0, 1024), rnd.uniform(0.06, 0.94)
        sprite = "UI/disc" if i % 2 == 0 else "UI/menu_diamond"
        for k in range(4):
            shapes.append(obj(f"Shape{i + 1}_{k + 1}", rect((0, y), (0, y), (size, size), (x + 1024 * k, 0)),
                              image(sprite, "FFFFFF1A")))
    return shapes


def background(name, component):
    far = obj("Layer1", rect((0.5, 0), (0.5, 1), (4096, 0)),
              children=[obj(f"Tile{i + 1}", rect((0, 0), (0, 1), (1024, 0), (512 + 1024 * i, 0)), image(""))
                        for i in range(4)])
    near = obj("Layer2", rect((0.5, 0), (0.5, 1), (4096, 0)), children=near_shapes())
    return obj(name, rect(*STRETCH), {"type": component, "layers": "Layers", "layer1": "Layers/Layer1",
                                      "layer2": "Layers/Layer2"},
               children=[obj("Layers", rect(*STRETCH), {"type": "AlphaGroup", "alpha": 1, "blocksRaycasts": False},
                             children=[far, near])])


def pager_scene(name, controller, back_scene, sources):
    fields = {"type": controller, "episodeNumber": "SafeArea/Panel/EpisodeNumber", "title": "SafeArea/Panel/Title",
              "prevButton": "SafeArea/Panel/PrevButton", "nextButton": "SafeArea/Panel/NextButton",
              "scrollRect": "SafeArea/Panel/Scroll", "scrollContent": "SafeArea/Panel/Scroll/Content",
              "backgroundsContainer": "Backgrounds", "backgroundFade": "BackgroundFade",
              "pointsContainer": "SafeArea/Panel/Points"}
    fields.update(sources)
    extra = []
    if controller == "EpisodesList":
        fields["touchMask"] = "TouchMask"
        fields["backButton"] = "SafeArea/Panel/BackButton"
        extra.append(obj("TouchMask", rect(*STRETCH), image("UI/white", "00000000", ray=True), active=False))
    children = [
        obj("BackgroundFade", rect(*STRETCH), image("UI/white")),
        obj("Backgrounds", rect(*STRETCH)),
        safe_area(
            *headings(),
            obj("Scroll", rect((0, 0), (1, 1), (0, -560), (0, -20)), image("UI/white", "00000000", ray=True),
                {"type": "ScrollView", "content": "SafeArea/Panel/Scroll/Content", "horizontal": True, "vertical": False,
                 "movementType": "Elastic", "inertia": True, "decelerationRate": 0.135},
                children=[obj("Content", rect((0, 0), (0, 1), (1080, 0), (0, 0), pivot=(0, 0.5)))]),
            obj("Points", rect((0.5, 0), (0.5, 0), (1000, 56), (0, 190)),
                {"type": "GridLayout", "cellSize": [56, 56], "spacing": [26, 0], "centerRows": True}),
            round_button("PrevButton", "UI/icon_back", "8A9AA6", 120, (70, 0), anchor=(0, 0.5)),
            round_button("NextButton", "UI/icon_forward", "8A9AA6", 120, (-70, 0), anchor=(1, 0.5)),
            back_button(back_scene)),
    ] + extra
    write_json(f"Scenes/{name}.json", obj(name, *canvas_root(name, fields), children=children))


def gen_episodes():
    pager_scene("EpisodesList", "EpisodesList", "Lobby", {})
    fields = {"type": "EpisodeItem", "image": "Picture", "lockedImage": "LockedPicture", "stroke": "",
              "frame": "Frame", "focusAnimation": "Focus", "focusFrame1": "Focus/Frame1", "focusFrame2": "Focus/Frame2",
              "lockIcon": "Lock", "lockIconImages": ["Lock/Icon"], "lockIconFills": ["Lock/Fill"]}
    lock_states = {"type": "Animator", "states": [
        {"name": "Shown", "steps": [{"target": "", "alpha": 1, "scale": [1, 1, 1], "duration": 0}]},
        {"name": "Hidden", "when": {"Hide": True},
         "steps": [{"target": "", "scale": [1.35, 1.35, 1], "duration": 0.5, "ease": "OutCubic"},
                   {"target": "", "alpha": 0, "duration": 0.5, "ease": "OutQuad"},
                   {"target": "", "active": False, "duration": 0, "delay": 0.5}]}]}
    item = obj("EpisodeItem", rect(*CENTRE, (820, 1160)), image("UI/panel", ray=True, sliced=True),
               # Kept as one picture while the pager slides it, so a swipe copies the card.
               {"type": "UIButton", "pressedScale": 0.97}, fields, {"type": "CachedGroup"}, children=[
                   obj("Picture", rect(*STRETCH, (-70, -70)), image("")),
                   obj("LockedPicture", rect(*STRETCH, (-70, -70)), image("")),
                   obj("Frame", rect(*STRETCH, (-40, -40)), image("UI/panel_frame", sliced=True)),
                   obj("Focus", rect(*STRETCH), children=[
                       obj("Frame1", rect(*STRETCH, (-40, -40)), image("UI/panel_frame", sliced=True)),
                       obj("Frame2", rect(*STRETCH, (-40, -40)), image("UI/panel_frame", sliced=True))]),
                   obj("Lock", rect(*CENTRE, (300, 300)), {"type": "AlphaGroup", "alpha": 1}, lock_states, children=[
                       obj("Fill", rect(*STRETCH), image("UI/disc")),
                       obj("Icon", rect(*STRETCH, (-130, -130), (0, 6)), image("UI/icon_lock", preserveAspect=True))]),
               ])
    write_json("Scenes/EpisodesList/EpisodeItem.json", item)
    write_json("Scenes/EpisodesList/EpisodePoint.json", point("EpisodePoint"))
    write_json("Scenes/EpisodesList/EpisodeBackground.json", background("EpisodeBackground", "EpisodeBackground"))


def point(component):
    return obj(component, rect(*CENTRE, (56, 56)), image("UI/disc", "FFFFFF59", ray=True), {"type": "UIButton"},
               {"type": component, "canvasGroup": "Lit"},
               children=[obj("Lit", rect(*STRETCH), {"type": "AlphaGroup", "alpha": 0}, children=[
                   obj("Dot", rect(*STRETCH), image("UI/disc"))])])


def level_item():
    fields = {"type": "LevelItem", "canvasGroup": "", "info": "Info", "back": "", "frame": "Frame",
              "focusFrames": ["Focus/Frame"], "title": "Info/Title", "starsBack": "Info/StarsBack",
              "stars": ["Info/Star1", "Info/Star2", "Info/Star3"], "lockIcon": "LockIcon", "addIcon": "AddIcon",
              "sharing": "Sharing"}
    pulse = {"type": "Animator", "states": [
        {"name": "Rest", "steps": [{"target": "Frame", "scale": [1, 1, 1], "alpha": 1, "duration": 0}]}]}
    stars = [obj(f"Star{i + 1}", rect((0.5, 0), (0.5, 0), (44, 44), (-52 + 52 * i, 40)), image("UI/star", preserveAspect=True))
             for i in range(3)]
    return obj("LevelItem", rect(*CENTRE, (220, 220)), image("UI/panel", ray=True, sliced=True),
               {"type": "UIButton", "focusAnimation": "Focus"}, {"type": "AlphaGroup", "alpha": 1}, fields, children=[
                   obj("Focus", rect(*STRETCH, (26, 26)), pulse, children=[
                       obj("Frame", rect(*STRETCH), image("UI/panel_frame", sliced=True))]),
                   obj("Frame", rect(*STRETCH, (-16, -16)), image("UI/panel_frame", sliced=True)),
                   obj("Info", rect(*STRETCH), children=[
                       obj("Title", rect(*STRETCH, (-30, -80), (0, 26)), *text(88)),
                       obj("StarsBack", rect((0.5, 0), (0.5, 0), (176, 58), (0, 40)), image("UI/panel", sliced=True,
                                                                                             pixelsPerUnitMultiplier=2)),
                       *stars]),
                   obj("LockIcon", rect(*CENTRE, (104, 104)), image("UI/icon_lock", preserveAspect=True)),
                   obj("AddIcon", rect(*CENTRE, (110, 110)), image("UI/icon_add", preserveAspect=True)),
                   obj("Sharing", rect(*STRETCH),
                       {"type": "LevelSharingButtons", "publishButton": "Sharing/PublishButton",
                        "withdrawButton": "Sharing/WithdrawButton", "status": "Sharing/Status"},
                       children=[
                           round_button("PublishButton", "UI/icon_publish", "35B870", 62, (40, -40), anchor=(0, 1)),
                           round_button("WithdrawButton", "UI/icon_close", "EB4747", 62, (-40, -40), anchor=(1, 1)),
                           obj("Status", rect((0, 1), (1, 1), (-140, 30), (0, -26)), *text(22))],
                       active=False),
               ])


def grid(name="Grid", pos=(0, 0)):
    return obj(name, rect(*CENTRE, (970, 970), pos),
               {"type": "GridLayout", "cellSize": [220, 220], "spacing": [30, 30], "fixedColumns": 4})


def gen_levels():
    write_json("Scenes/LevelsList/LevelItem.json", level_item())
    write_json("Scenes/LevelsList/PagePoint.json", point("PagePoint"))
    write_json("Scenes/LevelsList/LevelsListSkinBackground.json",
               background("LevelsListSkinBackground", "LevelsListSkinBackground"))
    page = obj("PageItem", rect((0, 0), (0, 1), (1080, 0)),
               {"type": "PageItem", "grid": "Grid", "lockedMessage": "LockedMessage"},
               children=[grid(pos=(0, 10)),
                         obj("LockedMessage", rect(*CENTRE, (820, 420)), children=[
                             obj("Icon", rect((0.5, 1), (0.5, 1), (160, 160), (0, -80)), image("UI/icon_lock", preserveAspect=True)),
                             obj("Text", rect(*STRETCH, (0, -200), (0, -90)),
                                 {"type": "Text", "text": "", "fontSize": 46, "color": "FFFFFF", "alignment": "MiddleCenter",
                                  "wrap": True, "font": BOLD, "bestFit": True, "minSize": 24},
                                 {"type": "LocalizedText", "key": "LevelsList_LockedMessage"})], active=False)])
    write_json("Scenes/LevelsList/PageItem.json", page)
    pager_scene("LevelsList", "LevelsList", "Lobby", {})
    fields = {"type": "EpisodeLevels", "backgroundContainer": "Backgrounds", "episodeNumber": "SafeArea/Panel/EpisodeNumber",
              "title": "SafeArea/Panel/Title", "grid": "SafeArea/Panel/Grid"}
    write_json("Scenes/EpisodeLevels.json", obj("EpisodeLevels", *canvas_root("EpisodeLevels", fields), children=[
        obj("Backgrounds", rect(*STRETCH)),
        safe_area(*headings(), grid(pos=(0, -40)), back_button("EpisodesList"))]))


# --- pictures -----------------------------------------------------------------------------------

def node(cx, cy, r, accent, shape="round", ink=INK, paper=PAPER):
    if shape == "diamond":
        pts = f"{cx},{cy - r} {cx + r},{cy} {cx},{cy + r} {cx - r},{cy}"
        return (f'<polygon points="{pts}" fill="{paper}" stroke="{ink}" stroke-width="8" stroke-linejoin="round"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.32:.1f}" fill="{accent}"/>')
    if shape == "square":
        return (f'<rect x="{cx - r}" y="{cy - r}" width="{2 * r}" height="{2 * r}" rx="{r * 0.35:.1f}" fill="{paper}" '
                f'stroke="{ink}" stroke-width="8"/><rect x="{cx - r * 0.5:.1f}" y="{cy - r * 0.5:.1f}" width="{r:.1f}" '
                f'height="{r:.1f}" rx="{r * 0.2:.1f}" fill="{accent}"/>')
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{paper}" stroke="{ink}" stroke-width="8"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.45:.1f}" fill="{accent}"/>')


def path(points, colour, width=14, dash=None):
    d = "M " + " L ".join(f"{x} {y}" for x, y in points)
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


# What each episode teaches, drawn as a little routine: nodes (x, y, kind, accent) and paths.
ACC = {"begin": "#3ddc84", "end": "#ff6b6b", "action": "#4fc3f7", "condition": "#ffb74d", "loop": "#ba68c8",
       "parallel": "#f06292", "sub": "#7986cb", "bit": "#ffd54f", "glitch": "#ff4f6d"}
EPISODES = {
    "preset_episode1": ([(180, 300, "round", "begin"), (360, 520, "round", "action"), (540, 740, "round", "end")],
                        [[(180, 300), (360, 520), (540, 740)]], [(270, 410), (450, 630)], []),
    "preset_episode2": ([(360, 260, "round", "begin"), (360, 470, "diamond", "condition"), (190, 740, "round", "end"),
                         (530, 740, "round", "action")],
                        [[(360, 260), (360, 470)], [(360, 470), (190, 740)], [(360, 470), (530, 740)]],
                        [(275, 605)], [(445, 605)]),
    "preset_episode3": ([(170, 260, "round", "begin"), (360, 480, "square", "loop"), (550, 760, "round", "end")],
                        [[(170, 260), (360, 480), (550, 760)], [(360, 480), (560, 400), (560, 560), (360, 480)]],
                        [(560, 480), (265, 370)], []),
    "preset_episode4": ([(360, 240, "round", "begin"), (360, 430, "diamond", "parallel"), (170, 720, "round", "action"),
                         (360, 720, "round", "action"), (550, 720, "round", "end")],
                        [[(360, 240), (360, 430)], [(360, 430), (170, 720)], [(360, 430), (360, 720)],
                         [(360, 430), (550, 720)]], [(265, 575), (360, 575), (455, 575)], []),
    "preset_episode5": ([(180, 260, "round", "begin"), (360, 500, "square", "sub"), (540, 760, "round", "end")],
                        [[(180, 260), (360, 500), (540, 760)]], [(270, 380)], []),
    "strong_episode1": ([(150, 280, "round", "begin"), (570, 300, "diamond", "condition"), (170, 700, "square", "loop"),
                         (560, 740, "round", "end")],
                        [[(150, 280), (570, 300), (170, 700), (560, 740)], [(570, 300), (560, 740)],
                         [(170, 700), (150, 280)]], [(360, 290), (365, 720)], [(360, 500)]),
    "strong_episode2": ([(200, 260, "round", "begin"), (520, 480, "diamond", "condition"), (200, 740, "round", "end")],
                        [[(200, 260), (520, 480), (200, 740)], [(200, 260), (200, 740)]],
                        [(360, 370)], [(360, 610), (200, 500), (420, 700)]),
}


def episode_picture(name, skin_id, number, locked):
    s = SKINS[skin_id]
    w, h = 720, 1070
    bg = s["backgroundColor"]
    top, bottom = mix(bg, "ffffff", 0.22), mix(bg, "000000", 0.18)
    line = "#" + s["menuFrameColor"]
    ink, paper = INK, PAPER
    nodes, paths, bits, glitches = EPISODES[name]
    if locked:
        top, bottom, line = "#" + grey(top[1:]), "#" + grey(bottom[1:]), "#" + grey(line[1:])
    rnd = random.Random(name)
    body = [f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>',
            f'<rect width="{w}" height="{h}" rx="40" fill="url(#g)"/>']
    # A faint dot grid, as the level backdrop has.
    body.append("".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ffffff" fill-opacity="0.12"/>'
                        for x in range(40, w, 56) for y in range(40, h, 56)))
    for _ in range(7):
        r = rnd.randrange(30, 90)
        body.append(f'<circle cx="{rnd.randrange(0, w)}" cy="{rnd.randrange(0, h)}" r="{r}" fill="none" '
                    f'stroke="#ffffff" stroke-opacity="0.07" stroke-width="10"/>')
    for p in paths:
        body.append(path(p, INK if not locked else "#3a3f44", 26))
        body.append(path(p, line, 12))
    for x, y, shape, acc in nodes:
        a = ACC[acc] if not locked else "#9aa3aa"
        body.append(node(x, y, 62, a, shape, ink, paper))
    for x, y in bits:
        c = ACC["bit"] if not locked else "#c8ccd0"
        body.append(f'<polygon points="{x},{y - 26} {x + 26},{y} {x},{y + 26} {x - 26},{y}" fill="{c}" stroke="{INK}" '
                    f'stroke-width="6" stroke-linejoin="round"/>')
    for x, y in glitches:
        c = ACC["glitch"] if not locked else "#8d9399"
        pts = " ".join(f"{x + (30 if i % 2 == 0 else 14) * math.cos(math.radians(i * 30)):.1f},"
                       f"{y + (30 if i % 2 == 0 else 14) * math.sin(math.radians(i * 30)):.1f}" for i in range(12))
        body.append(f'<polygon points="{pts}" fill="{c}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
    # The episode's number on a round badge at the bottom.
    badge = "#" + s["menuBackColor"] if not locked else "#4a4f54"
    body.append(f'<circle cx="{w / 2}" cy="{h - 170}" r="92" fill="{badge}" stroke="{line}" stroke-width="10"/>')
    # The episode's number as pips on the badge (pictures carry no text).
    n = int(number)
    for i in range(n):
        px = w / 2 + (i - (n - 1) / 2) * 34
        body.append(f'<circle cx="{px:.1f}" cy="{h - 170}" r="12" fill="{line}"/>')
    if locked:
        body.append(f'<rect width="{w}" height="{h}" rx="40" fill="#000000" fill-opacity="0.35"/>')
    return svg(w, h, "".join(body))


def tile(w, h, shapes):
    """Shapes that leave the tile on one side come back on the other, so tiles join seamlessly."""
    out = []
    for x, y, make in shapes:
        for dx in (-w, 0, w):
            out.append(make(x + dx, y))
    return "".join(out)


def episodes_backdrop(skin_id):
    s = SKINS[skin_id]
    bg = s["backgroundColor"]
    w, h = 1024, 1920
    rnd = random.Random("episodes" + skin_id)
    frame = s["menuFrameColor"]
    body = [f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#{mix(bg, "ffffff", 0.12)[1:]}"/>'
            f'<stop offset="1" stop-color="#{mix(bg, "000000", 0.25)[1:]}"/></linearGradient></defs>',
            f'<rect width="{w}" height="{h}" fill="url(#g)"/>']
    shapes = []
    for _ in range(14):
        r = rnd.randrange(60, 190)
        shapes.append((rnd.randrange(0, w), rnd.randrange(0, h),
                       lambda x, y, r=r: f'<circle cx="{x}" cy="{y}" r="{r}" fill="#{frame}" fill-opacity="0.06"/>'))
    for _ in range(10):
        r = rnd.randrange(24, 60)
        shapes.append((rnd.randrange(0, w), rnd.randrange(0, h),
                       lambda x, y, r=r: f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#{frame}" '
                                         f'stroke-opacity="0.16" stroke-width="8"/>'))
    # A far routine winding across the tile: dashed path and a few faint nodes.
    ys = [rnd.randrange(1300, 1700) for _ in range(5)]
    pts = [(i * 256, ys[i % 4]) for i in range(5)]
    body.append(tile(w, h, [(0, 0, lambda x, y: path([(px + x, py) for px, py in pts], "#" + frame, 10, "2 26")
                                  .replace('stroke="', 'stroke-opacity="0.35" stroke="'))]))
    for px, py in pts[:4]:
        shapes.append((px, py, lambda x, y: f'<circle cx="{x}" cy="{y}" r="34" fill="#{frame}" fill-opacity="0.22"/>'))
    body.append(tile(w, h, shapes))
    return svg(w, h, "".join(body))


def levels_backdrop(skin_id):
    s = SKINS[skin_id]
    bg = s["backgroundColor"]
    w, h = 1024, 1920
    frame = s["menuFrameColor"]
    rnd = random.Random("levels" + skin_id)
    body = [f'<rect width="{w}" height="{h}" fill="#{bg}"/>',
            "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#{frame}" fill-opacity="0.13"/>'
                    for x in range(32, w, 64) for y in range(32, h, 64))]
    shapes = []
    for _ in range(9):
        size = rnd.randrange(120, 300)
        shapes.append((rnd.randrange(0, w), rnd.randrange(0, h),
                       lambda x, y, sz=size: f'<rect x="{x - sz / 2}" y="{y - sz / 2}" width="{sz}" height="{sz}" '
                                             f'rx="{sz // 4}" fill="#ffffff" fill-opacity="0.035"/>'))
    body.append(tile(w, h, shapes))
    return svg(w, h, "".join(body))


ICONS = {
    # White pictures on 96 px, tinted by nothing (the round buttons carry the colour).
    "icon_manual": '<path d="M 48 28 C 38 20 24 20 14 24 V 74 C 24 70 38 70 48 78 C 58 70 72 70 82 74 V 24 C 72 20 58 20 48 28 Z" '
                   'fill="#ffffff"/><path d="M 48 30 V 76" stroke="#7986cb" stroke-width="5"/>',
    "icon_store": '<path d="M 22 36 H 74 L 70 80 H 26 Z" fill="#ffffff"/><path d="M 36 40 V 30 A 12 12 0 0 1 60 30 V 40" '
                  'fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>',
    "icon_leaderboards": '<rect x="14" y="46" width="20" height="34" rx="4" fill="#ffffff"/>'
                         '<rect x="38" y="26" width="20" height="54" rx="4" fill="#ffffff"/>'
                         '<rect x="62" y="38" width="20" height="42" rx="4" fill="#ffffff"/>',
    "icon_intro": '<rect x="14" y="24" width="68" height="50" rx="10" fill="#ffffff"/>'
                  '<polygon points="42,36 60,49 42,62" fill="#4db6ac"/>',
    "icon_about": '<circle cx="48" cy="26" r="8" fill="#ffffff"/><rect x="40" y="40" width="16" height="40" rx="6" fill="#ffffff"/>',
    "icon_more": "".join(f'<rect x="{x}" y="{y}" width="26" height="26" rx="7" fill="#ffffff"/>'
                         for x in (18, 52) for y in (18, 52)),
    "icon_forward": '<path d="M 38 22 L 64 48 L 38 74" fill="none" stroke="#ffffff" stroke-width="12" '
                    'stroke-linecap="round" stroke-linejoin="round"/>',
    "icon_publish": '<path d="M 48 70 V 26 M 28 44 L 48 24 L 68 44" fill="none" stroke="#ffffff" stroke-width="12" '
                    'stroke-linecap="round" stroke-linejoin="round"/><path d="M 24 78 H 72" stroke="#ffffff" '
                    'stroke-width="10" stroke-linecap="round"/>',
    "icon_add": '<path d="M 48 20 V 76 M 20 48 H 76" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>',
    "icon_strong": '<polygon points="52,12 24,54 46,54 40,84 72,38 50,38" fill="#ffffff" stroke="#ffffff" stroke-width="4" '
                   'stroke-linejoin="round"/>',
}


def gen_pictures():
    for name, picture in ICONS.items():
        write(f"UI/{name}.svg", svg(96, 96, picture))
    write("UI/menu_diamond.svg", svg(64, 64, '<polygon points="32,2 62,32 32,62 2,32" fill="#ffffff"/>'))
    for sid in SKINS:
        write(f"EpisodesList/Skin{sid}Background.svg", episodes_backdrop(sid))
        write(f"LevelsList/Skin{sid}Background.svg", levels_backdrop(sid))
    catalogue = {"preset": "Levels/preset.json", "strong": "Levels/strong.json"}
    for prefix, rel in catalogue.items():
        eps = json.load(open(os.path.join(ROOT, rel), encoding="utf-8"))["eps"]
        for ep in eps:
            name = f"{prefix}_episode{ep['id']}"
            if name not in EPISODES:
                continue
            for locked in (False, True):
                write(f"EpisodesList/{name}{'_locked' if locked else ''}.svg",
                      episode_picture(name, ep["s"], ep["id"], locked))


# --- rasterisations shipped with the large pictures ----------------------------------------------

SCREENS = [(1080, 1920), (1536, 2048)]  # a phone and a tablet; the canvas is 1080 units wide
CARD_PICTURE = (750, 1090)  # the episode card's picture, in canvas units
BACKDROP_TILE = 1024        # a backdrop tile's width in canvas units; it is as tall as the screen


def device_px(units, screen):
    """Canvas units to device pixels on a screen, rounded as the game rounds them (halves away
    from zero). The canvas keeps 1080 units across on screens as tall as 9:16 or taller, and 1920
    units down on wider ones (CanvasAdjuster)."""
    w, h = screen
    scale = w / 1080 if w / h < 1080 / 1920 else h / 1920
    return math.floor(units * scale + 0.5)


def raster_sizes(rel):
    if rel.endswith("Background"):
        return [(device_px(BACKDROP_TILE, screen), screen[1]) for screen in SCREENS]
    return [(device_px(CARD_PICTURE[0], screen), device_px(CARD_PICTURE[1], screen)) for screen in SCREENS]


def large_pictures():
    out = [f"{folder}/Skin{sid}Background" for folder in ("EpisodesList", "LevelsList") for sid in SKINS]
    out += sorted(os.path.relpath(f, ROOT)[:-4] for f in glob.glob(os.path.join(ROOT, "EpisodesList", "*_episode*.svg")))
    return out


def gen_rasters():
    tool = os.environ.get("TIBERON_TOOL") or os.path.join(ROOT, "..", "build", "tiberon-tool")
    if not os.access(tool, os.X_OK) or not shutil.which("qoiconv"):
        print("gen-screens: no tiberon-tool (build it, or set TIBERON_TOOL) or no qoiconv (apt-get install qoi): "
              "the shipped rasterisations are left as they are")
        return
    for rel in large_pictures():
        sizes = raster_sizes(rel)
        folder, stem = os.path.split(os.path.join(ROOT, rel))
        for old in glob.glob(os.path.join(folder, f"{stem}@*x*-*.qoi")):
            os.remove(old)
        made = subprocess.run([tool, "raster", rel] + [f"{w}x{h}" for w, h in sizes], check=True,
                              capture_output=True, text=True).stdout.split()
        for png in made:
            subprocess.run(["qoiconv", png, png[:-4] + ".qoi"], check=True, capture_output=True)
            os.remove(png)


def main():
    gen_lobby()
    gen_episodes()
    gen_levels()
    gen_pictures()
    gen_rasters()


if __name__ == "__main__":
    main()
