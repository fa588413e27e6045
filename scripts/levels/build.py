"""Level building blocks for the campaign designs (scripts/make-levels.py).

A routine is laid out from the top down along the centre line x = 0: each block takes the
runner from its entry to its exit, a few units lower. Blocks are the shapes the designs are
made of: a plain node, a fork (condition), a loop whose body runs down the right side, an
input gate, a parallel split, a subroutine call, and crossing lanes on which enemies run
across the hero's way. Coordinates are level units, y downwards, as in the level files.
"""

SIDE = 3.0  # x of the side columns of forks, loops and splits
LANE = 4.6  # half width of a crossing lane
# Enemy lanes as (speed, period): a wall that no runner crosses unharmed, and a stream with
# gaps that a well-timed runner slips through (or, for bits, catches only now and then).
WALL = (1.0, 0.95)
GAPS = (2.0, 3.0)


def mid(r, a, b, frac=0.5):
    """The y between two nodes (halfway by default): lanes cross paths there, never on a node."""
    return r.by_id[a]["y"] + (r.by_id[b]["y"] - r.by_id[a]["y"]) * frac


def num(v):
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return ("%.3f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


class Routine:
    def __init__(self, rid, x=0.0, y=0.0):
        self.id = rid
        self.x, self.y = x, y
        self.nodes = []  # dicts in file order
        self.waves = []
        self.details = []
        self.by_id = {}
        self.cursor = 0.0  # y of the next block's entry
        self.tail = None  # node whose link 0 the next block connects to
        self.tail_slot = 0
        # Where enemy lanes end. A subroutine's lanes must not end in a UnionEnd: reaching one
        # completes the routine, and the calling node would take the enemy back with it.
        self.lane_end = "ue"

    # --- raw pieces ---
    def node(self, t, x, y, k=None, v=None, f=None, links=1):
        nid = len(self.nodes) + 1
        n = {"id": nid, "t": t, "x": float(x), "y": float(y), "nxt": [0] * links}
        if k is not None:
            n["k"] = k
        if v is not None:
            n["v"] = str(v)
        if f is not None:
            n["f"] = f
        self.nodes.append(n)
        self.by_id[nid] = n
        return nid

    def link(self, a, b, slot=0):
        self.by_id[a]["nxt"][slot] = b

    def wave(self, t, node, speed, period=0.0, delay=0.0):
        wid = len(self.waves) + 1
        self.waves.append({"id": wid, "t": t, "n": node, "d": float(delay), "p": float(period), "s": float(speed)})
        return wid

    def comment(self, key, x, y, side="r"):
        self.details.append({"t": "c", "x": float(x), "y": float(y), "k": side, "txt": key})

    def help(self, key, x, y, side="r", radius=1.2, hand=True):
        did = len(self.details) + 1
        d = {"t": "h", "x": float(x), "y": float(y), "k": side, "txt": key, "r": radius}
        if hand:
            d["h"] = 1
        self.details.append(d)
        return did

    def attach(self, nid):
        """Links the current tail to nid and makes nid's link 0 the new tail."""
        if self.tail is not None:
            self.link(self.tail, nid, self.tail_slot)
        self.tail, self.tail_slot = nid, 0
        return nid

    # --- blocks (each returns the ids a design refers to) ---
    def begin(self, t="b"):
        nid = self.node(t, 0, 0)
        self.tail, self.tail_slot = nid, 0
        self.cursor = 0.0
        return nid

    def step(self, t="o", k=None, v=None, gap=3.0, x=0.0):
        self.cursor += gap
        return self.attach(self.node(t, x, self.cursor, k, v))

    def end(self, t="e", gap=3.0):
        # (t "ue": a runner routine's way out)
        self.cursor += gap
        nid = self.node(t, 0, self.cursor, links=0)
        self.link(self.tail, nid, self.tail_slot)
        self.tail = None
        return nid

    def column(self, x, y0, items, gap=2.0):
        """Nodes down a side column from y0; items are (type, kind, value) or None for a plain
        object. Returns the ids in order."""
        ids = []
        y = y0
        for it in items:
            y += gap
            t, k, v = (it + (None, None))[:3] if isinstance(it, tuple) else ("o", None, None)
            ids.append(self.node(t, x, y, k, v))
        for a, b in zip(ids, ids[1:]):
            self.link(a, b)
        return ids

    def fork(self, t="mc", start="l", left=(), right=(), gap=3.0, side=SIDE, rows=None, rside=None):
        """A condition with a path down each side, joined again below. Returns a dict with
        the condition, the side nodes and the join."""
        self.cursor += gap
        y0 = self.cursor
        c = self.attach(self.node(t, 0, y0, v=start, links=2))
        rows = rows or max(len(left), len(right), 1)
        h = 2.0 * (rows + 1)
        out = {"c": c}
        for name, x, items, slot in (("l", -side, left, 0), ("r", rside or side, right, 1)):
            top = self.node("t", x, y0)
            self.link(c, top, slot)
            ids = self.column(x, y0, items, gap=h / (len(items) + 1)) if items else []
            bottom = self.node("t", x, y0 + h)
            prev = ids[-1] if ids else top
            if ids:
                self.link(top, ids[0])
            self.link(prev, bottom)
            out[name] = [top] + ids + [bottom]
        self.cursor = y0 + h
        j = self.node("p", 0, self.cursor)
        self.link(out["l"][-1], j)
        self.link(out["r"][-1], j)
        self.tail, self.tail_slot = j, 0
        out["j"] = j
        return out

    def loop(self, t="l", value="2", body=(), exit_items=(), gap=3.0, side=SIDE, rows=None):
        """A loop: the body runs down the right side and comes back up the centre; the exit
        leaves to the left and returns to the centre below. Returns its node ids."""
        self.cursor += gap
        y0 = self.cursor
        lp = self.attach(self.node(t, 0, y0, v=value, links=2))
        rows = rows or max(len(body), len(exit_items), 1)
        h = 2.0 * (rows + 1)
        top = self.node("t", side, y0)
        self.link(lp, top, 0)
        ids = self.column(side, y0, body, gap=h / (len(body) + 1)) if body else []
        bottom = self.node("t", side, y0 + h)
        back = self.node("t", 0, y0 + h)
        if ids:
            self.link(top, ids[0])
        self.link(ids[-1] if ids else top, bottom)
        self.link(bottom, back)
        self.link(back, lp)
        etop = self.node("t", -side, y0)
        self.link(lp, etop, 1)
        eids = self.column(-side, y0, exit_items, gap=(h + 2) / (len(exit_items) + 1)) if exit_items else []
        ebottom = self.node("t", -side, y0 + h + 2)
        if eids:
            self.link(etop, eids[0])
        self.link(eids[-1] if eids else etop, ebottom)
        self.cursor = y0 + h + 2
        j = self.node("p", 0, self.cursor)
        self.link(ebottom, j)
        self.tail, self.tail_slot = j, 0
        return {"loop": lp, "body": [top] + ids + [bottom, back], "exit": [etop] + eids + [ebottom], "j": j}

    def split(self, left=(), right=(), gap=3.0, side=SIDE):
        """A parallel split: the hero goes on down the left side and a copy down the right;
        both come back to the centre, where they meet again."""
        self.cursor += gap
        y0 = self.cursor
        pl = self.attach(self.node("pl", 0, y0, links=2))
        rows = max(len(left), len(right), 1)
        h = 2.0 * (rows + 1)
        out = {"pl": pl}
        for name, x, items, slot in (("l", -side, left, 0), ("r", side, right, 1)):
            top = self.node("t", x, y0)
            self.link(pl, top, slot)
            ids = self.column(x, y0, items, gap=h / (len(items) + 1)) if items else []
            bottom = self.node("t", x, y0 + h)
            if ids:
                self.link(top, ids[0])
            self.link(ids[-1] if ids else top, bottom)
            out[name] = [top] + ids + [bottom]
        self.cursor = y0 + h
        j = self.node("p", 0, self.cursor)
        self.link(out["l"][-1], j)
        self.link(out["r"][-1], j)
        self.tail, self.tail_slot = j, 0
        out["j"] = j
        return out

    def path(self, points, t="t"):
        """Turn nodes through the given points (a winding way); the last one is the tail."""
        ids = []
        for x, y in points:
            ids.append(self.attach(self.node(t, x, y)))
            self.cursor = max(self.cursor, y)
        return ids

    def side_lane(self, t, speed, period, delay, y, x0, x1):
        """A lane across a side column at x = (x0 + x1) / 2 - ..., from x0 towards x1: it
        starts 1.6 units before the column it crosses (so enemies are there from the first
        seconds) and ends 2 units after it."""
        cx = -SIDE if x0 + x1 < 0 else SIDE
        d = 1.0 if x1 > x0 else -1.0
        toward_centre = (cx > 0) != (d > 0)
        x0, x1 = cx - 1.6 * d, cx + (1.4 if toward_centre else 2.0) * d
        a = self.node("o", x0, y)
        b = self.node(self.lane_end, x1, y, links=0)
        self.link(a, b)
        self.wave(t, a, speed, period, delay)
        return a

    def lane(self, t, speed, period, delay=0.0, y=None, rightwards=True, half=LANE):
        """A crossing lane across the centre line, between two blocks: enemies of kind t
        ('b', 'g', 'f') run along it from one side to the other. The lane is placed at y (by
        default 1.5 units below the last block) and the next block goes below it."""
        if y is None:
            y = self.cursor + 1.5
        x0, x1 = (-1.6, half) if rightwards else (1.6, -half)
        a = self.node("o", x0, y)
        b = self.node(self.lane_end, x1, y, links=0)
        self.link(a, b)
        self.wave(t, a, speed, period, delay)
        self.cursor = max(self.cursor, y)
        return a

    def json(self):
        lines = []
        for n in self.nodes:
            s = '{"id":%d,"t":"%s","x":%s,"y":%s,"nxt":[%s]' % (
                n["id"], n["t"], num(n["x"]), num(n["y"]),
                ",".join('{"id":%d,"e":"a"}' % l for l in n["nxt"]))
            if "f" in n:
                s += ',"f":"%s"' % n["f"]
            if "k" in n:
                s += ',"k":"%s"' % n["k"]
            if "v" in n:
                s += ',"v":"%s"' % n["v"]
            lines.append(s + "}")
        dets = []
        for i, d in enumerate(self.details, 1):
            s = '{"id":%d,"t":"%s","x":%s,"y":%s' % (i, d["t"], num(d["x"]), num(d["y"]))
            if "r" in d:
                s += ',"r":%s' % num(float(d["r"]))
            s += ',"k":"%s","txt":"%s"' % (d["k"], d["txt"])
            if d.get("h"):
                s += ',"h":1'
            dets.append(s + "}")
        waves = ['{"id":%d,"t":"%s","n":%d,"d":%s,"p":%s,"s":%s}' % (
            w["id"], w["t"], w["n"], num(w["d"]), num(w["p"]), num(w["s"])) for w in self.waves]
        head = '{"id":%d,' % self.id
        if self.x or self.y:
            head += '"x":%s,"y":%s,' % (num(float(self.x)), num(float(self.y)))
        return (head + '"b":1,\n"nod":[\n' + ",\n".join(lines) + "\n],\n\"dtl\":[" + ",\n".join(dets) +
                "],\n\"enm\":[\n" + ",\n".join(waves) + "\n]}")


def level_json(lid, tasks, routines, ml=0):
    tsk = ",".join('{"t":"%s","c":"%s","v":%s}' % (t, c, num(float(v))) for t, c, v in tasks)
    out = '{\n"id":"%s",\n"tsk":[%s],\n' % (lid, tsk)
    if ml:
        out += '"ml":%d,\n' % ml
    out += '"mr":%d,\n"rtn":[\n' % routines[0].id
    out += ",\n".join(r.json() for r in routines)
    return out + "\n]}\n"
