"""The runner's routines: the start routine and the pool the runner chains at random, each
entered at its UnionBegin and left at its UnionEnd, mirrored half of the time. Lanes end on a
plain node here (a UnionEnd would be joined to another routine)."""
from build import GAPS, WALL, mid
from designs import runner


def start(L, t="ub"):
    r = L.routine()
    r.lane_end = "p"
    r.begin(t)
    return r


@runner(1)
def start_line(L):
    r = start(L, "b")
    r.step("o", gap=3)
    r.lane("b", *WALL, 0)
    r.end("ue", gap=3)


@runner(2)
def bits_or_glitches(L):
    r = start(L)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.end("ue", gap=3)


@runner(3)
def speed_gap(L):
    r = start(L)
    r.step("a", "su", "1.15", gap=3)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.7)
    r.lane("b", *WALL, 0, y=r.cursor + 2.5)
    r.end("ue", gap=3)


@runner(4)
def battery_lap(L):
    r = start(L)
    lp = r.loop("ml", "s", body=[], gap=3)
    r.side_lane("f", 1.5, 3.0, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end("ue", gap=3)


@runner(5)
def gate_and_glitch(L):
    r = start(L)
    r.step("mi", v="1", gap=3)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 1.2)
    r.end("ue", gap=3)


@runner(6)
def split_bits(L):
    r = start(L)
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0.4, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    r.end("ue", gap=3)


@runner(7)
def zigzag(L):
    r = start(L)
    r.path([(0, 3), (-3.5, 3), (-3.5, 7), (3.5, 7), (3.5, 11), (0, 11)], t="j")
    r.side_lane("b", *WALL, 0, 5, -6, -1)
    r.side_lane("b", *WALL, 0.5, 9, 6, 1)
    r.end("ue", gap=3)


@runner(8)
def charge_or_rush(L):
    r = start(L)
    r.fork("mc", "r", left=[("a", "bf")], right=[("a", "su", "1.2")], gap=3)
    r.end("ue", gap=3)


@runner(9)
def counted_lap(L):
    r = start(L)
    lp = r.loop("l", "1", body=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.step("a", "sd", "1.1", gap=3)
    r.end("ue", gap=3)


@runner(10)
def switched_way(L):
    r = start(L)
    f1 = r.fork("mc", "l", left=[("a", "sw")], right=[None], gap=3)
    f2 = r.fork("c", "l", left=[], right=[], gap=3)
    r.by_id[f1["l"][1]]["v"] = str(f2["c"])
    r.side_lane("g", *WALL, 0, mid(r, f2["l"][0], f2["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    r.end("ue", gap=3)


@runner(11)
def emitted_bits(L):
    r = start(L)
    e = r.step("a", "ew", gap=3)
    a = r.step("o", gap=2)
    b = r.step("o", gap=3)
    r.wave("b", a, 1.5, 0.0, 100000)
    r.wave("b", b, 1.5, 0.0, 100000)
    r.by_id[e]["v"] = "1,2"
    r.end("ue", gap=3)


@runner(12)
def double_fork(L):
    r = start(L)
    f1 = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("g", *GAPS, 0, mid(r, f1["l"][0], f1["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f1["r"][0], f1["r"][-1]), 6, 1)
    f2 = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f2["l"][0], f2["l"][-1]), -6, -1)
    r.side_lane("g", *GAPS, 1.0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    r.end("ue", gap=3)


@runner(13)
def battery_crossing(L):
    r = start(L)
    r.step("o", gap=3)
    r.lane("f", 1.5, 4.0, 0.5)
    r.lane("g", *GAPS, 1.5, y=r.cursor + 2.5, rightwards=False)
    r.end("ue", gap=3)


@runner(14)
def speed_laps(L):
    r = start(L)
    lp = r.loop("ml", "n", body=[("a", "su", "1.1")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][1]), 6, 1)
    r.end("ue", gap=3)
