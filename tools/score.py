"""Reads the little of ABC notation that our music uses, to measure it and to catch slips of the pen."""

import re
from dataclasses import dataclass
from fractions import Fraction

from synth import NOTES

ACCIDENTALS = {"^": 1, "#": 1, "_": -1, "b": -1, "=": 0, "": 0}
FIFTHS = "FCGDAEB"
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
TOKEN = re.compile(r'"([A-G])([#b]?)(m|7|)"|(\[[^\]]+\]|[\^_=]?[A-Ga-gz][,\']*)(\d*)-?|(\S)')
NOTE = re.compile(r"([\^_=]?)([A-Ga-g])([,']*)")


@dataclass
class Bar:
    line: int
    chord: set  # pitch classes; empty where the bar names none
    notes: list  # pitch classes (none for a rest) and length


class Score:
    """Raises ValueError, naming the line, for a short or long bar, uneven voices or a bar that leaves its chord."""

    def __init__(self, path):
        self.path = path
        self.fields = {}
        self.voices = []
        for line, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if text.startswith("V:"):
                self.voices.append([])
            elif re.match("[A-Z]:", text):
                self.fields[text[0]] = text[2:]
            elif not text.startswith("%"):
                self.voices[-1] += [self._read_bar(line, bar) for bar in text.split("|") if bar.strip()]
        self._check()

    @property
    def loops(self):
        return self.fields.get("N") != "once"

    @property
    def quarters(self):
        return len(self.voices[0]) * Fraction(self.fields["M"]) * 4

    @property
    def seconds(self):
        beat, tempo = self.fields["Q"].split("=")
        return float(self.quarters / 4 / Fraction(beat) * 60 / int(tempo))

    def _fail(self, line, message):
        raise ValueError(f"{self.path}:{line}: error: {message}")

    def _signature(self):
        key = self.fields["K"]
        sharps = FIFTHS.index(key[0]) - 1 - (3 if key.endswith("m") else 0)
        return dict.fromkeys(FIFTHS[:sharps], 1) if sharps >= 0 else dict.fromkeys(FIFTHS[sharps:], -1)

    def _read_bar(self, line, text):
        bar, shifts = Bar(line, set(), []), self._signature()
        for root, shift, quality, notes, length, other in TOKEN.findall(text):
            if other:
                self._fail(line, f"cannot read '{other}'")
            if root:
                bar.chord = {(NOTES[root] + ACCIDENTALS[shift] + step) % 12 for step in CHORDS[quality]}
                continue
            pitches = set()
            for accidental, letter, _ in NOTE.findall(notes):
                if accidental:
                    shifts[letter.upper()] = ACCIDENTALS[accidental]
                pitches.add((NOTES[letter.upper()] + shifts.get(letter.upper(), 0)) % 12)
            bar.notes.append((pitches, int(length or 1)))
        return bar

    def _check(self):
        full = Fraction(self.fields["M"]) / Fraction(self.fields["L"])
        for voice in self.voices:
            if len(voice) != len(self.voices[0]):
                self._fail(voice[-1].line, f"{len(voice)} bars against the first voice's {len(self.voices[0])}")
            for bar, lead in zip(voice, self.voices[0]):
                if sum(length for _, length in bar.notes) != full:
                    self._fail(bar.line, "a bar is not full")
                fit = sum(length if pitches <= lead.chord else -length for pitches, length in bar.notes if pitches)
                if lead.chord and fit < 0:
                    self._fail(bar.line, "most of a bar lies outside its chord")
