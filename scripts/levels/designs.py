"""The registry of level designs: every episode module registers its levels here."""
import build

_DESIGNS = []


class Level:
    def __init__(self, name, resource, lid, position, runner=False):
        self.name, self.resource, self.id, self.position, self.runner = name, resource, lid, position, runner
        self.routines = []
        self.task_list = []
        self.keys = set()
        self.solutions = {}
        self.title_en = ""
        self.text = ""
        self.tunable = None
        self.ml = 0

    def routine(self, x=0.0, y=0.0):
        r = build.Routine(len(self.routines) + 1, x, y)
        self.routines.append(r)
        return r

    def tasks(self, *tasks):
        assert 1 <= len(tasks) <= 3
        self.task_list = list(tasks)

    def title(self, key, x=0.8, y=0.0, side="r", routine=None):
        import texts
        self.keys.add(key)
        self.title_en = texts.TEXTS[key][0]
        (routine or self.routines[0]).comment(key, x, y, side)

    def say(self, key, x, y, side="r", routine=None):
        self.keys.add(key)
        (routine or self.routines[0]).comment(key, x, y, side)

    def help(self, key, node, side="r", routine=None, radius=1.2):
        """A help node placed where `node` is would move it; instead the help detail is shown
        by a Help node inserted by the design. Returns the detail id."""
        r = routine or self.routines[0]
        self.keys.add(key)
        n = r.by_id[node]
        return r.help(key, n["x"], n["y"], side, radius)

    def tune(self, routine, wave, values):
        """The start delay of this wave is picked from `values` when solving: the first one
        with which the idle play fails and the solutions are found (a timing puzzle)."""
        self.tunable = (routine, wave, list(values))

    def main(self, *taps):
        """Manual nodes tapped in order by the main solution, as (node) or (routine, node)."""
        self.solutions["main"] = [t if isinstance(t, tuple) else (1, t) for t in taps]

    def best(self, *taps):
        self.solutions["best"] = [t if isinstance(t, tuple) else (1, t) for t in taps]


TUNED_FILE = __import__("os").path.join(__import__("os").path.dirname(__file__), "tuned.json")


def _tuned():
    import json
    import os
    if not os.path.exists(TUNED_FILE):
        return {}
    with open(TUNED_FILE) as f:
        return json.load(f)


def save_tuned(name, value):
    """Keeps the delay picked for a timing design, so the level file is made the same way."""
    import json
    t = _tuned()
    t[name] = value
    with open(TUNED_FILE, "w") as f:
        json.dump(t, f, indent=1, sort_keys=True)
        f.write("\n")


# The manual page (resources/Levels/Manual/level_N.json) of the idea a level brings in.
MANUAL_PAGES = {"preset 2": 1, "preset 3": 2, "preset 4": 3, "preset 6": 4, "preset 8": 5, "preset 11": 6,
                "preset 13": 7, "preset 19": 8}


class Design:
    def __init__(self, name, resource, lid, position, fn, runner=False):
        self.name, self.resource, self.id, self.position, self.fn, self.runner = name, resource, lid, position, fn, runner

    def make(self):
        level = Level(self.name, self.resource, self.id, self.position, self.runner)
        self.fn(level)
        if level.tunable and self.name in _tuned():
            r, w, _ = level.tunable
            r.waves[w - 1]["d"] = float(_tuned()[self.name])
        if self.runner:
            level.text = build.level_json(self.id, [], level.routines)
        else:
            assert level.task_list, self.name + " has no tasks"
            assert "main" in level.solutions, self.name + " has no main solution"
            level.solutions.setdefault("best", level.solutions["main"])
            level.ml = MANUAL_PAGES.get(self.name, 0)
            level.text = build.level_json(self.id, level.task_list, level.routines, level.ml)
        return level


def preset(lid):
    ep = (lid - 1) // 16 + 1

    def reg(fn):
        _DESIGNS.append(Design("preset %d" % lid, "Levels/Preset/Episode%d/level_%d" % (ep, lid), str(lid), lid, fn))
        return fn
    return reg


def strong(lid):
    ep = (lid - 1) // 16 + 1

    def reg(fn):
        _DESIGNS.append(Design("strong %d" % lid, "Levels/Strong/Episode%d/level_%d" % (ep, lid), str(lid), lid, fn))
        return fn
    return reg


def runner(n):
    def reg(fn):
        _DESIGNS.append(Design("runner %d" % n, "Levels/Runner/routine_%d" % n, str(n), 0, fn, runner=True))
        return fn
    return reg


EPISODES = ["preset1", "preset2", "preset3", "preset4", "strong1", "strong2", "runners"]


def all_designs():
    import importlib
    import importlib.util
    for name in EPISODES:
        if importlib.util.find_spec(name):
            importlib.import_module(name)
    return list(_DESIGNS)
