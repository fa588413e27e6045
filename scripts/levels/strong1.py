"""Strong episode 1: several ideas at once in every level, subroutines and splits from the start."""
from designs import strong
from recipe import make

WB = "b"   # a stream of bits across a side
WG = "g"   # a wall of glitches across a side


def level(lid, blocks, tasks, main, best=None):
    strong(lid)(lambda L: make(L, "LevelTitle_Strong%d" % lid, blocks, tasks, main, best))


level(1, [("fork", "mc", "l", WG, WB), ("gate", "mi", "0"), ("fork", "mc", "r", WB, WG)],
      [("cb", ">=", 2), ("tc", "<=", 3), ("pt", "<", 12)], [0, 1, 2])
level(2, [("split", WB, WG), ("swfork", "l", 2, WG), ("gate", "i", "0")],
      [("cb", ">=", 1), ("tc", "<=", 1), ("pt", "<", 14)], [1])
level(3, [("sub", [("fork", "mc", "l", WG, WB)]), ("loop", "ml", "n", WB)],
      [("cb", ">=", 3), ("tc", "<=", 2), ("bl", ">=", 60)], [(0, 0), 1])
level(4, [("gate", "mi", "1"), ("gap",), ("fork", "mc", "l", WG, WB)],
      [("cb", ">=", 1), ("tc", "<=", 3), ("pt", "<", 15)], [0, 0, 2])
level(5, [("actfork", "l", ("a", "sd", "1.3"), ("a", "su", "1.3")), ("actloop", "l", "2", ("a", "su", "1.2"), "b"),
          ("fork", "mc", "r", WB, WG)],
      [("ms", ">=", 9), ("cb", ">=", 3), ("tc", "<=", 2)], [0, 2])
level(6, [("sub", [("gate", "mi", "0"), ("lane", "b")]), ("split", WG, WB), ("fork", "mc", "l", WG, WB)],
      [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 20)], [(0, 0), 2])
level(7, [("loop", "ml", "s", "f"), ("fork", "mc", "r", WB, "G"), ("gate", "mi", "0")],
      [("cb", ">=", 1), ("tc", "<=", 4), ("bl", ">=", 25)], [1, 2], [0, 0, 1, 2])
level(8, [("swfork", "r", 1, WG), ("fork", "c", "l", WG, WB), ("swfork", "l", 3, WB), ("fork", "c", "r", WB, WG)],
      [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 16)], [2])
level(9, [("split", WB, WB), ("sub", [("fork", "mc", "r", WB, WG)]), ("gap",)],
      [("cb", ">=", 2), ("tc", "<=", 1), ("pt", "<", 25)], [(1, 0)])
level(10, [("actloop", "ml", "n", ("a", "su", "1.1"), "b"), ("gate", "mi", "1"), ("gap",)],
       [("ms", ">=", 6.5), ("tc", "<=", 3), ("cb", ">=", 3)], [0, 1, 1])
level(11, [("sub", [("actfork", "r", ("a", "bf"), ("a", "su", "1.2"))]), ("fork", "mc", "l", WG, "f"),
           ("loop", "l", "2", WB)],
       [("bl", ">=", 65), ("tc", "<=", 2), ("cb", ">=", 2)], [1])
level(12, [("fork", "mc", "l", "G", WB), ("split", WB, WG), ("swfork", "r", 3, WG), ("gate", "i", "0")],
       [("cb", ">=", 2), ("tc", "<=", 2), ("pt", "<", 20)], [0, 2])
level(13, [("sub", [("loop", "ml", "n", WB)]), ("fork", "mc", "r", WB, WG)],
       [("cb", ">=", 3), ("tc", "<=", 2), ("pt", "<", 60)], [(0, 0), 1])
level(14, [("gate", "mi", "0"), ("split", WB, "G"), ("fork", "mc", "l", WG, WB), ("lane", "b")],
       [("cb", ">=", 3), ("tc", "<=", 2), ("pt", "<", 14)], [0, 2])
level(15, [("actfork", "l", ("a", "sd", "1.2"), ("a", "su", "1.4")), ("sub", [("gate", "mi", "1"), ("gap",)]),
           ("fork", "mc", "l", WG, WB)],
       [("ms", ">=", 7), ("tc", "<=", 4), ("cb", ">=", 1)], [0, (1, 0), (1, 0), 2])
level(16, [("split", WG, WB), ("sub", [("fork", "mc", "l", WG, WB), ("loop", "ml", "s", "f")]),
           ("gate", "mi", "1"), ("gap",)],
       [("cb", ">=", 1), ("tc", "<=", 5), ("bl", ">=", 70)], [(1, 0), 2, 2])
