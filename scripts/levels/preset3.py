"""Preset episode 3: subroutines (a routine called from a node, then back) and parallel splits
(the hero runs on as two), each alone, then with everything before."""
from build import GAPS, WALL, mid
from designs import preset

SUB_X = 16.0  # subroutines are drawn beside the main routine; the camera follows the hero there


def sub_routine(L, build):
    r = L.routine(SUB_X * (len(L.routines)), 0)
    r.lane_end = "p"
    r.begin()
    build(r)
    r.end(gap=3)
    return r


@preset(33)
def subroutine(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[None], right=[("s", None, "2")], gap=3)
    r.end(gap=3)
    s = sub_routine(L, lambda q: (q.step("o", gap=3), q.lane("b", *WALL, 0), q.step("o", gap=3)))
    L.title("LevelTitle_Preset33")
    L.say("LevelText_Subroutine", 3.8, r.by_id[f["r"][1]]["y"])
    L.say("LevelText_SubroutineBack", 0.8, 0, routine=s)
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 12))
    L.main(f["c"])


@preset(34)
def call_twice(L):
    r = L.routine()
    r.begin()
    r.loop("l", "2", body=[("s", None, "2")], gap=3)
    r.end(gap=3)
    holder = {}

    def inner(q):
        holder["f"] = q.fork("mc", "l", left=[], right=[], gap=3)
        q.side_lane("b", *WALL, 0, mid(q, holder["f"]["r"][0], holder["f"]["r"][-1]), 6, 1)
    sub_routine(L, inner)
    L.title("LevelTitle_Preset34")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 30))
    L.main((2, holder["f"]["c"]))


@preset(35)
def split(L):
    r = L.routine()
    r.begin()
    g = r.step("mi", v="0", gap=3)
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0.4, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset35")
    L.say("LevelText_Parallel", 0.8, r.by_id[s["pl"]]["y"] - 1.2)
    L.say("LevelText_Merge", 0.8, r.by_id[s["j"]]["y"] + 1.2)
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 8))
    L.main(g)


@preset(36)
def one_falls(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "r", left=[None], right=[None], gap=3)
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.end(gap=3)
    L.title("LevelTitle_Preset36")
    L.say("LevelText_OneFalls", 3.8, r.by_id[s["r"][-1]]["y"] + 1)
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("bl", ">=", 80))
    L.main(f["c"])


@preset(37)
def sub_loop(L):
    r = L.routine()
    r.begin()
    lp = r.loop("ml", "n", body=[("s", None, "2")], gap=3)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("a", "su", "1.15", gap=3)))
    L.title("LevelTitle_Preset37")
    L.tasks(("cb", ">=", 2), ("ms", ">=", 6), ("tc", "<=", 1))
    L.main(lp["loop"])


@preset(38)
def sub_gate(L):
    r = L.routine()
    r.begin()
    r.step("s", v="2", gap=3)
    g = r.step("mi", v="0", gap=3)
    r.lane("b", *WALL, 0)
    r.end(gap=3)
    holder = {}

    def inner(q):
        holder["f"] = q.fork("mc", "l", left=[], right=[], gap=3)
        q.side_lane("b", *WALL, 0, mid(q, holder["f"]["r"][0], holder["f"]["r"][-1]), 6, 1)
    sub_routine(L, inner)
    L.title("LevelTitle_Preset38")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 14))
    L.main((2, holder["f"]["c"]), g)


@preset(39)
def two_heroes_two_gates(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[("mi", None, "0")], right=[("mi", None, "0")], gap=3)
    r.side_lane("g", *GAPS, 0.0, mid(r, s["l"][1], s["l"][-1]), -6, -1)
    r.side_lane("b", *WALL, 0, mid(r, s["r"][1], s["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset39")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 2), ("pt", "<", 10))
    L.main(s["r"][1])
    L.best(s["r"][1], s["l"][1])


@preset(40)
def sub_choice(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[("s", None, "2")], right=[("s", None, "3")], gap=3)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=3), q.lane("g", *WALL, 0), q.step("o", gap=3)))
    sub_routine(L, lambda q: (q.step("a", "su", "1.3", gap=3), q.lane("b", *WALL, 0), q.step("o", gap=3)))
    L.title("LevelTitle_Preset40")
    L.tasks(("cb", ">=", 1), ("ms", ">=", 6.5), ("tc", "<=", 1))
    L.main(f["c"])


@preset(41)
def split_loop(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[], right=[("a", "su", "1.2")], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    lp = r.loop("ml", "s", body=[], gap=3)
    r.side_lane("f", 1.5, 2.0, 0, mid(r, lp["body"][0], lp["body"][-2]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset41")
    L.tasks(("bl", ">=", 85), ("tc", "<=", 2), ("cb", ">=", 1))
    L.main(lp["loop"], lp["loop"])


@preset(42)
def nested_calls(L):
    r = L.routine()
    r.begin()
    g = r.step("mi", v="1", gap=3)
    r.step("s", v="2", gap=3)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("s", v="3", gap=3), q.step("o", gap=3)))
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("o", gap=3)))
    L.title("LevelTitle_Preset42")
    L.say("LevelText_Nested", 0.8, 0, routine=L.routines[1])
    L.tasks(("cb", ">=", 1), ("tc", "<=", 2), ("pt", "<", 30))
    L.main(g, g)


@preset(43)
def split_and_switch(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[("a", "sw")], right=[], gap=3)
    r.side_lane("g", *GAPS, 0.3, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    f = r.fork("mc", "l", left=[], right=[], gap=3)
    r.by_id[s["l"][1]]["v"] = str(f["c"])
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.end(gap=3)
    L.title("LevelTitle_Preset43")
    L.say("LevelText_SwitchCondition", -3.8, r.by_id[s["l"][1]]["y"], "l")
    L.tasks(("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 10))
    L.main(f["c"])


@preset(44)
def battery_run(L):
    r = L.routine()
    r.begin()
    r.path([(0, 3), (-4, 3), (-4, 8), (4, 8), (4, 13), (0, 13)])
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    f = r.fork("mc", "r", left=[("s", None, "2")], right=[], gap=3)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("a", "bf", gap=3), q.step("o", gap=3)))
    L.title("LevelTitle_Preset44")
    L.tasks(("bl", ">=", 90), ("tc", "<=", 1), ("cb", ">=", 1))
    L.main(f["c"])


@preset(45)
def shortcut(L):
    r = L.routine()
    r.begin()
    f1 = r.fork("mc", "r", left=[("s", None, "2")], right=[None], gap=3, side=2, rside=5)
    g = r.step("mi", v="0", gap=3)
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("o", gap=2)))
    L.title("LevelTitle_Preset45")
    L.tasks(("cb", ">=", 2), ("pt", "<", 12), ("tc", "<=", 2))
    L.main(f1["c"], g)


@preset(46)
def four_ways(L):
    r = L.routine()
    r.begin()
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    f = r.fork("mc", "r", left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    r.side_lane("g", *WALL, 0, mid(r, f["r"][0], f["r"][-1]), 6, 1)
    r.end(gap=3)
    L.title("LevelTitle_Preset46")
    L.tasks(("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 10))
    L.main(f["c"])


@preset(47)
def relay(L):
    r = L.routine()
    r.begin()
    lp = r.loop("l", "2", body=[("s", None, "2")], gap=3)
    g = r.step("mi", v="1", gap=3)
    r.lane("g", *GAPS, 0.5)
    L.tune(r, len(r.waves), [i / 10 for i in range(30)])
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("a", "su", "1.1", gap=3)))
    L.title("LevelTitle_Preset47")
    L.tasks(("cb", ">=", 1), ("ms", ">=", 6), ("tc", "<=", 2))
    L.main(g, g)


@preset(48)
def finale3(L):
    r = L.routine()
    r.begin()
    f = r.fork("mc", "l", left=[], right=[("s", None, "2")], gap=3)
    r.side_lane("g", *WALL, 0, mid(r, f["l"][0], f["l"][-1]), -6, -1)
    s = r.split(left=[], right=[], gap=3)
    r.side_lane("b", *WALL, 0, mid(r, s["l"][0], s["l"][-1]), -6, -1)
    r.side_lane("g", *GAPS, 0.0, mid(r, s["r"][0], s["r"][-1]), 6, 1)
    g = r.step("mi", v="0", gap=3)
    r.end(gap=3)
    sub_routine(L, lambda q: (q.step("o", gap=2), q.lane("b", *WALL, 0), q.step("a", "su", "1.2", gap=3)))
    L.title("LevelTitle_Preset48")
    L.tasks(("cb", ">=", 2), ("ms", ">=", 6), ("tc", "<=", 2))
    L.main(f["c"], g)
