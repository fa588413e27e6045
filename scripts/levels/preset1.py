"""Preset episode 1: the hero's run, actions, manual conditions, bits, batteries, glitches,
loops and manual loops, one new idea a level, then combined."""
from build import GAPS, WALL, mid
from designs import preset


@preset(1)
def first_run(L):
    # Watch: the hero runs from the start to the flag by itself.
    r = L.routine()
    r.begin()
    r.step("t", gap=4)
    a = r.node("t", -3, 4)
    r.link(r.tail, a)
    b = r.node("t", -3, 9)
    r.link(a, b)
    c = r.node("t", 0, 9)
    r.link(b, c)
    r.tail = c
    r.cursor = 9
    r.end(gap=5)
    L.title("LevelTitle_Preset1")
    L.say("LevelText_HeroRuns", 0.8, 4.2)
    L.say("LevelText_ReachFlag", 0.8, 14)
    L.tasks(("mw", ">=", 15), ("pt", "<", 8))
    L.main()


@preset(2)
def actions(L):
    r = L.routine()
    r.begin()
    su = r.step("a", "su", "1.5", gap=4)
    r.step("o", gap=4)
    sd = r.step("a", "sd", "1.25", gap=4)
    r.end(gap=4)
    L.title("LevelTitle_Preset2")
    L.say("LevelText_SpeedUp", 0.8, r.by_id[su]["y"])
    L.say("LevelText_SlowDown", 0.8, r.by_id[sd]["y"])
    L.tasks(("ms", ">=", 7), ("pt", "<", 6))
    L.main()


@preset(3)
def manual_condition(L):
    r = L.routine()
    r.begin()
    h = r.step("h", gap=3)
    f = r.fork("mc", "l", left=[None], right=[("a", "su", "1.6")], gap=3)
    r.end(gap=3)
    d = r.help("Help_TapToSwitch", 0, r.by_id[f["c"]]["y"], "r", 1.3)
    r.by_id[h]["v"] = str(d)
    L.keys.add("Help_TapToSwitch")
    L.title("LevelTitle_Preset3")
    # Under the fork, left of the way to the flag: clear of both branches and their nodes.
    L.say("LevelText_TwoWays", -0.6, r.by_id[f["c"]]["y"] + 5.5, "l")
    L.tasks(("pt", "<", 10), ("tc", "<=", 1), ("ms", ">=", 7.5))
    L.main()
    L.best(f["c"])


@preset(4)
def bits(L):
    r = L.routine()
    b = r.begin()
    r.wave("b", b, 2.5, 1.2, 0.4)
    r.step("o", gap=4)
    f = r.fork("mc", "l", left=[None], right=[None], gap=3, rows=2)
    r.wave("b", f["r"][1], 1.5, 1.0, 0.0)
    r.end(gap=3)
    L.title("LevelTitle_Preset4")
    L.say("LevelText_CatchBits", 0.8, 3)
    L.say("LevelText_MoreBits", -0.8, r.by_id[f["c"]]["y"] + 3, "l")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("cb", ">=", 5))
    L.main()
    L.best(f["c"])


@preset(5)
def pick_bits(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "l", left=[None], right=[None], gap=3)
    r.wave("b", f1["r"][1], 1.5, 0.9)
    f2 = r.fork("mc", "r", left=[None], right=[None], gap=3)
    r.wave("b", f2["l"][1], 1.5, 0.9)
    r.end(gap=3)
    L.title("LevelTitle_Preset5")
    L.tasks(("cb", ">=", 3), ("tc", "<=", 2), ("cb", ">=", 6))
    L.main(f1["c"])
    L.best(f1["c"], f2["c"])


@preset(6)
def battery(L):
    r = L.routine()
    r.begin()
    r.path([(0, 3), (-4, 3), (-4, 7), (4, 7), (4, 11), (-4, 11), (-4, 15), (0, 15)])
    f1 = r.fork("mc", "r", left=[None], right=[None], gap=3)
    r.wave("b", f1["l"][1], 1.5, 1.0)
    f2 = r.fork("mc", "l", left=[None], right=[None], gap=3)
    r.wave("f", f2["r"][1], 1.5, 1.5)
    r.end(gap=3)
    L.title("LevelTitle_Preset6")
    L.say("LevelText_BatteryDrains", 4.8, 3)
    L.say("LevelText_BatteryRefill", 3.8, r.by_id[f2["c"]]["y"] + 2)
    L.tasks(("bl", ">=", 80), ("cb", ">=", 2), ("tc", "<=", 2))
    L.main(f2["c"])
    L.best(f1["c"], f2["c"])


@preset(7)
def full_charge(L):
    r = L.routine()
    r.begin()
    r.path([(0, 3), (4, 3), (4, 8), (0, 8)])
    f1 = r.fork("mc", "l", left=[None], right=[None, None], gap=3)
    r.wave("b", f1["r"][1], 1.2, 1.0)
    r.path([(0, r.cursor + 2), (-4, r.cursor + 2), (-4, r.cursor + 6), (0, r.cursor + 6)])
    f2 = r.fork("mc", "r", left=[("a", "bf")], right=[None], gap=3)
    r.end(gap=3)
    L.title("LevelTitle_Preset7")
    L.say("LevelText_FullCharge", -3.8, r.by_id[f2["l"][1]]["y"], "l")
    L.tasks(("bl", ">=", 90), ("cb", ">=", 3), ("tc", "<=", 2))
    L.main(f2["c"])
    L.best(f1["c"], f2["c"])


@preset(8)
def glitch(L):
    r = L.routine()
    r.begin()
    o = r.step("o", gap=3)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    y = mid(r, f["l"][0], f["l"][-1])
    r.side_lane("g", *WALL, 0, y, -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset8")
    L.say("LevelText_Glitches", -0.8, r.by_id[o]["y"], "l")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 9))
    L.main(f["c"])


@preset(9)
def mind_the_gap(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[None], gap=3, side=1.5, rside=4.5)
    r.step("o", gap=2)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.step("o", gap=2)
    r.lane("b", *WALL, 0.0)
    r.end(gap=3)
    L.title("LevelTitle_Preset9")
    L.say("LevelText_Timing", -2.3, r.by_id[f["l"][1]]["y"], "l")
    L.tasks(("pt", "<", 20), ("cb", ">=", 1), ("tc", "<=", 1))
    L.main(f["c"])


@preset(10)
def bits_under_fire(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f1["l"][0], f1["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, f1["r"][0], f1["r"][-1]), 6, 1)
    f2 = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0.3, mid(r, f2["l"][0], f2["l"][-1], 0.3), -6, -1)
    r.side_lane("g", *GAPS, 0.0, mid(r, f2["l"][0], f2["l"][-1], 0.7), -1, -6)
    r.side_lane("b", 1.5, 2.5, 0.0, mid(r, f2["r"][0], f2["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset10")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 2), ("cb", ">=", 2))
    L.main(f1["c"])
    L.best(f1["c"], f2["c"])


@preset(11)
def loop(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("a", "su", "1.2")], gap=3)
    lp = r.loop("l", "2", body=[("a", "su", "1.2")], gap=3)
    r.end(gap=3)
    L.title("LevelTitle_Preset11")
    L.say("LevelText_Loop", 3.8, r.by_id[lp["loop"]]["y"] + 2)
    L.tasks(("ms", ">=", 8.5), ("tc", "<=", 1), ("pt", "<", 12))
    L.main(f["c"])


@preset(12)
def loop_bits(L):
    r = L.routine()
    r.begin()
    lp = r.loop("l", "3", body=[], exit_items=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.end(gap=3)
    L.title("LevelTitle_Preset12")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("bl", ">=", 60))
    L.main(f["c"])


@preset(13)
def let_me_out(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset13")
    L.say("LevelText_ManualLoop", -0.8, r.by_id[lp["loop"]]["y"] - 1.2, "l")
    L.tasks(("cb", ">=", 3), ("tc", "<=", 1), ("bl", ">=", 55))
    L.main(lp["loop"])


@preset(14)
def take_a_lap(L):
    r = L.routine()
    r.begin()
    r.path([(0, 3), (-4, 3), (-4, 7), (4, 7), (4, 11), (0, 11)])
    lp = r.loop("ml", "s", body=[], exit_items=[], gap=3)
    r.side_lane("f", 1.5, 2.0, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.side_lane("b", *WALL, 0, mid(r, lp["exit"][0], lp["exit"][-1]), -6, -1)
    r.end(gap=3)
    L.title("LevelTitle_Preset14")
    L.say("LevelText_TakeALap", -0.8, r.by_id[lp["loop"]]["y"] - 1.3, "l")
    L.tasks(("bl", ">=", 85), ("tc", "<=", 2), ("cb", ">=", 1))
    L.main(lp["loop"], lp["loop"])


@preset(15)
def all_together(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    lp = r.loop("ml", "n", body=[("a", "su", "1.15")], gap=3)
    r.side_lane("b", 1.5, 1.4, 0, mid(r, lp["body"][0], lp["body"][-2], 0.25), 6, 1)
    r.lane("g", *GAPS, 0.3)
    L.tune(r, len(r.waves), [i / 5 for i in range(15)])
    r.end(gap=3)
    L.title("LevelTitle_Preset15")
    L.tasks(("cb", ">=", 2), ("ms", ">=", 7.5), ("tc", "<=", 2))
    L.main(f["c"], lp["loop"])


@preset(16)
def finale1(L):
    r = L.routine()
    r.begin()
    lp1 = r.loop("l", "2", body=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, lp1["body"][0], lp1["body"][-2]), 6, 1)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.side_lane("f", 1.5, 3.0, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    lp2 = r.loop("ml", "s", body=[], gap=3)
    r.side_lane("b", 1.5, 1.2, 0, mid(r, lp2["body"][0], lp2["body"][-2]), 6, 1)
    r.lane("g", *GAPS, 1.0)
    L.tune(r, len(r.waves), [i / 5 for i in range(15)])
    r.end(gap=3)
    L.title("LevelTitle_Preset16")
    L.tasks(("cb", ">=", 4), ("tc", "<=", 3), ("bl", ">=", 35))
    L.main(f["c"], lp2["loop"], lp2["loop"])
