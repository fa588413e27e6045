#!/usr/bin/env python3
"""Writes the templates and pictures of the settings, languages and about screens, of the lobby's
window for a shared replay code and of the
catalogue of our other games: windows, scenes, item templates, the seven language flags and
the switch icons. Run it again after editing; it overwrites its own files only.
"""
import json
import os

from template_kit import ROOT, write, write_json, svg, rect, STRETCH, CENTER
LANGS = ["en", "ru", "de", "fr", "es", "pt", "hi"]
INK = "2B3150"
GREEN = "35B870"




def text_comp(size, color=INK, bold=False, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": "", "fontSize": size, "color": color,
            "font": "Fonts/DejaVuSans-Bold" if bold else "Fonts/DejaVuSans", "alignment": align, "wrap": wrap,
            "bestFit": True, "minSize": int(size * 0.5)}


def label(key, size, w, h, pos, color=INK, bold=False, part=None):
    comps = [rect(*CENTER, (w, h), pos), text_comp(size, color, bold)]
    if key:
        comps.append({"type": "LocalizedText", "key": key})
    if part:
        comps[1:1] = [{"type": "AlphaGroup"}, {"type": "WindowPart", "showingKind": part}]
    return comps


def backdrop():
    return {"name": "Background", "components": [rect(*STRETCH), {"type": "AlphaGroup"},
                                                 {"type": "Image", "color": "0A0F24C0", "raycastTarget": True},
                                                 {"type": "Button", "pressedColor": "FFFFFF"}]}


def close_button(pos, size=120, color="EF5F6B", part=True):
    comps = [rect(*CENTER, (size, size), pos), {"type": "AlphaGroup"},
             {"type": "Image", "sprite": "UI/button_round", "color": color, "raycastTarget": True,
              "preserveAspect": True}, {"type": "UIButton"}]
    if part:
        comps.append({"type": "WindowPart", "showingKind": "Scale"})
    return {"name": "CloseButton", "components": comps,
            "children": [{"name": "Icon", "components": [rect(*STRETCH, (-44, -44)),
                                                         {"type": "Image", "sprite": "UI/icon_close",
                                                          "raycastTarget": False, "preserveAspect": True}]}]}


def icon(name, sprite, inset=-50, active=True):
    o = {"name": name, "components": [rect(*STRETCH, (inset, inset)),
                                      {"type": "Image", "sprite": sprite, "raycastTarget": False,
                                       "preserveAspect": True}]}
    if not active:
        o["active"] = False
    return o


# --- pictures ---------------------------------------------------------------------------------

def flags():
    W, H = 300, 200
    def stripes(cols, vertical=False):
        n = len(cols)
        if vertical:
            return "".join(f'<rect x="{i * W / n:.1f}" y="0" width="{W / n + 0.5:.1f}" height="{H}" fill="#{c}"/>'
                           for i, c in enumerate(cols))
        return "".join(f'<rect x="0" y="{i * H / n:.1f}" width="{W}" height="{H / n + 0.5:.1f}" fill="#{c}"/>'
                       for i, c in enumerate(cols))
    spokes = "".join(f'<line x1="150" y1="100" x2="{150 + 26 * __import__("math").cos(k * 0.2618):.1f}" '
                     f'y2="{100 + 26 * __import__("math").sin(k * 0.2618):.1f}"/>' for k in range(24))
    bodies = {
        "en": ('<rect width="300" height="200" fill="#012169"/>'
               '<path d="M0,0 L300,200 M300,0 L0,200" stroke="#fff" stroke-width="40"/>'
               '<path d="M0,0 L300,200 M300,0 L0,200" stroke="#C8102E" stroke-width="14"/>'
               '<path d="M150,0 V200 M0,100 H300" stroke="#fff" stroke-width="60"/>'
               '<path d="M150,0 V200 M0,100 H300" stroke="#C8102E" stroke-width="34"/>'),
        "ru": stripes(["FFFFFF", "1C57A5", "D52B1E"]),
        "de": stripes(["1A1A1A", "DD0000", "FFCE00"]),
        "fr": stripes(["0055A4", "FFFFFF", "EF4135"], vertical=True),
        "es": ('<rect width="300" height="200" fill="#C60B1E"/><rect y="50" width="300" height="100" fill="#FFC400"/>'),
        "pt": ('<rect width="300" height="200" fill="#FF0000"/><rect width="120" height="200" fill="#006600"/>'
               '<circle cx="120" cy="100" r="42" fill="#FFCC00"/><circle cx="120" cy="100" r="28" fill="#fff" '
               'stroke="#FF0000" stroke-width="8"/>'),
        "hi": (stripes(["FF9933", "FFFFFF", "138808"]) +
               f'<circle cx="150" cy="100" r="28" fill="none" stroke="#000080" stroke-width="5"/>'
               f'<g stroke="#000080" stroke-width="2">{spokes}</g>'),
    }
    for code, body in bodies.items():
        # Rounded corners and a thin rim, so a white stripe still reads on a white panel.
        write(f"Windows/LanguagesWindow/language_{code}.svg", svg(W, H,
              f'<defs><clipPath id="c"><rect width="{W}" height="{H}" rx="24"/></clipPath></defs>'
              f'<g clip-path="url(#c)">{body}</g>'
              f'<rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="23" fill="none" stroke="#2B3150" '
              f'stroke-opacity="0.25" stroke-width="4"/>'))


def icons():
    speaker = '<path d="M18,46 H38 L62,24 V104 L38,82 H18 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>'
    waves = ('<path d="M78,44 Q92,64 78,84 M90,32 Q112,64 90,96" fill="none" stroke="#fff" stroke-width="9" '
             'stroke-linecap="round"/>')
    cross = '<path d="M80,46 L112,82 M112,46 L80,82" stroke="#fff" stroke-width="10" stroke-linecap="round"/>'
    note = ('<path d="M46,28 L104,16 V88" fill="none" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>'
            '<path d="M46,28 V100" stroke="#fff" stroke-width="10"/>'
            '<ellipse cx="34" cy="100" rx="16" ry="12" fill="#fff"/><ellipse cx="92" cy="88" rx="16" ry="12" fill="#fff"/>')
    slash = '<path d="M18,18 L110,110" stroke="#fff" stroke-width="12" stroke-linecap="round"/>'
    book = ('<path d="M16,30 Q40,20 62,32 V104 Q40,92 16,102 Z M112,30 Q88,20 66,32 V104 Q88,92 112,102 Z" '
            'fill="#fff"/>')
    info = ('<circle cx="64" cy="64" r="50" fill="none" stroke="#fff" stroke-width="10"/>'
            '<circle cx="64" cy="38" r="8" fill="#fff"/><rect x="57" y="54" width="14" height="42" rx="6" fill="#fff"/>')
    shield = ('<path d="M64,12 L108,28 V62 Q108,96 64,116 Q20,96 20,62 V28 Z" fill="none" stroke="#fff" '
              'stroke-width="10" stroke-linejoin="round"/><path d="M44,64 L58,78 L86,48" fill="none" stroke="#fff" '
              'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')
    games = ''.join(f'<rect x="{x}" y="{y}" width="44" height="44" rx="10" fill="#fff"/>'
                    for x, y in ((14, 14), (70, 14), (14, 70), (70, 70)))
    gear = ('<g fill="#fff">' + "".join(
        f'<rect x="56" y="6" width="16" height="26" rx="4" transform="rotate({a} 64 64)"/>' for a in range(0, 360, 45))
        + '</g><circle cx="64" cy="64" r="34" fill="none" stroke="#fff" stroke-width="16"/>')
    # An eye whose iris holds the three primaries: the colour-blind looks.
    eye = ('<path d="M8,64 Q64,4 120,64 Q64,124 8,64 Z" fill="none" stroke="#fff" stroke-width="9" '
           'stroke-linejoin="round"/><circle cx="64" cy="64" r="26" fill="#fff"/>'
           '<circle cx="55" cy="57" r="8" fill="#E2473F"/><circle cx="73" cy="57" r="8" fill="#3FA34D"/>'
           '<circle cx="64" cy="73" r="8" fill="#3F6FE2"/>')
    for name, body in {"settings": gear, "colours": eye, "sound_on": speaker + waves, "sound_off": speaker + cross, "music_on": note,
                       "music_off": note + slash, "manual": book, "about": info, "gdpr": shield,
                       "games": games}.items():
        write(f"Windows/SettingsWindow/icon_{name}.svg", svg(128, 128, body))


# --- settings and languages ---------------------------------------------------------------------

def switch_button(name, x, y, color, children):
    return {"name": name, "components": [rect(*CENTER, (200, 200), (x, y)), {"type": "AlphaGroup"},
                                         {"type": "Image", "sprite": "UI/button_round", "color": color,
                                          "raycastTarget": True, "preserveAspect": True},
                                         {"type": "UIButton"}, {"type": "WindowPart", "showingKind": "Scale"}],
            "children": children}


def wide_button(name, y, key, sprite, color, wrap=True):
    return {"name": name, "components": [rect(*CENTER, (760, 150), (0, y)), {"type": "AlphaGroup"},
                                         {"type": "Image", "sprite": "UI/button", "color": color,
                                          "raycastTarget": True, "imageType": "Sliced", "border": 40},
                                         {"type": "UIButton"}, {"type": "WindowPart", "showingKind": "Scale"}],
            "children": [{"name": "Icon", "components": [rect((0, 0.5), (0, 0.5), (96, 96), (90, 0)),
                                                         {"type": "Image", "sprite": sprite, "raycastTarget": False,
                                                          "preserveAspect": True}]},
                         {"name": "Label", "components": [rect(*STRETCH, (-220, -20), (50, 0)),
                                                          text_comp(46, "FFFFFF", True, wrap=wrap)]
                                                          + ([{"type": "LocalizedText", "key": key}] if key else [])}]}


def settings_window():
    S = "Windows/SettingsWindow/icon_"
    panel_children = [
        {"name": "Title", "components": label("SettingsWindow_Title", 72, 760, 120, (0, 640), bold=True, part="Alpha")},
        switch_button("LanguageButton", -260, 430, "4C7BE0", [
            {"name": "Icon", "components": [rect(*STRETCH, (-70, -70)),
                                            {"type": "Image", "sprite": "Windows/LanguagesWindow/language_en",
                                             "raycastTarget": False, "preserveAspect": True}]},
            {"name": "Flash", "components": [rect(*STRETCH, (-70, -70)), {"type": "AlphaGroup", "alpha": 0},
                                             {"type": "Image", "sprite": "Windows/LanguagesWindow/language_en",
                                              "raycastTarget": False, "preserveAspect": True}]}]),
        switch_button("SoundButton", 0, 430, "F29C38", [
            icon("SoundOn", S + "sound_on", -80), icon("SoundOff", S + "sound_off", -80),
            {"name": "Flash", "components": [rect(*STRETCH), {"type": "AlphaGroup", "alpha": 0}],
             "children": [icon("SoundOn", S + "sound_on", -80), icon("SoundOff", S + "sound_off", -80)]}]),
        switch_button("MusicButton", 260, 430, "9B59D0", [
            icon("MusicOn", S + "music_on", -80), icon("MusicOff", S + "music_off", -80),
            {"name": "Flash", "components": [rect(*STRETCH), {"type": "AlphaGroup", "alpha": 0}],
             "children": [icon("MusicOn", S + "music_on", -80), icon("MusicOff", S + "music_off", -80)]}]),
        wide_button("ManualButton", 220, "SettingsWindow_Manual", S + "manual", GREEN),
        # The label names the look in use (SettingsButtons writes it); a press steps to the next.
        wide_button("ColourButton", 60, None, S + "colours", "2E9E9A", wrap=False),
        wide_button("QuorvexButton", -100, "SettingsWindow_MoreGames", S + "games", "4C7BE0"),
        wide_button("AboutButton", -260, "SettingsWindow_About", S + "about", "F29C38"),
        wide_button("GDPRButton", -420, "SettingsWindow_Consent", S + "gdpr", "6C7A99"),
        {"name": "PrivacyButton", "components": [rect(*CENTER, (760, 90), (0, -560)), {"type": "AlphaGroup"},
                                                 {"type": "Image", "color": "00000000", "raycastTarget": True},
                                                 {"type": "Button"}, {"type": "WindowPart", "showingKind": "Alpha"}],
         "children": [{"name": "Label", "components": [rect(*STRETCH), text_comp(38, "4C7BE0"),
                                                       {"type": "LocalizedText", "key": "SettingsWindow_Privacy"}]}]},
        close_button((400, 660)),
    ]
    parts = ["Panel"] + [f"Panel/{c['name']}" for c in panel_children]
    btn = "Panel/SettingsButtons/"
    write_json("Windows/SettingsWindow.json", {
        "name": "SettingsWindow",
        "components": [rect(*STRETCH),
                       {"type": "SettingsWindow", "background": "Background", "backdrop": "Background",
                        "parts": parts, "gdprButton": "Panel/GDPRButton", "privacyButton": "Panel/PrivacyButton",
                        "aboutButton": "Panel/AboutButton", "quorvexButton": "Panel/QuorvexButton",
                        "closeButton": "Panel/CloseButton"},
                       {"type": "SettingsButtons", "languageButton": "Panel/LanguageButton",
                        "soundButton": "Panel/SoundButton", "musicButton": "Panel/MusicButton",
                        "manualButton": "Panel/ManualButton", "colourButton": "Panel/ColourButton",
                        "colourLabel": "Panel/ColourButton/Label", "languageIcon": "Panel/LanguageButton/Icon",
                        "languageFlashIcon": "Panel/LanguageButton/Flash",
                        "soundOnIcon": "Panel/SoundButton/SoundOn", "soundOffIcon": "Panel/SoundButton/SoundOff",
                        "soundOnFlashIcon": "Panel/SoundButton/Flash/SoundOn",
                        "soundOffFlashIcon": "Panel/SoundButton/Flash/SoundOff",
                        "musicOnIcon": "Panel/MusicButton/MusicOn", "musicOffIcon": "Panel/MusicButton/MusicOff",
                        "musicOnFlashIcon": "Panel/MusicButton/Flash/MusicOn",
                        "musicOffFlashIcon": "Panel/MusicButton/Flash/MusicOff"}],
        "children": [backdrop(),
                     {"name": "Panel", "components": [rect(*CENTER, (960, 1480)), {"type": "AlphaGroup"},
                                                      {"type": "WindowPart", "showingKind": "Scale"},
                                                      {"type": "Image", "color": "F5F7FF", "raycastTarget": True,
                                                       "sprite": "UI/panel", "imageType": "Sliced", "border": 40}],
                      "children": panel_children}]})


def enter_code_window():
    """The lobby's window for a shared replay code: a line to type or paste it into, a message
    line for a code that does not read, paste and watch buttons."""
    field = {"name": "CodeField", "components": [rect(*CENTER, (840, 130), (0, 90)), {"type": "AlphaGroup"},
                                                 {"type": "WindowPart", "showingKind": "Alpha"},
                                                 {"type": "Image", "sprite": "UI/button", "color": "E3E8F7",
                                                  "raycastTarget": True, "imageType": "Sliced", "border": 40},
                                                 {"type": "InputField", "textComponent": "Panel/CodeField/Text",
                                                  "placeholder": "Panel/CodeField/Placeholder", "characterLimit": 400}],
             "children": [{"name": "Text", "components": [rect(*STRETCH, (-60, -20)), text_comp(48, INK, True, wrap=False)]},
                          {"name": "Placeholder", "components": [rect(*STRETCH, (-60, -20)),
                                                                 text_comp(40, "8A93B5", wrap=False),
                                                                 {"type": "LocalizedText", "key": "EnterCode_Placeholder"}]}]}
    def action(name, x, key, sprite, color):
        b = wide_button(name, -230, key, sprite, color)
        b["components"][0] = rect(*CENTER, (390, 150), (x, -230))
        b["children"][0]["components"][0] = rect((0, 0.5), (0, 0.5), (80, 80), (65, 0))
        b["children"][1]["components"][0] = rect(*STRETCH, (-140, -20), (45, 0))
        return b
    panel_children = [
        {"name": "Title", "components": label("EnterCode_Title", 64, 660, 120, (-40, 270), bold=True, part="Alpha")},
        field,
        {"name": "Message", "components": label(None, 38, 840, 100, (0, -50), color="D64550")},
        action("PasteButton", -205, "Button_Paste", "UI/icon_share", "4C7BE0"),
        action("WatchButton", 205, "Button_Watch", "UI/icon_watch", "7B61D9"),
        close_button((400, 300)),
    ]
    parts = ["Panel"] + [f"Panel/{c['name']}" for c in panel_children if c["name"] not in ("Message",)]
    write_json("Windows/EnterCodeWindow.json", {
        "name": "EnterCodeWindow",
        "components": [rect(*STRETCH),
                       {"type": "EnterCodeWindow", "background": "Background", "backdrop": "Background",
                        "parts": parts, "codeField": "Panel/CodeField", "message": "Panel/Message",
                        "pasteButton": "Panel/PasteButton", "watchButton": "Panel/WatchButton",
                        "closeButton": "Panel/CloseButton"}],
        "children": [backdrop(),
                     {"name": "Panel", "components": [rect(*CENTER, (960, 720)), {"type": "AlphaGroup"},
                                                      {"type": "WindowPart", "showingKind": "Scale"},
                                                      {"type": "Image", "color": "F5F7FF", "raycastTarget": True,
                                                       "sprite": "UI/panel", "imageType": "Sliced", "border": 40}],
                      "children": panel_children}]})


def languages_window():
    write_json("Windows/LanguagesWindow.json", {
        "name": "LanguagesWindow",
        "components": [rect(*STRETCH),
                       {"type": "LanguagesWindow", "background": "Background", "backdrop": "Background",
                        "container": "Container", "buttonsLayout": "Container/Buttons",
                        "sourceButton": "Windows/LanguagesWindow/Button"}],
        "children": [backdrop(),
                     {"name": "Container", "components": [rect(*STRETCH), {"type": "AlphaGroup"}],
                      "children": [{"name": "Buttons", "components": [
                          rect(*CENTER, (4 * 185 + 3 * 24, 2 * 185 + 76)),
                          {"type": "GridLayout", "cellSize": [185, 185], "spacing": [24, 76], "fixedColumns": 4,
                           "centerRows": True}]}]}]})
    write_json("Windows/LanguagesWindow/Button.json", {
        "name": "Button",
        "components": [rect(*CENTER, (185, 185)), {"type": "Image", "color": "00000000", "raycastTarget": True},
                       {"type": "UIButton"},
                       {"type": "LanguagesWindowButton", "label": "Label", "icon": "Icon", "flashIcon": "Flash"}],
        "children": [{"name": "Icon", "components": [rect(*STRETCH, (0, -50), (0, 25)),
                                                     {"type": "Image", "sprite": "Windows/LanguagesWindow/language_en",
                                                      "raycastTarget": False, "preserveAspect": True}]},
                     {"name": "Flash", "components": [rect(*STRETCH, (0, -50), (0, 25)), {"type": "AlphaGroup", "alpha": 0},
                                                      {"type": "Image", "sprite": "Windows/LanguagesWindow/language_en",
                                                       "raycastTarget": False, "preserveAspect": True}]},
                     {"name": "Label", "components": [rect((0, 0), (1, 0), (60, 70), (0, 0), (0.5, 1)),
                                                      text_comp(38, "FFFFFF", True, wrap=False)]}]})


# --- full-screen lists over the skin backdrop ---------------------------------------------------

def cover_window(name, cls, content_children, extra_fields, content_components=None, title_key=None):
    content = {"name": "Content", "components": [rect((0, 1), (1, 1), (0, 1920), (0, 0), (0.5, 1))]
               + (content_components or []), "children": content_children}
    fields = {"type": cls, "backgroundContainer": "Background", "scrollView": "Scroll",
              "scrollContent": "Scroll/Content", "components": "Components", "fade": "Fade",
              "closeButton": "Components/CloseButton"}
    fields.update(extra_fields)
    write_json(f"Windows/{name}.json", {
        "name": name, "components": [rect(*STRETCH), fields],
        "children": [
            {"name": "Background", "components": [rect(*STRETCH), {"type": "Image", "color": "1D2440"}]},
            {"name": "Scroll", "components": [rect(*STRETCH), {"type": "Image", "color": "00000000", "raycastTarget": True},
                                              {"type": "RectMask"},
                                              {"type": "ScrollView", "content": "Scroll/Content", "vertical": True,
                                               "horizontal": False}],
             "children": [content]},
            {"name": "Components", "components": [rect(*STRETCH), {"type": "SafeArea"}],
             "children": [close_button((0, 0), 130, "0F2A1E8C", part=False) | {
                 "components": [rect((1, 1), (1, 1), (130, 130), (-100, -110)),
                                {"type": "Image", "sprite": "UI/button_round", "color": "0F2A1E8C",
                                 "raycastTarget": True, "preserveAspect": True}, {"type": "Button"}, {"type": "UIButton"}]}]},
            {"name": "Fade", "components": [rect(*STRETCH), {"type": "AlphaGroup", "alpha": 0},
                                            {"type": "Image", "color": "0A1410", "raycastTarget": True}]}]})


def about_items():
    def item(name, cls, size, color, bold, h, button=False):
        comps = [rect(*CENTER, (960, h)), text_comp(size, color, bold), {"type": cls}]
        if button:
            comps[1]["raycastTarget"] = True
            comps.insert(2, {"type": "Button"})
        write_json(f"Windows/AboutWindow/{name}.json", {"name": name, "components": comps})
    item("RoleItem", "AboutItem", 40, "FFFFFFA0", False, 96)
    item("NameItem", "AboutItem", 44, "FFFFFF", True, 96)
    item("CopyItem", "CopyItem", 40, "9CC4FF", False, 96, button=True)


ABOUT_LIST = {"sourceRoleItem": "Windows/AboutWindow/RoleItem", "sourceNameItem": "Windows/AboutWindow/NameItem",
              "sourceCopyItem": "Windows/AboutWindow/CopyItem", "list": "Scroll/Content/List",
              "scrollContent": "Scroll/Content"}


def about_list_children():
    return [{"name": "Title", "components": [rect((0.5, 1), (0.5, 1), (900, 160), (0, -200)),
                                             text_comp(96, "FFFFFF", True), {"type": "LocalizedText", "key": "AboutWindow_Title"}]},
            {"name": "List", "components": [rect((0, 1), (1, 1), (0, 0), (0, -340), (0.5, 1)),
                                            {"type": "GridLayout", "cellSize": [960, 96], "spacing": [0, 8],
                                             "fixedColumns": 1, "centerRows": True, "fitHeight": True}]}]


def about_window():
    about_items()
    # The list is the About component on the window itself; the window lays the backdrop.
    cover_window("AboutWindow", "AboutWindow", about_list_children(), {})
    data = json.load(open(os.path.join(ROOT, "Windows/AboutWindow.json"), encoding="utf-8"))
    data["components"].append({"type": "About", **ABOUT_LIST})
    write_json("Windows/AboutWindow.json", data)


def scene(name, children, components):
    write_json(f"Scenes/{name}.json", {
        "name": name,
        "components": [rect(*STRETCH), {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                       {"type": "CanvasAdjuster"}, {"type": "Canvas", "sortingLayer": "UI", "sortingOrder": 0}]
        + components,
        "children": children})


def back_button():
    return {"name": "BackButton", "components": [rect((0, 1), (0, 1), (150, 150), (110, -110)),
                                                 {"type": "Image", "sprite": "UI/button_round", "color": "0F2A1E8C",
                                                  "raycastTarget": True, "preserveAspect": True},
                                                 {"type": "UIButton"}, {"type": "BackButton", "scene": "Lobby"}],
            "children": [icon("Icon", "UI/icon_back", -56)]}


def scroll(content_children, content_components=None):
    return {"name": "Scroll", "components": [rect(*STRETCH), {"type": "Image", "color": "00000000", "raycastTarget": True},
                                             {"type": "RectMask"},
                                             {"type": "ScrollView", "content": "Scroll/Content", "vertical": True,
                                              "horizontal": False}],
            "children": [{"name": "Content", "components": [rect((0, 1), (1, 1), (0, 1920), (0, 0), (0.5, 1))]
                          + (content_components or []), "children": content_children}]}


def about_scene():
    scene("About", [{"name": "Background", "components": [rect(*STRETCH), {"type": "Image", "color": "1D2440"}]},
                    scroll(about_list_children()),
                    {"name": "SafeArea", "components": [rect(*STRETCH), {"type": "SafeArea"}],
                     "children": [back_button()]}],
          [{"type": "About", **ABOUT_LIST, "scrollView": "Scroll", "backgroundContainer": "Background"}])


# --- our other games ---------------------------------------------------------------------------

def loading(name, w, h, pos, amin=CENTER[0], amax=CENTER[1], color="FFFFFF"):
    return {"name": name, "components": [rect(amin, amax, (w, h), pos), {"type": "Image", "color": "00000030"},
                                         {"type": "LoadingIndicator", "value": f"{name}/Value"}],
            "children": [{"name": "Value", "components": [rect(*STRETCH), text_comp(min(40, h // 3), color, True, wrap=False)]}]}


def quorvex_item():
    write_json("Windows/QuorvexWindow/Item.json", {
        "name": "Item",
        "components": [rect(*CENTER, (960, 720)), {"type": "Image", "sprite": "UI/panel", "color": "FFFFFF1C",
                                                   "imageType": "Sliced", "border": 40, "raycastTarget": True},
                       {"type": "Button"},
                       {"type": "QuorvexItem", "image": "Image", "icon": "Icon", "title": "Title",
                        "description": "Description", "imageLoadingIndicator": "ImageLoading",
                        "iconLoadingIndicator": "IconLoading"}],
        "children": [
            {"name": "Image", "components": [rect((0.5, 1), (0.5, 1), (920, 460), (0, -250)),
                                             {"type": "Image", "color": "FFFFFF00", "raycastTarget": False}]},
            loading("ImageLoading", 920, 460, (0, -250), (0.5, 1), (0.5, 1)),
            {"name": "Icon", "components": [rect((0, 0), (0, 0), (170, 170), (110, 120)),
                                            {"type": "Image", "color": "FFFFFF00", "raycastTarget": False}]},
            loading("IconLoading", 170, 170, (110, 120), (0, 0), (0, 0)),
            {"name": "Title", "components": [rect((0, 0), (1, 0), (-260, 110), (110, 170)),
                                             dict(text_comp(50, "FFFFFF", True), alignment="MiddleLeft")]},
            {"name": "Description", "components": [rect((0, 0), (1, 0), (-260, 110), (110, 70)),
                                                   dict(text_comp(36, "FFFFFFC0"), alignment="MiddleLeft")]}]})


QUORVEX_LIST = {"itemSource": "Windows/QuorvexWindow/Item", "list": "Scroll/Content/List",
                "scrollContent": "Scroll/Content", "scrollView": "Scroll", "loadingIndicator": "Scroll/Content/Loading",
                "loadingError": "Scroll/Content/Error", "tryAgainButton": "Scroll/Content/Error/TryAgainButton"}


def quorvex_list_children():
    return [{"name": "Title", "components": [rect((0.5, 1), (0.5, 1), (900, 160), (0, -200)),
                                             text_comp(90, "FFFFFF", True),
                                             {"type": "LocalizedText", "key": "QuorvexWindow_Title"}]},
            {"name": "List", "components": [rect((0, 1), (1, 1), (0, 0), (0, -340), (0.5, 1)),
                                            {"type": "GridLayout", "cellSize": [960, 720], "spacing": [0, 40],
                                             "fixedColumns": 1, "centerRows": True, "fitHeight": True}]},
            dict(loading("Loading", 360, 160, (0, -700), (0.5, 1), (0.5, 1)), active=False),
            {"name": "Error", "active": False, "components": [rect((0.5, 1), (0.5, 1), (900, 600), (0, -800))],
             "children": [{"name": "Message", "components": [rect(*CENTER, (860, 300), (0, 100)), text_comp(48, "FFFFFF"),
                                                             {"type": "LocalizedText", "key": "QuorvexWindow_ErrorMessage"}]},
                          {"name": "TryAgainButton", "components": [rect(*CENTER, (560, 150), (0, -180)),
                                                                    {"type": "Image", "sprite": "UI/button", "color": GREEN,
                                                                     "raycastTarget": True, "imageType": "Sliced", "border": 40},
                                                                    {"type": "UIButton"}],
                           "children": [{"name": "Label", "components": [rect(*STRETCH, (-40, -20)),
                                                                         text_comp(46, "FFFFFF", True),
                                                                         {"type": "LocalizedText", "key": "Button_TryAgain"}]}]}]}]


def quorvex_window():
    quorvex_item()
    cover_window("QuorvexWindow", "QuorvexWindow", quorvex_list_children(), {})
    data = json.load(open(os.path.join(ROOT, "Windows/QuorvexWindow.json"), encoding="utf-8"))
    data["components"].append({"type": "QuorvexList", **QUORVEX_LIST})
    write_json("Windows/QuorvexWindow.json", data)


def quorvex_scene():
    scene("Quorvex", [{"name": "Background", "components": [rect(*STRETCH), {"type": "Image", "color": "1D2440"}]},
                      scroll(quorvex_list_children()),
                      {"name": "SafeArea", "components": [rect(*STRETCH), {"type": "SafeArea"}],
                       "children": [back_button()]}],
          [{"type": "QuorvexList", **QUORVEX_LIST, "backgroundContainer": "Background"}])


def cross_promo_window():
    panel_children = [
        {"name": "Promo", "components": [rect(*CENTER, (840, 472), (0, 330)), {"type": "AlphaGroup"},
                                         {"type": "WindowPart", "showingKind": "Alpha"},
                                         {"type": "Image", "color": "FFFFFF00", "raycastTarget": False}]},
        dict(loading("PromoLoading", 840, 472, (0, 330), color=INK)),
        {"name": "Icon", "components": [rect(*CENTER, (180, 180), (-310, -40)), {"type": "AlphaGroup"},
                                        {"type": "WindowPart", "showingKind": "Scale"},
                                        {"type": "Image", "color": "FFFFFF00", "raycastTarget": False}]},
        dict(loading("IconLoading", 180, 180, (-310, -40), color=INK)),
        {"name": "Title", "components": [rect(*CENTER, (560, 110), (110, 0)), {"type": "AlphaGroup"},
                                         {"type": "WindowPart", "showingKind": "Alpha"},
                                         dict(text_comp(54, INK, True, wrap=False), alignment="MiddleLeft")]},
        {"name": "Description", "components": [rect(*CENTER, (560, 120), (110, -100)), {"type": "AlphaGroup"},
                                               {"type": "WindowPart", "showingKind": "Alpha"},
                                               dict(text_comp(38, INK), alignment="MiddleLeft")]},
        {"name": "PlayButton", "components": [rect(*CENTER, (520, 160), (0, -330)), {"type": "AlphaGroup"},
                                              {"type": "Image", "sprite": "UI/button", "color": GREEN,
                                               "raycastTarget": True, "imageType": "Sliced", "border": 40},
                                              {"type": "UIButton"}, {"type": "WindowPart", "showingKind": "Scale"}],
         "children": [{"name": "Label", "components": [rect(*STRETCH, (-40, -20)), text_comp(54, "FFFFFF", True),
                                                       {"type": "LocalizedText", "key": "Button_Play"}]}]},
        close_button((410, 560)),
    ]
    parts = ["Panel"] + [f"Panel/{c['name']}" for c in panel_children if "Loading" not in c["name"]]
    write_json("Windows/CrossPromoWindow.json", {
        "name": "CrossPromoWindow",
        "components": [rect(*STRETCH),
                       {"type": "CrossPromoWindow", "background": "Background", "backdrop": "Background",
                        "parts": parts, "promo": "Panel/Promo", "icon": "Panel/Icon", "title": "Panel/Title",
                        "description": "Panel/Description", "promoLoadingIndicator": "Panel/PromoLoading",
                        "iconLoadingIndicator": "Panel/IconLoading", "playButton": "Panel/PlayButton",
                        "closeButton": "Panel/CloseButton"}],
        "children": [backdrop(),
                     {"name": "Panel", "components": [rect(*CENTER, (960, 1240)), {"type": "AlphaGroup"},
                                                      {"type": "WindowPart", "showingKind": "Scale"},
                                                      {"type": "Image", "color": "F5F7FF", "raycastTarget": True,
                                                       "sprite": "UI/panel", "imageType": "Sliced", "border": 40}],
                      "children": panel_children}]})


if __name__ == "__main__":
    flags()
    icons()
    settings_window()
    enter_code_window()
    languages_window()
    about_window()
    about_scene()
    quorvex_window()
    quorvex_scene()
    cross_promo_window()
