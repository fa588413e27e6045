#!/usr/bin/env python3
"""Writes the templates and the icon of the developer tools: the developer window and the
corner button a developer run puts in every scene. Built from the settings screens' pieces
(gen-settings.py), so both look alike. Run it again after editing; it overwrites its own files
only.
"""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "gen_settings", os.path.join(os.path.dirname(os.path.abspath(__file__)), "gen-settings.py"))
ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ui)

BLUE, PURPLE, ORANGE, RED = "4C7BE0", "9B59D0", "F29C38", "EF5F6B"

# (button, label key, colour); two a row, the export alone on the last row.
ROWS = [
    [("PresetButton", "DevelopWindow_Preset", BLUE), ("StrongButton", "DevelopWindow_Strong", BLUE)],
    [("RunnerButton", "DevelopWindow_Runner", BLUE), ("EditRunnerButton", "DevelopWindow_EditRunner", BLUE)],
    [("TuningButton", "DevelopWindow_Tuning", BLUE), ("CustomButton", "DevelopWindow_Custom", BLUE)],
    [("EditorButton", "DevelopWindow_Editor", BLUE), ("CommonButton", "DevelopWindow_Common", PURPLE)],
    [("SharedButton", "DevelopWindow_Shared", PURPLE), ("CompleteCurrentButton", "DevelopWindow_CompleteCurrent", ORANGE)],
    [("CompleteAllButton", "DevelopWindow_CompleteAll", ORANGE), ("ResetButton", "DevelopWindow_Reset", RED)],
]
EXPORT = ("SendMailButton", "DevelopWindow_SendMail", ui.GREEN)
PANEL_W, PANEL_H = 980, 1370
BUTTON_W, BUTTON_H, ROW_STEP = 440, 136, 154


def field(name):
    return name[0].lower() + name[1:]


def button(name, key, color, x, y, w):
    return {"name": name, "components": [ui.rect(*ui.CENTER, (w, BUTTON_H), (x, y)),
                                         {"type": "Image", "sprite": "UI/button", "color": color,
                                          "raycastTarget": True, "imageType": "Sliced", "border": 40},
                                         {"type": "UIButton"}],
            "children": [{"name": "Label", "components": [ui.rect(*ui.STRETCH, (-44, -24)),
                                                          ui.text_comp(42, "FFFFFF", True),
                                                          {"type": "LocalizedText", "key": key}]}]}


def develop_window():
    top = PANEL_H // 2
    children = [{"name": "Title", "components": ui.label("DevelopWindow_Title", 64, 700, 110, (0, top - 110), bold=True)}]
    y = top - 280
    for row in ROWS:
        for i, (name, key, color) in enumerate(row):
            children.append(button(name, key, color, (-1 if i == 0 else 1) * (BUTTON_W // 2 + 15), y, BUTTON_W))
        y -= ROW_STEP
    name, key, color = EXPORT
    children.append(button(name, key, color, 0, y - 30, 2 * BUTTON_W + 30))
    close = ui.close_button((PANEL_W // 2 - 80, top - 80), 110, part=False)
    children.append(close)
    fields = {field(c["name"]): "Container/" + c["name"] for c in children if c["name"].endswith("Button")}
    ui.write_json("Windows/DevelopWindow.json", {
        "name": "DevelopWindow",
        "components": [ui.rect(*ui.STRETCH),
                       {"type": "DevelopWindow", "background": "Background", "backdrop": "Background",
                        "container": "Container", **fields}],
        "children": [ui.backdrop(),
                     {"name": "Container", "components": [ui.rect(*ui.CENTER, (PANEL_W, PANEL_H)), {"type": "AlphaGroup"},
                                                          {"type": "Image", "color": "F5F7FF", "raycastTarget": True,
                                                           "sprite": "UI/panel", "imageType": "Sliced", "border": 40}],
                      "children": children}]})


def develop_button():
    # Angle brackets and a slash: the sign of code, white on the round button.
    ui.write("UI/icon_develop.svg", ui.svg(128, 128,
             '<path d="M44,34 L16,64 L44,94 M84,34 L112,64 L84,94 M74,24 L54,104" fill="none" stroke="#fff" '
             'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'))
    # An overlay of its own, drawn over the scene and under every window. The button sits in
    # the lower left corner, above the banner: every scene leaves that corner free (the top
    # rows hold back, undo and HUD buttons, the editor's palette stands at the middle of the
    # left edge, its grid step buttons and the intro's skip button in the lower right, and the
    # level's lower indicators are centred on the row the button shares with them).
    ui.write_json("UI/DevelopButton.json", {
        "name": "DevelopTools",
        "components": [ui.rect(*ui.STRETCH), {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                       {"type": "CanvasAdjuster"}, {"type": "Canvas", "sortingLayer": "UI", "sortingOrder": 50}],
        "children": [{"name": "SafeArea", "components": [ui.rect(*ui.STRETCH), {"type": "SafeArea"}],
                      "children": [{"name": "Panel", "components": [ui.rect(*ui.STRETCH), {"type": "LayoutRectAdjuster"}],
                                    "children": [{"name": "DevelopButton",
                                                  "components": [ui.rect((0, 0), (0, 0), (96, 96), (66, 85)),
                                                                 {"type": "Image", "sprite": "UI/button_round",
                                                                  "color": "2B3150B0", "raycastTarget": True,
                                                                  "preserveAspect": True},
                                                                 {"type": "UIButton"}, {"type": "DevelopButton"}],
                                                  "children": [ui.icon("Icon", "UI/icon_develop", -38)]}]}]}]})


if __name__ == "__main__":
    develop_window()
    develop_button()
