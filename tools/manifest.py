"""Reads content/art/manifest.txt, whose head describes the format."""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "content" / "art"
MANIFEST = ART / "manifest.txt"

_COMMON = r"\s+(\d+)\s+([A-Za-z]\w*)\s+(\S+)\s+(\d+)x(\d+)\s+(\d+)\s+"
_PICTURE = re.compile("picture" + _COMMON + r"([-+]?\d+)")
_SYMBOL = re.compile("symbol" + _COMMON + r"(-?\d+),(-?\d+)\s+(\d+)")


@dataclass(frozen=True)
class Entry:
    line: int
    is_symbol: bool
    number: int
    name: str
    source: str
    width: int
    height: int
    frames: int
    x: int = 0
    y: int = 0  # a picture's offset, a symbol's origin
    hold: int = 1

    @property
    def stem(self):
        return f"{'chsym' if self.is_symbol else 'char'}{self.number:03}"

    @property
    def asset_name(self):
        """The name by which the game asks for it."""
        return self.stem + ("_mc" if self.is_symbol else ".gif")

    @property
    def path(self):
        return ART / self.source.partition("#")[0]

    @property
    def group(self):
        return self.source.partition("#")[2]


def fail(line, message):
    sys.exit(f"{MANIFEST}:{line}: error: {message}")


def _parse(line, text):
    match = _PICTURE.fullmatch(text) or _SYMBOL.fullmatch(text)
    if not match:
        fail(line, "not a picture or symbol row")
    number, name, source, *rest = match.groups()
    width, height, frames, *placing = map(int, rest)
    is_symbol = match.re is _SYMBOL
    entry = Entry(line, is_symbol, int(number), name, source, width, height, frames,
                  *(placing if is_symbol else [0, *placing]))
    if min(width, height, frames, entry.hold) < 1:
        fail(line, "sizes and counts start at 1")
    return entry


def read():
    entries, seen = [], set()
    for line, text in enumerate(MANIFEST.read_text(encoding="utf-8").splitlines(), 1):
        text = re.sub(r"(^|\s)#.*", "", text).strip()
        if not text:
            continue
        entry = _parse(line, text)
        for key in (entry.number, entry.name):
            if (entry.is_symbol, key) in seen:
                fail(line, f"{key} is given twice")
            seen.add((entry.is_symbol, key))
        entries.append(entry)
    return sorted(entries, key=lambda entry: (entry.is_symbol, entry.number))
