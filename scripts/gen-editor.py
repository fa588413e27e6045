#!/usr/bin/env python3
"""Writes the level editor's own pieces: the enemy markers shown on object nodes
("LevelEditor/Skin/Characters/BitEnemy1", "GlitchEnemy1", "BatteryEnemy1" with their pictures),
the ring that flashes round a node the check before a test play found fault with, the undo and
redo icons, the "LintDialog" window (a confirm dialog with room for a list of findings), and the
pointer shapes of the editor's templates: a circle collider on every node type but the Jumper
and a box collider with the path wrapper on "NodePath".

Pictures are SVG in the game's flat style (dark ink outlines). Run it again after editing; it
rewrites its own files and only adds the missing collider and wrapper entries to the node
templates, leaving the rest of them alone.
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
EDITOR = "LevelEditor/"
NODES = EDITOR + "Skin/Nodes/"
CHARACTERS = EDITOR + "Skin/Characters/"
INK = "#1d2b36"


def path_of(rel):
    return os.path.join(ROOT, rel)


def write(rel, text):
    p = path_of(rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(text)


def read_json(rel):
    with open(path_of(rel), encoding="utf-8") as f:
        return json.load(f)


def write_json(rel, obj):
    write(rel, json.dumps(obj, ensure_ascii=False, indent=1) + "\n")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>\n")


# --- pictures ------------------------------------------------------------------------------------

def bit_marker():
    # A round blue token with a highlight: a bit waiting on its node.
    return svg(64, 64, f'<circle cx="32" cy="32" r="22" fill="#4fc3f7" stroke="{INK}" stroke-width="5"/>'
                       f'<circle cx="25" cy="24" r="5" fill="#ffffff" fill-opacity="0.85"/>')


def glitch_marker():
    # A jagged red star with a pale-and-dark stripe round it: never mistaken for a bit.
    import math
    pts = []
    for i in range(16):
        r = 27 if i % 2 == 0 else 15
        a = math.radians(i * 22.5 - 90)
        pts.append(f"{32 + r * math.cos(a):.1f},{32 + r * math.sin(a):.1f}")
    p = " ".join(pts)
    return svg(64, 64, f'<polygon points="{p}" fill="#f4f7fb" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                       f'<polygon points="{p}" fill="#e53935" stroke="#f4f7fb" stroke-width="2.5" '
                       f'stroke-linejoin="round"/>')


def battery_marker():
    # An upright green cell with its cap and a bolt.
    return svg(64, 64, f'<rect x="26" y="6" width="12" height="7" rx="2" fill="{INK}"/>'
                       f'<rect x="17" y="11" width="30" height="47" rx="7" fill="#66bb6a" stroke="{INK}" stroke-width="5"/>'
                       f'<polygon points="35,17 23,37 31,37 28,52 41,30 33,30" fill="#f4f7fb"/>')


def alert_ring():
    # Drawn over a node: a thick red ring with a dark rim, readable on every face colour.
    return svg(128, 128, f'<circle cx="64" cy="64" r="54" fill="none" stroke="{INK}" stroke-width="14"/>'
                         f'<circle cx="64" cy="64" r="54" fill="none" stroke="#ff5252" stroke-width="8"/>')


def undo_icon(mirror=False):
    body = (f'<path d="M22 34 L42 16 L42 27 C62 27 78 37 80 58 C72 46 60 42 42 42 L42 53 Z" '
            f'fill="#f4f7fb" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    if mirror:
        body = f'<g transform="translate(100 0) scale(-1 1)">{body}</g>'
    return svg(100, 72, body)


def grid_tile():
    # One world unit of the editor's plane: a faint line on two edges, so the tiles make a grid.
    return svg(100, 100, '<rect width="100" height="100" fill="#22303c"/>'
                         '<path d="M0 0.5 H100 M0.5 0 V100" stroke="#ffffff" stroke-opacity="0.10" stroke-width="2"/>')


# --- templates -----------------------------------------------------------------------------------

def marker(name, picture):
    return {"name": name, "components": [],
            "children": [{"name": "Picture", "position": [0, 0, 0], "scale": [1.25, 1.25, 1], "components": [
                {"type": "SpriteRenderer", "sprite": CHARACTERS + picture, "sortingLayer": "Nodes", "sortingOrder": 10}]}]}


SMALL_NODES = {"TurnNode", "PointNode", "JumperNode"}


def dress_node_templates():
    folder = path_of(NODES)
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json") or file == "NodePath.json":
            continue
        rel = NODES + file
        t = read_json(rel)
        comps = t.setdefault("components", [])
        types = [c["type"] for c in comps]
        node = comps[0]
        reach = max(node.get("inDistanceX", 0.5), node.get("inDistanceY", 0.5))
        radius = round(reach + 0.05, 3) if file[:-5] in SMALL_NODES else round(reach, 3)
        collider = next((c for c in comps if c["type"] == "CircleCollider"), None)
        if file == "JumperNode.json":
            # Crossing marks come and go with every edit: a press there goes to the paths.
            if collider is not None:
                comps.remove(collider)
        elif collider is None:
            comps.append({"type": "CircleCollider", "radius": radius})
        else:
            collider["radius"] = radius
        if "EditorNodeWrapper" not in types:
            comps.append({"type": "EditorNodeWrapper"})
        write_json(rel, t)


def dress_path_template():
    rel = NODES + "NodePath.json"
    t = read_json(rel)
    comps = t["components"]
    types = [c["type"] for c in comps]
    if "BoxCollider" not in types:
        # Across the line: wide enough for a finger at the editor's usual zoom.
        comps.append({"type": "BoxCollider", "size": [1, 0.6]})
    if "EditorPathWrapper" not in types:
        comps.append({"type": "EditorPathWrapper"})
    write_json(rel, t)


def lint_dialog():
    t = copy.deepcopy(read_json("Windows/ConfirmDialog.json"))
    t["name"] = "LintDialog"

    def find(node, name):
        for c in node.get("children", []):
            if c["name"] == name:
                return c
        raise KeyError(name)

    def rect(node):
        return next(c for c in node["components"] if c["type"] == "RectTransform")

    panel = find(t, "Panel")
    rect(panel)["sizeDelta"] = [960, 980]
    rect(find(panel, "Icon"))["anchoredPosition"] = [0, 490]
    message = find(panel, "Message")
    rect(message)["sizeDelta"] = [860, 520]
    rect(message)["anchoredPosition"] = [0, 60]
    for c in message["components"]:
        if c["type"] == "Text":
            c.update({"fontSize": 40, "alignment": "UpperLeft", "wrap": True, "bestFit": True, "minSize": 22})
    for name, key in (("NoButton", "LevelEditor_KeepEditing"), ("YesButton", "LevelEditor_PlayAnyway")):
        button = find(panel, name)
        rect(button)["sizeDelta"] = [400, 160]
        rect(button)["anchoredPosition"] = [-215 if name == "NoButton" else 215, -350]
        label = find(button, "Label")
        for c in label["components"]:
            if c["type"] == "LocalizedText":
                c["key"] = key
            if c["type"] == "Text":
                c.update({"fontSize": 46, "bestFit": True, "minSize": 24})
    write_json("Windows/LintDialog.json", t)


def main():
    write(CHARACTERS + "bit_marker.svg", bit_marker())
    write(CHARACTERS + "glitch_marker.svg", glitch_marker())
    write(CHARACTERS + "battery_marker.svg", battery_marker())
    write_json(CHARACTERS + "BitEnemy1.json", marker("BitEnemy1", "bit_marker"))
    write_json(CHARACTERS + "GlitchEnemy1.json", marker("GlitchEnemy1", "glitch_marker"))
    write_json(CHARACTERS + "BatteryEnemy1.json", marker("BatteryEnemy1", "battery_marker"))
    write(EDITOR + "Skin/alert_ring.svg", alert_ring())
    write(EDITOR + "icon_undo.svg", undo_icon())
    write(EDITOR + "icon_redo.svg", undo_icon(mirror=True))
    write(EDITOR + "grid_tile.svg", grid_tile())
    dress_node_templates()
    dress_path_template()
    lint_dialog()


if __name__ == "__main__":
    main()
