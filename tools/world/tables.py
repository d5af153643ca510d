"""What the compiler needs to know of the game's tables, read from their sources, which hold one row to a line."""

import functools
import re
from typing import NamedTuple

from . import names

# The one stretch of road with a script, and so without encounters: the fork before the adventurers' tower.
SCRIPTED_ROADS = (15,)


class Command(NamedTuple):
    operands: list
    yields: bool
    builds: bool


class Place(NamedTuple):
    name: str
    event_file: int
    backdrop: int


class Point(NamedTuple):
    name: str
    is_named: bool  # a town or a dungeon, as opposed to a stretch of road or sea
    encounters: int  # its row of the encounter table, or -1
    paths: tuple  # (neighbour, the flag that opens the way to it)


# Where each summoning attack puts its monsters when it has the choice (src/battle/action/Special.cpp).
_SUMMON_CELLS = {
    "CALL_GUARDS": (10, 15, 16),
    "CALL_ROCKS": (10, 11, 12, 16, 17, 18),
    "CALL_IMPS": (12, 18),
    "CALL_ANCIENTS": (10, 11, 12, 13, 15, 16, 17, 18),
}


def read(path):
    return (names.SOURCES / path).read_text(encoding="utf-8")


@functools.cache
def commands():
    notes = re.findall(r"int (\w+) = \d+; *// \((.*)\) ?(\w*)", read("data/Cmd.h"))
    return {name: Command(operands.split(), tag == "yields", tag == "builds") for name, operands, tag in notes}


@functools.cache
def places():
    """By map number."""
    rows = re.findall(r'\{u"(.*)", *(\d+),[^,]*,[^,]*, *(?:EventDef::)?(\w+)\}', read("data/MapParam.cpp"))
    return [Place(name, int(event_file), names.lookup("backdrop", backdrop)) for name, event_file, backdrop in rows]


@functools.cache
def points():
    """By point number."""
    text = read("data/PointTable.cpp")
    flags = {alias: names.lookup("flag", name) for alias, name in re.findall(r"int (F_\w+) = \w+::(\w+);", text)}
    return [Point(name, icon not in ("PT", "SE", "S2"), int(encounters),
                  tuple((int(point), flags[alias]) for point, alias in re.findall(r"\{(\d+), (\w+)\}", paths)))
            for icon, name, encounters, paths in re.findall(r'\{(\w+), u"(.*)", \d+, \d+, (-?\d+), \w+, (.*)', text)]


def _kind_rows():
    rows = re.findall(r"\{Kind::(\w+), (.*)", read("data/KindRows.cpp"))
    return {names.lookup("kind", name): row for name, row in rows}


def _kinds_with(text):
    return {kind for kind, row in _kind_rows().items() if text in row}


@functools.cache
def looks():
    """{sprite kind: (picture's name, first frame)}, for the kinds that are drawn."""
    matches = {kind: re.search(r"Img::(\w+)(?:, \.frame = (\d+))?", row) for kind, row in _kind_rows().items()}
    return {kind: (match[1], int(match[2] or 0)) for kind, match in matches.items() if match}


@functools.cache
def fighters():
    """The sprite kinds that have battle stats."""
    return _kinds_with("Stat::")


@functools.cache
def summoners():
    """{sprite kind: the cells that it summons to}"""
    scripts = {kind: re.search(r"Attack::(CALL_\w+)", row) for kind, row in _kind_rows().items()}
    return {kind: _SUMMON_CELLS[script[1]] for kind, script in scripts.items() if script}


@functools.cache
def passable_kinds():
    return _kinds_with("PASSABLE")
