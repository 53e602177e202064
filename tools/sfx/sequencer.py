"""A tiny tracker: songs of text patterns played by synthesiser instruments.

A channel's pattern is a row of steps separated by spaces:
    "C4"        start a note (sharps "C#4", flats "Bb3")
    "C4+E4+G4"  start a chord
    "-"         hold the note of the previous step
    "."         rest (the previous note is released)
In a drum channel the tokens are drum names from the song's kit ("k", "s+h").
A shorter pattern repeats until the longest channel ends.

The song is rendered into a ring: whatever rings on past the last step (note
releases, echoes) wraps round onto the first steps, so the file loops
seamlessly when played again from its start.
"""

import math
import random

from synth import (RecipeError, apply_echo, dc_block, normalise, render_layer,
                   seed_for, to_freq, to_pcm16)

MUSIC_RATE = 22050

SONG_KEYS = {"about", "tempo", "steps_per_beat", "rate", "instruments", "kit",
             "channels", "peak_dbfs"}
CHANNEL_KEYS = {"about", "instrument", "drums", "gain", "echo", "pattern"}


def parse_pattern(pattern):
    """Pattern text (or a list of bar strings) -> (steps, [(step, length, tokens)])."""
    text = " ".join(pattern) if isinstance(pattern, list) else pattern
    tokens = text.split()
    if not tokens:
        raise RecipeError("empty pattern")
    events = []
    for i, tok in enumerate(tokens):
        if tok == ".":
            continue
        if tok == "-":
            if not events or events[-1][0] + events[-1][1] != i:
                raise RecipeError("'-' at step %d holds nothing" % i)
            start, length, names = events[-1]
            events[-1] = (start, length + 1, names)
            continue
        events.append((i, 1, tok.split("+")))
    return len(tokens), events


def _layers(value):
    """An instrument or drum is one layer or a list of layers."""
    return value if isinstance(value, list) else [value]


def _gated(layer, note, seconds):
    """The instrument's layer playing `note`: it sounds for `seconds`, then releases."""
    layer = dict(layer)
    layer["freq"] = to_freq(note)
    env = dict(layer.get("env", {}))
    env["hold"] = max(0.0, seconds - env.get("attack", 0.005) - env.get("decay", 0.1))
    layer["env"] = env
    return layer


def _ring_add(ring, src, offset, gain):
    n = len(ring)
    for i, v in enumerate(src):
        ring[(offset + i) % n] += v * gain


def _ring_echo(xs, sr, params):
    """Echo on a loop: run it over two laps and keep the second."""
    n = len(xs)
    # the first lap's echoes fall into the second lap, just as the end of the
    # loop echoes into its start; the echo tail is far shorter than a lap
    return apply_echo(xs + xs, sr, params)[n:2 * n]


def _ring_dc_block(xs, sr):
    n = len(xs)
    return dc_block(xs + xs, sr)[n:]


def render_song(name, song):
    """Render a song description; returns (16-bit samples, sample rate)."""
    try:
        return _render_song(name, song)
    except RecipeError:
        raise
    except (ValueError, TypeError, KeyError) as e:
        raise RecipeError("%s: %s" % (name, e)) from None


def _render_song(name, song):
    unknown = set(song) - SONG_KEYS
    if unknown:
        raise RecipeError("%s: unknown song keys: %s" % (name, sorted(unknown)))
    for key in ("tempo", "channels"):
        if key not in song:
            raise RecipeError("%s: a song needs %r" % (name, key))
    for ci, ch in enumerate(song["channels"]):
        if "pattern" not in ch:
            raise RecipeError("%s: channel %d has no pattern" % (name, ci))
    sr = int(song.get("rate", MUSIC_RATE))
    tempo = float(song["tempo"])
    if tempo <= 0:
        raise RecipeError("%s: tempo must be positive" % name)
    spb = int(song.get("steps_per_beat", 4))
    step_n = int(round(sr * 60.0 / (tempo * spb)))
    step_t = step_n / sr
    instruments = song.get("instruments", {})
    kit = song.get("kit", {})

    parsed = []
    for ci, ch in enumerate(song["channels"]):
        unknown = set(ch) - CHANNEL_KEYS
        if unknown:
            raise RecipeError("%s: channel %d: unknown keys %s" % (name, ci, sorted(unknown)))
        try:
            parsed.append(parse_pattern(ch["pattern"]))
        except RecipeError as e:
            raise RecipeError("%s: channel %d: %s" % (name, ci, e)) from None
    total_steps = max(steps for steps, _ in parsed)
    total_n = total_steps * step_n
    mix = [0.0] * total_n

    for ci, (ch, (steps, events)) in enumerate(zip(song["channels"], parsed)):
        if total_steps % steps:
            raise RecipeError("%s: channel %d has %d steps, which does not divide %d"
                              % (name, ci, steps, total_steps))
        rng = random.Random(seed_for(name) * 17 + ci)
        ring = [0.0] * total_n
        drums = bool(ch.get("drums", False))
        if not drums and ch.get("instrument") not in instruments:
            raise RecipeError("%s: channel %d: unknown instrument %r"
                              % (name, ci, ch.get("instrument")))
        for lap in range(total_steps // steps):
            for start, length, names in events:
                for tok in names:
                    if drums:
                        if tok not in kit:
                            raise RecipeError("%s: unknown drum %r" % (name, tok))
                        layers = _layers(kit[tok])
                    else:
                        layers = [_gated(layer, tok, length * step_t)
                                  for layer in _layers(instruments[ch["instrument"]])]
                    offset = (lap * steps + start) * step_n
                    for layer in layers:
                        buf = render_layer(layer, sr, rng, at=offset / sr)
                        _ring_add(ring, buf, offset, 1.0)
        if "echo" in ch:
            ring = _ring_echo(ring, sr, ch["echo"])
        gain = float(ch.get("gain", 1.0))
        for i, v in enumerate(ring):
            mix[i] += v * gain

    mix = _ring_dc_block(mix, sr)
    mix = normalise(mix, float(song.get("peak_dbfs", -3.0)))
    return to_pcm16(mix), sr


def loop_seconds(song):
    """Length of one lap of the song in seconds (for documentation and checks)."""
    sr = int(song.get("rate", MUSIC_RATE))
    spb = int(song.get("steps_per_beat", 4))
    step_n = int(round(sr * 60.0 / (float(song["tempo"]) * spb)))
    steps = max(parse_pattern(ch["pattern"])[0] for ch in song["channels"])
    return steps * step_n / sr
