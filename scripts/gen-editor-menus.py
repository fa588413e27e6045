#!/usr/bin/env python3
"""Writes the level editor's menus: the palette of new nodes, the node menu, the small menus
it opens (an action's kind and value, a loop's count, an enemy type), the begin node's list of
waves with its row template, the grid step buttons, and their icons.

The menus live in the "EditorUI" canvas of the scene "LevelEditor" (2048 canvas units over
the screen height), the step buttons in its safe area "Safe". The script replaces only the
objects it makes there and the LevelEditor fields that name them; everything else in the scene
stays as it is. Run it again after editing.
"""
import json
import os

from template_kit import ROOT, write, write_json, svg, rect, STRETCH, CENTER
SCENE = os.path.join(ROOT, "Scenes", "LevelEditor.json")
ICONS = "LevelEditor/Menus/icon_"
INK = "2B3150"
PANEL = "1B2530E6"
BLUE = "4C7BE0"
GREEN = "35B870"
RED = "EF5F6B"
ORANGE = "F29C38"
VIOLET = "9B59D0"
GREY = "6C7A99"
LIGHT = "F5F7FF"  # under the dark pictures of kinds and enemies
BUTTON = 120      # a round menu button
CELL = 130        # a button of a folding column
PALETTE_W = 200   # the palette slides this far to hide
CANVAS = "EditorUI"  # the editor's widget canvas in the scene




def text(size, color="FFFFFF", bold=True, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": "", "fontSize": size, "color": color,
            "font": "Fonts/DejaVuSans-Bold" if bold else "Fonts/DejaVuSans", "alignment": align, "wrap": wrap,
            "bestFit": True, "minSize": int(size * 0.45)}


def label(name, key, size, box, pos=(0, 0), color="FFFFFF", align="MiddleCenter", anchors=CENTER, pivot=(0.5, 0.5),
          wrap=True):
    comps = [rect(*anchors, box, pos, pivot), text(size, color, True, align, wrap)]
    if key:
        comps.append({"type": "LocalizedText", "key": key})
    return {"name": name, "components": comps}


def icon(sprite, inset=-36):
    return {"name": "Icon", "components": [rect(*STRETCH, (inset, inset)),
                                           {"type": "Image", "sprite": sprite, "raycastTarget": False,
                                            "preserveAspect": True}]}


def round_button(name, sprite, color, size=BUTTON, pos=(0, 0), anchors=CENTER, extra=None, children=None):
    comps = [rect(*anchors, (size, size), pos), {"type": "Image", "sprite": "UI/button_round", "color": color,
                                                  "raycastTarget": True, "preserveAspect": True},
             extra or {"type": "UIButton"}]
    return {"name": name, "components": comps, "children": [icon(sprite)] + (children or [])}


def panel(name, buttons):
    # The node menu lays the shown buttons of a panel side by side.
    return {"name": name, "components": [rect(*CENTER, (len(buttons) * BUTTON, BUTTON))], "children": buttons}


# --- icons ----------------------------------------------------------------------------------

def icons():
    W = 'stroke="#fff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round" fill="none"'
    arrow = '<path d="M18,64 H100 M76,40 L100,64 L76,88" ' + W + '/>'
    bodies = {
        "remove": ('<path d="M30,40 H98 M52,40 V26 H76 V40 M38,40 L44,108 H84 L90,40 M56,58 V92 M72,58 V92" '
                   + W + '/>'),
        "rotate": ('<path d="M96,64 A32,32 0 1 1 80,36" ' + W + '/><path d="M70,18 L84,36 L64,46" ' + W + '/>'),
        "flip": ('<path d="M64,14 V114" stroke="#fff" stroke-width="6" stroke-dasharray="10 8"/>'
                 '<path d="M50,30 L16,94 H50 Z M78,30 L112,94 H78 Z" ' + W + '/>'),
        "link1": arrow + '<circle cx="30" cy="30" r="12" fill="#fff"/>',
        "link2": arrow + '<circle cx="22" cy="30" r="10" fill="#fff"/><circle cx="48" cy="30" r="10" fill="#fff"/>',
        "type": ('<circle cx="64" cy="64" r="40" ' + W + '/><path d="M46,64 H82 M64,46 V82" ' + W + '/>'
                 '<path d="M64,8 V22 M64,106 V120 M8,64 H22 M106,64 H120" ' + W + '/>'),
        "switch": ('<rect x="14" y="40" width="100" height="48" rx="24" ' + W + '/>'
                   '<circle cx="86" cy="64" r="16" fill="#fff"/>'),
        "kind": ('<path d="M64,14 L78,48 L114,50 L86,72 L96,108 L64,88 L32,108 L42,72 L14,50 L50,48 Z" ' + W + '/>'),
        "value": '<path d="M40,22 V66 M18,44 H62 M66,96 H110" ' + W + '/><path d="M94,18 L34,110" ' + W + '/>',
        "enemy": ('<circle cx="64" cy="64" r="44" ' + W + '/><circle cx="48" cy="56" r="8" fill="#fff"/>'
                  '<circle cx="80" cy="56" r="8" fill="#fff"/><path d="M46,84 Q64,96 82,84" ' + W + '/>'),
        "enemies": ''.join(f'<circle cx="{x}" cy="64" r="14" fill="#fff"/>' for x in (24, 64, 104))
                   + '<path d="M10,100 Q64,80 118,100" ' + W + '/>',
        "plus": '<path d="M64,22 V106 M22,64 H106" ' + W + '/>',
        "minus": '<path d="M22,64 H106" ' + W + '/>',
        "pick": ('<circle cx="52" cy="52" r="30" ' + W + '/><path d="M74,74 L108,108" ' + W + '/>'
                 '<path d="M52,38 V66 M38,52 H66" ' + W + '/>'),
        "clear": '<path d="M30,30 L98,98 M98,30 L30,98" ' + W + '/>',
        "none": '<circle cx="64" cy="64" r="40" ' + W + '/><path d="M36,92 L92,36" ' + W + '/>',
        "lock": ('<rect x="28" y="58" width="72" height="54" rx="10" fill="#fff"/>'
                 '<path d="M42,58 V42 A22,22 0 0 1 86,42 V58" ' + W + '/>'),
        "unlock": ('<rect x="28" y="58" width="72" height="54" rx="10" fill="#fff"/>'
                   '<path d="M42,58 V42 A22,22 0 0 1 86,36" ' + W + '/>'),
        "palette": '<path d="M48,28 L84,64 L48,100" ' + W + '/>',
        "grid1": ''.join(f'<rect x="{x}" y="{y}" width="40" height="40" rx="6" fill="#fff"/>'
                         for x in (18, 70) for y in (18, 70)),
        "grid_half": ''.join(f'<rect x="{x}" y="{y}" width="18" height="18" rx="3" fill="#fff"/>'
                             for x in (14, 42, 70, 98) for y in (14, 42, 70, 98)),
    }
    for name, body in bodies.items():
        write(f"{ICONS}{name}.svg", svg(128, 128, body))


# --- node menu ------------------------------------------------------------------------------

def node_menu():
    pick1 = lambda: round_button("PickFirstNextNodeButton", ICONS + "link1", GREEN)
    pick2 = lambda: round_button("PickSecondNextNodeButton", ICONS + "link2", GREEN)
    change_type = lambda: round_button("ChangeTypeButton", ICONS + "type", VIOLET)
    switch = lambda: round_button("SwitchButton", ICONS + "switch", ORANGE)
    change_value = lambda: round_button("ChangeValueButton", ICONS + "value", ORANGE)
    elements = [
        round_button("RemoveButton", ICONS + "remove", RED),
        round_button("RotateButton", ICONS + "rotate", BLUE),
        round_button("FlipButton", ICONS + "flip", BLUE),
        panel("CommonLinksPanel", [pick1()]),
        panel("ConditionLinksPanel", [pick1(), pick2()]),
        panel("LoopLinksPanel", [pick1(), pick2()]),
        panel("ParallelLinksPanel", [pick1(), pick2()]),
        panel("BeginParamsPanel", [round_button("ChangeEnemiesButton", ICONS + "enemies", VIOLET)]),
        panel("ActionParamsPanel", [round_button("ChangeKindButton", ICONS + "kind", VIOLET), change_value()]),
        panel("ObjectParamsPanel", [round_button("ChangeEnemyButton", ICONS + "enemy", VIOLET)]),
        panel("ConditionParamsPanel", [change_type(), switch()]),
        panel("InputParamsPanel", [change_type(), switch()]),
        panel("LoopParamsPanel", [change_value()]),
    ]
    c = CANVAS + "/NodeMenu/Content/"
    fields = {"type": "NodeMenu", "content": CANVAS + "/NodeMenu/Content"}
    for e in elements:
        n = e["name"]
        fields[n[0].lower() + n[1:]] = c + n
    fields["changeValueButton"] = c + "ActionParamsPanel/ChangeValueButton"
    fields["changeEnemyButton"] = c + "ObjectParamsPanel/ChangeEnemyButton"
    for m in ("BeginNodeEnemiesMenu", "ActionNodeKindMenu", "ActionNodeValueMenu", "EnemyTypeMenu",
              "LoopNodeValueMenu"):
        fields[m[0].lower() + m[1:]] = CANVAS + "/" + m
    return {"name": "NodeMenu", "components": [rect(*CENTER), fields],
            "children": [{"name": "Content", "components": [rect(*CENTER), {"type": "AlphaGroup"}],
                          "children": elements}]}


# --- folding menus --------------------------------------------------------------------------

def back():
    return {"name": "Back", "components": [rect(*STRETCH), {"type": "Image", "color": "05080F73", "raycastTarget": True},
                                           {"type": "Button", "pressedColor": "FFFFFF"}]}


def column_button(name, sprite, color, key=None, raw_sprite=False):
    children = []
    if key:
        # The name beside the button, on a dark pill so it reads over the plane.
        children.append({"name": "Caption", "components": [
            rect((1, 0.5), (1, 0.5), (330, 80), (14, 0), (0, 0.5)),
            {"type": "Image", "sprite": "UI/button", "color": "1B2530", "raycastTarget": False,
             "imageType": "Sliced", "border": 40}],
            "children": [label("Label", key, 40, (-36, -12), anchors=STRETCH, align="MiddleLeft")]})
    b = round_button(name, sprite, color, size=CELL, children=children)
    if raw_sprite:
        b["children"][0] = icon(sprite, -28)
    return b


def folding_menu(name, column, labels=None, extra_fields=None, from_top=False):
    path = CANVAS + "/" + name + "/Content/"
    fields = {"type": name, "content": CANVAS + "/" + name + "/Content", "back": path + "Back",
              "buttons": path + "Buttons", "buttonsLayout": path + "Buttons/Layout"}
    n = len(column)
    height = n * CELL + (n - 1) * 18
    # Centred on the node, or (from_top) hanging from the button that opened it.
    top = CELL / 2 if from_top else height / 2
    buttons = {"name": "Buttons", "components": [rect(*CENTER)],
               "children": [{"name": "Layout", "components": [
                   rect(*CENTER, (CELL, height), (0, top), (0.5, 1)),
                   {"type": "GridLayout", "cellSize": [CELL, CELL], "spacing": [18, -132], "fixedColumns": 1}],
                   "children": column}]}
    if labels:
        fields["labels"] = path + "Buttons/Labels"
        buttons["children"].append({"name": "Labels", "components": [rect(*CENTER, (360, 110), (0, top + 130))],
                                    "children": [{"name": "Back", "components": [
                                        rect(*STRETCH), {"type": "Image", "sprite": "UI/button", "color": PANEL,
                                                         "raycastTarget": False, "imageType": "Sliced", "border": 40}]}]
                                    + labels})
    for k, v in (extra_fields or {}).items():
        fields[k] = path + v
    return {"name": name, "components": [rect(*STRETCH), fields],
            "children": [{"name": "Content", "components": [rect(*STRETCH), {"type": "AlphaGroup"}],
                          "children": [back(), buttons]}]}


def kind_menu():
    kinds = [("su", "speedup", "SpeedUp"), ("sd", "speeddown", "SpeedDown"), ("sw", "switch", "Switch"),
             ("bf", "batteryfull", "BatteryFull"), ("ew", "emitwave", "EmitWave")]
    column = [column_button("Kind_" + code, f"Game/Skin1/Icons/action_icon_{pic}", LIGHT, "ActionKind_" + key,
                            raw_sprite=True) for code, pic, key in kinds]
    return folding_menu("ActionNodeKindMenu", column)


def value_label(name, size=56):
    return label(name, None, size, (340, 100))


def value_menu():
    column = [round_button("IncValueButton", ICONS + "plus", GREEN, size=CELL),
              round_button("DecValueButton", ICONS + "minus", RED, size=CELL),
              round_button("AddNodeButton", ICONS + "pick", GREEN, size=CELL),
              round_button("ClearNodesButton", ICONS + "clear", RED, size=CELL)]
    menu = folding_menu("ActionNodeValueMenu", column, [value_label("NumValueLabel"), value_label("TextValueLabel", 46)],
                        {"incValueButton": "Buttons/Layout/IncValueButton",
                         "decValueButton": "Buttons/Layout/DecValueButton",
                         "addNodeButton": "Buttons/Layout/AddNodeButton",
                         "clearNodesButton": "Buttons/Layout/ClearNodesButton",
                         "numValueLabel": "Buttons/Labels/NumValueLabel",
                         "textValueLabel": "Buttons/Labels/TextValueLabel"})
    # Two of the four buttons show at a time: the column is as tall as two.
    layout = menu["children"][0]["children"][1]["children"][0]["components"][0]
    h = 2 * CELL + 18
    layout["sizeDelta"] = [CELL, h]
    layout["anchoredPosition"] = [0, h / 2]
    menu["children"][0]["children"][1]["children"][1]["components"][0]["anchoredPosition"] = [0, h / 2 + 130]
    return menu


def loop_menu():
    column = [round_button("IncValueButton", ICONS + "plus", GREEN, size=CELL),
              round_button("DecValueButton", ICONS + "minus", RED, size=CELL)]
    return folding_menu("LoopNodeValueMenu", column, [value_label("NumValueLabel")],
                        {"incValueButton": "Buttons/Layout/IncValueButton",
                         "decValueButton": "Buttons/Layout/DecValueButton",
                         "numValueLabel": "Buttons/Labels/NumValueLabel"})


def enemy_type_menu():
    # The order the begin-node rows rely on: they hide the first and the fourth.
    column = [column_button("Enemy_b", "Game/Skin1/Characters/bit_1", LIGHT, "EnemyType_Bit", True),
              column_button("Enemy_g", "Game/Skin1/Characters/glitch_1", LIGHT, "EnemyType_Glitch", True),
              column_button("Enemy_f", "Game/Skin1/Characters/battery", LIGHT, "EnemyType_Battery", True),
              column_button("Enemy_none", ICONS + "none", GREY, "EnemyType_None")]
    return folding_menu("EnemyTypeMenu", column, from_top=True)


# --- the begin node's waves -----------------------------------------------------------------

ROW_W = 900
COLS = [("TypeButton", 230), ("DelayInput", 170), ("PeriodInput", 170), ("SpeedInput", 170), ("RemoveButton", 90)]


def col_x(i):
    gap = (ROW_W - sum(w for _, w in COLS)) / (len(COLS) + 1)
    x = gap
    for j, (_, w) in enumerate(COLS):
        if j == i:
            return x + w / 2 - ROW_W / 2
        x += w + gap


def number_input(name, i):
    return {"name": name, "components": [
        rect(*CENTER, (COLS[i][1], 86), (col_x(i), 0)),
        {"type": "Image", "sprite": "UI/button", "color": "F5F7FF", "raycastTarget": True, "imageType": "Sliced",
         "border": 40},
        {"type": "InputField", "textComponent": "Items/" + name + "/Text", "contentType": "Standard",
         "characterLimit": 12}],
        "children": [{"name": "Text", "components": [rect(*STRETCH, (-20, -10)), text(40, INK, False)]}]}


def wave_row():
    row = {"name": "Item", "components": [
        rect(*CENTER, (ROW_W, 110)),
        {"type": "BeginNodeEnemiesMenuItem", "typeButton": "TypeButton", "typeButtonLabel": "TypeButton/Label",
         "delayInput": "DelayInput", "periodInput": "PeriodInput", "speedInput": "SpeedInput",
         "removeButton": "RemoveButton"}],
        "children": [
            {"name": "TypeButton", "components": [
                rect(*CENTER, (COLS[0][1], 86), (col_x(0), 0)),
                {"type": "Image", "sprite": "UI/button", "color": VIOLET, "raycastTarget": True, "imageType": "Sliced",
                 "border": 40}, {"type": "UIButton"}],
             "children": [label("Label", None, 40, (-24, -10), anchors=STRETCH)]},
            number_input("DelayInput", 1), number_input("PeriodInput", 2), number_input("SpeedInput", 3),
            round_button("RemoveButton", ICONS + "remove", RED, size=COLS[4][1], pos=(col_x(4), 0))]}
    # The input fields' text paths count from the row's root.
    for c in row["children"]:
        for comp in c["components"]:
            if comp["type"] == "InputField":
                comp["textComponent"] = c["name"] + "/Text"
    write_json("LevelEditor/Menus/BeginNodeEnemiesMenuItem.json", row)


def enemies_menu():
    path = CANVAS + "/BeginNodeEnemiesMenu/Content/"
    heads = [("TypeButton", "BeginNodeEnemiesMenu_Type"), ("DelayInput", "BeginNodeEnemiesMenu_Delay"),
             ("PeriodInput", "BeginNodeEnemiesMenu_Period"), ("SpeedInput", "BeginNodeEnemiesMenu_Speed")]
    header = [label("Head" + str(i), key, 34, (COLS[i][1] + 10, 60), (col_x(i), 0), color="B8C4E0")
              for i, (_, key) in enumerate(heads)]
    panel_children = [
        label("Title", "BeginNodeEnemiesMenu_Title", 60, (ROW_W - 40, 100), (0, -70), anchors=((0.5, 1), (0.5, 1))),
        {"name": "Header", "components": [rect((0.5, 1), (0.5, 1), (ROW_W, 60), (0, -160))], "children": header},
        {"name": "Items", "components": [rect((0.5, 1), (0.5, 1), (ROW_W, 760), (0, -200), (0.5, 1)),
                                         {"type": "GridLayout", "cellSize": [ROW_W, 110], "spacing": [0, 12],
                                          "fixedColumns": 1}]},
        round_button("AddButton", ICONS + "plus", GREEN, size=BUTTON, pos=(0, 100), anchors=((0.5, 0), (0.5, 0))),
    ]
    return {"name": "BeginNodeEnemiesMenu", "components": [
        rect(*STRETCH),
        {"type": "BeginNodeEnemiesMenu", "content": CANVAS + "/BeginNodeEnemiesMenu/Content", "back": path + "Back",
         "sourceItem": "LevelEditor/Menus/BeginNodeEnemiesMenuItem", "itemsParent": path + "Panel/Items",
         "addButton": path + "Panel/AddButton", "enemyTypeMenu": CANVAS + "/EnemyTypeMenu"}],
        "children": [{"name": "Content", "components": [rect(*STRETCH), {"type": "AlphaGroup"}],
                      "children": [back(), {"name": "Panel", "components": [
                          rect(*CENTER, (ROW_W + 40, 1180)),
                          {"type": "Image", "sprite": "UI/button", "color": "1E2A38", "raycastTarget": True,
                           "imageType": "Sliced", "border": 40}], "children": panel_children}]}]}


# --- palette and grid steps -----------------------------------------------------------------

PALETTE = [("End", "node_end"), ("Object", "node_object"), ("Action", "node_action"),
           ("Condition", "node_condition"), ("ManualCondition", "node_condition"), ("Loop", "node_loop"),
           ("Input", "node_input"), ("ManualInput", "node_input"), ("Parallel", "node_parallel")]


def palette():
    cell = 150
    items = []
    for t, pic in PALETTE:
        children = [{"name": "Icon", "components": [
            rect(*STRETCH, (-60, -60), (0, 14)),
            {"type": "Image", "sprite": f"Game/Skin1/Nodes/{pic}", "raycastTarget": False, "preserveAspect": True}]}]
        if t.startswith("Manual"):
            children.append({"name": "Ring", "components": [
                rect(*STRETCH, (-52, -52), (0, 14)),
                {"type": "Image", "sprite": "Game/Skin1/Nodes/manual_ring", "raycastTarget": False,
                 "preserveAspect": True}]})
        # One line, shrunk to fit: a long name ("Tap condition") must not break inside a word.
        children.append(label("Label", "AddNodesList_" + t, 26, (-12, 40), (0, 8), anchors=((0, 0), (1, 0)),
                              pivot=(0.5, 0), wrap=False))
        items.append({"name": "Add" + t, "components": [
            rect(*CENTER, (cell, cell)),
            {"type": "Image", "sprite": "UI/button", "color": "2E3D52", "raycastTarget": True, "imageType": "Sliced",
             "border": 40},
            {"type": "AddNodeButton", "nodeType": t, "addNodesList": CANVAS + "/AddNodesList", "pressedScale": 0.92}],
            "children": children})
    n = len(items)
    grid_h = n * cell + (n - 1) * 10
    panel_h = grid_h + 30 + BUTTON + 30
    p = CANVAS + "/AddNodesList/"
    return {"name": "AddNodesList", "components": [
        rect(*STRETCH),
        {"type": "AddNodesList", "showButton": p + "ShowButton", "lockButton": p + "AddNodeButtons/LockButton",
         "unlockButton": p + "AddNodeButtons/UnlockButton", "addNodeButtons": p + "AddNodeButtons"}],
        "children": [
            {"name": "ShowButton", "components": [
                rect((0, 0.5), (0, 0.5), (96, 220), (48, 0)),
                {"type": "Image", "sprite": "UI/button", "color": BLUE, "raycastTarget": True, "imageType": "Sliced",
                 "border": 40}, {"type": "UIButton"}],
             "children": [icon(ICONS + "palette", -24)]},
            {"name": "AddNodeButtons", "components": [
                rect((0, 0.5), (0, 0.5), (PALETTE_W, panel_h), (0, 0), (0, 0.5)),
                {"type": "Image", "sprite": "UI/button", "color": PANEL, "raycastTarget": True, "imageType": "Sliced",
                 "border": 40}],
             "children": [
                 {"name": "Buttons", "components": [
                     rect((0.5, 1), (0.5, 1), (cell, grid_h), (0, -30), (0.5, 1)),
                     {"type": "GridLayout", "cellSize": [cell, cell], "spacing": [0, 10], "fixedColumns": 1}],
                  "children": items},
                 round_button("LockButton", ICONS + "lock", GREY, pos=(0, 30 + BUTTON / 2), anchors=((0.5, 0), (0.5, 0))),
                 round_button("UnlockButton", ICONS + "unlock", ORANGE, pos=(0, 30 + BUTTON / 2),
                              anchors=((0.5, 0), (0.5, 0)))]}]}


def step_buttons():
    corner = ((1, 0), (1, 0))
    # The editor shows the ring on the button of the step in use.
    ring = lambda: {"name": "Selected", "components": [rect(*STRETCH, (16, 16)), {
        "type": "Image", "sprite": "UI/ring", "color": ORANGE, "raycastTarget": False, "preserveAspect": True}]}
    return [round_button("FullStepButton", ICONS + "grid1", GREY, pos=(-230, 110), anchors=corner, children=[ring()]),
            round_button("HalfStepButton", ICONS + "grid_half", GREY, pos=(-90, 110), anchors=corner, children=[ring()])]


# --- the scene ------------------------------------------------------------------------------

def scene():
    with open(SCENE, encoding="utf-8") as f:
        doc = json.load(f)
    made = [palette(), node_menu(), kind_menu(), value_menu(), loop_menu(), enemies_menu(), enemy_type_menu()]
    ui = next((c for c in doc.get("children", []) if c.get("name") == CANVAS), None)
    if ui is None:
        raise SystemExit(f"{SCENE}: no {CANVAS} canvas")
    ours = {o["name"] for o in made}
    others = [c for c in ui.get("children", []) if c.get("name") not in ours]
    # The palette under everything, the editor's own buttons over it, the node menu under its
    # small menus, and the enemy type menu on top of the begin node's list that opens it.
    ui["children"] = [made[0]] + others + made[1:]
    safe = next((c for c in others if c.get("name") == "Safe"), None)
    if safe is None:
        raise SystemExit(f"{SCENE}: no {CANVAS}/Safe")
    steps = step_buttons()
    names = {b["name"] for b in steps}
    safe["children"] = [c for c in safe.get("children", []) if c.get("name") not in names] + steps
    editor = next(c for c in doc["components"] if c["type"] == "LevelEditor")
    editor.update({"nodeMenu": CANVAS + "/NodeMenu", "addNodesList": CANVAS + "/AddNodesList",
                   "fullStepButton": CANVAS + "/Safe/FullStepButton", "halfStepButton": CANVAS + "/Safe/HalfStepButton"})
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    icons()
    wave_row()
    scene()
