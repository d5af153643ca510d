"""Reads and plays the recipes of content/sound/effects.txt, whose head describes the format."""

import math
import random
import re
from dataclasses import dataclass, field

RATE = 44100
EDGE = 0.003  # seconds: the shortest rise or fall that does not click
ECHOES, ECHO_GAIN = 3, 0.33
TABLE_SIZE = 2048
NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _table(harmonics):
    return [sum(gain * math.sin(math.tau * n * i / TABLE_SIZE) for n, gain in harmonics) for i in range(TABLE_SIZE)]


# A few harmonics only: softer than the pure shapes, and no aliasing at the pitches in use.
TABLES = {
    "sine": _table([(1, 1)]),
    "triangle": _table([(n, (-1) ** (n // 2) / n ** 2) for n in (1, 3, 5)]),
    "square": _table([(n, 0.8 / n) for n in (1, 3, 5, 7)]),
    "saw": _table([(n, 0.6 / n) for n in range(1, 9)]),
}
WAVES = [*TABLES, "bell", "noise", "rumble"]


@dataclass
class Layer:
    wave: str
    start: float
    length: float
    pitches: list
    gain: float = 1
    attack: float = EDGE
    decay: float = 2
    q: float = 1.5
    tremolo: float = 0
    vibrato: tuple = (0, 0)
    every: float = 0
    steps: tuple = (0,)


@dataclass
class Recipe:
    number: int
    name: str
    level: float = 0
    echo: float = 0
    layers: list = field(default_factory=list)


def _hertz(word):
    note = re.fullmatch(r"([A-G])(#?)(\d)", word)
    if not note:
        return float(word)
    return 440 * 2 ** ((NOTES[note[1]] + len(note[2]) - NOTES["A"]) / 12 + int(note[3]) - 4)


def _options(words):
    pairs = (word.split("=") for word in words)
    return {key: tuple(map(float, re.split("[:,]", value))) if key in ("steps", "vibrato") else float(value)
            for key, value in pairs}


def read(path):
    """Raises ValueError, naming the line, for what is no recipe."""
    recipes = []
    for line, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = text.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if words[0] in WAVES:
                pitches = [_hertz(word) for word in words[3].split(">")]
                recipes[-1].layers.append(Layer(words[0], *map(float, words[1:3]), pitches, **_options(words[4:])))
            else:
                recipes.append(Recipe(int(words[0]), words[1], **_options(words[2:])))
        except (ValueError, TypeError, IndexError) as error:
            raise ValueError(f"{path}:{line}: error: {error}") from error
    return recipes


def _frequencies(layer, step):
    count = int(layer.length * RATE)
    pitches = layer.pitches + layer.pitches[-1:]
    rate, depth = layer.vibrato
    for i in range(count):
        leg, along = divmod(i / count * (len(layer.pitches) - 1), 1)
        first, second = pitches[int(leg)], pitches[int(leg) + 1]
        semitones = step + depth * math.sin(math.tau * rate * i / RATE)
        yield first * (second / first) ** along * 2 ** (semitones / 12)


def _tone(layer, frequencies):
    phase, table = 0, TABLES.get(layer.wave)
    for i, frequency in enumerate(frequencies):
        phase += frequency / RATE
        if table:
            yield table[int(phase * TABLE_SIZE) % TABLE_SIZE]
        else:  # a bell: an overtone out of tune with the note, which dies first
            yield math.sin(math.tau * phase) + 0.5 * math.exp(-12 * i / RATE) * math.sin(math.tau * phase * 2.76)


def _noise(layer, frequencies, chance):
    """White noise through a state-variable filter, at about the strength of a tone whatever its pitch."""
    low = band = 0
    damping = 1 / layer.q
    for frequency in frequencies:
        g = math.tan(math.pi * min(frequency / RATE, 0.4))
        high = (chance.uniform(-1, 1) - (damping + g) * band - low) / (1 + g * (damping + g))
        middle = g * high + band
        bottom = g * middle + low
        band, low = g * high + middle, g * middle + bottom
        yield (middle if layer.wave == "noise" else bottom) * math.sqrt(damping / g)


def _add(mix, start, samples):
    mix.extend([0.0] * (start + len(samples) - len(mix)))
    for i, sample in enumerate(samples, start):
        mix[i] += sample


def _shaped(layer, signal):
    for i, sample in enumerate(signal):
        time = i / RATE
        left = layer.length - time
        rise = time / layer.attack
        strength = rise if rise < 1 else (left / (layer.length - layer.attack)) ** layer.decay
        wobble = 0.65 + 0.35 * math.cos(math.tau * layer.tremolo * time)
        yield sample * layer.gain * strength * wobble * min(1, left / EDGE)


def play(recipe):
    """The effect's samples, at no particular loudness."""
    chance = random.Random(recipe.number)
    mix = []
    for layer in recipe.layers:
        for repeat, step in enumerate(layer.steps):
            frequencies = _frequencies(layer, step)
            noisy = layer.wave in ("noise", "rumble")
            signal = _noise(layer, frequencies, chance) if noisy else _tone(layer, frequencies)
            _add(mix, int((layer.start + repeat * layer.every) * RATE), list(_shaped(layer, signal)))
    dry = list(mix)
    for echo in range(1, ECHOES + 1 if recipe.echo else 0):
        _add(mix, int(echo * recipe.echo * RATE), [sample * ECHO_GAIN ** echo for sample in dry])
    return mix
