#!/usr/bin/env python3
"""Writes the manual's pages, resources/Levels/Manual/level_N.json.

Page N shows, in one tall main routine, a small example of each of the first N ideas in the
order the campaign teaches them. A spine of Parallel nodes on the left (a bend below each, for
the copy that goes on down to start from) gives every example a hero of its own; each example is a closed loop, so its hero goes round for ever. Every loop
passes a battery-full action (so the heroes, who share one battery, never run dry), and a
comment above it names the idea. The pages have no help nodes: they are there to be watched and
tapped. Run it again after editing.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Levels", "Manual")

# The ideas, in teaching order: the comment's key and how the example is drawn.
IDEAS = [
    ("Manual_Actions", "actions"),
    ("Manual_ManualConditions", "manual_condition"),
    ("Manual_Bits", "bits"),
    ("Manual_Batteries", "batteries"),
    ("Manual_Glitches", "glitches"),
    ("Manual_Loops", "loop"),
    ("Manual_ManualLoops", "manual_loop"),
    ("Manual_Inputs", "inputs"),
]
BLOCK = 8        # height of one example, comment included
SPINE_X = -8
COMMENT_X = -6.2
COMMENT_WIDTH = 11.5  # from a comment's left edge to the right side of the example under it


class Page:
    def __init__(self):
        self.nodes, self.waves, self.details = [], [], []

    def node(self, t, x, y, **extra):
        n = {"id": len(self.nodes) + 1, "t": t, "x": x, "y": y, "nxt": []}
        n.update(extra)
        self.nodes.append(n)
        return n

    @staticmethod
    def link(a, *targets):
        for b in targets:
            a["nxt"].append({"id": b["id"], "e": "a"})

    def wave(self, t, start, delay, period, speed):
        self.waves.append({"id": len(self.waves) + 1, "t": t, "n": start["id"], "d": delay, "p": period, "s": speed})

    def comment(self, key, x, y, width):
        self.details.append({"id": len(self.details) + 1, "t": "c", "x": x, "y": y, "w": width, "k": "r", "txt": key})


def rectangle(p, a, b, top):
    """A loop: entry corner A at the top left, `top` nodes along the top edge, back along the
    bottom through a battery-full action. Returns A."""
    A = p.node("t", -5, a)
    chain = [A] + top + [p.node("t", 6, a), p.node("t", 6, b), p.node("a", -5, b, k="bf")]
    for x, y in zip(chain, chain[1:]):
        p.link(x, y)
    p.link(chain[-1], A)
    return A


def branch(p, a, b, t, v):
    """A two-way node M in the middle of the top edge: [0] left round, [1] right round, both
    back up through a battery-full action under M. Returns the entry, the left top corner."""
    M = p.node(t, 1, a, v=v)
    P, Q = p.node("t", -4, a), p.node("t", -4, b)
    S, V = p.node("t", 6, a), p.node("t", 6, b)
    R = p.node("a", 1, b, k="bf")
    p.link(M, P if t in ("mc",) else S, S if t in ("mc",) else P)
    p.link(P, Q), p.link(Q, R), p.link(S, V), p.link(V, R), p.link(R, M)
    return P


def example(p, kind, a, b):
    if kind == "actions":
        return rectangle(p, a, b, [p.node("a", -1, a, k="su", v="1.5"), p.node("a", 3, a, k="sd", v="1.5")])
    if kind == "manual_condition":
        return branch(p, a, b, "mc", "l")
    if kind in ("bits", "batteries"):
        source = p.node("o", 1, a)
        entry = rectangle(p, a, b, [source])
        p.wave("b" if kind == "bits" else "f", source, 0.5, 2.5 if kind == "bits" else 5, 1.5)
        return entry
    if kind == "glitches":
        # The hero's loop passes a manual condition; tapped, it sends the hero into the
        # glitch's own loop below, where nothing good waits.
        M = p.node("mc", 1, a, v="l")
        entry = rectangle(p, a, b, [M])
        G = p.node("o", 3, b + 1.5)
        g2, g3, g4 = p.node("t", 6, b + 1.5), p.node("t", 6, b + 2.5), p.node("t", 1, b + 2.5)
        g1 = p.node("t", 1, b + 1.5)
        p.link(M, g1)  # link [1]: into the glitch loop
        for x, y in ((g1, G), (G, g2), (g2, g3), (g3, g4), (g4, g1)):
            p.link(x, y)
        p.wave("g", G, 0.3, 0, 1.2)
        return entry
    if kind == "loop":
        return branch(p, a, b, "l", "2")
    if kind == "manual_loop":
        return branch(p, a, b, "ml", "n")
    if kind == "inputs":
        return rectangle(p, a, b, [p.node("mi", 1, a, v="1")])
    raise ValueError(kind)


def fit_comments(p):
    """Each comment as wide as the free room beside it: up to the right side of its example, or
    to the first node in its band. A wide comment takes few lines, so a long language's text
    stays clear of the example's row below it."""
    for c in p.details:
        beside = [n["x"] for n in p.nodes if n["x"] > c["x"] and c["y"] - 1.5 < n["y"] < c["y"] + 1.8]
        c["w"] = min([COMMENT_WIDTH] + [x - 0.8 - c["x"] for x in beside])


def page(n):
    p = Page()
    begin = p.node("b", SPINE_X, 0)
    previous = begin
    for k, (key, kind) in enumerate(IDEAS[:n]):
        y0 = k * BLOCK + 1
        a, b = y0 + 2.5, y0 + 5.5
        p.comment(key, COMMENT_X, y0 + 0.3, 0)
        entry = example(p, kind, a, b)
        if k > 0:
            # A copy of the hero starts on the node its split leads to, without that node's
            # action: a bend just below each split, so the copy reaches the next split and
            # divides there too (else only the first two examples would get a hero).
            bend = p.node("t", SPINE_X, a - BLOCK + 1.2)
            p.link(previous, bend)
            previous = bend
        last = k == n - 1
        spine = p.node("t" if last else "pl", SPINE_X, a)
        p.link(previous, spine)
        p.link(spine, entry)
        previous = spine
    fit_comments(p)
    routine = {"id": 1, "b": begin["id"], "nod": p.nodes, "dtl": p.details, "enm": p.waves}
    return {"id": f"manual_{n}", "tsk": [], "mr": 1, "rtn": [routine]}


def write(level, path):
    # The level text's own layout: one node, wave or detail a line.
    r = level["rtn"][0]
    dumps = lambda o: json.dumps(o, ensure_ascii=False, separators=(",", ":"))
    lines = ["{", f'"id":{dumps(level["id"])},', '"tsk":[],', '"mr":1,', '"rtn":[',
             f'{{"id":1,"b":{r["b"]},', '"nod":[']
    lines.append(",\n".join(dumps(x) for x in r["nod"]))
    lines += ["],", '"dtl":[', ",\n".join(dumps(x) for x in r["dtl"]), "],", '"enm":[',
              ",\n".join(dumps(x) for x in r["enm"]), "]}", "]}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(line for line in lines if line != "") + "\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for n in range(1, len(IDEAS) + 1):
        write(page(n), os.path.join(ROOT, f"level_{n}.json"))
