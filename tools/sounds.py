"""Turns content/sound into Ogg Vorbis files: music/ and tunes/ (NUMBER-name.abc) and effects.txt."""

import argparse
import math
import struct
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate
from operator import add, mul
from pathlib import Path

import synth
from incremental import remake
from score import Score
from synth import RATE

TOOLS = Path(__file__).resolve().parent
SOURCES = TOOLS.parent / "content" / "sound"
SOUND_COUNT = 74

MUSIC_DB = -21  # over the whole piece
EFFECT_DB = -15  # over the loudest moment
MOMENT = RATE // 20
PEAK_DB = -2  # leaves room for the encoder's overshoot
MUSIC_TAIL, TUNE_TAIL = 3, 0.15  # seconds that ring on after the last bar


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{command[0]}: {(result.stderr or result.stdout).decode().strip()}")
    return result.stdout


def decibels(ratio):
    return 20 * math.log10(max(ratio, 1e-9))


def peak_db(samples):
    return decibels(max(max(samples), -min(samples)))


def mean_db(samples):
    return decibels(math.sqrt(sum(map(mul, samples, samples)) / len(samples)))


def loudest_moment_db(samples, channels):
    energy = list(accumulate(map(mul, samples, samples), initial=0))
    span = min(MOMENT * channels, len(samples))
    return decibels(math.sqrt(max(late - early for early, late in zip(energy, energy[span:])) / span))


def encode(samples, channels, gain_db, target, *effects):
    gain = 10 ** (min(gain_db, PEAK_DB - peak_db(samples)) / 20)
    scaled = array("f", [sample * gain for sample in samples])
    with tempfile.NamedTemporaryFile(suffix=".f32") as raw:
        scaled.tofile(raw)
        raw.flush()
        run("sox", "-R", "-r", RATE, "-c", channels, raw.name, "-C", 4, target, *effects)


def with_silence_after(midi, quarters):
    """The MIDI file with one more track, empty but this long, so that the synthesiser lets the last notes ring."""
    tracks, ticks_per_quarter = struct.unpack(">HH", midi[10:14])
    ticks = int(quarters * ticks_per_quarter)
    delay = bytes((ticks >> shift & 0x7F) | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
    track = delay + b"\xFF\x2F\x00"
    return (midi[:8] + struct.pack(">HH", 1, tracks + 1) + midi[12:] +
            b"MTrk" + struct.pack(">I", len(track)) + track)


def perform(score, tail, soundfont):
    """Stereo samples of the score's bars and of `tail` seconds more."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "score.mid", Path(folder) / "score.raw"
        report = run("abc2midi", score.path, "-o", midi).decode()
        if "Error" in report:
            raise ValueError(f"{score.path}: {report}")
        midi.write_bytes(with_silence_after(midi.read_bytes(), score.quarters * (1 + (tail + 1) / score.seconds)))
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
            "-r", RATE, "-O", "float", "-T", "raw", "-F", raw, soundfont, midi)
        return array("f", raw.read_bytes())[:2 * round((score.seconds + tail) * RATE)]


def make_music(source, target, soundfont):
    score = Score(source)
    samples = perform(score, MUSIC_TAIL, soundfont)
    if score.loops:
        # What rings on past the last bar is heard over the first, as it would be if the band played on.
        end = 2 * round(score.seconds * RATE)
        tail, samples = samples[end:], samples[:end]
        samples[:len(tail)] = array("f", map(add, samples, tail))
    encode(samples, 2, MUSIC_DB - mean_db(samples), target, *([] if score.loops else ["fade", 0, "-0", MUSIC_TAIL]))


def make_tune(source, target, soundfont):
    samples = perform(Score(source), TUNE_TAIL, soundfont)
    encode(samples, 2, EFFECT_DB - loudest_moment_db(samples, 2), target, "fade", synth.EDGE, "-0", 3 * TUNE_TAIL)


def make_effect(recipe, target, _soundfont):
    samples = synth.play(recipe)
    # The silence at both ends takes up the encoder's smear.
    encode(samples, 1, EFFECT_DB + recipe.level - loudest_moment_db(samples, 1), target, "pad", 0.005, 0.01)


def gather():
    """How each sound is made, and from what, by number."""
    found = [(recipe.number, make_effect, recipe) for recipe in synth.read(SOURCES / "effects.txt")]
    for folder, make in (("music", make_music), ("tunes", make_tune)):
        found += [(int(path.name.partition("-")[0]), make, path) for path in (SOURCES / folder).glob("*.abc")]
    numbers = [number for number, _, _ in found]
    for number in {*range(SOUND_COUNT), *numbers}:
        if numbers.count(number) != (number < SOUND_COUNT):
            raise ValueError(f"{SOURCES}: error: sound {number} has {numbers.count(number)} sources")
    return found


def build(number, make, source, arguments):
    target = arguments.assets / f"se_{number:04}.ogg"
    inputs = [source.read_bytes() if isinstance(source, Path) else repr(source)]
    inputs += [(TOOLS / tool).read_bytes() for tool in ("sounds.py", "synth.py", "score.py")]
    remake(target, inputs, lambda: make(source, target, arguments.soundfont))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("--soundfont", type=Path, required=True)
    arguments = parser.parse_args()
    try:
        with ProcessPoolExecutor() as pool:
            for job in [pool.submit(build, *sound, arguments) for sound in gather()]:
                job.result()
    except ValueError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
