"""A small retro sound synthesiser (standard library only).

A sound is a list of layers mixed together. Each layer is one oscillator
(square with duty, saw, triangle, sine or noise) shaped by an ADSR envelope,
with optional pitch slide, vibrato, arpeggio steps, FM, tremolo, filters,
soft drive and repeats. The finished mix can get an echo, is DC-blocked,
trimmed, given tiny fades and normalised to a fixed peak.

Everything is deterministic: noise and jitter come from random.Random
generators seeded from the sound's name, never from the clock.
"""

import io
import math
import random
import re
import struct
import wave
import zlib

SFX_RATE = 44100
PEAK_DBFS = -3.0
# Sound effects are levelled by loudness, not by peak: every effect is brought to this
# loudness (see loudness_db) unless its recipe asks for an offset, and no peak goes above
# PEAK_CEILING_DBFS (a short look-ahead limiter takes the odd spike down).
LOUDNESS_DB = -14.0
PEAK_CEILING_DBFS = -1.0

_NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_TWO_PI = 2.0 * math.pi


class RecipeError(ValueError):
    """A recipe or song that cannot be rendered."""


def note_to_freq(text):
    """'A4' -> 440.0, 'C#5', 'Bb3' ... (equal temperament, A4 = 440 Hz)."""
    m = _NOTE_RE.match(text.strip())
    if not m:
        raise RecipeError("not a note name: %r" % text)
    letter, accidental, octave = m.groups()
    steps = _NOTE_STEPS[letter.upper()] + (int(octave) - 4) * 12
    if accidental == "#":
        steps += 1
    elif accidental == "b":
        steps -= 1
    return 440.0 * 2.0 ** (steps / 12.0)


def to_freq(value):
    """A frequency given as a number of Hz or as a note name."""
    if isinstance(value, (int, float)):
        if value <= 0:
            raise RecipeError("frequency must be positive: %r" % value)
        return float(value)
    if isinstance(value, str):
        return note_to_freq(value)
    raise RecipeError("not a frequency: %r" % (value,))


def seed_for(name):
    """A stable seed for a name (str hashes change between runs; crc32 does not)."""
    return zlib.crc32(name.encode("utf-8"))


# ---------------------------------------------------------------- envelope

class Envelope:
    """Attack, decay to sustain level, hold at sustain, release to zero.

    `curve` bends decay and release: 1 is linear, larger values fall fast
    first and then trail off, like a plucked or struck sound.
    """

    KEYS = {"attack", "decay", "sustain", "hold", "release", "curve"}

    def __init__(self, params=None):
        params = _checked(params, self.KEYS, "envelope") or {}
        self.attack = float(params.get("attack", 0.005))
        self.decay = float(params.get("decay", 0.1))
        self.sustain = float(params.get("sustain", 0.0))
        self.hold = float(params.get("hold", 0.0))
        self.release = float(params.get("release", 0.02))
        self.curve = float(params.get("curve", 2.0))
        for key in ("attack", "decay", "hold", "release"):
            if getattr(self, key) < 0:
                raise RecipeError("envelope %s must not be negative" % key)

    def length(self):
        return self.attack + self.decay + self.hold + self.release

    def render(self, n, sr):
        a, d, h, r = self.attack, self.decay, self.hold, self.release
        s, c = self.sustain, self.curve
        out = [0.0] * n
        t_d, t_h, t_r = a, a + d, a + d + h
        for i in range(n):
            t = i / sr
            if t < a:
                v = t / a
            elif t < t_h:
                u = (t - t_d) / d if d > 0 else 1.0
                v = s + (1.0 - s) * (1.0 - u) ** c
            elif t < t_r:
                v = s
            else:
                u = (t - t_r) / r if r > 0 else 1.0
                v = s * (1.0 - u) ** c if u < 1.0 else 0.0
            out[i] = v
        return out


# ---------------------------------------------------------------- filters

class Biquad:
    """Second-order low-pass, high-pass or band-pass filter (RBJ cookbook)."""

    KINDS = ("lowpass", "highpass", "bandpass")

    def __init__(self, kind, sr):
        if kind not in self.KINDS:
            raise RecipeError("unknown filter kind: %r" % kind)
        self.kind = kind
        self.sr = sr
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def set(self, freq, q):
        freq = min(max(freq, 10.0), 0.45 * self.sr)
        w = _TWO_PI * freq / self.sr
        cs, sn = math.cos(w), math.sin(w)
        alpha = sn / (2.0 * q)
        if self.kind == "lowpass":
            b0, b1, b2 = (1 - cs) / 2, 1 - cs, (1 - cs) / 2
        elif self.kind == "highpass":
            b0, b1, b2 = (1 + cs) / 2, -(1 + cs), (1 + cs) / 2
        else:
            b0, b1, b2 = alpha, 0.0, -alpha
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = -2 * cs / a0, (1 - alpha) / a0

    def run(self, xs, f_start, f_end, q, sweep_samples):
        """Filter xs in place; the cut-off glides exponentially over sweep_samples."""
        block = 32
        sweeping = f_end != f_start and sweep_samples > 0
        ratio = math.log(f_end / f_start) if sweeping else 0.0
        self.set(f_start, q)
        x1, x2, y1, y2 = self.x1, self.x2, self.y1, self.y2
        for start in range(0, len(xs), block):
            if sweeping:
                u = min(1.0, start / sweep_samples)
                self.set(f_start * math.exp(ratio * u), q)
            b0, b1, b2, a1, a2 = self.b0, self.b1, self.b2, self.a1, self.a2
            for i in range(start, min(start + block, len(xs))):
                x = xs[i]
                y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
                x2, x1, y2, y1 = x1, x, y1, y
                xs[i] = y
        self.x1, self.x2, self.y1, self.y2 = x1, x2, y1, y2


def _filter_params(value, kind):
    if isinstance(value, (int, float)):
        return {"freq": float(value), "to": float(value), "q": 0.707}
    if isinstance(value, dict):
        _checked(value, {"freq", "to", "q", "time"}, kind)
        if "freq" not in value:
            raise RecipeError("%s needs a freq" % kind)
        f = to_freq(value["freq"])
        return {"freq": f, "to": to_freq(value.get("to", f)),
                "q": float(value.get("q", 0.707)), "time": value.get("time")}
    raise RecipeError("bad %s value: %r" % (kind, value))


# ---------------------------------------------------------------- oscillators

def _blep(t, dt):
    """PolyBLEP correction that rounds off the steps of square and saw waves."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


WAVES = ("square", "saw", "triangle", "sine", "noise")


def _checked(params, allowed, what):
    """The params object itself, after making sure it holds only known keys."""
    if params is None:
        return None
    if not isinstance(params, dict):
        raise RecipeError("%s must be an object: %r" % (what, params))
    unknown = set(params) - allowed
    if unknown:
        raise RecipeError("unknown %s keys: %s" % (what, sorted(unknown)))
    return params

LAYER_KEYS = {
    "wave", "freq", "to", "slide_time", "slide", "duty", "duty_to", "env",
    "vibrato", "arp", "fm", "tremolo", "lowpass", "highpass",
    "bandpass", "drive", "gain", "start", "repeat", "transpose", "about",
}


def render_layer(p, sr, rng, semitones=0.0, at=0.0):
    """Render one layer (without its repeats) to a list of floats.

    `at` is where the layer starts in the whole sound. The oscillators start
    with the phase a free-running oscillator would have at that moment, so
    repeats of one note add up instead of cancelling each other out.
    """
    unknown = set(p) - LAYER_KEYS
    if unknown:
        raise RecipeError("unknown layer keys: %s" % sorted(unknown))
    kind = p.get("wave", "sine")
    if kind not in WAVES:
        raise RecipeError("unknown wave: %r" % kind)
    env = Envelope(p.get("env"))
    dur = env.length()
    n = max(1, int(round(dur * sr)))

    if "freq" in p:
        f0 = to_freq(p["freq"])
    else:
        f0 = float(sr) if kind == "noise" else 440.0
    f1 = to_freq(p["to"]) if "to" in p else f0
    slide_n = float(p.get("slide_time", dur)) * sr
    slide_lin = p.get("slide", "exp") == "linear"
    if p.get("slide", "exp") not in ("exp", "linear"):
        raise RecipeError("slide must be 'exp' or 'linear'")
    log_ratio = math.log(f1 / f0)

    duty0 = float(p.get("duty", 0.5))
    duty1 = float(p.get("duty_to", duty0))
    if not (0.0 < duty0 < 1.0 and 0.0 < duty1 < 1.0):
        raise RecipeError("duty must lie between 0 and 1")

    vib = _checked(p.get("vibrato"), {"rate", "depth", "delay"}, "vibrato")
    vib_rate = vib_depth = vib_delay = 0.0
    if vib:
        vib_rate = float(vib.get("rate", 6.0))
        vib_depth = float(vib.get("depth", 0.3))
        vib_delay = float(vib.get("delay", 0.0))

    arp = _checked(p.get("arp"), {"steps", "every", "loop"}, "arp")
    arp_steps, arp_every, arp_loop = None, 0.0, False
    if arp:
        arp_steps = [float(s) for s in arp.get("steps", [])]
        arp_every = float(arp.get("every", 0.0))
        arp_loop = bool(arp.get("loop", False))
        if not arp_steps or arp_every <= 0:
            raise RecipeError("arp needs steps and a positive 'every'")

    fm = _checked(p.get("fm"), {"ratio", "index", "decay"}, "fm")
    fm_ratio = fm_index = fm_decay = 0.0
    if fm:
        fm_ratio = float(fm.get("ratio", 2.0))
        fm_index = float(fm.get("index", 1.0))
        fm_decay = float(fm.get("decay", 0.0))

    trem = _checked(p.get("tremolo"), {"rate", "depth"}, "tremolo")
    trem_rate = trem_depth = 0.0
    if trem:
        trem_rate = float(trem.get("rate", 8.0))
        trem_depth = float(trem.get("depth", 0.5))

    base_mult = 2.0 ** ((semitones + float(p.get("transpose", 0.0))) / 12.0)
    inv_sr = 1.0 / sr
    phase = (f0 * base_mult * at) % 1.0 if kind != "noise" else 0.0
    mod_phase = (f0 * base_mult * fm_ratio * at) % 1.0
    noise_val = rng.uniform(-1.0, 1.0)
    out = [0.0] * n
    for i in range(n):
        t = i * inv_sr
        # pitch: slide, then arpeggio and vibrato in semitones
        u = i / slide_n if slide_n > 0 else 1.0
        if u > 1.0:
            u = 1.0
        if slide_lin:
            f = f0 + (f1 - f0) * u
        else:
            f = f0 * math.exp(log_ratio * u)
        st = 0.0
        if arp_steps is not None:
            k = int(t / arp_every)
            k = k % len(arp_steps) if arp_loop else min(k, len(arp_steps) - 1)
            st += arp_steps[k]
        if vib_depth and t >= vib_delay:
            st += vib_depth * math.sin(_TWO_PI * vib_rate * (t - vib_delay))
        f *= base_mult * (2.0 ** (st / 12.0) if st else 1.0)
        dt = f * inv_sr
        if dt > 0.5:
            dt = 0.5 if kind != "noise" else dt

        ph = phase
        if fm_index:
            idx = fm_index * math.exp(-t / fm_decay) if fm_decay > 0 else fm_index
            pm = idx * math.sin(_TWO_PI * mod_phase) / _TWO_PI
            ph = (ph + pm) % 1.0
            mod_phase += dt * fm_ratio
            if mod_phase >= 1.0:
                mod_phase -= math.floor(mod_phase)

        if kind == "sine":
            v = math.sin(_TWO_PI * ph)
        elif kind == "triangle":
            v = 4.0 * abs((ph + 0.75) % 1.0 - 0.5) - 1.0  # starts at 0, rising
        elif kind == "saw":
            v = 2.0 * ph - 1.0 - _blep(ph, dt)
        elif kind == "square":
            duty = duty0 + (duty1 - duty0) * (i / n)
            v = 1.0 if ph < duty else -1.0
            v += _blep(ph, dt)
            v -= _blep((ph - duty) % 1.0, dt)
        else:  # noise: sample-and-hold, a new value each time the phase wraps
            v = noise_val
        phase += dt
        if phase >= 1.0:
            phase -= math.floor(phase)
            if kind == "noise":
                noise_val = rng.uniform(-1.0, 1.0)
                v = noise_val
        if trem_depth:
            v *= 1.0 - trem_depth * (0.5 + 0.5 * math.sin(_TWO_PI * trem_rate * t))
        out[i] = v

    for kind_name in ("highpass", "lowpass", "bandpass"):
        if kind_name in p:
            params = _filter_params(p[kind_name], kind_name)
            sweep = params.get("time")
            sweep_n = float(sweep) * sr if sweep is not None else n
            Biquad(kind_name, sr).run(out, params["freq"], params["to"], params["q"], sweep_n)

    drive = float(p.get("drive", 0.0))
    if drive > 0:
        k = 1.0 + drive
        norm = 1.0 / math.tanh(k)
        out = [math.tanh(k * v) * norm for v in out]

    levels = env.render(n, sr)
    gain = float(p.get("gain", 1.0))
    return [v * e * gain for v, e in zip(out, levels)]


# ---------------------------------------------------------------- mixing

def _mix_into(dest, src, offset, gain=1.0):
    end = offset + len(src)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, v in enumerate(src):
        dest[offset + i] += v * gain


def render_layers(layers, sr, seed):
    """Mix all layers with their repeats; returns a list of floats."""
    out = []
    for li, layer in enumerate(layers):
        rng = random.Random(seed * 131 + li)
        rep = _checked(layer.get("repeat"), {"count", "every", "gain", "pitch",
                                             "jitter_time", "jitter_pitch"}, "repeat") or {}
        count = int(rep.get("count", 1))
        every = float(rep.get("every", 0.1))
        gmul = float(rep.get("gain", 1.0))
        pitch = rep.get("pitch", 0.0)
        jt = float(rep.get("jitter_time", 0.0))
        jp = float(rep.get("jitter_pitch", 0.0))
        start = float(layer.get("start", 0.0))
        if start < 0 or count < 1 or every < 0 or jt < 0:
            raise RecipeError("start, every and jitter_time must not be negative, "
                              "and count must be at least 1")
        for k in range(count):
            if isinstance(pitch, list):
                semis = float(pitch[k % len(pitch)])
            else:
                semis = float(pitch) * k
            if jp:
                semis += rng.uniform(-jp, jp)
            t = start + k * every + (rng.uniform(0.0, jt) if jt else 0.0)
            offset = int(round(t * sr))
            buf = render_layer(layer, sr, rng, semis, offset / sr)
            _mix_into(out, buf, offset, gmul ** k)
    return out


def apply_echo(xs, sr, params):
    """Feedback echo; the buffer grows by the echo's audible tail."""
    delay = float(params.get("delay", 0.1))
    fb = float(params.get("feedback", 0.3))
    mix = float(params.get("mix", 0.4))
    if not (0.0 <= fb < 0.95) or delay <= 0:
        raise RecipeError("echo needs delay > 0 and feedback in [0, 0.95)")
    d = max(1, int(round(delay * sr)))
    repeats = 1 if fb <= 0 else int(math.ceil(math.log(0.001) / math.log(fb)))
    tail = min(d * repeats, int(1.5 * sr))
    xs = xs + [0.0] * tail
    line = [0.0] * len(xs)
    for i in range(d, len(xs)):
        line[i] = xs[i - d] + fb * line[i - d]
    return [x + mix * w for x, w in zip(xs, line)]


def dc_block(xs, sr, cutoff=15.0):
    r = math.exp(-_TWO_PI * cutoff / sr)
    out = [0.0] * len(xs)
    px = py = 0.0
    for i, x in enumerate(xs):
        py = x - px + r * py
        px = x
        out[i] = py
    return out


def trim_and_fade(xs, sr, fade_in=0.002, fade_out=0.008):
    """Trim the silent tail and fade both ends."""
    peak = max((abs(v) for v in xs), default=0.0)
    if peak <= 0.0:
        raise RecipeError("the sound is silent")
    floor = peak * 1e-3
    end = len(xs)
    while end > 1 and abs(xs[end - 1]) < floor:
        end -= 1
    end = min(len(xs), end + int(0.01 * sr))
    xs = xs[:end]
    n_in = max(2, int(fade_in * sr))
    n_out = max(2, int(fade_out * sr))
    for i in range(min(n_in, len(xs))):
        xs[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(xs))):
        xs[len(xs) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return xs


def finish(xs, sr, peak_dbfs=PEAK_DBFS, fade_in=0.002, fade_out=0.008):
    """Trim the silent tail, fade both ends and scale to the peak level."""
    return normalise(trim_and_fade(xs, sr, fade_in, fade_out), peak_dbfs)


# ---------------------------------------------------------------- loudness

def _k_weighting(sr):
    """The two stages of the usual loudness weighting: a +4 dB shelf above about 1.7 kHz
    (the ear's extra sensitivity there) and a high-pass at 38 Hz. Biquad coefficients
    (b0, b1, b2, a1, a2) by the bilinear transform."""
    stages = []
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / sr)
    vh = 10.0 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    stages.append(((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                   (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                   (1.0 - k / q + k * k) / a0))
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / sr)
    a0 = 1.0 + k / q + k * k
    stages.append((1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0))
    return stages


def k_weighted(xs, sr):
    out = list(xs)
    for b0, b1, b2, a1, a2 in _k_weighting(sr):
        x1 = x2 = y1 = y2 = 0.0
        for i, x in enumerate(out):
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


# blocks of this length are measured; those more than GATE_DB below the loudest are the
# sound's quiet tail and do not count
LOUDNESS_BLOCK = 0.01
LOUDNESS_GATE_DB = 20.0


def loudness_db(xs, sr, full_scale=1.0):
    """Loudness of a sound in dB relative to full scale: the K-weighted mean power over
    its active part (10 ms blocks within 20 dB of the loudest block). A full-scale sine
    at 1 kHz measures about -3 dB."""
    w = k_weighted([v / full_scale for v in xs], sr)
    n = max(1, int(LOUDNESS_BLOCK * sr))
    blocks = [sum(v * v for v in w[i:i + n]) / n for i in range(0, max(1, len(w) - n + 1), n)]
    top = max(blocks, default=0.0)
    if top <= 0.0:
        return -200.0
    gate = top * 10.0 ** (-LOUDNESS_GATE_DB / 10.0)
    active = [p for p in blocks if p >= gate]
    return 10.0 * math.log10(sum(active) / len(active))


def limit(xs, sr, ceiling_dbfs, lookahead=0.002, release=0.05):
    """A look-ahead peak limiter: the gain drops just before a spike so that no sample
    exceeds the ceiling, and recovers over `release` seconds."""
    ceiling = 10.0 ** (ceiling_dbfs / 20.0)
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in xs]
    if min(need, default=1.0) >= 1.0:
        return xs
    ahead = max(1, int(lookahead * sr))
    # the smallest gain needed anywhere in the next `ahead` samples
    window = [0.0] * len(xs)
    for i in range(len(xs) - 1, -1, -1):
        window[i] = min(need[i:i + ahead])
    rel = 1.0 - math.exp(-1.0 / (release * sr))
    out = [0.0] * len(xs)
    g = 1.0
    for i, v in enumerate(xs):
        target = window[i]
        g = target if target < g else g + (target - g) * rel
        out[i] = v * min(g, need[i])
    return out


def level_by_loudness(xs, sr, offset_db=0.0):
    """Scale a sound to LOUDNESS_DB + offset_db, limiting any peak above the ceiling."""
    target = LOUDNESS_DB + offset_db
    for _ in range(4):
        now = loudness_db(xs, sr)
        if now <= -200.0:
            raise RecipeError("the sound is silent")
        if abs(now - target) < 0.05:
            break
        scale = 10.0 ** ((target - now) / 20.0)
        xs = limit([v * scale for v in xs], sr, PEAK_CEILING_DBFS)
    return xs


def normalise(xs, peak_dbfs=PEAK_DBFS):
    peak = max((abs(v) for v in xs), default=0.0)
    if peak <= 0.0:
        raise RecipeError("the sound is silent")
    scale = 10.0 ** (peak_dbfs / 20.0) / peak
    return [v * scale for v in xs]


def to_pcm16(xs):
    return [max(-32767, min(32767, int(round(v * 32767.0)))) for v in xs]


def wav_bytes(samples, sr):
    """16-bit mono PCM WAV file contents for a list of ints."""
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return buf.getvalue()


RECIPE_KEYS = {"about", "layers", "echo", "loudness"}


def loudness_offset(recipe):
    """The recipe's loudness offset from LOUDNESS_DB in dB (0 for most sounds). An offset
    is an exception, so it must say why: {"offset": dB, "why": text}."""
    value = recipe.get("loudness")
    if value is None:
        return 0.0
    if not isinstance(value, dict):
        raise RecipeError("loudness must be {\"offset\": dB, \"why\": text}")
    _checked(value, {"offset", "why"}, "loudness")
    if not str(value.get("why", "")).strip():
        raise RecipeError("a loudness offset needs a why")
    offset = float(value.get("offset", 0.0))
    if not -12.0 <= offset <= 6.0:
        raise RecipeError("loudness offset %g dB is out of range" % offset)
    return offset


def render_recipe(name, recipe, sr=SFX_RATE):
    """Render a sound recipe; returns 16-bit samples."""
    unknown = set(recipe) - RECIPE_KEYS
    if unknown:
        raise RecipeError("%s: unknown recipe keys: %s" % (name, sorted(unknown)))
    layers = recipe.get("layers")
    if not layers:
        raise RecipeError("%s: a recipe needs at least one layer" % name)
    try:
        xs = render_layers(layers, sr, seed_for(name))
        if "echo" in recipe:
            xs = apply_echo(xs, sr, recipe["echo"])
        xs = dc_block(xs, sr)
        xs = level_by_loudness(trim_and_fade(xs, sr), sr, loudness_offset(recipe))
    except (ValueError, TypeError, KeyError) as e:  # RecipeError is a ValueError
        raise RecipeError("%s: %s" % (name, e)) from None
    return to_pcm16(xs)
