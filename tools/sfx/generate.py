#!/usr/bin/env python3
"""Render every game sound and the music loops from their recipes.

    python3 tools/sfx/generate.py            # everything
    python3 tools/sfx/generate.py Coin1 menu # only the named sounds/songs

Writes assets/audio/sfx/<SOUNDTYPE name>.wav, assets/audio/sfx/index.txt
and assets/audio/music/<song>.wav. The output is byte-identical on every run.
The sounds and their order come from SOUNDTYPE_LIST in game/presentation/SOUNDTYPE.h.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from synth import SFX_RATE, RecipeError, render_recipe, wav_bytes  # noqa: E402
from sequencer import render_song  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
RECIPE_DIR = os.path.join(HERE, "recipes")
SONG_DIR = os.path.join(HERE, "songs")
SFX_OUT = os.path.join(ROOT, "assets", "audio", "sfx")
MUSIC_OUT = os.path.join(ROOT, "assets", "audio", "music")

SOUNDTYPE_HEADER = os.path.join(ROOT, "game", "presentation", "SOUNDTYPE.h")


def parse_soundtypes(text):
    """The names in the SOUNDTYPE_LIST macro of a SOUNDTYPE.h text, in order.

    The macro is "#define SOUNDTYPE_LIST(X)" followed by one "X(Name)" per line,
    joined by backslashes; anything else in it is an error, so the generator
    never quietly works from a list the game does not have.
    """
    start = re.search(r"^#define SOUNDTYPE_LIST\(X\)[ \t]*", text, re.M)
    if not start:
        raise RecipeError("SOUNDTYPE.h has no '#define SOUNDTYPE_LIST(X)'")
    body = []
    for line in text[start.end():].split("\n"):
        if not line.rstrip().endswith("\\"):
            body.append(line)
            break
        body.append(line.rstrip()[:-1])
    names = []
    for item in " ".join(body).split():
        m = re.fullmatch(r"X\((\w+)\)", item)
        if not m:
            raise RecipeError("SOUNDTYPE_LIST: expected X(Name), found %r" % item)
        if m.group(1) in names:
            raise RecipeError("SOUNDTYPE_LIST lists %s twice" % m.group(1))
        names.append(m.group(1))
    if not names:
        raise RecipeError("SOUNDTYPE_LIST is empty")
    return tuple(names)


def read_soundtypes(path=SOUNDTYPE_HEADER):
    with open(path, "r", encoding="utf-8") as f:
        return parse_soundtypes(f.read())


# The game's sound identifiers; the position is the index into its clip table.
SOUNDTYPES = read_soundtypes()

SONGS = ("menu", "shop_day", "shop_day_b", "shop_calm", "versus")


def load_json(path):
    with open(path, "r", encoding="utf-8") as f:
        return json.load(f)


def load_recipe(name):
    return load_json(os.path.join(RECIPE_DIR, name + ".json"))


def load_song(name):
    return load_json(os.path.join(SONG_DIR, name + ".json"))


def render_sound_file(name):
    """WAV bytes of one sound, rendered from its recipe."""
    return wav_bytes(render_recipe(name, load_recipe(name)), SFX_RATE)


def render_song_file(name):
    samples, sr = render_song(name, load_song(name))
    return wav_bytes(samples, sr)


def index_text():
    return "".join("%d %s\n" % (i, n) for i, n in enumerate(SOUNDTYPES))


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    with open(path, "wb") as f:
        f.write(data)
    return True


def check_recipe_files():
    known = set(SOUNDTYPES)
    found = {f[:-5] for f in os.listdir(RECIPE_DIR) if f.endswith(".json")}
    missing = sorted(known - found)
    extra = sorted(found - known)
    if missing:
        raise RecipeError("no recipe for: %s" % ", ".join(missing))
    if extra:
        raise RecipeError("recipes that are no sound type: %s" % ", ".join(extra))


def main(argv):
    wanted = set(argv)
    unknown = wanted - set(SOUNDTYPES) - set(SONGS)
    if unknown:
        print("unknown sound or song: %s" % ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    try:
        check_recipe_files()
        for name in SOUNDTYPES:
            if wanted and name not in wanted:
                continue
            changed = write_if_changed(os.path.join(SFX_OUT, name + ".wav"),
                                       render_sound_file(name))
            print("%-20s %s" % (name, "written" if changed else "unchanged"))
        write_if_changed(os.path.join(SFX_OUT, "index.txt"), index_text().encode("ascii"))
        for name in SONGS:
            if wanted and name not in wanted:
                continue
            changed = write_if_changed(os.path.join(MUSIC_OUT, name + ".wav"),
                                       render_song_file(name))
            print("%-20s %s" % ("music/" + name, "written" if changed else "unchanged"))
    except (RecipeError, OSError, ValueError, KeyError) as e:
        print("error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
