"""The names that the world may use. They are the constants of the game's headers, read where they stand."""

import difflib
import functools
import re
from pathlib import Path

import manifest

from .errors import Fault

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"

_CONSTANT = re.compile(r"^inline constexpr (?:int|std::uint32_t) (\w+) = ([^;]+);", re.M)
_HEADERS = {
    "Def": ["base/Def.h"],
    "GAME": ["base/game/*.h"],
    "EventDef": ["data/EventDef.h", "data/EventChr.h"],
    "UTF8": ["base/UTF8.h"],
}

# For each kind of name: where to look, as (namespace, prefix that the world may leave out).
KINDS = {
    "flag": [("EventFlag", ""), ("GAME", "FLAG_")],
    "item": [("Item", ""), ("GAME", "ITEMNO_")],
    "kind": [("Kind", ""), ("EventDef", "CHR_")],
    "sound": [("Def", "SE_BGM_"), ("Def", "SE_")],
    "backdrop": [("EventDef", "BG_"), ("Def", "IMG_BG_"), ("Img", "")],
    "picture": [("Img", "")],
    "effect": [("GAME", "EFC_")],
    "routine": [("Algo", ""), ("EventDef", "ALGO_")],
    "portrait": [("EventDef", "MCHR_")],
    "help": [("GAME", "HELP_")],
    "mode": [("GAME", "BTLMODE_")],
    "party": [("EventDef", "PS_")],
    "retpos": [("GAME", "RETPOS_")],
    "key": [("GAME", "KEY_")],
    "bits": [("Def", "BCHR_")],
    "frames": [("EventDef", "FRM_")],
    "common": [("GAME", "LABEL_")],
}


@functools.cache
def constants(namespace):
    """{name: value} of a namespace's integer constants."""
    if namespace == "Img":
        return {entry.name: entry.number for entry in manifest.read() if not entry.is_symbol}
    values = {}
    for pattern in _HEADERS.get(namespace, [f"data/{namespace}.h"]):
        for path in sorted(SOURCES.glob(pattern)):
            for name, expression in _CONSTANT.findall(path.read_text(encoding="utf-8")):
                value = evaluate(expression, values)
                if value is not None:
                    values[name] = value
    return values


def evaluate(expression, known):
    """The value of a number, a constant, a shift or a sum of those; None for anything else."""
    expression = expression.strip()
    for operator, combine in (("<<", int.__lshift__), (" + ", int.__add__)):
        if operator in expression:
            values = [evaluate(side, known) for side in expression.rsplit(operator, 1)]
            return None if None in values else combine(*values)
    if re.fullmatch(r"-?(0x[0-9a-fA-F]+|\d+)[uU]?", expression):
        return int(expression.rstrip("uU"), 0)
    namespace, _, name = expression.rpartition("::")
    return (constants(namespace) if namespace else known).get(name)


def game(name):
    return constants("GAME")[name]


@functools.cache
def table(kind):
    """{name as the world writes it: value}. The first place that has a name wins."""
    result = {}
    for namespace, prefix in KINDS[kind]:
        for name, value in constants(namespace).items():
            if name.startswith(prefix):
                result.setdefault(name.removeprefix(prefix), value)
    if kind == "flag":
        local = range(game("FLAG_MAP_START"), game("FLAG_MAP_END") + 1)
        result.update({f"L{index}": value for index, value in enumerate(local)})
    return result


@functools.cache
def find(kind, name):
    """The value of a name, with or without its prefix; None if there is none."""
    names = table(kind)
    spellings = [name.removeprefix(prefix) for _, prefix in KINDS[kind]]
    return next((names[spelling] for spelling in [name, *spellings] if spelling in names), None)


def lookup(kind, name):
    value = find(kind, name)
    if value is None:
        raise unknown(kind, name, table(kind))
    return value


def unknown(kind, name, candidates):
    near = difflib.get_close_matches(name, candidates, 3)
    return Fault(f"unknown {kind} '{name}'" + (f" (perhaps {', '.join(near)})" if near else ""))
