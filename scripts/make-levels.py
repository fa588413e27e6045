#!/usr/bin/env python3
"""Makes the campaign's level files, their texts and their solutions.

The designs live in scripts/levels/ (one module per episode, built from the blocks of
scripts/levels/build.py); each names its level's tasks, its routines, its texts and, for each
solution, the manual nodes the player taps in order. This script writes

  resources/Levels/<Preset|Strong>/EpisodeN/level_ID.json and resources/Levels/Runner/routine_N.json
  the level texts into resources/strings.json (one block, keys LevelTitle_*, LevelText_*)
  solutions/<level path>/main.taps and best.taps (with --solve)

With --solve the tap moments are found by replaying the level with `tiberon-tool play`: each
tap in turn is tried on a grid of moments and the middle of the best window is kept, so a
solution does not hang on one frame. Solutions already on disk that still do their job are kept.
Afterwards `tiberon-tool verify` checks everything. Python standard library only.

usage: scripts/make-levels.py [--solve] [--only NAME...] [--tool build/tiberon-tool]
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "levels"))

import build  # noqa: E402
import designs  # noqa: E402
import texts  # noqa: E402

LANGS = ["en", "ru", "de", "fr", "es", "pt", "hi"]
PREFIXES = ("LevelTitle_", "LevelText_")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def update_strings(used):
    path = os.path.join(ROOT, "resources", "strings.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    keep = [l for l in lines if not any(('"key": "%s' % p) in l for p in PREFIXES)]
    close = max(i for i, l in enumerate(keep) if l.strip() == "]}")
    body = keep[:close]
    while body and not body[-1].strip():
        body.pop()
    if not body[-1].rstrip().endswith(","):
        body[-1] = body[-1].rstrip() + ","
    block = []
    for key in sorted(used, key=texts.order):
        tr = texts.TEXTS[key]
        entry = {"key": key}
        for lang, text in zip(LANGS, tr):
            entry[lang] = text
        block.append("  " + json.dumps(entry, ensure_ascii=False) + ",")
    block[-1] = block[-1][:-1]
    out = body + block + keep[close:]
    write(path, "\n".join(out))


class Player:
    def __init__(self, tool):
        self.tool = tool

    def play(self, level_file, taps):
        with tempfile.NamedTemporaryFile("w", suffix=".taps", delete=False) as f:
            for t, r, n in taps:
                f.write("%.2f %d %d\n" % (t, r, n))
            name = f.name
        try:
            # A play that goes nowhere (a hero held for good) stops after 90 s of game time.
            out = subprocess.run([self.tool, "play", level_file, "--taps", name, "--seed", "1", "--max-seconds", "90"],
                                 capture_output=True, text=True, check=True).stdout
        finally:
            os.unlink(name)
        return json.loads(out)


def score(report):
    tasks = report["tasks"]
    win = report["outcome"] == "win"
    main = win and tasks and tasks[0]["met"]
    met = sum(1 for t in tasks if t["met"]) if win else 0
    return (1 if win else 0, 1 if main else 0, met, report["bits"], -report["playTime"])


def good(report, need_all):
    tasks = report["tasks"]
    if report["outcome"] != "win" or not tasks[0]["met"]:
        return False
    return all(t["met"] for t in tasks) if need_all else True


def solve(player, pool, level_file, plan, need_all, horizon):
    """plan: [(routine, node), ...] tapped in that order. Beam search over the moments."""
    grid = [round(0.25 * i, 2) for i in range(1, int(horizon / 0.25))]
    beam = [[]]
    for i, (r, n) in enumerate(plan):
        last = i == len(plan) - 1
        cands = []
        for taps in beam:
            after = taps[-1][0] + 0.15 if taps else 0.0
            # A node of another routine can only be tapped once the camera shows that
            # routine, when the hero is in it: the latest moment that works is tried first.
            cands += [taps + [(t, r, n)] for t in grid if t > after]
        if not cands:
            return None, None
        reports = list(pool.map(lambda taps: player.play(level_file, taps), cands))
        if last:
            ok = [c for c, rep in zip(cands, reports) if good(rep, need_all)]
            if not ok:
                best = max(zip(cands, reports), key=lambda cr: score(cr[1]))
                return None, best[1]
            # The middle of the longest run of working moments for the last tap, among the
            # runs that share the best prefix.
            prefix = ok[0][:-1]
            times = sorted(c[-1][0] for c in ok if c[:-1] == prefix)
            runs, cur = [], [times[0]]
            for t in times[1:]:
                if abs(t - cur[-1] - 0.25) < 1e-6:
                    cur.append(t)
                else:
                    runs.append(cur)
                    cur = [t]
            runs.append(cur)
            run = max(runs, key=len)
            at = run[len(run) // 2] if r == 1 else run[max(0, len(run) - 3)]
            return prefix + [(at, r, n)], None
        groups = {}
        for cand, rep in zip(cands, reports):
            groups.setdefault(score(rep), []).append(cand)
        beam = []
        for key in sorted(groups, reverse=True)[:4]:
            group = groups[key]
            # The earliest moment of each outcome, or, for a node of another routine, one late
            # in its window (the camera shows that routine only once the hero is in it).
            beam.append(group[0] if r == 1 else group[len(group) * 2 // 3])
    return [], None


def read_taps(path):
    taps = []
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].split()
            if len(line) == 3:
                taps.append((float(line[0]), int(line[1]), int(line[2])))
    return taps


def window_agrees(player, path, taps_file, report):
    """Whether the windowed player, which clicks each node where it is drawn, gets the same
    outcome and tasks as the headless play (a node off screen cannot be clicked)."""
    game = os.path.join(ROOT, "build", "tiberon")
    with tempfile.TemporaryDirectory() as tmp:
        out = subprocess.run([game, "--play", path, "--taps", taps_file, "--seed", "1", "--screenshot",
                              os.path.join(tmp, "shot.png"), "--at", str(report["playTime"] + 2), "--size", "270x480"],
                             capture_output=True, text=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy",
                                                                        SDL_AUDIODRIVER="dummy")).stdout
    try:
        seen = json.loads(out.strip().splitlines()[0])
    except (ValueError, IndexError):
        return False
    return seen["outcome"] == report["outcome"] and [t["met"] for t in seen["tasks"]] == [t["met"] for t in report["tasks"]]


def solve_level(player, pool, level, path, design):
    """Finds (or keeps) the level's solutions; with a tunable wave, first picks its delay.
    Returns the problems left."""
    tries = [None]
    if level.tunable:
        r, w, values = level.tunable
        now = r.waves[w - 1]["d"]
        tries = [now] + [v for v in values if v != now]
    for value in tries:
        if value is not None:
            r.waves[w - 1]["d"] = float(value)
            level.text = build.level_json(level.id, level.task_list, level.routines, level.ml)
            write(path, level.text)
        notes = solve_plain(player, pool, level, path)
        if not notes:
            if value is not None:
                designs.save_tuned(design.name, value)
            return notes
    if level.tunable:  # nothing worked: the level file goes back to the delay it had
        r.waves[w - 1]["d"] = float(now)
        level.text = build.level_json(level.id, level.task_list, level.routines, level.ml)
        write(path, level.text)
    return notes


def solve_plain(player, pool, level, path):
    idle = player.play(path, [])
    folder = os.path.join(ROOT, "solutions", level.resource)
    notes = []
    if level.position >= 4 and good(idle, True):
        notes.append("idle meets every task")
    if level.position >= 5 and good(idle, False):
        notes.append("idle wins the main task")
    if notes and level.tunable:
        return notes
    horizon = min(40.0, idle["playTime"] + 12.0)
    for name, need_all in (("main", False), ("best", True)):
        plan = level.solutions.get(name)
        if plan is None:
            continue
        file = os.path.join(folder, name + ".taps")
        if os.path.exists(file) and good(player.play(path, read_taps(file)), need_all):
            continue
        taps, best = solve(player, pool, path, plan, need_all, horizon) if plan else ([], None)
        if taps is None or (not plan and not good(idle, need_all)):
            notes.append("%s not found (best try: %s)" % (name, json.dumps((best or idle)["tasks"])))
            if level.tunable:
                return notes
            continue
        write(file, "# %s: %s\n" % (name, level.title_en) + "".join("%.2f %d %d\n" % t for t in taps))
    for name, need_all in (("main", False), ("best", True)):
        file = os.path.join(folder, name + ".taps")
        if not (level.solutions.get(name) and any(r != 1 for r, _ in level.solutions[name]) and os.path.exists(file)):
            continue
        taps = read_taps(file)
        agreed = False
        # A click lands a frame or two after its moment, and only once the camera shows the
        # node: taps on another routine's nodes are moved, a step earlier or later at a time,
        # until the windowed play agrees (and still works).
        for shift in [0] + [s for k in range(1, 10) for s in (k, -k)]:
            moved = [(max(0.05, t - 0.2 * shift), r, n) if r != 1 else (t, r, n) for t, r, n in taps]
            report = player.play(path, moved)
            if not good(report, need_all):
                continue
            write(file, "# %s: %s\n" % (name, level.title_en) + "".join("%.2f %d %d\n" % t for t in moved))
            if window_agrees(player, path, file, report):
                agreed = True
                break
        if not agreed:
            write(file, "# %s: %s\n" % (name, level.title_en) + "".join("%.2f %d %d\n" % t for t in taps))
            notes.append("%s does not play the same in a window" % name)
    return notes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--solve", action="store_true")
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--tool", default=os.path.join(ROOT, "build", "tiberon-tool"))
    args = ap.parse_args()

    used = set()
    made = []
    for d in designs.all_designs():
        level = d.make()
        used |= level.keys
        path = os.path.join(ROOT, "resources", level.resource + ".json")
        write(path, level.text)
        made.append((d, level, path))
    used = {k for k in used if k.startswith(PREFIXES)}  # the others are the game's own texts
    missing = sorted(k for k in used if k not in texts.TEXTS)
    if missing:
        sys.exit("texts missing for: " + ", ".join(missing))
    update_strings(used)
    print("%d level files written" % len(made))
    if not args.solve:
        return

    player = Player(args.tool)
    problems = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        for d, level, path in made:
            if args.only and d.name.replace(" ", "_") not in [o.replace(" ", "_") for o in args.only]:
                continue
            if level.runner:
                continue
            notes = solve_level(player, pool, level, path, d)
            print("%-28s %s" % (d.name, "; ".join(notes) if notes else "ok"), flush=True)
            if notes:
                problems.append(d.name)
    if problems:
        print("needs work:", " ".join(problems))


if __name__ == "__main__":
    main()
