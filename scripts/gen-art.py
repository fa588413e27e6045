#!/usr/bin/env python3
"""Writes the default skin's pictures (SVG) under resources/.

One flat, rounded style: light shapes with a dark outline, one accent colour per node kind,
white pictures where the game tints them at run time (path lines, leaves, particles, panels).
Sizes follow the game's scale of 100 picture pixels per world unit. Run it again after editing;
it overwrites its own files only.
"""
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

INK = "#1d2b36"        # outlines and symbols
PAPER = "#f4f7fb"      # node faces
HAZARD = "#fff176"     # the pale half of a glitch's warning-stripe outline
SHADE = "#d5dde8"      # the lower rim of node faces
ACCENT = {
    "begin": "#3ddc84", "end": "#ff6b6b", "action": "#4fc3f7", "condition": "#ffb74d",
    "loop": "#ba68c8", "input": "#4db6ac", "subroutine": "#7986cb", "parallel": "#f06292",
    "union": "#f48fb1", "button": "#ffd54f", "help": "#90a4ae", "object": "#a1887f",
    "game": "#ffca28", "point": "#cfd8dc",
}
written = []


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>\n")


def save(rel, text):
    path = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(rel)


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def polygon(points, **attrs):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attr(attrs)}/>'


def attr(a):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in a.items())


def regular(cx, cy, r, n, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)), cy + r * math.sin(math.radians(rot + 360.0 * i / n)))
            for i in range(n)]


def star(cx, cy, r1, r2, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- node faces (128 px = 1.28 units)

def face(shape, accent, inner=""):
    """A node: a soft drop shadow, a light face with a rim and an accent ring, and its symbol."""
    s = 128
    if shape == "circle":
        def outline(inset, **a):
            return f'<circle cx="64" cy="64" r="{f(58 - inset)}" {attr(a)}/>'
    elif shape == "square":
        def outline(inset, **a):
            return (f'<rect x="{f(8 + inset)}" y="{f(8 + inset)}" width="{f(112 - 2 * inset)}" '
                    f'height="{f(112 - 2 * inset)}" rx="{f(max(4, 26 - inset))}" {attr(a)}/>')
    elif shape == "diamond":
        def outline(inset, **a):
            r = 58 - inset * 1.35
            return polygon([(64, 64 - r), (64 + r, 64), (64, 64 + r), (64 - r, 64)], stroke_linejoin="round", **a)
    elif shape == "hexagon":
        def outline(inset, **a):
            return polygon(regular(64, 64, 58 - inset * 1.1, 6, 0), stroke_linejoin="round", **a)
    else:
        raise ValueError(shape)
    body = (outline(0, fill="#000000", fill_opacity="0.18", transform="translate(0 5)")
            + outline(0, fill=accent)
            + outline(9, fill=SHADE)
            + outline(11, fill=PAPER, transform="translate(0 -2)")
            + outline(0, fill="none", stroke=INK, stroke_width="5")
            + inner)
    return svg(s, s, body)


def play_triangle(c=INK):
    return polygon([(52, 40), (90, 64), (52, 88)], fill=c, stroke=c, stroke_width="8", stroke_linejoin="round")


def flag():
    return ('<rect x="44" y="34" width="7" height="62" rx="3" fill="%s"/>' % INK
            + polygon([(51, 36), (88, 46), (51, 60)], fill=ACCENT["end"], stroke=INK, stroke_width="4",
                      stroke_linejoin="round"))


def loop_arrow(c=INK):
    return (f'<path d="M 64 34 A 30 30 0 1 1 36 54" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
            + polygon([(22, 50), (40, 38), (46, 60)], fill=c, stroke=c, stroke_width="4", stroke_linejoin="round"))


def fork():
    return (f'<path d="M 40 64 H 58 M 58 64 L 84 42 M 58 64 L 84 86" fill="none" stroke="{INK}" stroke-width="9" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="86" cy="42" r="7" fill="{INK}"/><circle cx="86" cy="86" r="7" fill="{INK}"/>')


def merge():
    return (f'<path d="M 42 42 L 66 64 L 42 86 M 66 64 H 88" fill="none" stroke="{INK}" stroke-width="9" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def sub_frames():
    return (f'<rect x="38" y="44" width="52" height="40" rx="9" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M 52 58 H 76 M 52 70 H 68" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')


def question(c=INK):
    return (f'<path d="M 48 50 A 16 16 0 1 1 72 64 Q 64 69 64 78" fill="none" stroke="{c}" stroke-width="10" '
            f'stroke-linecap="round"/><circle cx="64" cy="94" r="6.5" fill="{c}"/>')


def gamepad(endless):
    sym = ('<path d="M 44 64 C 44 50 58 50 64 64 C 70 78 84 78 84 64 C 84 50 70 50 64 64 C 58 78 44 78 44 64 Z" '
           f'fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>') if endless else \
        polygon(star(64, 64, 30, 13, 5), fill=INK, stroke=INK, stroke_width="3", stroke_linejoin="round")
    return sym


def manual_ring(shape_kind):
    """A dashed outer ring that says: tap me."""
    return svg(160, 160, f'<circle cx="80" cy="80" r="72" fill="none" stroke="#ffffff" stroke-width="6" '
                         f'stroke-dasharray="14 10" stroke-linecap="round"/>')


def gen_nodes(base):
    save(base + "node_begin", face("circle", ACCENT["begin"], play_triangle()))
    save(base + "node_end", face("circle", ACCENT["end"], flag()))
    save(base + "node_action", face("square", ACCENT["action"]))
    save(base + "node_object", face("square", ACCENT["object"],
                                    f'<rect x="44" y="44" width="40" height="40" rx="8" fill="{INK}"/>'))
    save(base + "node_condition", face("diamond", ACCENT["condition"]))
    save(base + "node_loop", face("circle", ACCENT["loop"]))
    save(base + "node_input", face("hexagon", ACCENT["input"]))
    save(base + "node_subroutine", face("square", ACCENT["subroutine"], sub_frames()))
    save(base + "node_parallel", face("circle", ACCENT["parallel"], fork()))
    save(base + "node_union_begin", face("circle", ACCENT["union"], fork()))
    save(base + "node_union_end", face("circle", ACCENT["union"], merge()))
    save(base + "node_button", face("circle", ACCENT["button"],
                                    f'<circle cx="64" cy="64" r="22" fill="{ACCENT["end"]}" stroke="{INK}" stroke-width="6"/>'))
    save(base + "node_help", face("circle", ACCENT["help"], question()))
    save(base + "node_finite_game", face("hexagon", ACCENT["game"], gamepad(False)))
    save(base + "node_endless_game", face("hexagon", ACCENT["game"], gamepad(True)))
    # Small joints of paths: turn and point nodes, jumpers.
    save(base + "node_point", svg(48, 48, f'<circle cx="24" cy="24" r="17" fill="{PAPER}" stroke="{INK}" stroke-width="5"/>'))
    save(base + "node_jumper", svg(64, 64, f'<circle cx="32" cy="32" r="24" fill="{ACCENT["point"]}" stroke="{INK}" '
                                           f'stroke-width="5"/><circle cx="32" cy="32" r="9" fill="{INK}"/>'))
    save(base + "manual_ring", manual_ring("circle"))
    # State pictures drawn over the faces.
    arrow = lambda d: polygon([(64 + d * 26, 64), (64 - d * 8, 40), (64 - d * 8, 88)], fill=INK, stroke=INK,
                              stroke_width="8", stroke_linejoin="round")
    save(base + "condition_left", svg(128, 128, arrow(-1)))
    save(base + "condition_right", svg(128, 128, arrow(1)))
    save(base + "loop_next", svg(128, 128, loop_arrow()))
    save(base + "loop_skip", svg(128, 128, f'<path d="M 34 64 H 86" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
                                           + polygon([(96, 64), (78, 48), (78, 80)], fill=INK, stroke=INK,
                                                     stroke_width="6", stroke_linejoin="round")))
    save(base + "input_on", svg(128, 128, f'<rect x="36" y="50" width="56" height="28" rx="14" fill="{ACCENT["begin"]}" '
                                          f'stroke="{INK}" stroke-width="6"/><circle cx="78" cy="64" r="10" fill="{PAPER}" '
                                          f'stroke="{INK}" stroke-width="5"/>'))
    save(base + "input_off", svg(128, 128, f'<rect x="36" y="50" width="56" height="28" rx="14" fill="{SHADE}" '
                                           f'stroke="{INK}" stroke-width="6"/><circle cx="50" cy="64" r="10" fill="{PAPER}" '
                                           f'stroke="{INK}" stroke-width="5"/>'))
    # The white flash that lights a node when it acts (tinted and faded by the game).
    save(base + "flash", svg(160, 160, '<circle cx="80" cy="80" r="70" fill="none" stroke="#ffffff" stroke-width="14"/>'
                                       '<circle cx="80" cy="80" r="56" fill="#ffffff" fill-opacity="0.35"/>'))
    # Paths: a white bar with round ends (stretched along a link) and its arrow head.
    save(base + "path_line", svg(64, 24, '<rect x="2" y="4" width="60" height="16" rx="8" fill="#ffffff"/>'))
    save(base + "path_arrow", svg(48, 48, polygon([(44, 24), (8, 6), (16, 24), (8, 42)], fill="#ffffff",
                                                  stroke="#ffffff", stroke_width="4", stroke_linejoin="round")))
    save(base + "path_dot", svg(24, 24, '<circle cx="12" cy="12" r="9" fill="#ffffff"/>'))


def gen_icons(base):
    def icon(name, body):
        save(base + "action_icon_" + name, svg(96, 96, body))
    chevron = lambda x: (f'<path d="M {x} 28 L {x + 20} 48 L {x} 68" fill="none" stroke="{INK}" stroke-width="10" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')
    icon("speedup", chevron(26) + chevron(48))
    icon("speeddown", f'<g transform="translate(96 0) scale(-1 1)">{chevron(26) + chevron(48)}</g>')
    icon("switch", f'<rect x="18" y="34" width="60" height="28" rx="14" fill="none" stroke="{INK}" stroke-width="8"/>'
                   f'<circle cx="62" cy="48" r="9" fill="{INK}"/>')
    battery = (f'<rect x="20" y="30" width="50" height="36" rx="7" fill="none" stroke="{INK}" stroke-width="8"/>'
               f'<rect x="72" y="40" width="8" height="16" rx="3" fill="{INK}"/>')
    icon("batteryfull", battery + f'<rect x="29" y="39" width="32" height="18" rx="3" fill="{ACCENT["begin"]}"/>')
    icon("emitwave", "".join(f'<path d="M {22 + 16 * i} 26 Q {36 + 16 * i} 48 {22 + 16 * i} 70" fill="none" '
                             f'stroke="{INK}" stroke-width="8" stroke-linecap="round"/>' for i in range(3)))
    save(base + "help_icon", svg(96, 96, f'<circle cx="48" cy="48" r="40" fill="{ACCENT["help"]}" stroke="{INK}" '
                                         f'stroke-width="6"/><g transform="translate(-16 -16)">{question(PAPER)}</g>'))


# ---------------------------------------------------------------- characters

def gen_characters(base):
    # The hero: a round seedling (80 px body) under two leaves the game tints by battery level.
    save(base + "hero_body", svg(96, 96, f'<circle cx="48" cy="52" r="38" fill="#000000" fill-opacity="0.18"/>'
                                         f'<circle cx="48" cy="48" r="38" fill="#fff6dc" stroke="{INK}" stroke-width="5"/>'
                                         f'<ellipse cx="36" cy="34" rx="10" ry="6" fill="#ffffff" fill-opacity="0.8"/>'))
    leaf = 'M 0 0 C 10 -22 34 -30 46 -26 C 40 -10 22 4 0 0 Z'
    save(base + "hero_leaves", svg(112, 64, f'<g transform="translate(56 58)"><path d="{leaf}" fill="#ffffff" stroke="{INK}" '
                                            f'stroke-width="4" stroke-linejoin="round" transform="rotate(-8)"/>'
                                            f'<path d="{leaf}" fill="#ffffff" stroke="{INK}" stroke-width="4" '
                                            f'stroke-linejoin="round" transform="scale(-1 1) rotate(-8)"/>'
                                            f'<path d="M 0 2 V -8" stroke="{INK}" stroke-width="5" stroke-linecap="round"/></g>'))
    save(base + "eye_white", svg(40, 48, f'<ellipse cx="20" cy="24" rx="16" ry="20" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'))
    save(base + "eye_pupil", svg(24, 24, f'<circle cx="12" cy="12" r="10" fill="{INK}"/><circle cx="8" cy="8" r="3.5" fill="#ffffff"/>'))
    save(base + "eye_closed", svg(40, 48, f'<path d="M 6 26 Q 20 36 34 26" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'))
    # Five faces: normal, happy, worried, hurt, won.
    mouths = {
        "normal": f'<path d="M 16 10 Q 28 20 40 10" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "happy": f'<path d="M 12 6 Q 28 30 44 6 Z" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M 20 16 Q 28 22 36 16" fill="#ff8a80"/>',
        "worried": f'<path d="M 16 18 Q 28 8 40 18" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "hurt": f'<path d="M 12 14 L 20 8 L 28 14 L 36 8 L 44 14" fill="none" stroke="{INK}" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>',
        "won": f'<ellipse cx="28" cy="14" rx="10" ry="9" fill="{INK}"/>',
    }
    for name, body in mouths.items():
        save(base + "mouth_" + name, svg(56, 28, body))
    # Bits: five gem looks, each with small parts circling them.
    bit_colours = ["#4fc3f7", "#ffd54f", "#81c784", "#f48fb1", "#b39ddb"]
    shapes = [
        lambda c: f'<circle cx="32" cy="32" r="18" fill="{c}" stroke="{INK}" stroke-width="4"/>',
        lambda c: f'<rect x="15" y="15" width="34" height="34" rx="7" fill="{c}" stroke="{INK}" stroke-width="4" transform="rotate(45 32 32)"/>',
        lambda c: polygon(regular(32, 34, 21, 3), fill=c, stroke=INK, stroke_width="4", stroke_linejoin="round"),
        lambda c: polygon(regular(32, 32, 20, 6, 0), fill=c, stroke=INK, stroke_width="4", stroke_linejoin="round"),
        lambda c: polygon(star(32, 32, 22, 11, 5), fill=c, stroke=INK, stroke_width="4", stroke_linejoin="round"),
    ]
    for i, (shape, colour) in enumerate(zip(shapes, bit_colours), start=1):
        save(base + f"bit_{i}", svg(64, 64, shape(colour) + '<circle cx="26" cy="25" r="4" fill="#ffffff" fill-opacity="0.85"/>'))
    save(base + "bit_part", svg(24, 24, f'<circle cx="12" cy="12" r="8" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'))
    # Glitches: seven jagged looks in hot colours. Their outline is a warning stripe, pale and dark
    # in turn, so a glitch reads as a hazard by its edge alone: without colour, and against a bit,
    # whose outline is plain dark ink.
    glitch_colours = ["#ff5252", "#ff4081", "#e040fb", "#ff6e40", "#ff1744", "#d500f9", "#f50057"]
    for i in range(7):
        n = 5 + i % 4
        pts = star(40, 40, 28, 16 + (i % 3) * 3, n, -90 + i * 11)
        body = (polygon(pts, fill=glitch_colours[i], stroke=HAZARD, stroke_width="12", stroke_linejoin="round")
                + polygon(pts, fill="none", stroke=INK, stroke_width="12", stroke_linejoin="round",
                          stroke_dasharray="4 6")
                + f'<rect x="24" y="32" width="10" height="8" fill="{INK}"/><rect x="46" y="32" width="10" height="8" fill="{INK}"/>'
                + f'<path d="M 28 50 H 52" stroke="{INK}" stroke-width="4" stroke-dasharray="4 3"/>')
        save(base + f"glitch_{i + 1}", svg(80, 80, body))
    save(base + "battery", svg(64, 64, f'<rect x="12" y="18" width="36" height="28" rx="6" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'
                                       f'<rect x="49" y="26" width="6" height="12" rx="2" fill="{INK}"/>'
                                       f'<rect x="18" y="24" width="24" height="16" rx="3" fill="{ACCENT["begin"]}"/>'
                                       + polygon([(32, 22), (24, 34), (31, 34), (28, 43), (37, 30), (30, 30)],
                                                 fill="#ffffff", stroke=INK, stroke_width="2", stroke_linejoin="round")))
    # Particles (white: tinted per effect).
    save(base + "particle_dot", svg(32, 32, '<defs><radialGradient id="g"><stop offset="0" stop-color="#ffffff"/>'
                                            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
                                            '<circle cx="16" cy="16" r="16" fill="url(#g)"/>'))
    save(base + "particle_spark", svg(32, 32, polygon(star(16, 16, 15, 4, 4), fill="#ffffff")))
    save(base + "particle_square", svg(24, 24, '<rect x="3" y="3" width="18" height="18" rx="4" fill="#ffffff"/>'))
    gen_hero_particles(base)


def gen_hero_particles(base):
    """The hero's move and kill particles in nine battery bands, red through yellow to green like
    its leaves: a glowing dot with a light core, one picture per band of the hero's
    particlesColorFactors (0.225, 0.275, ... 0.775, 1)."""
    red, yellow, green = (0xeb, 0x47, 0x47), (0xe8, 0xcb, 0x38), (0x34, 0xcd, 0x37)

    def mix(a, b, t):
        return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))

    def leaf(b):  # the hero's leaf colour at battery b
        if b >= 0.8:
            return green
        if b >= 0.6:
            return mix(yellow, green, (b - 0.6) / 0.2)
        if b >= 0.4:
            return yellow
        if b >= 0.2:
            return mix(red, yellow, (b - 0.2) / 0.2)
        return red

    bands = [0.225, 0.275, 0.325, 0.375, 0.625, 0.675, 0.725, 0.775, 1.0]
    low = 0.0
    for i, high in enumerate(bands):
        c = mix(leaf((low + high) / 2), (255, 255, 255), 0.25)
        hexc = "#%02x%02x%02x" % c
        save(base + f"particle_battery_{i}", svg(32, 32, f'<defs><radialGradient id="g"><stop offset="0" stop-color="#ffffff"/>'
                                                         f'<stop offset="0.35" stop-color="{hexc}"/>'
                                                         f'<stop offset="1" stop-color="{hexc}" stop-opacity="0"/></radialGradient></defs>'
                                                         f'<circle cx="16" cy="16" r="16" fill="url(#g)"/>'))
        low = high


def gen_details(base):
    save(base + "comment_bubble", svg(96, 96, f'<rect x="6" y="6" width="84" height="78" rx="22" fill="{PAPER}" '
                                              f'stroke="{INK}" stroke-width="5"/>'))
    save(base + "dot", svg(24, 24, '<circle cx="12" cy="12" r="8" fill="#ffffff"/>'))
    save(base + "help_pointer", svg(64, 64, polygon([(32, 60), (8, 18), (56, 18)], fill=ACCENT["button"], stroke=INK,
                                                    stroke_width="5", stroke_linejoin="round")))


def gen_background(base):
    # The fill: 512 px (5.12 units), white with a soft vignette; tinted by the skin's colour.
    save(base + "fill", svg(512, 512, '<defs><radialGradient id="v" cx="0.5" cy="0.45" r="0.75">'
                                      '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#b8c4cc"/>'
                                      '</radialGradient></defs><rect width="512" height="512" fill="url(#v)"/>'))
    # Tiled layers of 1024 px (10.24 units, the wrap span): a fine dot grid, a looser ring field,
    # and a few big soft shapes, all white at low opacity so any backdrop colour shows through.
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ffffff" fill-opacity="0.10"/>'
                   for x in range(32, 1024, 64) for y in range(32, 1024, 64))
    save(base + "layer_0", svg(1024, 1024, dots))
    import random
    rnd = random.Random(7)
    rings = "".join(f'<circle cx="{rnd.randrange(60, 964)}" cy="{rnd.randrange(60, 964)}" r="{rnd.randrange(14, 40)}" '
                    f'fill="none" stroke="#ffffff" stroke-opacity="0.05" stroke-width="5"/>' for _ in range(22))
    save(base + "layer_1", svg(1024, 1024, rings))
    blobs = "".join(f'<rect x="{rnd.randrange(40, 860)}" y="{rnd.randrange(40, 860)}" width="{s}" height="{s}" '
                    f'rx="{s // 4}" fill="#ffffff" fill-opacity="0.028" transform="rotate({rnd.randrange(0, 90)} 512 512)"/>'
                    for s in [rnd.randrange(90, 200) for _ in range(9)])
    save(base + "layer_2", svg(1024, 1024, blobs))


def gen_ui(base):
    # Nine-slice pictures: 128 px, borders of 40 px.
    save(base + "panel", svg(128, 128, '<rect x="4" y="8" width="120" height="118" rx="36" fill="#000000" fill-opacity="0.22"/>'
                                       '<rect x="4" y="4" width="120" height="116" rx="36" fill="#ffffff"/>'))
    save(base + "panel_frame", svg(128, 128, '<rect x="6" y="6" width="116" height="116" rx="34" fill="none" '
                                             'stroke="#ffffff" stroke-width="8"/>'))
    save(base + "button", svg(128, 128, '<rect x="4" y="12" width="120" height="112" rx="40" fill="#000000" fill-opacity="0.25"/>'
                                        '<rect x="4" y="4" width="120" height="112" rx="40" fill="#ffffff"/>'
                                        '<rect x="16" y="12" width="96" height="30" rx="15" fill="#ffffff" fill-opacity="0.5"/>'))
    save(base + "button_round", svg(128, 128, '<circle cx="64" cy="70" r="58" fill="#000000" fill-opacity="0.25"/>'
                                              '<circle cx="64" cy="62" r="58" fill="#ffffff"/>'))
    save(base + "star", svg(96, 96, polygon(star(48, 50, 44, 20, 5), fill="#ffffff", stroke_linejoin="round")))
    save(base + "star_empty", svg(96, 96, polygon(star(48, 50, 40, 18, 5), fill="none", stroke="#ffffff", stroke_width="7",
                                                  stroke_linejoin="round")))
    save(base + "icon_pause", svg(96, 96, '<rect x="26" y="22" width="16" height="52" rx="6" fill="#ffffff"/>'
                                          '<rect x="54" y="22" width="16" height="52" rx="6" fill="#ffffff"/>'))
    save(base + "icon_play", svg(96, 96, polygon([(34, 22), (76, 48), (34, 74)], fill="#ffffff", stroke="#ffffff",
                                                 stroke_width="8", stroke_linejoin="round")))
    save(base + "icon_close", svg(96, 96, '<path d="M 28 28 L 68 68 M 68 28 L 28 68" stroke="#ffffff" stroke-width="12" '
                                          'stroke-linecap="round"/>'))
    save(base + "icon_back", svg(96, 96, '<path d="M 58 22 L 32 48 L 58 74" fill="none" stroke="#ffffff" stroke-width="12" '
                                         'stroke-linecap="round" stroke-linejoin="round"/>'))
    save(base + "icon_lock", svg(96, 96, '<path d="M 32 44 V 34 A 16 16 0 0 1 64 34 V 44" fill="none" stroke="#ffffff" '
                                         'stroke-width="9"/><rect x="22" y="42" width="52" height="40" rx="9" fill="#ffffff"/>'))
    # A circular arrow: the bench scene's reload button.
    save(base + "icon_reload", svg(96, 96, '<path d="M 72 56 A 25 25 0 1 1 66 31" fill="none" stroke="#ffffff" '
                                           'stroke-width="11" stroke-linecap="round"/>'
                                           + polygon([(56, 16), (80, 26), (62, 44)], fill="#ffffff", stroke="#ffffff",
                                                     stroke_width="4", stroke_linejoin="round")))
    save(base + "white", svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>'))


def gen_level_ui(base):
    """The level screen's HUD and the tasks window: white pictures, tinted by the game."""
    W = "#ffffff"
    save(base + "icon_replay", svg(96, 96, '<path d="M 70 34 A 26 26 0 1 0 74 56" fill="none" stroke="#ffffff" '
                                           'stroke-width="11" stroke-linecap="round"/>' +
                                           polygon([(58, 16), (82, 30), (60, 44)], fill=W, stroke=W, stroke_width="5",
                                                   stroke_linejoin="round")))
    save(base + "icon_next", svg(96, 96, polygon([(22, 22), (56, 48), (22, 74)], fill=W, stroke=W, stroke_width="8",
                                                 stroke_linejoin="round") +
                                         '<rect x="62" y="20" width="14" height="56" rx="6" fill="#ffffff"/>'))
    save(base + "icon_exit", svg(96, 96, '<path d="M 30 22 H 24 A 6 6 0 0 0 18 28 V 68 A 6 6 0 0 0 24 74 H 30" fill="none" '
                                         'stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
                                         '<path d="M 40 48 H 80 M 64 32 L 80 48 L 64 64" fill="none" stroke="#ffffff" '
                                         'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'))
    save(base + "icon_skip", svg(96, 96, polygon([(14, 24), (44, 48), (14, 72)], fill=W, stroke=W, stroke_width="7",
                                                 stroke_linejoin="round") +
                                         polygon([(46, 24), (76, 48), (46, 72)], fill=W, stroke=W, stroke_width="7",
                                                 stroke_linejoin="round") +
                                         '<rect x="78" y="22" width="10" height="52" rx="4" fill="#ffffff"/>'))
    save(base + "icon_endless", svg(96, 96, '<path d="M 48 48 C 36 30 14 30 14 48 C 14 66 36 66 48 48 C 60 30 82 30 82 48 '
                                            'C 82 66 60 66 48 48 Z" fill="none" stroke="#ffffff" stroke-width="10" '
                                            'stroke-linejoin="round"/>'))
    # A pointing hand: a finger up from a rounded fist, with its cuff.
    save(base + "hint_hand", svg(96, 128, f'<path d="M 36 60 V 16 A 9 9 0 0 1 54 16 V 52 L 58 50 A 8 8 0 0 1 70 56 '
                                          f'L 72 58 A 8 8 0 0 1 84 66 V 86 C 84 104 72 114 56 114 H 48 C 36 114 28 108 '
                                          f'22 98 L 10 76 A 8 8 0 0 1 22 66 L 36 78 Z" fill="#ffffff" stroke="{INK}" '
                                          f'stroke-width="5" stroke-linejoin="round"/>'))
    # Watch a recorded play: an eye with a play triangle for its pupil.
    save(base + "icon_watch", svg(96, 96, '<path d="M 8 48 Q 48 8 88 48 Q 48 88 8 48 Z" fill="none" stroke="#ffffff" '
                                          'stroke-width="8" stroke-linejoin="round"/>' +
                                          polygon([(40, 34), (62, 48), (40, 62)], fill=W, stroke=W, stroke_width="5",
                                                  stroke_linejoin="round")))
    # Share a play's code: three linked dots.
    save(base + "icon_share", svg(96, 96, '<path d="M 28 48 L 68 26 M 28 48 L 68 70" stroke="#ffffff" stroke-width="8"/>'
                                          '<circle cx="26" cy="48" r="13" fill="#ffffff"/>'
                                          '<circle cx="70" cy="24" r="13" fill="#ffffff"/>'
                                          '<circle cx="70" cy="72" r="13" fill="#ffffff"/>'))
    save(base + "ring", svg(128, 128, '<circle cx="64" cy="64" r="56" fill="none" stroke="#ffffff" stroke-width="10"/>'))
    save(base + "disc", svg(128, 128, '<circle cx="64" cy="64" r="60" fill="#ffffff"/>'))
    # The ring of a met task: the same ring with a ticked badge, so met and unmet differ in shape
    # and not only in their tint (the dark tick stays dark under any tint).
    save(base + "ring_met", svg(128, 128, '<circle cx="64" cy="64" r="56" fill="none" stroke="#ffffff" stroke-width="10"/>'
                                          '<circle cx="102" cy="102" r="24" fill="#ffffff"/>'
                                          '<path d="M 91 103 L 99 111 L 114 93" fill="none" stroke="#000000" '
                                          'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'))
    # The help window's hole: dark all round a clear circle of radius 100 (one unit of scale).
    save(base + "hole", svg(200, 200, '<path d="M 0 0 H 200 V 200 H 0 Z M 100 0 A 100 100 0 1 0 100 200 '
                                      'A 100 100 0 1 0 100 0 Z" fill="#ffffff" fill-rule="evenodd"/>'))
    save(base + "cloud", svg(128, 128, '<rect x="4" y="4" width="120" height="120" rx="30" fill="#ffffff"/>'))
    save(base + "cloud_arrow", svg(64, 40, polygon([(0, 0), (64, 0), (32, 38)], fill=W)))


def gen_task_icons(base):
    """Task pictures: the symbol (tinted gold when met) and its "_fill" backing disc."""
    W = "#ffffff"
    ring = '<circle cx="64" cy="64" r="58" fill="none" stroke="#ffffff" stroke-width="8"/>'
    disc = svg(128, 128, '<circle cx="64" cy="64" r="60" fill="#ffffff"/>')
    symbols = {
        "collectbits": polygon(regular(64, 64, 32, 6, -90.0), fill="none", stroke=W, stroke_width="9",
                               stroke_linejoin="round") + '<circle cx="64" cy="64" r="11" fill="#ffffff"/>',
        "maxspeed": '<path d="M 28 84 A 38 38 0 1 1 100 84" fill="none" stroke="#ffffff" stroke-width="9" '
                    'stroke-linecap="round"/><path d="M 64 76 L 88 46" stroke="#ffffff" stroke-width="9" '
                    'stroke-linecap="round"/><circle cx="64" cy="76" r="9" fill="#ffffff"/>',
        "moveway": '<path d="M 30 92 C 30 64 98 76 90 46" fill="none" stroke="#ffffff" stroke-width="8" '
                   'stroke-dasharray="12 9" stroke-linecap="round"/><path d="M 84 50 V 24 L 104 31 L 84 38" '
                   'fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
                   '<circle cx="30" cy="94" r="8" fill="#ffffff"/>',
        "playtime": '<circle cx="64" cy="70" r="32" fill="none" stroke="#ffffff" stroke-width="9"/>'
                    '<path d="M 64 70 V 50 M 64 70 L 78 80" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                    '<rect x="54" y="24" width="20" height="10" rx="4" fill="#ffffff"/>',
        "touchescount": '<circle cx="58" cy="48" r="14" fill="none" stroke="#ffffff" stroke-width="6"/>'
                        '<circle cx="58" cy="48" r="26" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.6"/>'
                        '<path d="M 52 98 V 52 A 6 6 0 0 1 64 52 V 74 L 86 78 A 6 6 0 0 1 90 86 L 84 104 H 58 Z" '
                        'fill="#ffffff"/>',
    }
    for bars in range(1, 5):
        body = ('<rect x="30" y="40" width="62" height="48" rx="8" fill="none" stroke="#ffffff" stroke-width="8"/>'
                '<rect x="94" y="54" width="8" height="20" rx="3" fill="#ffffff"/>')
        for i in range(bars):
            body += f'<rect x="{39 + i * 13}" y="49" width="9" height="30" rx="2" fill="#ffffff"/>'
        symbols[f"batterylevel{bars}"] = body
    for name, body in symbols.items():
        save(base + "task_icon_" + name, svg(128, 128, ring + body))
        save(base + "task_icon_" + name + "_fill", disc)


BACKGROUND_LAYER = 8   # the object layer only the background camera draws


def save_json(rel, value):
    import json
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")
    written.append(rel)


def gen_templates():
    """Camera templates and one background per skin (its colour from the skin catalogue)."""
    import json
    level_mask = 0xFFFFFFFF & ~(1 << BACKGROUND_LAYER)
    camera = {"type": "Camera", "orthographicSize": 15, "clearFlags": "DepthOnly", "depth": 0, "cullingMask": level_mask}
    save_json("Game/LevelCamera", {"name": "LevelCamera", "tag": "MainCamera", "position": [0, 0, -10],
                                   "components": [camera, {"type": "LevelCamera"}]})
    save_json("Game/RunnerCamera", {"name": "RunnerCamera", "tag": "MainCamera", "position": [0, 0, -10],
                                    "components": [camera, {"type": "RunnerCamera", "stopSize": 12, "moveSize": 15,
                                                            "maxSize": 20}]})
    with open(os.path.join(ROOT, "skins.json"), encoding="utf-8") as f:
        skins = json.load(f)["skn"]
    for skin in skins:
        colour = skin.get("backgroundColor", "2f6b4f")
        # A skin with pictures of its own (gen-skin-backgrounds.py) uses them; the others skin 1's.
        own = f"Game/Skin{skin['backgroundSkinId']}/Background/"
        pic = own if os.path.exists(os.path.join(ROOT, own + "layer_0.svg")) else "Game/Skin1/Background/"
        layers = [{"name": f"Layer{i}", "layer": BACKGROUND_LAYER, "position": [0, 0, 0],
                   "components": [{"type": "SpriteRenderer", "sprite": pic + f"layer_{i}", "drawMode": "Tiled",
                                   "size": [61.44, 61.44], "sortingLayer": "Background", "sortingOrder": 1 + i}]}
                  for i in range(3)]
        save_json(f"Game/Skin{skin['backgroundSkinId']}/Background", {
            "name": "Background",
            "components": [{"type": "Background", "fill": "Fill", "camera": "Camera",
                            "layers": ["Layer0", "Layer1", "Layer2"]}],
            "children": [
                {"name": "Camera", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographicSize": 10, "depth": -1, "cacheDrawing": True,
                                 "cullingMask": 1 << BACKGROUND_LAYER, "backgroundColor": colour}]},
                {"name": "Fill", "layer": BACKGROUND_LAYER, "position": [0, 0, 1],
                 "components": [{"type": "SpriteRenderer", "sprite": pic + "fill", "color": colour,
                                 "sortingLayer": "Background", "sortingOrder": 0}]},
            ] + layers})


# ---------------------------------------------------------------- dressing the item templates
# The item templates (nodes, characters, details) carry the behaviour and name their parts;
# this step gives the parts their looks. It only adds what a part lacks, so it can run again.

SKIN = "Game/Skin1/"
VISUAL = {"SpriteRenderer", "TextMesh", "ParticleSystem", "CircleCollider", "BoxCollider"}


def sprite(picture, layer, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": picture, "sortingLayer": layer, "sortingOrder": order}
    c.update(extra)
    return c


def text(size, layer, order, anchor="MiddleCenter", colour="1d2b36", **extra):
    c = {"type": "TextMesh", "text": "", "font": "Fonts/DejaVuSans-Bold", "characterSize": size, "color": colour,
         "anchor": anchor, "sortingLayer": layer, "sortingOrder": order}
    c.update(extra)
    return c


def particles(**fields):
    c = {"type": "ParticleSystem", "sprite": SKIN + "Characters/particle_dot", "sortingLayer": "Effects",
         "sortingOrder": 0}
    c.update(fields)
    return c


def find(node, path):
    if not path:
        return node
    head, _, rest = path.partition("/")
    for ch in node.get("children", []):
        if ch.get("name") == head:
            return find(ch, rest)
    return None


def child(node, name, **attrs):
    """The named child, made when missing."""
    for ch in node.setdefault("children", []):
        if ch.get("name") == name:
            return ch
    ch = {"name": name}
    ch.update(attrs)
    node["children"].append(ch)
    return ch


def give(obj, *components, **attrs):
    if obj is None:
        return
    have = {c.get("type") for c in obj.get("components", [])}
    if have & VISUAL and any(c["type"] in VISUAL for c in components):
        return  # already dressed
    for k, v in attrs.items():
        obj.setdefault(k, v)
    obj.setdefault("components", []).extend(components)


def set_fields(tmpl, **fields):
    comp = tmpl["components"][0]
    for k, v in fields.items():
        comp.setdefault(k, v)


def dress(rel, fn):
    import json
    path = os.path.join(ROOT, rel + ".json")
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        tmpl = json.load(f)
    fn(tmpl)
    save_json(rel, tmpl)


NODE_FACES = {
    "BeginNode": "node_begin", "EndNode": "node_end", "ActionNode": "node_action", "ObjectNode": "node_object",
    "ConditionNode": "node_condition", "ManualConditionNode": "node_condition", "LoopNode": "node_loop",
    "ManualLoopNode": "node_loop", "InputNode": "node_input", "ManualInputNode": "node_input",
    "SubroutineNode": "node_subroutine", "ParallelNode": "node_parallel", "UnionBeginNode": "node_union_begin",
    "UnionEndNode": "node_union_end", "ButtonNode": "node_button", "HelpNode": "node_help",
    "FiniteGameNode": "node_finite_game", "EndlessGameNode": "node_endless_game", "PointNode": "node_point",
    "TurnNode": "node_point", "JumperNode": "node_jumper",
}
STATE_PICTURES = {"Left": "condition_left", "Right": "condition_right", "On": "input_on", "Off": "input_off",
                  "Next": "loop_next", "Skip": "loop_skip"}


def dress_node(name, face):
    def fn(t):
        nodes = SKIN + "Nodes/"
        body = find(t, "Body")
        give(body, sprite(nodes + face, "Nodes", 0))
        loop = "Loop" in name
        for part in ("Left", "Right", "On", "Off", "Next", "Skip"):
            for holder, order in (("Body", 1), ("Flash", 6)):
                obj = find(t, holder + "/" + part)
                if obj is None:
                    continue
                if loop:  # loop marks sit above the counter
                    give(obj, sprite(nodes + STATE_PICTURES[part], "Nodes", order), position=[0, 0.22, 0],
                         scale=[0.5, 0.5, 1])
                else:
                    give(obj, sprite(nodes + STATE_PICTURES[part], "Nodes", order))
        for holder, order in (("Body/Icon", 1), ("Flash/Icon", 6)):
            obj = find(t, holder)
            if obj is not None and name == "ActionNode":
                give(obj, sprite("", "Nodes", order))  # the icon picture comes with the action's kind
            elif obj is not None:
                give(obj, sprite(SKIN + "Icons/help_icon", "Nodes", order), scale=[0.7, 0.7, 1])
        for holder, order in (("Body/ShownIcon", 1), ("Flash/ShownIcon", 6)):
            give(find(t, holder), sprite(SKIN + "Icons/help_icon", "Nodes", order, color="ffffff80"), scale=[0.7, 0.7, 1])
        flash = find(t, "Flash")
        give(flash, sprite(nodes + "flash", "Nodes", 5, color="ffffffcc"))
        if loop:
            value = find(t, "Value")
            give(value, text(0.34, "Nodes", 2), position=[0, -0.16, 0])
            value_flash = find(t, "ValueFlash")
            if value_flash is not None:
                give(value_flash, text(0.34, "Nodes", 7, colour="ffffff"), position=[0, -0.16, 0])
            set_fields(t, valueText="Value", flashValueText="ValueFlash")
        if name.startswith("Manual"):
            # Tappable: a dashed ring round the face, and the shape the pointer picks.
            ring = child(t, "Ring")
            give(ring, sprite(nodes + "manual_ring", "Nodes", -1, color="ffffffb0"))
            give(t, {"type": "CircleCollider", "radius": 0.75})
    dress(SKIN + "Nodes/" + name, fn)


def dress_path(t):
    nodes = SKIN + "Nodes/"
    # The image is scaled to the path's length along x (and 0.08 across): a 1 x 1 bar from its left.
    give(find(t, "Image"), sprite(nodes + "path_bar", "Paths", 0, drawMode="Sliced", size=[1, 1], pivot=[0, 0.5],
                                  color="ffffffe6"))
    give(find(t, "Arrow"), sprite(nodes + "path_arrow", "Paths", 1, pivot=[0.92, 0.5], color="ffffffe6"),
         scale=[0.62, 0.62, 1])


def eyes(t, scale):
    chars = SKIN + "Characters/"
    for i in (1, 2):
        eye = find(t, f"All/Eye{i}")
        give(eye, sprite(chars + "eye_white", "Characters", 2))
        if eye is not None:
            eye["scale"] = [round(scale, 3), round(scale, 3), 1]  # the eye's size is the look's, kept in step
        # (the pupil keeps its own size inside the white)
        give(find(t, f"All/Eye{i}/Pupil"), sprite(chars + "eye_pupil", "Characters", 3), scale=[0.9, 0.9, 1])


def move_and_kill(t, colour):
    give(find(t, "MoveParticles"), particles(rateOverTime=10, lifetime=[0.35, 0.6], speed=[0.05, 0.25],
                                             size=[0.06, 0.12], startColor=colour + "99", endColor=colour + "00",
                                             spreadAngle=360))
    give(find(t, "KillParticles"), particles(sprite=SKIN + "Characters/particle_spark", loop=False, duration=0.6,
                                             rateOverTime=0, burstCount=22, lifetime=[0.35, 0.7], speed=[1.2, 2.6],
                                             size=[0.1, 0.22], startColor=colour + "ff", endColor=colour + "00",
                                             drag=2.5, spinMax=360))


def dress_hero(t):
    chars = SKIN + "Characters/"
    give(find(t, "All"), sprite(chars + "hero_body", "Characters", 0), scale=[0.85, 0.85, 1])
    give(find(t, "All/Leaf1"), sprite(chars + "hero_leaf", "Characters", -1, pivot=[0.1, 0.2]),
         position=[-0.03, 0.28, 0], rotation=35)
    give(find(t, "All/Leaf2"), sprite(chars + "hero_leaf", "Characters", -1, pivot=[0.1, 0.2], flipX=False),
         position=[0.03, 0.28, 0], rotation=145, scale=[1, -1, 1])
    eyes(t, 0.44)
    # Faces by battery band, 0 (nearly empty) to 4 (full): lids droop while tired.
    for i, lid in ((0, "eye_lid_low"), (1, "eye_lid_half")):
        obj = find(t, f"All/Eyes{i}")
        if obj is None:
            continue
        for k, x in ((1, -0.12), (2, 0.12)):
            give(child(obj, f"Lid{k}"), sprite(chars + lid, "Characters", 4), position=[x, 0.08, 0], scale=[0.44, 0.44, 1])
    for i, mouth in enumerate(["hurt", "worried", "normal", "normal", "happy"]):
        give(find(t, f"All/Mouth{i}"), sprite(chars + "mouth_" + mouth, "Characters", 2), position=[0, -0.13, 0],
             scale=[0.42, 0.42, 1])
    # The hero's trail and burst take the battery band's colour from their pictures (the game
    # swaps them), so they are not tinted; the trail stays behind the hero.
    variants = [chars + f"particle_battery_{i}" for i in range(9)]
    give(find(t, "MoveParticles"), particles(sprite=variants[-1], sortingLayer="Characters", sortingOrder=-10,
                                             rateOverTime=26, lifetime=[0.35, 0.6], speed=[0.05, 0.3],
                                             size=[0.45, 0.7], endSizeFactor=0.4, startColor="ffffffe6",
                                             endColor="ffffff00",
                                             spreadAngle=360))
    give(find(t, "KillParticles"), particles(sprite=variants[-1], loop=False, duration=0.6, rateOverTime=0,
                                             burstCount=26, lifetime=[0.4, 0.8], speed=[1.4, 3.0], size=[0.4, 0.7],
                                             startColor="ffffffff", endColor="ffffff00", drag=2.5, useUnscaledTime=True))
    set_fields(t, particleVariants=variants)
    give(find(t, "RefillParticles"), particles(sprite=SKIN + "Characters/particle_spark", loop=False, duration=0.8,
                                               rateOverTime=0, burstCount=28, lifetime=[0.5, 0.9], speed=[0.8, 1.8],
                                               size=[0.1, 0.2], startColor="7dff8aff", endColor="7dff8a00",
                                               directionAngle=90, spreadAngle=120, gravity=-0.5))


def dress_enemy(picture, colour, scale):
    def fn(t):
        chars = SKIN + "Characters/"
        give(find(t, "All"), sprite(chars + picture, "Characters", 0), scale=[scale, scale, 1])
        for i in range(4):
            give(find(t, f"All/Part{i}"), sprite(chars + "bit_part", "Characters", 1), scale=[0.45, 0.45, 1])
        eyes(t, 0.2 / scale)
        move_and_kill(t, colour)
        give(find(t, "Particles"), particles(rateOverTime=6, lifetime=[0.5, 0.9], speed=[0.1, 0.3], size=[0.06, 0.1],
                                             startColor="7dff8acc", endColor="7dff8a00", directionAngle=90,
                                             spreadAngle=90))
    return fn


def dress_details():
    def comment(t):
        # Comments read at phone size and wrap into a short column beside their node.
        give(find(t, "Left"), text(0.5, "Default", 0, anchor="MiddleRight", colour="ffffffe6", alignment="Right",
                                   wrapWidth=5.5))
        give(find(t, "Right"), text(0.5, "Default", 0, anchor="MiddleLeft", colour="ffffffe6", alignment="Left",
                                    wrapWidth=5.5))
        set_fields(t, leftText="Left", rightText="Right")
    dress(SKIN + "Details/CommentDetail", comment)
    dress(SKIN + "Details/DottedLineDetail", lambda t: give(find(t, "Line"), sprite(
        SKIN + "Details/dot", "Paths", 0, drawMode="Tiled", size=[1, 0.24], pivot=[0, 0.5], color="ffffff99")))


def dress_icons():
    for kind in ("SpeedUp", "SpeedDown", "Switch", "BatteryFull", "EmitWave"):
        save_json(SKIN + "Icons/ActionIcon_" + kind, {
            "name": kind, "scale": [0.78, 0.78, 1],
            "components": [sprite(SKIN + "Icons/action_icon_" + kind.lower(), "Nodes", 1)]})


def gen_extra_pictures():
    chars = SKIN + "Characters/"
    leaf = "M 6 40 C 14 18 40 6 58 8 C 52 28 30 44 6 40 Z"
    save(chars + "hero_leaf", svg(64, 48, f'<path d="{leaf}" fill="#ffffff" stroke="{INK}" stroke-width="4" '
                                          f'stroke-linejoin="round"/><path d="M 10 38 C 24 30 38 20 50 13" fill="none" '
                                          f'stroke="{INK}" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>'))
    lid = lambda y: (f'<path d="M 4 {y} Q 20 {y - 4} 36 {y} L 36 2 L 4 2 Z" fill="#fff6dc" stroke="{INK}" '
                     f'stroke-width="4" stroke-linejoin="round"/>')
    save(chars + "eye_lid_half", svg(40, 48, lid(22)))
    save(chars + "eye_lid_low", svg(40, 48, lid(32)))
    save(SKIN + "Nodes/path_bar", svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>'))


def dress_templates():
    gen_extra_pictures()
    for name, face in NODE_FACES.items():
        dress_node(name, face)
    dress(SKIN + "Nodes/NodePath", dress_path)
    dress(SKIN + "Characters/Hero", dress_hero)
    bit_colours = ["4fc3f7", "ffd54f", "81c784", "f48fb1", "b39ddb"]
    for i in range(1, 6):
        dress(SKIN + f"Characters/BitEnemy{i}", dress_enemy(f"bit_{i}", bit_colours[i - 1], 0.62))
    for i in range(1, 8):
        dress(SKIN + f"Characters/GlitchEnemy{i}", dress_enemy(f"glitch_{i}", "ff5252", 0.62))
    dress(SKIN + "Characters/BatteryEnemy1", dress_enemy("battery", "7dff8a", 0.75))
    dress_details()
    dress_icons()


def main():
    gen_templates()
    dress_templates()
    gen_nodes("Game/Skin1/Nodes/")
    gen_icons("Game/Skin1/Icons/")
    gen_characters("Game/Skin1/Characters/")
    gen_details("Game/Skin1/Details/")
    gen_background("Game/Skin1/Background/")
    gen_ui("UI/")
    gen_level_ui("UI/")
    gen_task_icons("Windows/Tasks/")
    print(f"wrote {len(written)} pictures under {os.path.normpath(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
