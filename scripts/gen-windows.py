#!/usr/bin/env python3
"""Writes the templates and pictures of the windows that show routines: the manual window with
its skin backdrops (two seamless 1024 px layers per skin), and the level preview's two-tone
pieces (white pictures the preview tints with its four shared colours).

Run it again after editing; it overwrites its own files only. Pictures follow the game's scale
of 100 picture pixels per world unit, in skin 1's flat, rounded style.
"""
import json
import math
import os
import random

from template_kit import ROOT, write, write_json, svg, rect, STRETCH
SKINS = json.load(open(os.path.join(ROOT, "skins.json"), encoding="utf-8"))["skn"]




# --- level preview pieces -------------------------------------------------------------------

SHAPES = {
    # back: the filled face; frame: its rim and a sign of the kind, both white.
    "round": ('<circle cx="64" cy="64" r="58" fill="#fff"/>',
              '<circle cx="64" cy="64" r="52" fill="none" stroke="#fff" stroke-width="12"/>'),
    "diamond": ('<polygon points="64,4 124,64 64,124 4,64" fill="#fff"/>',
                '<polygon points="64,14 114,64 64,114 14,64" fill="none" stroke="#fff" stroke-width="12" '
                'stroke-linejoin="round"/>'),
    "square": ('<rect x="8" y="8" width="112" height="112" rx="26" fill="#fff"/>',
               '<rect x="14" y="14" width="100" height="100" rx="22" fill="none" stroke="#fff" stroke-width="12"/>'),
    "dot": ('<circle cx="64" cy="64" r="40" fill="#fff"/>',
            '<circle cx="64" cy="64" r="34" fill="none" stroke="#fff" stroke-width="11"/>'),
}
# Node kinds: shape, scale of the body, in/out distances (as the game's nodes), manual or not.
KINDS = {
    "Begin": "round", "End": "round", "Object": "square", "Action": "round", "Condition": "diamond",
    "ManualCondition": "diamond", "Loop": "square", "ManualLoop": "square", "Input": "round",
    "ManualInput": "round", "Subroutine": "square", "Turn": "dot", "Jumper": "dot", "Point": "dot",
    "UnionBegin": "round", "UnionEnd": "round", "FiniteGame": "round", "EndlessGame": "round",
    "Help": "round", "Button": "round", "Parallel": "round",
}
MANUAL = {"ManualCondition", "ManualLoop", "ManualInput"}


def preview():
    for shape, (back, frame) in SHAPES.items():
        write(f"Windows/LevelPreview/preview_{shape}_back.svg", svg(128, 128, back))
        write(f"Windows/LevelPreview/preview_{shape}_frame.svg", svg(128, 128, frame))
    write("Windows/LevelPreview/preview_path_bar.svg", svg(64, 16, '<rect x="0" y="2" width="64" height="12" rx="6" fill="#fff"/>'))
    write("Windows/LevelPreview/preview_path_arrow.svg",
          svg(40, 40, '<polygon points="4,4 38,20 4,36 12,20" fill="#fff" stroke="#fff" stroke-width="3" '
                      'stroke-linejoin="round"/>'))
    for kind, shape in KINDS.items():
        small = shape == "dot"
        scale = 1.0 if small else 1.35
        din, dout = (0.42, 0.36) if small else ((0.81, 0.7425) if shape != "round" else (0.7425, 0.675))
        node = {"type": "PreviewManualNode" if kind in MANUAL else "PreviewNode", "body": "Body",
                "back": "Body/Back", "frame": "Body/Frame", "inDistanceX": din, "inDistanceY": din,
                "outDistanceX": dout, "outDistanceY": dout}
        write_json(f"Windows/LevelPreview/{kind}Node.json", {
            "name": f"{kind}Node", "components": [node],
            "children": [{"name": "Body", "scale": [scale, scale, 1], "children": [
                {"name": "Back", "components": [{"type": "SpriteRenderer",
                                                 "sprite": f"Windows/LevelPreview/preview_{shape}_back",
                                                 "sortingLayer": "Nodes", "sortingOrder": 0}]},
                {"name": "Frame", "components": [{"type": "SpriteRenderer",
                                                  "sprite": f"Windows/LevelPreview/preview_{shape}_frame",
                                                  "sortingLayer": "Nodes", "sortingOrder": 1}]}]}]})
    write_json("Windows/LevelPreview/NodePath.json", {
        "name": "NodePath", "components": [{"type": "PreviewNodePath", "image": "Image", "arrow": "Arrow"}],
        "children": [
            {"name": "Image", "scale": [1, 0.14, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "Windows/LevelPreview/preview_path_bar", "drawMode": "Sliced",
                 "size": [1, 1], "pivot": [0, 0.5], "sortingLayer": "Paths", "sortingOrder": 0}]},
            {"name": "Arrow", "scale": [0.9, 0.9, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "Windows/LevelPreview/preview_path_arrow", "pivot": [0.92, 0.5],
                 "sortingLayer": "Paths", "sortingOrder": 1}]}]})
    # The preview itself, for the tasks window's preview header: 456 x 554, grows in when built.
    write_json("Windows/LevelPreview/LevelPreview.json", {
        "name": "LevelPreview",
        "components": [rect((0.5, 0.5), (0.5, 0.5), (456, 554)),
                       {"type": "AlphaGroup"},
                       {"type": "WindowPart", "showingKind": "Scale", "delayKind": "None"},
                       {"type": "CameraView", "raycastTarget": False},
                       {"type": "LevelPreview"}]})


# --- manual window --------------------------------------------------------------------------

def text(key, size, y, h, font="Fonts/DejaVuSans", color="FFFFFF", w=900, bold=False):
    return [rect((0.5, 1), (0.5, 1), (w, h), (0, y)),
            {"type": "Text", "fontSize": size, "color": color, "font": "Fonts/DejaVuSans-Bold" if bold else font,
             "alignment": "MiddleCenter", "wrap": True, "bestFit": True, "minSize": int(size * 0.6)},
            {"type": "LocalizedText", "key": key}]


def manual_window():
    write_json("Windows/ManualWindow.json", {
        "name": "ManualWindow",
        "components": [rect(*STRETCH),
                       {"type": "ManualWindow", "backgroundContainer": "Background", "scrollView": "Scroll",
                        "scrollContent": "Scroll/Content", "components": "Scroll/Content/Components",
                        "level": "Scroll/Content/Level",
                        "view": "Scroll/Content/Components", "title": "Scroll/Content/Title",
                        "emptyMessage": "Scroll/Content/EmptyMessage", "message": "Scroll/Content/Message",
                        "fade": "Fade", "closeButton": "CloseButton"}],
        "children": [
            {"name": "Background", "components": [rect(*STRETCH)]},
            {"name": "Scroll", "components": [rect(*STRETCH),
                                              {"type": "Image", "color": "00000000", "raycastTarget": True},
                                              {"type": "RectMask"},
                                              {"type": "ScrollView", "content": "Scroll/Content", "vertical": True,
                                               "horizontal": False}],
             "children": [{"name": "Content", "components": [rect((0, 1), (1, 1), (0, 1920), (0, 0), (0.5, 1))],
                           "children": [
                               {"name": "Components", "components": [rect((0, 0), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                                                      {"type": "CameraView", "raycastTarget": True}]},
                               {"name": "Level"},
                               {"name": "Title", "components": text("ManualWindow_Title", 96, -200, 160, bold=True)},
                               {"name": "EmptyMessage", "components": text("ManualWindow_EmptyMessage", 60, -860, 360)},
                               {"name": "Message", "components": text("ManualWindow_Message", 44, -540, 200,
                                                                      color="FFFFFFC0")}]}]},
            {"name": "CloseButton", "components": [rect((1, 1), (1, 1), (130, 130), (-100, -110)),
                                                   {"type": "Image", "sprite": "UI/button_round", "color": "0F2A1E8C"},
                                                   {"type": "Button"}, {"type": "UIButton"}],
             "children": [{"name": "Icon", "components": [rect(*STRETCH, (-44, -44)),
                                                          {"type": "Image", "sprite": "UI/icon_close",
                                                           "raycastTarget": False}]}]},
            {"name": "Fade", "components": [rect(*STRETCH), {"type": "AlphaGroup", "alpha": 0},
                                            {"type": "Image", "color": "0A1410", "raycastTarget": True}]}]})


def hexc(h):
    return "#" + h


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def wrapped(draw, x, y, r, size=1024):
    """Draws a motif at (x, y) and again across the tile's edges it reaches, so tiles meet seamlessly."""
    out = []
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            cx, cy = x + dx, y + dy
            if -r <= cx <= size + r and -r <= cy <= size + r:
                out.append(draw(cx, cy))
    return "".join(out)


def motif(skin_id, cx, cy, r, colour, rng):
    """One shape of a skin's own motif."""
    if skin_id == "1":  # leaves and circuit dots
        a = rng.uniform(0, 360)
        return (f'<g transform="translate({cx:.0f},{cy:.0f}) rotate({a:.0f})" fill="{colour}">'
                f'<path d="M0,{-r:.0f} C{r * 0.8:.0f},{-r * 0.4:.0f} {r * 0.6:.0f},{r * 0.6:.0f} 0,{r:.0f} '
                f'C{-r * 0.6:.0f},{r * 0.6:.0f} {-r * 0.8:.0f},{-r * 0.4:.0f} 0,{-r:.0f}Z"/></g>')
    if skin_id == "2":  # stars
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.45
            a = math.radians(-90 + 36 * i)
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="{colour}"/>'
    if skin_id == "3":  # bubbles
        return (f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="none" stroke="{colour}" '
                f'stroke-width="{max(4, r * 0.18):.0f}"/><circle cx="{cx - r * 0.35:.0f}" cy="{cy - r * 0.35:.0f}" '
                f'r="{r * 0.18:.0f}" fill="{colour}"/>')
    if skin_id == "4":  # embers: triangles
        a = math.radians(rng.uniform(0, 360))
        pts = " ".join(f"{cx + r * math.cos(a + k * 2.094):.1f},{cy + r * math.sin(a + k * 2.094):.1f}" for k in range(3))
        return f'<polygon points="{pts}" fill="{colour}" stroke="{colour}" stroke-width="6" stroke-linejoin="round"/>'
    if skin_id == "5":  # snowflakes
        arms = "".join(f'<line x1="{cx:.0f}" y1="{cy:.0f}" x2="{cx + r * math.cos(math.radians(60 * k)):.1f}" '
                       f'y2="{cy + r * math.sin(math.radians(60 * k)):.1f}"/>' for k in range(6))
        return f'<g stroke="{colour}" stroke-width="{max(4, r * 0.16):.0f}" stroke-linecap="round">{arms}</g>'
    # 6: neon crosses
    w = max(5, r * 0.22)
    return (f'<g stroke="{colour}" stroke-width="{w:.0f}" stroke-linecap="round">'
            f'<line x1="{cx - r:.0f}" y1="{cy:.0f}" x2="{cx + r:.0f}" y2="{cy:.0f}"/>'
            f'<line x1="{cx:.0f}" y1="{cy - r:.0f}" x2="{cx:.0f}" y2="{cy + r:.0f}"/></g>')


def layer_picture(skin, big):
    rng = random.Random(hash((skin["id"], big)) & 0xFFFF)
    rng.seed(int(skin["id"]) * 7 + (1 if big else 2))
    base = skin["menuFrameColor"] if big else skin["menuStarsColor"]
    colour = mix(skin["windowBackColor"], base, 0.22 if big else 0.45)
    count, rmin, rmax = (14, 50, 110) if big else (30, 16, 40)
    body = []
    placed = []
    while len(placed) < count:
        x, y, r = rng.uniform(0, 1024), rng.uniform(0, 1024), rng.uniform(rmin, rmax)
        # Keep shapes apart (also across the tile's edges) so the pattern breathes.
        if any(min(abs(x - px), 1024 - abs(x - px)) ** 2 + min(abs(y - py), 1024 - abs(y - py)) ** 2 < (r + pr + 30) ** 2
               for px, py, pr in placed):
            rmax = max(rmin, rmax * 0.995)
            continue
        placed.append((x, y, r))
        local = random.Random(len(placed) * 31 + int(skin["id"]))
        body.append(wrapped(lambda cx, cy: motif(skin["id"], cx, cy, r, colour, local), x, y, r + 8))
    return svg(1024, 1024, "".join(body))


def manual_backgrounds():
    for skin in SKINS:
        sid = skin["id"]
        for n, big in ((1, True), (2, False)):
            write(f"Windows/ManualWindow/Skin{sid}/layer_{n}.svg", layer_picture(skin, big))
        layers = []
        for n, scale in ((1, 1.0), (2, 0.75)):
            tiles = [{"name": f"Tile{i}_{j}", "components": [
                rect((0.5, 0.5), (0.5, 0.5), (1024, 1024), (i * 1024, j * 1024)),
                {"type": "Image", "sprite": f"Windows/ManualWindow/Skin{sid}/layer_{n}", "raycastTarget": False}]}
                for j in range(-2, 3) for i in range(-1, 2)]
            layers.append({"name": f"Layer{n}", "scale": [scale, scale, 1],
                           "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0))], "children": tiles})
        write_json(f"Windows/ManualWindow/Skin{sid}Background.json", {
            "name": f"Skin{sid}Background",
            "components": [rect(*STRETCH),
                           {"type": "ManualWindowSkinBackground", "layers": "Layers", "layer1": "Layers/Layer1",
                            "layer2": "Layers/Layer2", "skinId": sid}],
            "children": [
                {"name": "Fill", "components": [rect(*STRETCH),
                                                {"type": "Image", "color": skin["windowBackColor"],
                                                 "raycastTarget": False}]},
                {"name": "Layers", "components": [rect(*STRETCH), {"type": "AlphaGroup"}], "children": layers}]})


# --- skins list and skin window -------------------------------------------------------------

def hero(cx, cy, r, skin):
    """The hero in a skin's colours: a round face, two eyes, a smile and two leaves."""
    leaf, ink = "#" + skin["heroLeafsWinColor"], "#" + skin["heroStrokeColor"]
    w = r * 0.16
    leaves = "".join(
        f'<path d="M{cx:.0f},{cy - r * 0.8:.0f} C{cx + s * r * 0.2:.0f},{cy - r * 1.6:.0f} {cx + s * r * 1.1:.0f},{cy - r * 1.7:.0f} '
        f'{cx + s * r * 1.2:.0f},{cy - r * 1.2:.0f} C{cx + s * r * 0.9:.0f},{cy - r * 0.7:.0f} {cx + s * r * 0.4:.0f},{cy - r * 0.6:.0f} '
        f'{cx:.0f},{cy - r * 0.8:.0f}Z" fill="{leaf}" stroke="{ink}" stroke-width="{w * 0.8:.1f}" stroke-linejoin="round"/>'
        for s in (-1, 1))
    eyes = "".join(f'<circle cx="{cx + s * r * 0.35:.0f}" cy="{cy - r * 0.1:.0f}" r="{r * 0.2:.1f}" fill="#fff" stroke="{ink}" '
                   f'stroke-width="{w * 0.6:.1f}"/><circle cx="{cx + s * r * 0.35 + r * 0.05:.0f}" cy="{cy - r * 0.08:.0f}" '
                   f'r="{r * 0.09:.1f}" fill="{ink}"/>' for s in (-1, 1))
    mouth = (f'<path d="M{cx - r * 0.3:.0f},{cy + r * 0.32:.0f} Q{cx:.0f},{cy + r * 0.62:.0f} {cx + r * 0.3:.0f},{cy + r * 0.32:.0f}" '
             f'fill="none" stroke="{ink}" stroke-width="{w * 0.7:.1f}" stroke-linecap="round"/>')
    face = f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="#fff8e1" stroke="{ink}" stroke-width="{w:.1f}"/>'
    return leaves + face + eyes + mouth


def skin_picture(skin):
    """The skins list's card of a skin: its backdrop with its motif, a node and the hero."""
    W, H = 456, 554
    sid = skin["id"]
    top, bottom = "#" + skin["backgroundColor"], "#" + skin["windowBackColor"]
    rng = random.Random(int(sid) * 13)
    shapes = []
    for _ in range(18):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(14, 46)
        shapes.append(motif(sid, x, y, r, mix(skin["backgroundColor"], skin["menuFrameColor"], 0.3), rng))
    frame, back = "#" + skin["previewFrameColor"], "#" + skin["previewManualBackColor"]
    # The hero on its begin node, a badge in the lower left corner: no path or arrow, so the
    # card never reads as a routine of its own under the level preview drawn over it.
    node = (f'<circle cx="76" cy="486" r="36" fill="{back}" stroke="{frame}" stroke-width="8"/>'
            f'<polygon points="66,470 94,486 66,502" fill="{frame}"/>')
    body = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" rx="36" fill="url(#g)"/>'
            f'<g opacity="0.9">{"".join(shapes)}</g>'
            f'<rect x="6" y="6" width="{W - 12}" height="{H - 12}" rx="32" fill="none" stroke="#{skin["menuFrameColor"]}" '
            f'stroke-width="8" opacity="0.7"/>{node}{hero(128, 470, 30, skin)}')
    return svg(W, H, body)


def item(name):
    return {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), (456, 554)),
                                         {"type": "AlphaGroup"},
                                         {"type": "WindowPart", "showingKind": "Scale", "delayKind": "None"},
                                         {"type": "Image", "sprite": "Windows/SkinsList/skins_list_skin1",
                                          "raycastTarget": True},
                                         {"type": "SkinsListItem"}]}


def skins_list():
    for skin in SKINS:
        write(f"Windows/SkinsList/skins_list_skin{skin['id']}.svg", skin_picture(skin))
    write("Windows/SkinsList/arrow.svg",
          svg(64, 96, '<path d="M44,12 L14,48 L44,84" fill="none" stroke="#fff" stroke-width="14" '
                      'stroke-linecap="round" stroke-linejoin="round"/>'))
    write_json("Windows/SkinsList/SkinsListItem.json", item("Item"))
    arrow = lambda name, x, flip: {"name": name, "scale": [flip, 1, 1], "components": [
        rect((0.5, 0.5), (0.5, 0.5), (64, 96), (x, 0)), {"type": "AlphaGroup"},
        {"type": "Image", "sprite": "Windows/SkinsList/arrow", "color": "FFFFFFC0", "raycastTarget": False}]}
    write_json("Windows/SkinsList/SkinsList.json", {
        "name": "SkinsList",
        "components": [rect(*STRETCH),
                       {"type": "SkinsList", "touchMask": "TouchMask", "contentTarget": "ContentTarget",
                        "content": "Content", "itemObject": "Content/Item", "prevArrow": "PrevArrow",
                        "nextArrow": "NextArrow"}],
        "children": [
            {"name": "TouchMask", "components": [rect((0.5, 0.5), (0.5, 0.5), (1080, 554)),
                                                 {"type": "Image", "color": "00000000", "raycastTarget": True}]},
            {"name": "ContentTarget", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0))]},
            {"name": "Content", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0))], "children": [item("Item")]},
            arrow("PrevArrow", -270, 1), arrow("NextArrow", 270, -1)]})


def skin_window():
    write_json("Windows/SkinWindow.json", {
        "name": "SkinWindow",
        "components": [rect(*STRETCH),
                       {"type": "SkinWindow", "background": "Background", "headerContainer": "Panel/HeaderContainer",
                        "okButton": "Panel/OkButton",
                        "parts": ["Panel", "Panel/Title", "Panel/Message", "Panel/OkButton"]}],
        "children": [
            {"name": "Background", "components": [rect(*STRETCH), {"type": "AlphaGroup"},
                                                  {"type": "Image", "color": "0A0F24C0", "raycastTarget": True}]},
            {"name": "Panel", "components": [rect((0.5, 0.5), (0.5, 0.5), (960, 1500), (0, -40)),
                                             {"type": "AlphaGroup"},
                                             {"type": "WindowPart", "showingKind": "Alpha"}],
             "children": [
                 {"name": "HeaderContainer", "components": [rect((0.5, 1), (0.5, 1), (960, 0), (0, -760))]},
                 {"name": "Title", "components": text("SkinWindow_Title", 84, -900, 130, bold=True)
                  + [{"type": "AlphaGroup"}, {"type": "WindowPart", "showingKind": "Alpha"}]},
                 {"name": "Message", "components": text("SkinWindow_Message", 50, -1080, 220)
                  + [{"type": "AlphaGroup"}, {"type": "WindowPart", "showingKind": "Alpha"}]},
                 {"name": "OkButton", "components": [rect((0.5, 1), (0.5, 1), (420, 150), (0, -1300)),
                                                     {"type": "Image", "sprite": "UI/button", "imageType": "Sliced",
                                                      "border": 40, "color": "3DDC84"},
                                                     {"type": "Button"}, {"type": "UIButton"},
                                                     {"type": "WindowPart", "showingKind": "Scale"}],
                  "children": [{"name": "Label", "components": [
                      rect(*STRETCH), {"type": "Text", "fontSize": 60, "font": "Fonts/DejaVuSans-Bold",
                                       "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": False},
                      {"type": "LocalizedText", "key": "Button_Ok"}]}]}]}]})


def preview_header():
    """Puts the skins list and the level preview into the tasks window's preview header."""
    path = os.path.join(ROOT, "Windows/TasksWindow/PreviewHeader.json")
    if not os.path.exists(path):
        return
    header = json.load(open(path, encoding="utf-8"))
    tab = next(c for c in header["children"] if c["name"] == "Tab")
    container = next(c for c in tab["children"] if c["name"] == "PreviewContainer")
    pieces = ("Windows/SkinsList/SkinsList.json", "Windows/LevelPreview/LevelPreview.json")
    container["children"] = [json.load(open(os.path.join(ROOT, p), encoding="utf-8")) for p in pieces]
    # Object fields name paths from the template's root, which is now the header's.
    prefix = "Tab/PreviewContainer/SkinsList/"
    for component in container["children"][0]["components"]:
        if component["type"] == "SkinsList":
            for key in ("touchMask", "contentTarget", "content", "itemObject", "prevArrow", "nextArrow"):
                component[key] = prefix + component[key]
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(header, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    preview()
    skins_list()
    skin_window()
    preview_header()
    manual_window()
    manual_backgrounds()
