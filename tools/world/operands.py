"""Turns the words after a command into its operands, by the kinds that data/Cmd.h gives for it."""

import re

from . import floors, names, speech, tables
from .code import Destination, LabelName, Owner, SaveNumber
from .errors import Fault

# Found gold is shown in five digits. Other numbers only have to stay clear of the commands' values.
MOST_GOLD = 99999
MOST_NUMBER = 9999999
PARTY_CELLS, ENEMY_CELLS = range(0, 9), range(10, 19)
_CELLS = [*PARTY_CELLS, *ENEMY_CELLS, *range(20, 23), *range(30, 33)]
_LANES = [0, 1, 2, 11, 12, 13]
_GOLD = re.compile(r"(\d+)G")


def is_number(word):
    return bool(re.fullmatch(r"-?[0-9]+", word))


def number(word, allowed=range(-MOST_NUMBER, MOST_NUMBER + 1), what="number"):
    if not is_number(word) or int(word) not in allowed:
        limits = f" from {allowed[0]} to {allowed[-1]}" if isinstance(allowed, range) else ""
        raise Fault(f"'{word}' is not a {what}{limits}")
    return int(word)


def named(kind, word):
    """A name of that kind, or a number in the range of such names."""
    if not is_number(word):
        return names.lookup(kind, word)
    values = names.table(kind).values()
    return number(word, range(min(0, *values), max(values) + 1), kind)


def flag_name(word, prefix):
    """A flag's full name: the place's prefix may be left out."""
    return f"{prefix}_{word}" if prefix and names.find("flag", f"{prefix}_{word}") is not None else word


def gold(word):
    """The amount of `100G`; None for any other word."""
    match = _GOLD.fullmatch(word)
    return int(match[1]) if match else None


def is_content(word):
    return gold(word) is not None or names.find("item", word) is not None


def actors(word):
    """[(name, kind, cell)] for `Puyo@11,17`."""
    name, _, cells = word.partition("@")
    if not cells:
        raise Fault(f"'{word}' needs a cell, as in {word}@14")
    kind = named("kind", name.partition(".")[0])
    return [(name, kind, number(cell, _CELLS, "cell")) for cell in cells.split(",")]


def enemies(words):
    """[(kind, cell)] of a group to fight."""
    group = [actor for word in words for actor in actors(word)]
    cells = [cell for _, _, cell in group]
    if any(cell not in ENEMY_CELLS or cells.count(cell) > 1 for cell in cells):
        raise Fault("enemies stand on the cells 10 to 18, one to a cell")
    for name, kind, _ in group:
        if kind not in tables.fighters():
            raise Fault(f"{name} has no battle stats and cannot be fought")
    kinds = {kind for _, kind, _ in group}
    if names.lookup("kind", "MagicMirror") in kinds and kinds & tables.summoners().keys():
        raise Fault("the mirror, which revives, must not fight beside a monster that summons")
    for name, kind, _ in group:
        needed = tables.summoners().get(kind, ())
        if any(cell in needed for cell in cells):
            raise Fault(f"{name} summons to the cells {', '.join(map(str, needed))}: leave them free")
    return [(kind, cell) for _, kind, cell in group]


class Reader:
    """Reads operands from a list of words. `scope` is the Writer of the script that they stand in."""

    def __init__(self, scope, words):
        self.scope = scope
        self.words = list(words)

    def read_all(self, command):
        kinds = tables.commands()[command].operands
        try:
            values = [value for kind in kinds for value in self._read(kind, command)]
        except _NoMoreWords:
            values = None
        if values is None or self.words:
            raise Fault(f"{command} takes " + (", ".join(kind for kind in kinds if kind != "stop") or "no operands"))
        return values

    def _next(self):
        if not self.words:
            raise _NoMoreWords
        return self.words.pop(0)

    def _until_save(self):
        count = self.words.index("save") if "save" in self.words else len(self.words)
        return [self._next() for _ in range(count)]

    def _read(self, kind, command):
        if kind == "stop":
            return [-1]
        if kind == "enemies":
            return [value for enemy in enemies(self._until_save()) for value in enemy]
        if kind == "items":
            return [named("item", word) for word in self._until_save()]
        if kind == "save":
            return [self._save()]
        if kind == "destination":
            return [self._destination()]
        if kind == "square":
            return self._square()
        if kind == "label" and self.words[:1] == ["point"]:
            return [LabelName(f"{self._next()} {self._next()}")]
        return [self._single(kind, self._next(), command)]

    def _save(self):
        if self.words[:1] == ["save"]:
            self._next()
        return SaveNumber(number(self._next())) if self.words else self.scope.default_save()

    def _destination(self):
        """`point 5`, `95`, `95:b` or `b`, the last three with the side to arrive on if need be."""
        word = self._next()
        if word == "point":
            return Destination(Owner("point", number(self._next(), range(len(tables.points())), "point")))
        map_word, _, mark = word.rpartition(":") if ":" in word or not is_number(word) else (word, "", "")
        map_number = number(map_word, range(1, len(tables.places())), "map") if map_word else self.scope.floor().number
        side = self._next() if self.words and self.words[0] in floors.SIDES else None
        return Destination(Owner("map", map_number), mark or None, side)

    def _square(self):
        word = self._next()
        if is_number(word):
            return [number(word), number(self._next())]
        x, y = self.scope.floor().cells_of(word)[0]
        return [2 * x, 2 * y]

    def _single(self, kind, word, command):
        definitions = names.constants("EventDef")
        if kind in ("text", "message", "choice"):
            if len(word) < 2 or word[0] != '"' or word[-1] != '"':
                raise Fault(f"{command} needs a text in double quotes")
            return speech.check_operand(kind, word[1:-1], command)
        if word == "self" and kind in ("work", "workflag"):
            return definitions["EVTCHR" if kind == "work" else "EVTCHRWK1"]
        if kind in ("flag", "workflag"):
            return self.scope.flag(word)
        if kind in ("work", "slot"):
            return number(word, range(420), "work") if is_number(word) else self.scope.work(word)
        if kind == "label":
            return LabelName(word)
        if kind == "backdrop" and word == "here":
            return self.scope.backdrop()
        if kind == "backdrop" and word == "-1" and command == "CRYSTAL":
            return -1
        if kind == "test":
            tests = ("EQUAL", "SMALL", "LE")
            if word not in tests:
                raise names.unknown("test", word, tests)
            return definitions[word]
        ranges = {
            "number": range(-MOST_NUMBER, MOST_NUMBER + 1),
            "frames": range(0, 10000),
            "speed": range(1, 577),
            "gold": range(1, MOST_GOLD + 1),
            "cell": _CELLS,
            "lane": _LANES,
            "map": range(len(tables.places())),
            "point": range(len(tables.points())),
        }
        if kind in ranges and (kind != "frames" or is_number(word)):
            return number(word.removesuffix("G"), ranges[kind], "sum of gold" if kind == "gold" else kind)
        return named(kind, word)


class _NoMoreWords(Exception):
    pass
