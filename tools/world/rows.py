"""Placement lines:  MARKS KIND [NUMBER] [GATE] [ARGUMENTS], each giving one row to every cell of its marks."""

import dataclasses
import itertools
import re
from typing import Optional

from . import implied, names, operands
from .errors import Fault, Where

LAST_NUMBER = 1999
NUMBER_STEP = 10
FIRST_NUMBER = 100

_PLACE = re.compile(r"([A-Za-z0-9]*)(?:@(-?\d+),(-?\d+))?")
_GATES = re.compile(r"!?[A-Z][A-Z0-9_.,!]*")
_RANGE = re.compile(r"(.*?)(\d+|[A-Z])\.\.(\d+|[A-Z])")


@dataclasses.dataclass(eq=False)
class Row:
    where: Where
    index: int
    mark: str
    x: int  # in squares
    y: int
    kind: int
    kind_name: str
    gate: int
    gate_name: str = ""  # empty for a row that is never done
    event: int = -1
    arguments: list = dataclasses.field(default_factory=list)
    body: Optional[list] = None  # set on the row that writes its event's script

    @property
    def cell(self):
        """None on an odd square, where nothing can be touched."""
        return None if self.x % 2 or self.y % 2 else (self.x // 2, self.y // 2)

    @property
    def work(self):
        return names.game("FIELD_CHR_START") + self.index

    def is_a(self, *kinds):
        return any(self.kind == names.lookup("kind", kind) for kind in kinds)


def _placing(name):
    return names.constants("FieldChrTableH")[name]


def _squares(floor, word):
    """[(mark, x, y)] for `abc`, for `a@1,0` (off its cell by so many squares), or for `@15,81`."""
    match = _PLACE.fullmatch(word)
    if not match:
        raise Fault(f"'{word}' is neither marks nor a square")
    dx, dy = int(match[2] or 0), int(match[3] or 0)
    if not match[1]:
        return [("", dx, dy)]
    return [(mark, 2 * x + dx, 2 * y + dy) for mark in match[1] for x, y in floor.cells_of(mark)]


def _expand(word):
    """The names of a list such as BOS_1,BOS_4..6,BOS_A..C."""
    result = []
    for part in word.split(","):
        match = _RANGE.fullmatch(part)
        if not match:
            result.append(part)
        elif match[2].isdigit() and match[3].isdigit():
            result += [f"{match[1]}{serial}" for serial in range(int(match[2]), int(match[3]) + 1)]
        elif match[2].isalpha() and match[3].isalpha():
            result += [match[1] + chr(serial) for serial in range(ord(match[2]), ord(match[3]) + 1)]
        else:
            raise Fault(f"'{part}' mixes digits and letters: write two ranges with a comma between")
    return result


class Placer:
    """Adds a floor's rows, line by line, and numbers their events."""

    def __init__(self, floor, prefix):
        self.floor = floor
        self.prefix = prefix
        self.last_number = FIRST_NUMBER - NUMBER_STEP

    def place(self, node):
        if len(node.words) < 2:
            raise Fault("a row needs its marks and its kind")
        place, kinds, *words = node.words
        number = words.pop(0) if words and re.fullmatch(r"\d+|-|=", words[0]) else None
        gates = _expand(words.pop(0)) if words and _GATES.fullmatch(words[0]) else []
        rows = self._add(node.where, place, kinds)

        if rows[0].is_a("POTB") and words:
            self._fill_pots(rows, number, gates, words, node.children)
            return
        if len(gates) not in (0, 1, len(rows)):
            raise Fault(f"{len(gates)} gates for {len(rows)} rows")
        for row, gate in zip(rows, itertools.cycle(gates)):
            self._gate(row, gate)

        if number in ("-", "="):
            if words or node.children:
                raise Fault(f"a row numbered '{number}' has no script of its own")
            if number == "=":
                self._follow(rows)
        elif rows[0].is_a("CRYS") and not number and not node.children:
            for row in rows:
                row.event = _placing("CRY")
        elif number or words or node.children or implied.needs_no_arguments(rows[0]):
            apart = len(gates) > 1 and words[:1] != ["lock"]
            self._script(([[row] for row in rows] if apart else [rows]), number, words, node.children)
            if rows[0].is_a("SWITCH") and words:
                self._add_block(node.where, rows, words)

    def _add(self, where, place, kinds):
        rows = []
        for (mark, x, y), name in zip(_squares(self.floor, place), itertools.cycle(kinds.split("/"))):
            index = len(self.floor.rows) + len(rows)
            rows.append(Row(where, index, mark, x, y, operands.named("kind", name), name, _placing("ALWAYS")))
        self.floor.rows += rows
        most = names.constants("WorldData")["MAX_ROWS"]
        if len(self.floor.rows) > most:
            raise Fault(f"this makes {len(self.floor.rows)} rows, and a map holds {most}")
        return rows

    def _gate(self, row, word):
        name = operands.flag_name(word.removeprefix("!"), self.prefix)
        negated = word.startswith("!")
        row.gate = names.lookup("flag", name) + (_placing("NT") if negated else 0)
        row.gate_name = "!" * negated + name

    def _follow(self, rows):
        if rows[0].index == 0:
            raise Fault("'=' needs a row before it")
        leader = self.floor.rows[rows[0].index - 1]
        for row in rows:
            row.event = leader.event
            if not row.gate_name:
                row.gate, row.gate_name = leader.gate, leader.gate_name

    def _script(self, groups, number, words, body):
        """Gives each group of rows an event."""
        one_each = len(groups) > 1 and len(words) == len(groups) and all(map(operands.is_content, words))
        for index, group in enumerate(groups):
            event = int(number) if number and index == 0 else self.last_number + NUMBER_STEP
            self._number(group, event, [words[index]] if one_each else words, body)

    def _number(self, group, event, arguments, body):
        if not 0 < event <= LAST_NUMBER:
            raise Fault(f"event numbers run from 1 to {LAST_NUMBER}")
        earlier = next((row for row in self.floor.rows if row.event == event), None)
        if earlier and (arguments or body):
            raise Fault(f"event {event} already has its script, at line {earlier.where.line}")
        for row in group:
            row.event = event
        if not earlier:
            group[0].arguments, group[0].body = arguments, body
            self.last_number = event

    def _fill_pots(self, rows, number, flags, contents, body):
        """A breakable pot's flag guards its content and is no gate. Pots beyond the contents given are empty."""
        if len(flags) != len(contents) or len(flags) > len(rows):
            raise Fault(f"{len(flags)} flags and {len(contents)} contents for {len(rows)} pots")
        for index, (row, flag, content) in enumerate(zip(rows, flags, contents)):
            self._script([[row]], None if index else number, [flag, content], body)

    def _add_block(self, where, switches, words):
        """`s SWITCH GATE b [KIND]` also places the block that the switch lowers."""
        if len(switches) > 1 or len(words) > 2:
            raise Fault("write one switch to a line, then its block's mark and, unless it is BLOCK, its kind")
        switch = switches[0]
        switch.arguments = []
        for block in self._add(where, words[0], words[1] if words[1:] else "BLOCK"):
            block.gate, block.gate_name = switch.gate, switch.gate_name


def check(floor, report):
    for row in floor.rows:
        if not (0 <= row.x < 2 * floor.width and 0 <= row.y < 2 * floor.height):
            report.error(row.where, "this row lies outside the map")
        elif row.event != -1 and not row.cell:
            report.error(row.where, "a row on an odd square can never start its event")
        elif row.cell and not floor.is_walkable(row.cell) and (row.event != -1 or row.mark not in floor.under):
            report.error(row.where, "this row stands in a wall")
        elif row.is_a(*implied.ROCKS):
            with report.at(row.where):
                implied.check_lane(floor, row, fast=False)
