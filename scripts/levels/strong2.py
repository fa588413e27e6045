"""Strong episode 2: storms of glitches, chains of switches and subroutines inside loops."""
from designs import strong
from recipe import make

WB = "b"
WG = "g"


def level(lid, blocks, tasks, main, best=None):
    strong(lid)(lambda L: make(L, "LevelTitle_Strong%d" % lid, blocks, tasks, main, best))


level(17, [("fork", "mc", "r", WB + "G", WG), ("fork", "mc", "l", WG, WB + WB), ("gap",)],
      [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 16)], [0, 1])
level(18, [("actloop", "l", "3", ("a", "sw"), "b"), ("gate", "i", "1"), ("fork", "mc", "l", WG, WB)],
      [("cb", ">=", 3), ("tc", "<=", 1), ("pt", "<", 30)], [2])
level(19, [("sub", [("split", WB, WG)]), ("sub", [("fork", "mc", "l", WG, WB)]), ("gate", "mi", "0")],
      [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 25)], [(1, 0), 2])
level(20, [("gate", "mi", "1"), ("gap",), ("split", WG, WB), ("fork", "mc", "r", WB, WG)],
      [("cb", ">=", 2), ("tc", "<=", 3), ("pt", "<", 18)], [0, 0, 3])
level(21, [("swfork", "r", 2, WG), ("actloop", "ml", "n", ("a", "su", "1.1"), "b"), ("gate", "i", "0")],
      [("ms", ">=", 6.5), ("tc", "<=", 2), ("cb", ">=", 3)], [0, 1])
level(22, [("fork", "mc", "l", "G", WB + WB), ("sub", [("loop", "ml", "s", "f"), ("fork", "mc", "r", WB, WG)]),
           ("lane", "b")],
      [("bl", ">=", 75), ("tc", "<=", 4), ("cb", ">=", 3)], [0, (1, 1)])
level(23, [("split", WB + "G", "G" + WB), ("fork", "mc", "l", WG, "f"), ("gate", "mi", "0")],
      [("bl", ">=", 80), ("tc", "<=", 2), ("cb", ">=", 1)], [1, 2])
level(24, [("sub", [("gate", "mi", "1"), ("gap",)]), ("sub", [("actfork", "l", ("a", "sd", "1.2"), ("a", "su", "1.3"))]),
           ("fork", "mc", "r", WB, WG)],
      [("ms", ">=", 6.2), ("tc", "<=", 4), ("cb", ">=", 1)], [(0, 0), (0, 0), (1, 0), 2])
level(25, [("loop", "ml", "n", WB + "G"), ("fork", "mc", "l", WG, WB)],
      [("cb", ">=", 2), ("tc", "<=", 2), ("bl", ">=", 70)], [0, 1])
level(26, [("swfork", "l", 1, WG), ("loop", "l", "0", WB), ("swfork", "r", 3, WG), ("fork", "c", "l", WG, WB)],
      [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 25)], [0, 2])
level(27, [("actfork", "r", ("a", "bf"), ("a", "sd", "1.3")), ("split", "f", WB), ("loop", "ml", "s", WB),
           ("gate", "mi", "0")],
      [("bl", ">=", 75), ("tc", "<=", 4), ("cb", ">=", 1)], [0, 3])
level(28, [("sub", [("sub", [("fork", "mc", "l", WG, WB)])]), ("gate", "mi", "0"), ("lane", "b")],
      [("cb", ">=", 1), ("tc", "<=", 2), ("pt", "<", 30)], [(0, 0, 0), 1])
level(29, [("fork", "mc", "l", "G" + WB, WB + WG), ("gate", "mi", "1"), ("gap",), ("split", WB, WB)],
      [("cb", ">=", 3), ("tc", "<=", 4), ("pt", "<", 16)], [1, 1])
level(30, [("actloop", "ml", "n", ("a", "ew"), None), ("fork", "mc", "r", WB, WG), ("gate", "mi", "0")],
      [("cb", ">=", 1), ("tc", "<=", 3), ("pt", "<", 30)], [0, 1, 2])
level(31, [("split", WG, WB), ("sub", [("split", WB, WG), ("fork", "mc", "l", WG, WB)]), ("fork", "mc", "r", WB, WG)],
      [("cb", ">=", 3), ("tc", "<=", 3), ("pt", "<", 25)], [(1, 1), 2])
level(32, [("swfork", "r", 3, WG), ("sub", [("loop", "ml", "n", WB)]), ("gate", "mi", "1"), ("fork", "c", "l", WG, WB),
           ("gap",)],
      [("cb", ">=", 3), ("tc", "<=", 5), ("bl", ">=", 50)], [0, (1, 0), 2, 2])
