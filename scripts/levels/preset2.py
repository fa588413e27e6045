"""Preset episode 2: inputs opened by switch nodes, manual inputs, jumpers and speed tasks."""
from build import GAPS, WALL, mid
from designs import preset


def gate_after(r, t="i", on="0", gap=3):
    return r.step(t, v=on, gap=gap)


@preset(17)
def gate(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("a", "sw"), ("a", "su", "1.25")], gap=3)
    g = gate_after(r)
    r.by_id[f["r"][1]]["v"] = str(g)
    r.end(gap=3)
    L.title("LevelTitle_Preset17")
    L.say("LevelText_Input", 0.8, r.by_id[g]["y"])
    L.say("LevelText_Switch", 3.8, r.by_id[f["r"][1]]["y"])
    L.tasks(("pt", "<", 15), ("tc", "<=", 1), ("ms", ">=", 6))
    L.main(f["c"])


@preset(18)
def two_gates(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[("a", "sw")], right=[None], gap=3)
    g1 = gate_after(r)
    r.by_id[f1["l"][1]]["v"] = str(g1)
    f2 = r.fork("mc", "l", left=[], right=[("a", "sw")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1], 0.25), 6, 1)
    g2 = gate_after(r)
    r.by_id[f2["r"][1]]["v"] = str(g2)
    r.end(gap=3)
    L.title("LevelTitle_Preset18")
    L.tasks(("pt", "<", 20), ("tc", "<=", 2), ("cb", ">=", 1))
    L.main(f1["c"], f2["c"])


@preset(19)
def manual_input(L):
    r = L.routine()
    r.begin()
    r.step("o", gap=3)
    g = gate_after(r, "mi", "0", gap=3)
    r.lane("b", *WALL, 0)
    r.end(gap=3)
    L.title("LevelTitle_Preset19")
    L.say("LevelText_ManualInput", 0.8, r.by_id[g]["y"])
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 6))
    L.main(g)


@preset(20)
def hold_on(L):
    r = L.routine()
    r.begin()
    g = gate_after(r, "mi", "1", gap=4)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.step("o", gap=2)
    r.end(gap=3)
    L.title("LevelTitle_Preset20")
    L.say("LevelText_HoldOn", 0.8, r.by_id[g]["y"])
    L.tasks(("pt", "<", 15), ("tc", "<=", 2))
    L.main(g, g)


@preset(21)
def jumpers(L):
    r = L.routine()
    r.begin()
    r.path([(0, 3), (-4, 3), (-4, 8)], t="j")
    r.path([(0, 8)])
    f = r.fork("mc", "r", left=[None], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.path([(0, r.cursor + 2), (4, r.cursor + 2), (4, r.cursor + 6)], t="j")
    r.path([(0, r.cursor)])
    r.end(gap=3)
    L.title("LevelTitle_Preset21")
    L.say("LevelText_Jumpers", -3.4, 5.5)
    L.tasks(("mw", ">=", 30), ("tc", "<=", 1), ("pt", "<", 11))
    L.main(f["c"])


@preset(22)
def speed_run(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[("a", "sd", "1.5")], right=[("a", "su", "1.5")], gap=3)
    lp = r.loop("l", "2", body=[("a", "su", "1.25")], gap=3)
    r.end(gap=3)
    L.title("LevelTitle_Preset22")
    L.say("LevelText_TopSpeed", -3.8, r.by_id[lp["loop"]]["y"] + 3, "l")
    L.tasks(("ms", ">=", 10), ("tc", "<=", 1), ("pt", "<", 10))
    L.main(f["c"])


@preset(23)
def rush(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "l", left=[None], right=[None], gap=3, side=4.5, rside=1.5)
    g = gate_after(r, "mi", "0")
    f2 = r.fork("mc", "r", left=[None], right=[None], gap=3, side=1.5, rside=4.5)
    r.end(gap=3)
    L.title("LevelTitle_Preset23")
    L.tasks(("pt", "<", 8), ("tc", "<=", 3))
    L.main(f1["c"], g, f2["c"])


@preset(24)
def gatekeeper(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("mi", None, "1")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][1]), 6, 1)
    r.side_lane("g", *GAPS, 0.0, mid(r, lp["body"][1], lp["body"][-2]), 1, 6)
    r.end(gap=3)
    L.title("LevelTitle_Preset24")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("bl", ">=", 75))
    L.main(lp["loop"])


@preset(25)
def switchback(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[], right=[("a", "sw")], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    g1 = gate_after(r, "i", "0")
    g2 = gate_after(r, "mi", "0")
    r.by_id[f["r"][1]]["v"] = str(g1)
    r.end(gap=3)
    L.title("LevelTitle_Preset25")
    L.tasks(("pt", "<", 20), ("tc", "<=", 2))
    L.main(f["c"], g2)


@preset(26)
def double_lock(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "r", left=[("a", "sw")], right=[("a", "sw")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][1], f["l"][-1]), -6, -1)
    g1 = gate_after(r, "i", "0")
    g2 = gate_after(r, "mi", "0")
    r.by_id[f["l"][1]]["v"] = str(g1)
    r.by_id[f["r"][1]]["v"] = str(g2)
    r.end(gap=3)
    L.title("LevelTitle_Preset26")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 2), ("pt", "<", 9))
    L.main(f["c"], g2)


@preset(27)
def laps_for_speed(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("a", "su", "1.1"), None], gap=3)
    r.side_lane("g", *GAPS, 0.5, mid(r, lp["body"][2], lp["body"][-2]), 6, 1)
    g = gate_after(r, "mi", "1")
    r.lane("b", *WALL, 0)
    r.end(gap=3)
    L.title("LevelTitle_Preset27")
    L.tasks(("ms", ">=", 7), ("tc", "<=", 1), ("cb", ">=", 1))
    L.main(lp["loop"])


@preset(28)
def timed_gate(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("a", "su", "1.3")], gap=3)
    g = gate_after(r, "mi", "1")
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.step("o", gap=2)
    r.end(gap=3)
    L.title("LevelTitle_Preset28")
    L.tasks(("pt", "<", 14), ("ms", ">=", 6.5), ("tc", "<=", 3))
    L.main(g, g)
    L.best(f["c"], g, g)


@preset(29)
def open_and_close(L):
    r = L.routine()
    r.begin()
    lp = r.loop("l", "3", body=[("a", "sw")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][1]), 6, 1)
    g = gate_after(r, "i", "0")
    r.by_id[lp["body"][1]]["v"] = str(g)
    f = r.fork("mc", "l", left=[], right=[None], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.end(gap=3)
    L.title("LevelTitle_Preset29")
    L.say("LevelText_OddEven", 3.8, r.by_id[g]["y"])
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 25))
    L.main(f["c"])


@preset(30)
def crossroads(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f1["l"][0], f1["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f1["r"][0], f1["r"][-1]), 6, 1)
    g = gate_after(r, "mi", "0")
    f2 = r.fork("mc", "r", left=[("a", "su", "1.4")], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset30")
    L.tasks(("cb", ">=", 1), ("ms", ">=", 6.5), ("tc", "<=", 3))
    L.main(f1["c"], g, f2["c"])


@preset(31)
def long_way_round(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "s", body=[None], gap=3)
    r.side_lane("f", 1.5, 2.0, 0, mid(r, lp["body"][1], lp["body"][-2]), 6, 1)
    r.path([(0, r.cursor + 2), (-4, r.cursor + 2), (-4, r.cursor + 7), (4, r.cursor + 7), (4, r.cursor + 12),
            (0, r.cursor + 12)], t="j")
    g = gate_after(r, "mi", "0")
    r.lane("b", *WALL, 0)
    r.end(gap=3)
    L.title("LevelTitle_Preset31")
    L.tasks(("bl", ">=", 80), ("tc", "<=", 3), ("cb", ">=", 1))
    L.main(lp["loop"], lp["loop"], g)


@preset(32)
def finale2(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "l", left=[], right=[("a", "sw")], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f1["l"][0], f1["l"][-1]), -6, -1)
    lp = r.loop("l", "2", body=[("a", "su", "1.2")], gap=3)
    g = gate_after(r, "i", "0")
    r.by_id[f1["r"][1]]["v"] = str(g)
    g2 = gate_after(r, "mi", "1")
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.step("o", gap=2)
    r.lane("b", *WALL, 0)
    r.end(gap=3)
    L.title("LevelTitle_Preset32")
    L.tasks(("pt", "<", 25), ("ms", ">=", 7), ("tc", "<=", 3))
    L.main(f1["c"], g2, g2)
