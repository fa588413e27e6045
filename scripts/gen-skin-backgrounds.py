#!/usr/bin/env python3
"""Writes the level backgrounds of skins 2 to 6: for each a fill and three seamless 1024 px
tiled layers with the skin's own motif (skin 1's are made by gen-art.py), and points the skin's
"Game/SkinN/Background" template at them.

Same build as skin 1's: the fill is a light vignette the skin's background colour tints; layer 0
a fine repeating pattern, layer 1 a loose field of small motifs, layer 2 a few big soft shapes.
The layers are drawn in the catalogue's colours at low opacity, and every shape that reaches an
edge of the tile is drawn again across it, so the tiles meet without a seam. Run it again after
editing; it overwrites its own files only.
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SKINS = {s["id"]: s for s in json.load(open(os.path.join(ROOT, "skins.json"), encoding="utf-8"))["skn"]}
N = 1024


def svg(body, w=N, h=N):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def save(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def tiled(draw, x, y, reach):
    """`draw(x, y)` at (x, y) and at its copies one tile away wherever the shape reaches."""
    return "".join(draw(x + dx, y + dy) for dx in (-N, 0, N) for dy in (-N, 0, N)
                   if -reach <= x + dx <= N + reach and -reach <= y + dy <= N + reach)


def scatter(seed, count, rmin, rmax, gap=24):
    """Points spread over the tile (its wrap included) so that shapes keep apart."""
    rnd = random.Random(seed)
    out = []
    tries = 0
    while len(out) < count and tries < 20000:
        tries += 1
        x, y, r = rnd.uniform(0, N), rnd.uniform(0, N), rnd.uniform(rmin, rmax)
        if all(min(abs(x - a), N - abs(x - a)) ** 2 + min(abs(y - b), N - abs(y - b)) ** 2 > (r + c + gap) ** 2
               for a, b, c in out):
            out.append((x, y, r))
    return out, rnd


def star_points(cx, cy, r, n=5, inner=0.45, turn=0.0):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + turn + 180.0 * i / n)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def c(skin, key):
    return "#" + skin[key]


# Each skin: (layer 0, layer 1, layer 2) as functions of the skin record.

def night(s):  # skin 2: a starry night
    dots = "".join(f'<circle cx="{x + (32 if (y // 64) % 2 else 0)}" cy="{y}" r="2.5" fill="#ffffff" fill-opacity="0.12"/>'
                   for x in range(0, N, 64) for y in range(32, N, 64))
    pts, rnd = scatter(21, 24, 10, 26)
    stars = "".join(tiled(lambda x, y, r=r, t=rnd.uniform(0, 72): f'<polygon points="{star_points(x, y, r, turn=t)}" '
                          f'fill="{c(s, "menuStarsColor")}" fill-opacity="0.16" stroke-linejoin="round"/>', x, y, r)
                    for x, y, r in pts)
    pts, _ = scatter(22, 5, 90, 150, 60)
    moons = "".join(tiled(lambda x, y, r=r: f'<path d="M{x - r * 0.3:.0f},{y - r:.0f} A{r:.0f},{r:.0f} 0 1 0 {x - r * 0.3:.0f},{y + r:.0f} '
                          f'A{r * 0.78:.0f},{r * 0.78:.0f} 0 1 1 {x - r * 0.3:.0f},{y - r:.0f}Z" fill="{c(s, "menuFrameColor")}" '
                          f'fill-opacity="0.06"/>', x, y, r) for x, y, r in pts)
    return dots, stars, moons


def ocean(s):  # skin 3: bubbles and waves
    dots = "".join(f'<circle cx="{x}" cy="{y + (x // 64 % 2) * 32}" r="3" fill="#ffffff" fill-opacity="0.10"/>'
                   for x in range(32, N, 64) for y in range(16, N, 64))
    pts, _ = scatter(31, 26, 10, 34)
    bubbles = "".join(tiled(lambda x, y, r=r: f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="none" stroke="{c(s, "menuFrameColor")}" '
                            f'stroke-opacity="0.09" stroke-width="5"/><circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" '
                            f'r="{r * 0.2:.1f}" fill="#ffffff" fill-opacity="0.12"/>', x, y, r) for x, y, r in pts)
    waves = ""
    for k, y0 in enumerate((170, 520, 860)):
        amp, length = 34 + 10 * k, 256
        # One period past each edge, so the tile's edges cut the wave where its neighbour goes on.
        d = f"M{-length},{y0} " + " ".join(f"Q{x + length / 4:.0f},{y0 - amp} {x + length / 2:.0f},{y0} T{x + length:.0f},{y0}"
                                           for x in range(-length, N + length, length))
        waves += f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.05" stroke-width="{46 - 8 * k}"/>'
    return dots, bubbles, waves


def ember(s):  # skin 4: embers over dark rock
    tris = "".join(f'<polygon points="{x},{y - 5} {x + 5},{y + 4} {x - 5},{y + 4}" fill="#ffffff" fill-opacity="0.09"/>'
                   for x in range(32, N, 64) for y in range(32, N, 64))
    pts, rnd = scatter(41, 30, 7, 18)
    embers = "".join(tiled(lambda x, y, r=r, t=rnd.uniform(0, 90): f'<polygon points="{star_points(x, y, r, 4, 0.4, t)}" '
                           f'fill="{c(s, "menuStarsColor")}" fill-opacity="0.12"/>', x, y, r) for x, y, r in pts)
    pts, rnd = scatter(42, 7, 80, 140, 50)

    def rock(x, y, r, turn):
        p = " ".join(f"{x + r * math.cos(math.radians(turn + 60 * i)):.0f},{y + r * math.sin(math.radians(turn + 60 * i)):.0f}"
                     for i in range(6))
        return f'<polygon points="{p}" fill="{c(s, "menuFrameColor")}" fill-opacity="0.035" stroke-linejoin="round"/>'
    rocks = "".join(tiled(lambda x, y, r=r, t=rnd.uniform(0, 60): rock(x, y, r, t), x, y, r) for x, y, r in pts)
    return tris, embers, rocks


def snow(s):  # skin 5: snowflakes under soft clouds
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ffffff" fill-opacity="0.22"/>'
                   for x in range(32, N, 64) for y in range(32, N, 64) if (x + y) % 128 == 64)

    def flake(x, y, r):
        arms = "".join(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x + r * math.cos(math.radians(30 + 60 * k)):.1f}" '
                       f'y2="{y + r * math.sin(math.radians(30 + 60 * k)):.1f}"/>' for k in range(6))
        return f'<g stroke="#ffffff" stroke-opacity="0.35" stroke-width="{max(3, r * 0.14):.0f}" stroke-linecap="round">{arms}</g>'
    pts, _ = scatter(51, 22, 12, 30)
    flakes = "".join(tiled(lambda x, y, r=r: flake(x, y, r), x, y, r) for x, y, r in pts)
    pts, _ = scatter(52, 5, 100, 150, 40)

    def cloud(x, y, r):
        return "".join(f'<ellipse cx="{x + dx * r:.0f}" cy="{y + dy * r:.0f}" rx="{rx * r:.0f}" ry="{ry * r:.0f}" '
                       f'fill="#ffffff" fill-opacity="0.07"/>'
                       for dx, dy, rx, ry in ((0, 0, 1.0, 0.45), (-0.45, -0.2, 0.5, 0.4), (0.3, -0.3, 0.55, 0.45)))
    clouds = "".join(tiled(lambda x, y, r=r: cloud(x, y, r), x, y, r * 1.2) for x, y, r in pts)
    return dots, flakes, clouds


def neon(s):  # skin 6: a neon grid
    grid = "".join(f'<line x1="{x}" y1="0" x2="{x}" y2="{N}" stroke="{c(s, "menuStarsColor")}" stroke-opacity="0.07" stroke-width="3"/>'
                   for x in range(0, N, 128))
    grid += "".join(f'<line x1="0" y1="{y}" x2="{N}" y2="{y}" stroke="{c(s, "menuStarsColor")}" stroke-opacity="0.07" stroke-width="3"/>'
                    for y in range(0, N, 128))
    grid += "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c(s, "menuStarsColor")}" fill-opacity="0.16"/>'
                    for x in range(0, N + 1, 128) for y in range(0, N + 1, 128))
    pts, _ = scatter(61, 22, 12, 28)
    crosses = "".join(tiled(lambda x, y, r=r: f'<g stroke="{c(s, "menuFrameColor")}" stroke-opacity="0.16" stroke-width="{max(5, r * 0.25):.0f}" '
                            f'stroke-linecap="round"><line x1="{x - r:.0f}" y1="{y:.0f}" x2="{x + r:.0f}" y2="{y:.0f}"/>'
                            f'<line x1="{x:.0f}" y1="{y - r:.0f}" x2="{x:.0f}" y2="{y + r:.0f}"/></g>', x, y, r) for x, y, r in pts)
    pts, _ = scatter(62, 6, 70, 130, 50)
    rings = "".join(tiled(lambda x, y, r=r: f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="none" stroke="{c(s, "menuFrameColor")}" '
                          f'stroke-opacity="0.06" stroke-width="14"/>', x, y, r + 8) for x, y, r in pts)
    return grid, crosses, rings


MOTIFS = {"2": night, "3": ocean, "4": ember, "5": snow, "6": neon}
FILL = ('<defs><radialGradient id="v" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="#ffffff"/>'
        '<stop offset="1" stop-color="#b8c4cc"/></radialGradient></defs><rect width="512" height="512" fill="url(#v)"/>')


def main():
    for sid, motif in MOTIFS.items():
        skin = SKINS[sid]
        folder = f"Game/Skin{skin['backgroundSkinId']}/Background/"
        save(folder + "fill.svg", svg(FILL, 512, 512))
        for i, layer in enumerate(motif(skin)):
            save(folder + f"layer_{i}.svg", svg(layer))
        template = os.path.join(ROOT, f"Game/Skin{skin['backgroundSkinId']}/Background.json")
        if os.path.exists(template):
            text = open(template, encoding="utf-8").read()
            text = text.replace('"Game/Skin1/Background/', f'"{folder}')
            with open(template, "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
