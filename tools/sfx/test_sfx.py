"""Checks of the rendered sounds and of the synthesiser.

    python3 -m unittest discover tools/sfx
"""

import cmath
import itertools
import math
import os
import re
import struct
import sys
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402
import sequencer  # noqa: E402
import synth  # noqa: E402

# The game's SOUNDTYPE list, in order (read from the game's header): the game fills its clip
# table by index.
GAME_SOUNDTYPES = list(generate.SOUNDTYPES)

FULL_SCALE = 32768.0


def read_wav(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        n = w.getnframes()
        samples = struct.unpack("<%dh" % n, w.readframes(n))
    return fmt, samples


def fingerprint(samples, sr, frames=16):
    """Length, loudness contour and brightness contour (zero crossings) of a sound.

    Loudness is relative to the loudest frame, so two sounds that differ only
    in volume have the same fingerprint.
    """
    n = len(samples)
    env, zcr = [], []
    for k in range(frames):
        seg = samples[k * n // frames:(k + 1) * n // frames]
        env.append(math.sqrt(sum(v * v for v in seg) / len(seg)))
        z = sum(1 for a, b in zip(seg, seg[1:]) if (a < 0) != (b < 0))
        zcr.append(math.log2(1.0 + z * sr / len(seg) / 100.0))
    top = max(env)
    return n / sr, [e / top for e in env], zcr


def difference(a, b):
    """0 for the same sound; the largest of the length, loudness and brightness differences."""
    return max(abs(math.log(a[0] / b[0])),
               sum(abs(x - y) for x, y in zip(a[1], b[1])) / len(a[1]),
               sum(abs(x - y) for x, y in zip(a[2], b[2])) / len(a[2]))


# two sounds closer than this are near-copies of each other
MIN_DIFFERENCE = 0.15


def sfx_path(name):
    return os.path.join(generate.SFX_OUT, name + ".wav")


class SoundFilesTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.sounds = {n: read_wav(sfx_path(n)) for n in GAME_SOUNDTYPES}

    def test_index_lists_every_sound_in_enum_order(self):
        with open(os.path.join(generate.SFX_OUT, "index.txt"), encoding="ascii") as f:
            rows = [line.split() for line in f.read().splitlines()]
        self.assertEqual(rows, [[str(i), n] for i, n in enumerate(GAME_SOUNDTYPES)])
        for name in GAME_SOUNDTYPES:
            self.assertTrue(os.path.isfile(os.path.join(generate.RECIPE_DIR, name + ".json")), name)

    def test_format_peak_and_clean_ends(self):
        ceiling = 10.0 ** (synth.PEAK_CEILING_DBFS / 20.0)
        for name, (fmt, s) in self.sounds.items():
            with self.subTest(name):
                self.assertEqual(fmt, (1, 2, 44100))
                self.assertLess(len(s) / 44100.0, 2.0)
                peak = max(abs(v) for v in s) / FULL_SCALE
                self.assertLessEqual(peak, ceiling + 1e-4)  # the limiter keeps clear of clipping
                # no click when the sound starts or stops
                self.assertLess(abs(s[0]) / FULL_SCALE, 0.01)
                self.assertLess(abs(s[-1]) / FULL_SCALE, 0.01)

    def test_every_sound_differs_from_every_other(self):
        prints = {n: fingerprint(s, 44100) for n, (_, s) in self.sounds.items()}
        for a, b in itertools.combinations(GAME_SOUNDTYPES, 2):
            d = difference(prints[a], prints[b])
            self.assertGreater(d, MIN_DIFFERENCE, "%s and %s sound nearly alike" % (a, b))

    def test_fingerprint_catches_a_near_copy(self):
        recipe = generate.load_recipe("Coin1")
        copy = dict(recipe, layers=[dict(layer, gain=0.5, transpose=1)
                                    for layer in recipe["layers"]])
        original = fingerprint(synth.render_recipe("Coin1", recipe), 44100)
        near = fingerprint(synth.render_recipe("Coin1", copy), 44100)
        self.assertLess(difference(original, near), MIN_DIFFERENCE)

    def test_render_is_deterministic_and_assets_are_current(self):
        # a recipe with noise and random jitter, so seeding matters
        first = generate.render_sound_file("DestroyGlass")
        self.assertEqual(first, generate.render_sound_file("DestroyGlass"))
        with open(sfx_path("DestroyGlass"), "rb") as f:
            self.assertEqual(first, f.read(), "assets are stale: run tools/sfx/generate.py")


# every sound not documented as an exception lies within this many dB of loudness
LOUDNESS_WINDOW_DB = 6.0
# a documented exception lands this close to its target
EXCEPTION_TOLERANCE_DB = 1.0


def loudness_faults(levels, offsets, target=synth.LOUDNESS_DB):
    """What is wrong with a set of loudness figures: `levels` maps sound -> measured dB,
    `offsets` sound -> documented offset. Undocumented sounds must share a window of
    LOUDNESS_WINDOW_DB; a documented one must sit at target + offset."""
    faults = []
    plain = {n: v for n, v in levels.items() if n not in offsets}
    if plain:
        low = min(plain, key=plain.get)
        high = max(plain, key=plain.get)
        if plain[high] - plain[low] > LOUDNESS_WINDOW_DB:
            faults.append("%s (%.1f dB) and %s (%.1f dB) lie %.1f dB apart, more than %g"
                          % (low, plain[low], high, plain[high], plain[high] - plain[low],
                             LOUDNESS_WINDOW_DB))
    for name, offset in offsets.items():
        if name in levels and abs(levels[name] - (target + offset)) > EXCEPTION_TOLERANCE_DB:
            faults.append("%s measures %.1f dB, its documented level is %.1f dB"
                          % (name, levels[name], target + offset))
    return faults


def documented_offsets():
    """Sound -> loudness offset of every recipe that declares one."""
    out = {}
    for name in GAME_SOUNDTYPES:
        offset = synth.loudness_offset(generate.load_recipe(name))
        if offset:
            out[name] = offset
    return out


class LoudnessTest(unittest.TestCase):

    def test_every_effect_lies_in_the_loudness_window_unless_documented(self):
        levels = {n: synth.loudness_db(read_wav(sfx_path(n))[1], 44100, FULL_SCALE)
                  for n in GAME_SOUNDTYPES}
        offsets = documented_offsets()
        plain = [v for n, v in levels.items() if n not in offsets]
        report = ["loudness (dB, target %.1f):" % synth.LOUDNESS_DB]
        report += ["  %-20s %6.1f%s" % (n, v, "  documented %+g dB" % offsets[n]
                                        if n in offsets else "")
                   for n, v in sorted(levels.items(), key=lambda kv: kv[1])]
        report.append("  undocumented: %.1f to %.1f, spread %.1f dB"
                      % (min(plain), max(plain), max(plain) - min(plain)))
        print("\n" + "\n".join(report), file=sys.stderr)
        self.assertEqual(loudness_faults(levels, offsets), [])

    def test_every_exception_is_documented_in_the_audio_notes(self):
        with open(os.path.join(generate.ROOT, "docs", "AUDIO_ASSETS.md"), encoding="utf-8") as f:
            notes = f.read()
        section = notes[notes.index("## Loudness"):]
        section = section[:section.find("\n## ", 1)]
        for name, offset in documented_offsets().items():
            with self.subTest(name):
                self.assertIn("| `%s` | %+g |" % (name, offset), section)

    def test_the_window_check_catches_a_stray_sound(self):
        t = synth.LOUDNESS_DB
        cases = [
            ("all level", {"A": t, "B": t - 1, "C": t + 1}, {}, 0),
            ("one 7 dB under", {"A": t, "B": t - 7}, {}, 1),
            ("documented and where it says", {"A": t, "B": t - 7}, {"B": -7}, 0),
            ("documented but elsewhere", {"A": t, "B": t - 3}, {"B": -7}, 1),
        ]
        for what, levels, offsets, faults in cases:
            with self.subTest(what):
                self.assertEqual(len(loudness_faults(levels, offsets)), faults)

    def test_the_measure_ranks_like_the_ear(self):
        sr = 44100
        tone = [0.5 * math.sin(2 * math.pi * 1000 * i / sr) for i in range(sr // 4)]
        quiet = [v * 0.5 for v in tone]
        self.assertAlmostEqual(synth.loudness_db(tone, sr) - synth.loudness_db(quiet, sr),
                               6.02, places=1)
        # a silent tail does not make a sound quieter
        self.assertAlmostEqual(synth.loudness_db(tone + [0.0] * sr, sr),
                               synth.loudness_db(tone, sr), places=1)
        # the same level is louder to the ear at 3 kHz than at 100 Hz
        low = [0.5 * math.sin(2 * math.pi * 100 * i / sr) for i in range(sr // 4)]
        high = [0.5 * math.sin(2 * math.pi * 3000 * i / sr) for i in range(sr // 4)]
        self.assertGreater(synth.loudness_db(high, sr), synth.loudness_db(low, sr) + 3.0)

    def test_levelling_reaches_the_target_under_the_ceiling(self):
        sr = 44100
        # a quiet, spiky sound: a click on a soft tone
        xs = [0.02 * math.sin(2 * math.pi * 440 * i / sr) for i in range(sr // 5)]
        xs[100] = 0.9
        out = synth.level_by_loudness(xs, sr)
        self.assertAlmostEqual(synth.loudness_db(out, sr), synth.LOUDNESS_DB, delta=0.2)
        self.assertLessEqual(max(abs(v) for v in out),
                             10.0 ** (synth.PEAK_CEILING_DBFS / 20.0) + 1e-9)
        for bad in [{"offset": -3}, {"offset": -3, "why": " "}, {"offset": 20, "why": "x"},
                    {"offset": -3, "why": "x", "extra": 1}, -3]:
            with self.subTest(bad), self.assertRaises(synth.RecipeError):
                synth.loudness_offset({"loudness": bad})


def _fft(a):
    n = len(a)
    if n == 1:
        return a
    even, odd = _fft(a[0::2]), _fft(a[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]


def spectral_centroid(samples, sr):
    """The power-weighted mean frequency of a sound, in Hz."""
    n = 1
    while n < len(samples):
        n *= 2
    spectrum = _fft([float(v) for v in samples] + [0.0] * (n - len(samples)))
    power = [abs(c) ** 2 for c in spectrum[:n // 2]]
    return sum(k * sr / n * p for k, p in enumerate(power)) / sum(power)


def noise_share(name):
    """The share of a sound's energy that its noise layers make."""
    recipe = generate.load_recipe(name)
    seed = synth.seed_for(name)
    everything = synth.render_layers(recipe["layers"], 44100, seed)
    # the tonal layers stay (silent), so the noise draws the same random numbers
    noise = synth.render_layers([layer if layer.get("wave") == "noise" else dict(layer, gain=0.0)
                                 for layer in recipe["layers"]], 44100, seed)
    return sum(v * v for v in noise) / sum(v * v for v in everything)


# a sound whose noise layers make at least this share of its energy is a noise burst
NOISE_BURST_SHARE = 0.25
# two noise bursts have centre frequencies at least this many octaves apart
NOISE_BURST_SPACING = 0.25


class NoiseBurstTest(unittest.TestCase):

    def test_noise_bursts_have_distinct_centre_frequencies(self):
        centres = {}
        for name in GAME_SOUNDTYPES:
            if any(layer.get("wave") == "noise" for layer in generate.load_recipe(name)["layers"]) \
                    and noise_share(name) >= NOISE_BURST_SHARE:
                centres[name] = spectral_centroid(read_wav(sfx_path(name))[1], 44100)
        self.assertIn("Plant", centres)
        self.assertIn("Swing3", centres)
        for a, b in itertools.combinations(sorted(centres), 2):
            with self.subTest(a + " " + b):
                octaves = abs(math.log2(centres[a] / centres[b]))
                self.assertGreaterEqual(octaves, NOISE_BURST_SPACING,
                                        "%s (%.0f Hz) and %s (%.0f Hz) share a centre"
                                        % (a, centres[a], b, centres[b], ))

    def test_the_centre_follows_the_band(self):
        sr = 44100
        for hz in (300, 1200, 4800):
            tone = [math.sin(2 * math.pi * hz * i / sr) for i in range(4096)]
            self.assertAlmostEqual(spectral_centroid(tone, sr) / hz, 1.0, delta=0.05)


class SoundTypeListTest(unittest.TestCase):

    def test_the_list_is_read_from_the_header_macro(self):
        header = ("#pragma once\n"
                  "// X(Commented) is no sound\n"
                  "#define SOUNDTYPE_LIST(X) \\\n"
                  "    X(HoldItem)       \\\n"
                  "    X(LayDownItem)    \\\n"
                  "    X(Door)\n"
                  "\n"
                  "enum class SOUNDTYPE : int { X(NotThisOne) };\n")
        self.assertEqual(generate.parse_soundtypes(header), ("HoldItem", "LayDownItem", "Door"))
        with open(generate.SOUNDTYPE_HEADER, encoding="utf-8") as f:
            real = generate.parse_soundtypes(f.read())
        self.assertEqual(real, generate.SOUNDTYPES)
        self.assertEqual((real[0], real[14]), ("HoldItem", "Well"))

    def test_a_list_it_cannot_read_is_an_error(self):
        broken = {
            "no macro": "enum class SOUNDTYPE : int { HoldItem };\n",
            "stray text": "#define SOUNDTYPE_LIST(X) \\\n    X(Door) Y(Bell)\n",
            "twice": "#define SOUNDTYPE_LIST(X) \\\n    X(Door) \\\n    X(Door)\n",
            "empty": "#define SOUNDTYPE_LIST(X)\n",
        }
        for what, text in broken.items():
            with self.subTest(what), self.assertRaises(synth.RecipeError):
                generate.parse_soundtypes(text)


class MusicFilesTest(unittest.TestCase):

    def test_loops_are_one_seamless_lap(self):
        for name in generate.SONGS:
            with self.subTest(name):
                fmt, s = read_wav(os.path.join(generate.MUSIC_OUT, name + ".wav"))
                self.assertEqual(fmt, (1, 2, 22050))
                seconds = len(s) / 22050.0
                self.assertTrue(20.0 <= seconds <= 32.0, seconds)
                self.assertAlmostEqual(seconds, sequencer.loop_seconds(generate.load_song(name)),
                                       places=6)
                self.assertLess(max(abs(v) for v in s), 32767)
                # the jump from the last sample back to the first is no bigger
                # than the steps inside the music itself
                inner = max(abs(b - a) for a, b in zip(s, s[1:]))
                self.assertLessEqual(abs(s[0] - s[-1]), inner)


    def test_loops_chained_on_one_day_sound_equally_loud(self):
        # the long day takes turns between these; none may jump out or sink away
        chain = ("shop_day", "shop_calm", "shop_day_b")
        levels = {n: synth.loudness_db(read_wav(os.path.join(generate.MUSIC_OUT, n + ".wav"))[1],
                                       22050, FULL_SCALE) for n in chain}
        self.assertLessEqual(max(levels.values()) - min(levels.values()), 2.0, levels)

    def test_every_song_the_game_plays_is_rendered(self):
        sources = [os.path.join(generate.ROOT, "game", "presentation", "MusicPlaylist.cpp"),
                   os.path.join(generate.ROOT, "scenes", "VersusScene.cpp")]
        for path in sources:
            with open(path, encoding="utf-8") as f:
                named = set(re.findall(r"audio/music/(\w+)\.wav", f.read()))
            self.assertTrue(named)
            self.assertLessEqual(named, set(generate.SONGS), path)


class SynthTest(unittest.TestCase):

    def test_note_names(self):
        for note, hz in [("A4", 440.0), ("C4", 261.626), ("Bb3", 233.082),
                         ("C#5", 554.365), ("A0", 27.5)]:
            self.assertAlmostEqual(synth.note_to_freq(note), hz, places=2, msg=note)

    def test_mistakes_in_recipes_are_reported(self):
        tone = {"wave": "sine", "freq": 440}
        bad = [
            {"layers": []},
            {"layers": [dict(tone, atack=0.1)]},                    # misspelt key
            {"layers": [dict(tone, env={"atack": 0.1})]},
            {"layers": [dict(tone, wave="organ")]},
            {"layers": [dict(tone, freq="H4")]},
            {"layers": [dict(tone, duty=1.5)]},
            {"layers": [tone], "echo": {"delay": 0.1, "feedback": 1.0}},
            {"layers": [dict(tone, repeat={"cout": 3})]},
            {"layers": [dict(tone, start=-0.1)]},
            {"layers": [tone], "reverb": 1},
        ]
        for recipe in bad:
            with self.subTest(recipe):
                with self.assertRaises(synth.RecipeError):
                    synth.render_recipe("Test", recipe)

    def test_note_tail_at_the_loop_end_wraps_to_the_start(self):
        song = {
            "tempo": 240, "steps_per_beat": 1, "rate": 8000,
            "instruments": {"pad": {"wave": "sine",
                                    "env": {"attack": 0.01, "decay": 0.01,
                                            "sustain": 1.0, "release": 0.5}}},
            "channels": [{"instrument": "pad", "pattern": ". . . A4"}],
        }
        samples, sr = sequencer.render_song("Test", song)
        self.assertEqual(len(samples), 4 * 2000)
        # the note starts on the last step; its release rings on over the first
        self.assertGreater(max(abs(v) for v in samples[:500]), 2000)
        self.assertLess(max(abs(v) for v in samples[4100:5900]), 50)

    def test_pattern_mistakes_are_reported(self):
        for pattern in ["", "- C4", "C4 . -", "C4 X9"]:
            with self.subTest(pattern):
                song = {"tempo": 120, "rate": 8000,
                        "instruments": {"i": {"wave": "sine"}},
                        "channels": [{"instrument": "i", "pattern": pattern}]}
                with self.assertRaises(synth.RecipeError):
                    sequencer.render_song("Test", song)


if __name__ == "__main__":
    unittest.main()
