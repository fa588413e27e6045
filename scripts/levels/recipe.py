"""Levels written as a list of blocks, for the strong episodes: each block is one tuple, and
the solutions name blocks by their place in the list (a block inside a subroutine by the
place of its call and its own place there)."""
from build import GAPS, WALL, mid

NEVER = 100000.0
SUB_X = 16.0


def _lane(r, col_from, col_to, kind, right):
    """Lanes across a side column: 'b', 'g', 'f' a dense stream, 'G' glitches with gaps."""
    if not kind:
        return
    for i, k in enumerate(kind):
        frac = (i + 1) / (len(kind) + 1)
        y = mid(r, col_from, col_to, frac)
        speed, period = (GAPS if k == "G" else WALL) if k in "gGb" else (1.5, 2.5)
        t = {"G": "g"}.get(k, k)
        if right:
            r.side_lane(t, speed, period, 0.3 * i, y, 6, 1)
        else:
            r.side_lane(t, speed, period, 0.3 * i, y, -6, -1)


def build_blocks(L, r, blocks, later):
    """Builds `blocks` into routine r; returns the manual (or main) node of each block.
    `later` collects (node, block index) pairs whose value names a later block's node."""
    marks = []
    for b in blocks:
        kind = b[0]
        if kind == "fork":
            _, t, start, ll, rl = b[:5]
            f = r.fork(t, start, left=[], right=[], gap=3)
            _lane(r, f["l"][0], f["l"][-1], ll, False)
            _lane(r, f["r"][0], f["r"][-1], rl, True)
            marks.append(f["c"])
        elif kind == "swfork":
            _, start, target, ll = b
            f = r.fork("mc", start, left=[], right=[("a", "sw")], gap=3)
            _lane(r, f["l"][0], f["l"][-1], ll, False)
            later.append((f["r"][1], target))
            marks.append(f["c"])
        elif kind == "actfork":
            _, start, la, ra = b
            f = r.fork("mc", start, left=[la], right=[ra], gap=3)
            marks.append(f["c"])
        elif kind == "gate":
            _, t, on = b
            marks.append(r.step(t, v=on, gap=3))
        elif kind == "loop":
            _, t, value, lane = b
            lp = r.loop(t, value, body=[], gap=3)
            _lane(r, lp["body"][0], lp["body"][-2], lane, True)
            marks.append(lp["loop"])
        elif kind == "actloop":
            _, t, value, act, lane = b
            lp = r.loop(t, value, body=[act], gap=3)
            if lane:
                r.side_lane(lane, *WALL, 0, mid(r, lp["body"][0], lp["body"][1]), 6, 1)
            marks.append(lp["loop"])
        elif kind == "split":
            _, ll, rl = b
            s = r.split(left=[], right=[], gap=3)
            _lane(r, s["l"][0], s["l"][-1], ll, False)
            _lane(r, s["r"][0], s["r"][-1], rl, True)
            marks.append(s["pl"])
        elif kind == "act":
            _, k, v = b
            marks.append(r.step("a", k, v, gap=3))
        elif kind == "lane":
            r.step("o", gap=2)
            r.lane(b[1], *WALL, 0)
            marks.append(None)
        elif kind == "gap":
            r.step("o", gap=2)
            r.lane("g", *GAPS, 0.5)
            L.tune(r, len(r.waves), [i / 10 for i in range(30)])
            marks.append(None)
        elif kind == "sub":
            node = r.step("s", v="0", gap=3)
            q = L.routine(SUB_X * len(L.routines), 0)
            q.lane_end = "p"
            r.by_id[node]["v"] = str(q.id)
            marks.append((q.id, build_routine(L, q, b[1])))
        else:
            raise ValueError(kind)
    return marks


def build_routine(L, r, blocks):
    """A whole routine from its begin to its end; switch nodes get the ids of their targets."""
    r.begin()
    later = []
    marks = build_blocks(L, r, blocks, later)
    r.end(gap=3)
    for n, target in later:
        r.by_id[n]["v"] = str(marks[target])
    return marks


def make(L, title, blocks, tasks, main, best=None):
    r = L.routine()
    marks = build_routine(L, r, blocks)
    L.title(title)
    L.tasks(*tasks)

    def tap(ref):
        path = ref if isinstance(ref, tuple) else (ref,)
        rid, m = 1, marks
        for i in path[:-1]:
            rid, m = m[i]
        return (rid, m[path[-1]])
    L.main(*[tap(t) for t in main])
    if best is not None:
        L.best(*[tap(t) for t in best])
