"""Preset episode 4: switch nodes that flip conditions and loops, emit nodes and waves from
several nodes, battery tasks and tap-count tasks, then everything together."""
from build import GAPS, WALL, mid
from designs import preset
from preset3 import sub_routine

NEVER = 100000.0  # the start delay of a wave that only emit nodes set off


def emit_lane(r, t, speed, y, x0, x1):
    """A lane whose wave waits for an emit node; returns the wave id."""
    r.side_lane(t, speed, 0.0, NEVER, y, x0, x1)
    return len(r.waves)


@preset(49)
def switch_it(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[("a", "sw")], right=[None], gap=3)
    f2 = r.fork("c", "l", left=[], right=[], gap=3)
    r.by_id[f1["l"][1]]["v"] = str(f2["c"])
    r.side_lane("g", *WALL, 0, mid(r, f2["l"][0], f2["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset49")
    L.say("LevelText_Condition", 0.8, r.by_id[f2["c"]]["y"] - 1.3)
    L.tasks(("cb", ">=", 1), ("tc", "=", 1), ("pt", "<", 9))
    L.main(f1["c"])


@preset(50)
def emit(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("a", "ew"), None], gap=3)
    r.wave("b", f["r"][2], 1.5, 0.0, NEVER)
    r.by_id[f["r"][1]]["v"] = str(len(r.waves))
    r.end(gap=3)
    L.title("LevelTitle_Preset50")
    L.say("LevelText_Emit", 3.8, r.by_id[f["r"][1]]["y"])
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 8))
    L.main(f["c"])


@preset(51)
def many_sources(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("a", "ew"), None, None], gap=3)
    ids = []
    for n in lp["body"][2:4] + [lp["body"][-1]]:
        r.wave("b", n, 1.5, 0.0, NEVER)
        ids.append(str(len(r.waves)))
    r.by_id[lp["body"][1]]["v"] = ",".join(ids)
    r.end(gap=3)
    L.title("LevelTitle_Preset51")
    L.say("LevelText_ManySources", 3.8, r.by_id[lp["body"][1]]["y"])
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("bl", ">=", 70))
    L.main(lp["loop"])


@preset(52)
def battery_task(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "l", left=[None], right=[None], gap=3, side=5, rside=1.5)
    f2 = r.fork("mc", "r", left=[None], right=[None], gap=3, side=1.5, rside=5)
    lp = r.loop("ml", "s", body=[], gap=3)
    r.side_lane("f", 1.5, 2.0, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset52")
    L.say("LevelText_BatteryTask", -3.8, r.by_id[f2["c"]]["y"], "l")
    L.tasks(("bl", ">=", 90), ("tc", "<=", 4), ("pt", "<", 18))
    L.main(lp["loop"], lp["loop"])
    L.best(f1["c"], f2["c"], lp["loop"], lp["loop"])


@preset(53)
def exactly_two(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f1["l"][0], f1["l"][-1]), -6, -1)
    f2 = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    f3 = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f3["l"][0], f3["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, f3["r"][0], f3["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset53")
    L.say("LevelText_ExactTaps", 3.8, r.by_id[f1["c"]]["y"])
    L.tasks(("cb", ">=", 2), ("tc", "=", 2), ("pt", "<", 20))
    L.main(f1["c"], f3["c"])


@preset(54)
def loop_switch(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("a", "sw")], gap=3)
    lp = r.loop("l", "0", body=[], gap=3)
    r.by_id[f["r"][1]]["v"] = str(lp["loop"])
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset54")
    L.say("LevelText_LoopSwitch", -3.8, r.by_id[lp["loop"]]["y"] - 1.2, "l")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 12))
    L.main(f["c"])


@preset(55)
def one_tap(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("a", "sw")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][1]), 6, 1)
    g = r.step("i", v="0", gap=3)
    r.by_id[lp["body"][1]]["v"] = str(g)
    r.end(gap=3)
    L.title("LevelTitle_Preset55")
    L.say("LevelText_OddEven", 0.8, r.by_id[g]["y"])
    L.tasks(("cb", ">=", 2), ("tc", "=", 1), ("bl", ">=", 75))
    L.main(lp["loop"])


@preset(56)
def emit_gate(L):
    r = L.routine()
    r.begin()
    g = r.step("mi", v="1", gap=3)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    e = r.step("a", "ew", gap=2)
    y = r.cursor + 2
    w = emit_lane(r, "f", 2.0, y, 6, 1)
    r.by_id[e]["v"] = str(w)
    r.end(gap=3)
    L.title("LevelTitle_Preset56")
    L.tasks(("pt", "<", 15), ("tc", "=", 2), ("bl", ">=", 90))
    L.main(g, g)


@preset(57)
def sub_switch(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "r", left=[("s", None, "2")], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    lp = r.loop("l", "1", body=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("a", "su", "1.2", gap=3), q.step("o", gap=3)))
    L.title("LevelTitle_Preset57")
    L.tasks(("cb", ">=", 1), ("ms", ">=", 6), ("tc", "<=", 1))
    L.main(f["c"])


@preset(58)
def split_emit(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[("a", "ew")], right=[("a", "ew")], gap=3)
    f = r.fork("mc", "l", left=[None], right=[None, None], gap=3)
    r.wave("b", f["r"][1], 1.5, 0.0, NEVER)
    w1 = len(r.waves)
    r.wave("b", f["r"][2], 1.5, 0.0, NEVER)
    w2 = len(r.waves)
    r.by_id[s["l"][1]]["v"] = str(w1)
    r.by_id[s["r"][1]]["v"] = str(w2)
    r.end(gap=3)
    L.title("LevelTitle_Preset58")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 10))
    L.main(f["c"])


@preset(59)
def battery_budget(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("a", "su", "1.1")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][1], lp["body"][-2]), 6, 1)
    f = r.fork("mc", "l", left=[("a", "bf")], right=[None], gap=3)
    r.end(gap=3)
    L.title("LevelTitle_Preset59")
    L.tasks(("cb", ">=", 3), ("bl", ">=", 95), ("tc", "<=", 2))
    L.main(lp["loop"])


@preset(60)
def toggle_twice(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[("a", "sw")], right=[("a", "sw")], gap=3)
    f2 = r.fork("c", "r", left=[], right=[], gap=3)
    r.by_id[f1["r"][1]]["v"] = str(f2["c"])
    r.side_lane("g", *WALL, 0, mid(r, f2["l"][0], f2["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    g = r.step("i", v="0", gap=3)
    r.by_id[f1["l"][1]]["v"] = str(g)
    r.end(gap=3)
    L.title("LevelTitle_Preset60")
    L.tasks(("pt", "<", 20), ("tc", "<=", 1), ("cb", ">=", 1))
    L.main(f1["c"])


@preset(61)
def call_and_emit(L):
    r = L.routine()
    r.begin()
    r.step("s", v="2", gap=3)
    f = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.end(gap=3)
    holder = {}

    def inner(q):
        holder["e"] = q.step("a", "ew", gap=3)
        holder["o"] = q.step("o", gap=3)
    sub_routine(L, inner)
    q = L.routines[1]
    q.wave("b", holder["o"], 1.2, 0.0, NEVER)
    q.by_id[holder["e"]]["v"] = str(len(q.waves))
    L.title("LevelTitle_Preset61")
    L.tasks(("cb", ">=", 2), ("tc", "=", 1), ("pt", "<", 14))
    L.main(f["c"])


@preset(62)
def taps_budget(L):
    r = L.routine()
    r.begin()
    g1 = r.step("mi", v="0", gap=3)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    g2 = r.step("mi", v="0", gap=3)
    r.end(gap=3)
    L.title("LevelTitle_Preset62")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 3), ("pt", "<", 9))
    L.main(g1, f["c"], g2)


@preset(63)
def the_machine(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "r", left=[("a", "sw")], right=[("s", None, "2")], gap=3)
    lp = r.loop("ml", "s", body=[("a", "ew")], gap=3)
    w = emit_lane(r, "f", 2.0, mid(r, lp["body"][0], lp["body"][1], 0.5), 1, 6)
    r.by_id[lp["body"][1]]["v"] = str(w)
    g = r.step("i", v="0", gap=3)
    r.by_id[f["l"][1]]["v"] = str(g)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("o", gap=2)))
    L.title("LevelTitle_Preset63")
    L.tasks(("pt", "<", 30), ("tc", "<=", 3), ("bl", ">=", 80))
    L.main(f["c"])
    L.best(f["c"], lp["loop"], lp["loop"])


@preset(64)
def finale4(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[("a", "sw")], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    f = r.fork("c", "l", left=[], right=[], gap=3)
    r.by_id[s["l"][1]]["v"] = str(f["c"])
    r.side_lane("b", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    lp = r.loop("ml", "n", body=[("s", None, "2")], gap=3)
    g = r.step("mi", v="1", gap=3)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("a", "su", "1.1", gap=3), q.step("o", gap=3)))
    L.title("LevelTitle_Preset64")
    L.tasks(("cb", ">=", 2), ("ms", ">=", 6), ("tc", "<=", 3))
    L.main(lp["loop"], g, g)
