"""What can be true of a game, as the bits of one integer: flags, items had, members joined and members gone."""

import functools

from .. import names

_ITEMS, _JOINED, _LEFT = 2500, 2800, 2850


@functools.cache
def flag(name):
    return 1 << names.lookup("flag", name)


def item(number):
    return 1 << _ITEMS + number


def joined(stat):
    return 1 << _JOINED + stat


def left(stat):
    return 1 << _LEFT + stat


def bits(facts):
    while facts:
        yield facts & -facts
        facts &= facts - 1


def flag_name(fact):
    return next(name for name, number in names.table("flag").items() if 1 << number == fact)


def gate_of(row):
    return 1 << (row.gate & ~names.game("EVFLAG_NOT"))


def union(values):
    return functools.reduce(int.__or__, values, 0)


LOCAL = (flag("VISIT_END") << 1) - flag("MAP_START")  # cleared on entering another map
