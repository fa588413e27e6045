"""What the art and template generators share: where resources live, how a file is written (JSON
the way the game's templates are laid out) and the two small builders every template uses."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(rel, obj):
    write(rel, json.dumps(obj, ensure_ascii=False, indent=1) + "\n")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>\n")


def rect(amin, amax, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


STRETCH = ((0, 0), (1, 1))
CENTER = ((0.5, 0.5), (0.5, 0.5))
