#!/usr/bin/env python3
"""Makes the game's sound effects and music tracks.

Everything is synthesised here from sine waves and noise, so the sounds are our own and can be
remade at will:  scripts/gen-sounds.py            writes resources/Sound/*.wav and resources/Music/*.wav
                 scripts/gen-sounds.py --check    only measures the files already there
Files are 22050 Hz mono 16-bit WAV. Effects are levelled to a common loudness and kept clear of
clipping; music tracks are seamless loops (tails of the last bar wrap round to the start).
Only the standard library is used; the random generator is seeded, so output is repeatable.
"""
import argparse
import array
import math
import os
import random
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

EFFECT_RMS_DB = -17.0    # loudness every effect is brought to ...
EFFECT_PEAK = 0.80       # ... unless that would push its peak above this
MUSIC_PEAK = 0.55        # music sits under the effects


# ---------------------------------------------------------------- building blocks

def buf(seconds):
    return [0.0] * int(seconds * RATE)


def note(name):
    """Frequency of a note like "A4", "C#5", "Bb3"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def env_ad(n, attack, decay_rate):
    """Soft attack (seconds), then exponential decay (1/seconds), closed by a 10 ms fade so a
    note cut before it has died away does not click."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(0.5 - 0.5 * math.cos(math.pi * i / a))
        else:
            out.append(math.exp(-decay_rate * (i - a) / RATE))
    tail = min(n // 4, int(0.01 * RATE))
    for i in range(tail):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / tail)
    return out


def env_asr(n, attack, release):
    """Raised-cosine fade in and fade out, flat between."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = 1.0
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i > n - r:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / r)
        out.append(g)
    return out


def tone(seconds, freq, partials=((1, 1.0),), f_end=None, vibrato=0.0, phase=0.0):
    """Additive tone; the pitch glides exponentially to f_end when given."""
    n = int(seconds * RATE)
    out = [0.0] * n
    ph = phase
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq if f_end is None else freq * (f_end / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        ph += TAU * f / RATE
        s = 0.0
        for k, amp in partials:
            s += amp * math.sin(k * ph)
        out[i] = s
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff, cutoff_end=None):
    """One-pole low-pass, cutoff in Hz (gliding to cutoff_end)."""
    out = []
    y = 0.0
    n = len(x)
    for i, s in enumerate(x):
        c = cutoff if cutoff_end is None else cutoff * (cutoff_end / cutoff) ** (i / max(1, n - 1))
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (s - y)
        out.append(y)
    return out


def lowpass2(x, cutoff, cutoff_end=None):
    """Two poles: a steeper roll-off, for noise that should not hiss."""
    return lowpass(lowpass(x, cutoff, cutoff_end), cutoff, cutoff_end)


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [s - l for s, l in zip(x, low)]


def mul(x, g):
    return [a * b for a, b in zip(x, g)]


def scale(x, k):
    return [a * k for a in x]


def mix_into(dst, src, at_seconds=0.0, gain=1.0, wrap=False):
    start = int(at_seconds * RATE)
    n = len(dst)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += gain * s


def crush(x, steps, hold):
    """Bit and rate reduction: the 'digital' grain of glitches."""
    out = []
    v = 0.0
    for i, s in enumerate(x):
        if i % hold == 0:
            v = round(s * steps) / steps
        out.append(v)
    return out


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08))
SOFT = ((1, 1.0), (2, 0.18), (3, 0.05))
WARM = ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1), (5, 0.05))


def pluck(seconds, freq, decay, partials=SOFT, attack=0.004, **kw):
    x = tone(seconds, freq, partials, **kw)
    return mul(x, env_ad(len(x), attack, decay))


# ---------------------------------------------------------------- effects

def fx_tap():
    # A short wooden click: a damped 1.3 kHz body and a breath of filtered noise.
    body = pluck(0.055, 1320.0, 90.0, ((1, 1.0), (2.7, 0.25)), attack=0.0015)
    click = mul(lowpass(noise(0.055, 1), 3500.0), env_ad(int(0.055 * RATE), 0.0005, 260.0))
    out = buf(0.055)
    mix_into(out, body)
    mix_into(out, click, gain=0.35)
    return out


def fx_scroll():
    # A soft swish: noise through a sweeping filter, shaped like a page turning.
    n = noise(0.16, 2)
    swept = highpass(lowpass2(n, 700.0, 3200.0), 400.0)
    return mul(swept, env_asr(len(swept), 0.05, 0.09))


def fx_bit_collect():
    # Two quick bell notes a fourth apart: the game's little "got it".
    out = buf(0.32)
    mix_into(out, pluck(0.22, note("E6"), 18.0, BELL), 0.0)
    mix_into(out, pluck(0.26, note("A6"), 14.0, BELL), 0.06, 0.9)
    return out


def fx_bit_show():
    # A bit pops into the routine: a short upward blip.
    x = pluck(0.12, 520.0, 22.0, SOFT, attack=0.01, f_end=880.0)
    return mul(x, env_asr(len(x), 0.005, 0.03))


def fx_bit_hide():
    # ... and leaves it: the same blip falling, softer.
    x = pluck(0.12, 880.0, 26.0, SOFT, attack=0.006, f_end=440.0)
    return scale(mul(x, env_asr(len(x), 0.005, 0.04)), 0.8)


def fx_glitch_collect():
    # Something got zapped: a crushed noise burst over a falling growl.
    d = 0.30
    burst = lowpass2(crush(noise(d, 3), 6, 3), 3000.0, 500.0)
    burst = mul(burst, env_ad(len(burst), 0.003, 11.0))
    growl = tone(d, 190.0, ((1, 1.0), (2, 0.5), (3, 0.3)), f_end=70.0)
    growl = mul(crush(growl, 5, 2), env_ad(len(growl), 0.005, 9.0))
    out = buf(d)
    mix_into(out, burst, gain=0.8)
    mix_into(out, lowpass(growl, 1800.0), gain=0.7)
    return mul(out, env_asr(len(out), 0.002, 0.06))


def fx_glitch_show():
    # A glitch flickers in: stuttering digital chirps on random pitches.
    rng = random.Random(4)
    out = buf(0.2)
    for k in range(5):
        f = rng.choice([330.0, 415.0, 494.0, 622.0, 740.0])
        chirp = tone(0.03, f, ((1, 1.0), (3, 0.33), (5, 0.2)))
        chirp = mul(crush(chirp, 4, 2), env_asr(len(chirp), 0.002, 0.01))
        mix_into(out, lowpass(chirp, 2500.0), 0.035 * k, 0.8 - 0.1 * k)
    return out


def fx_glitch_hide():
    # ... and crackles out, falling.
    x = tone(0.16, 700.0, ((1, 1.0), (3, 0.3)), f_end=180.0)
    x = lowpass(crush(x, 4, 3), 2200.0)
    return scale(mul(x, env_ad(len(x), 0.004, 16.0)), 0.8)


def fx_battery_collect():
    # Power back: a quick rising major arpeggio with a warm shimmer.
    out = buf(0.5)
    for k, n_ in enumerate(["C5", "E5", "G5", "C6"]):
        mix_into(out, pluck(0.3, note(n_), 9.0, WARM, attack=0.006), 0.055 * k, 0.6)
    shimmer = mul(tone(0.45, note("C7"), ((1, 1.0),), vibrato=0.01), env_asr(int(0.45 * RATE), 0.15, 0.25))
    mix_into(out, shimmer, 0.05, 0.08)
    return lowpass(out, 6000.0)


def fx_collect_battery():
    # The battery itself being picked up: an electric upward zip.
    x = tone(0.16, 300.0, ((1, 1.0), (2, 0.3), (3, 0.25), (5, 0.1)), f_end=1400.0)
    x = lowpass(x, 2500.0)
    return mul(x, env_asr(len(x), 0.01, 0.06))


def fx_manual_condition():
    # The player flips a manual node: a tick and a tock, like a sturdy toggle.
    out = buf(0.12)
    mix_into(out, pluck(0.05, 1500.0, 110.0, ((1, 1.0), (2.4, 0.3)), attack=0.001), 0.0)
    mix_into(out, pluck(0.07, 980.0, 70.0, ((1, 1.0), (2.4, 0.3)), attack=0.001), 0.045, 0.9)
    click = mul(lowpass(noise(0.01, 5), 4000.0), env_ad(int(0.01 * RATE), 0.0005, 400.0))
    mix_into(out, click, 0.0, 0.3)
    return out


def fx_action_switch():
    # A node switches another: two square-ish notes up a fourth.
    sq = ((1, 1.0), (3, 0.28), (5, 0.12), (7, 0.05))
    out = buf(0.16)
    mix_into(out, lowpass(pluck(0.07, note("G5"), 30.0, sq, attack=0.002), 3000.0), 0.0)
    mix_into(out, lowpass(pluck(0.09, note("C6"), 26.0, sq, attack=0.002), 3000.0), 0.06)
    return out


def fx_action_speedup():
    # Faster: a rising sweep with a little flutter.
    x = tone(0.3, 260.0, ((1, 1.0), (2, 0.35), (3, 0.12)), f_end=1250.0, vibrato=0.02)
    return mul(lowpass(x, 3500.0), env_asr(len(x), 0.03, 0.08))


def fx_action_speeddown():
    # Slower: the sweep falling, darker.
    x = tone(0.32, 1000.0, ((1, 1.0), (2, 0.35), (3, 0.12)), f_end=220.0, vibrato=0.02)
    return mul(lowpass(x, 2200.0, 900.0), env_asr(len(x), 0.02, 0.1))


def fx_action_emit():
    # An emitter node fires a wave: a round low "whoomp" with an airy tail.
    d = 0.28
    thump = tone(d, 150.0, ((1, 1.0), (2, 0.25)), f_end=300.0)
    thump = mul(thump, env_ad(len(thump), 0.01, 14.0))
    air = mul(lowpass2(noise(d, 6), 900.0, 2000.0), env_asr(int(d * RATE), 0.04, 0.2))
    out = buf(d)
    mix_into(out, thump)
    mix_into(out, air, gain=0.35)
    return out


def fx_loop_countdown():
    # A loop counts down: a clean short beep, like a timer.
    x = pluck(0.09, note("A5"), 20.0, ((1, 1.0), (2, 0.1)), attack=0.004)
    return mul(x, env_asr(len(x), 0.003, 0.03))


def glide_pair(from_a, from_b, to_a, to_b, attack):
    """Two soft tones gliding at once, e.g. together into unison or apart from it."""
    d = 0.36
    out = buf(d)
    mix_into(out, tone(d, note(from_a), SOFT, f_end=note(to_a)), gain=0.5)
    mix_into(out, tone(d, note(from_b), SOFT, f_end=note(to_b)), gain=0.5)
    return mul(out, env_ad(len(out), attack, 5.0))


def fx_parallel_merge():
    # Two copies join: two tones that slide together into one.
    return glide_pair("E5", "C4", "A4", "A4", 0.03)


def fx_parallel_divide():
    # The hero splits: one tone that opens out into a fifth.
    return glide_pair("A4", "A4", "E5", "A3", 0.02)


def fx_task_counting():
    # The result counter ticking up (every 0.05 s): a tiny, bright tick.
    x = pluck(0.035, 2400.0, 140.0, ((1, 1.0), (2, 0.15)), attack=0.001)
    return mul(x, env_asr(len(x), 0.001, 0.01))


def fx_task_win():
    # A task met: a bright bell fanfare rising to the octave.
    out = buf(0.95)
    seq = [("C5", 0.0), ("E5", 0.09), ("G5", 0.18), ("C6", 0.30)]
    for n_, t in seq:
        mix_into(out, pluck(0.65 - t, note(n_), 5.5, BELL, attack=0.005), t, 0.5)
    mix_into(out, pluck(0.6, note("E6"), 5.0, BELL, attack=0.01), 0.30, 0.2)
    return mul(lowpass(out, 7000.0), env_asr(len(out), 0.002, 0.2))


def fx_task_lose():
    # A task missed: three soft notes falling in a minor key, the last drooping.
    out = buf(0.95)
    seq = [("G4", 0.0, None), ("Eb4", 0.16, None), ("C4", 0.34, note("B3"))]
    for n_, t, end in seq:
        x = tone(0.6 - t * 0.5, note(n_), WARM, f_end=end, vibrato=0.006)
        x = mul(x, env_ad(len(x), 0.02, 4.5))
        mix_into(out, lowpass(x, 1800.0), t, 0.45)
    return mul(out, env_asr(len(out), 0.002, 0.2))


EFFECTS = {
    "tap": fx_tap,
    "scroll": fx_scroll,
    "bit_collect": fx_bit_collect,
    "bit_show_": fx_bit_show,
    "bit_hide_": fx_bit_hide,
    "glitch_collect": fx_glitch_collect,
    "glitch_show_": fx_glitch_show,
    "glitch_hide_": fx_glitch_hide,
    "battery_collect": fx_battery_collect,
    "collect_battery": fx_collect_battery,
    "manual_condition": fx_manual_condition,
    "action_switch": fx_action_switch,
    "action_speedup": fx_action_speedup,
    "action_speeddown": fx_action_speeddown,
    "action_emit": fx_action_emit,
    "loop_countdown": fx_loop_countdown,
    "parallel_merge": fx_parallel_merge,
    "parallel_divide": fx_parallel_divide,
    "task_counting": fx_task_counting,
    "task_win": fx_task_win,
    "task_lose": fx_task_lose,
}


# ---------------------------------------------------------------- music

def chord_notes(root, quality):
    r = note(root)
    third = 2 ** ((3 if quality == "m" else 4) / 12)
    return [r, r * third, r * 2 ** (7 / 12)]


def render_track(bpm, progression, bars_per_chord, repeats, scale_notes, seed, bright):
    """Bass, pad, a gentle melody and soft ticks over a looping chord progression."""
    rng = random.Random(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    length = bar * bars_per_chord * len(progression) * repeats
    out = buf(length)
    pad_partials = ((1, 1.0), (2, 0.3), (3, 0.12), (4, 0.06))
    t = 0.0
    for rep in range(repeats):
        for root, quality in progression:
            span = bar * bars_per_chord
            # Pad: the chord, slightly detuned pairs, slow swell; its tail wraps into the next.
            for f in chord_notes(root, quality):
                for detune in (0.997, 1.003):
                    x = tone(span + 0.6, f * detune, pad_partials, phase=rng.random() * TAU)
                    x = mul(lowpass(x, 900.0 * bright), env_asr(len(x), 0.9, 1.0))
                    mix_into(out, x, t, 0.055, wrap=True)
            # Bass: root on beats 1 and 3, the fifth on the "and" of 4 now and then; an octave
            # under the chord, high enough for phone speakers to carry it.
            bass_root = note(root[:-1] + str(int(root[-1]) - 1))
            for b in range(int(4 * bars_per_chord)):
                if b % 2 == 0:
                    x = pluck(beat * 1.6, bass_root, 3.0, ((1, 1.0), (2, 0.35), (3, 0.1)), attack=0.01)
                    mix_into(out, lowpass(x, 600.0), t + b * beat, 0.32, wrap=True)
                elif b % 4 == 3 and rng.random() < 0.5:
                    x = pluck(beat * 0.5, bass_root * 1.5, 6.0, ((1, 1.0), (2, 0.3)), attack=0.01)
                    mix_into(out, lowpass(x, 600.0), t + (b + 0.5) * beat, 0.22, wrap=True)
            # Melody: chord tones and neighbours of the scale, mostly eighths and quarters,
            # resting now and then; the first round is sparser than the later ones.
            chord = chord_notes(root, quality)
            pos = 0.0
            while pos < span - 0.01:
                step = rng.choice([0.5, 1.0, 1.0, 1.5, 2.0]) * beat
                rest = rng.random() < (0.45 if rep == 0 else 0.25)
                if not rest:
                    if rng.random() < 0.6:
                        f = rng.choice(chord) * 2
                    else:
                        f = note(rng.choice(scale_notes))
                    x = pluck(min(step * 1.8, 1.4), f, 3.2, BELL, attack=0.012, vibrato=0.003)
                    mix_into(out, lowpass(x, 2600.0 * bright), t + pos, 0.16, wrap=True)
                pos += step
            # Ticks: a quiet shaker on the off-beats, from the second round on.
            if rep > 0:
                for b in range(int(4 * bars_per_chord)):
                    x = mul(highpass(noise(0.05, seed * 100 + b), 5000.0), env_ad(int(0.05 * RATE), 0.002, 70.0))
                    mix_into(out, x, t + (b + 0.5) * beat, 0.05, wrap=True)
            t += span
    return out


TRACKS = {
    # Calm and bright, C major: the lobby and the first episodes.
    "track1": lambda: render_track(
        bpm=84, progression=[("C4", ""), ("A3", "m"), ("F3", ""), ("G3", "")], bars_per_chord=1,
        repeats=4, scale_notes=["C5", "D5", "E5", "G5", "A5", "C6"], seed=11, bright=1.0),
    # Thoughtful, A minor, a little slower in feel.
    "track2": lambda: render_track(
        bpm=76, progression=[("A3", "m"), ("F3", ""), ("C4", ""), ("G3", "")], bars_per_chord=1,
        repeats=4, scale_notes=["A4", "C5", "D5", "E5", "G5", "A5"], seed=23, bright=0.85),
}


# ---------------------------------------------------------------- levels and files

def peak_of(x):
    return max((abs(s) for s in x), default=0.0)


def rms_of(x):
    return math.sqrt(sum(s * s for s in x) / len(x)) if x else 0.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


# Effects heard very often, or as steady tones (which sound louder than clicks of the same
# measured level), sit a few dB under the rest.
EFFECT_TRIM_DB = {"tap": -3.0, "task_counting": -5.0, "loop_countdown": -2.0, "collect_battery": -2.0,
                  "action_speedup": -3.0, "action_speeddown": -3.0}


def level_effect(name, x):
    x = [s - sum(x) / len(x) for s in x]  # no DC offset
    rms = rms_of(x)
    gain = 10 ** ((EFFECT_RMS_DB + EFFECT_TRIM_DB.get(name, 0.0)) / 20) / rms
    gain = min(gain, EFFECT_PEAK / peak_of(x))
    x = [s * gain for s in x]
    # The last few samples fade to exact silence so no effect ends on a click.
    fade = min(len(x), int(0.004 * RATE))
    for i in range(fade):
        x[len(x) - 1 - i] *= i / fade
    return x


def level_music(name, x):
    gain = MUSIC_PEAK / peak_of(x)
    return [s * gain for s in x]


def write_wav(path, x):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise ValueError(f"{path}: not {RATE} Hz mono 16-bit")
        pcm = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [s / 32767 for s in pcm]


def check(kind, name, path, loop):
    """Prints the levels of one file; returns a list of problems."""
    x = read_wav(path)
    p, r, secs = peak_of(x), rms_of(x), len(x) / RATE
    problems = []
    if p >= 0.99:
        problems.append("clips")
    if kind == "Sound" and not (EFFECT_RMS_DB - 6 <= db(r) <= EFFECT_RMS_DB + 1):
        problems.append("loudness out of range")
    if kind == "Sound" and secs > 1.2:
        problems.append("too long for an effect")
    if kind == "Music" and not 30 <= secs <= 60:
        problems.append("not 30-60 s")
    if loop and abs(x[0] - x[-1]) > 0.05:
        problems.append("loop seam jumps")
    print(f"{kind}/{name:18s} {secs:6.2f} s  peak {db(p):6.1f} dBFS  rms {db(r):6.1f} dBFS"
          + (f"  <- {', '.join(problems)}" if problems else ""))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only measure the existing files")
    ap.add_argument("--only", help="make just this effect or track")
    args = ap.parse_args()
    problems = 0
    for kind, table, leveller, loop in (("Sound", EFFECTS, level_effect, False),
                                        ("Music", TRACKS, level_music, True)):
        for name, make in table.items():
            if args.only and name != args.only:
                continue
            path = os.path.join(ROOT, kind, name + ".wav")
            if not args.check:
                write_wav(path, leveller(name, make()))
            problems += len(check(kind, name, path, loop))
    if problems:
        print(f"{problems} problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
