"""Where the game's own tables hand out items, monsters and abilities. Like `tables`, read from the sources."""

import functools
import re
from typing import NamedTuple

from .. import names, tables


class Monster(NamedTuple):
    name: str
    drops: frozenset  # of a party member, the first equipment
    abilities: frozenset


def _table(path, name):
    """The text between the braces of a definition."""
    return re.search(rf"\b{name}\b(?:\[\])? ?=? ?\{{(.*?)\}};", tables.read(path), re.S)[1]


def _named(namespace, text):
    known = names.constants(namespace)
    return [known[word] for word in re.findall(r"\b[A-Z]\w+", text) if known.get(word)]


def _numbered_rows(path):
    return {int(number): row for number, row in re.findall(r"/\* *(\d+) \*/ (.*)", tables.read(path))}


@functools.cache
def stats():
    """By stat row."""
    rows = {number: re.fullmatch(r'\{u"(.*)",.*?(Item::\w+, Item::\w+)(.*)', row)
            for number, row in _numbered_rows("data/StatRows.cpp").items()}
    return {number: Monster(row[1], frozenset(_named("Item", row[2])), frozenset(_named("Ability", row[3])))
            for number, row in rows.items() if row}


@functools.cache
def _stats_by_kind():
    rows = re.findall(r"\{Kind::(\w+), .*Stat::(\w+)", tables.read("data/KindRows.cpp"))
    return {names.lookup("kind", kind): names.constants("Stat")[stat] for kind, stat in rows}


def stat_of(kind):
    return _stats_by_kind().get(kind)


@functools.cache
def companions():
    """{name: stat row} of those who join the heroine."""
    rows = names.constants("Stat")
    return {stats()[row].name: row for row in range(rows["Varuna"], rows["Cake"] + 1)}


def encyclopedia():
    """The stat rows that have a page."""
    return range(names.game("BTLPRM_ZUKAN_START"), names.constants("Stat")["PunchingMachine"])


@functools.cache
def _encounter_rows():
    groups = {number: _named("Kind", row.partition("}")[0])
              for number, row in _numbered_rows("data/EnemyData.cpp").items()}
    rows = re.findall(r"\{ *(\d+), \w+, Def::\w+, *\{(.*)\}\}", tables.read("battle/DefEnemy.cpp"))
    return [(int(number), frozenset(kind for group in listed.split(",") for kind in groups[int(group)]))
            for number, listed in rows]


@functools.cache
def encounters(owner):
    """The kinds that are met at random on a map or point."""
    if owner.kind == "map":
        return next((kinds for number, kinds in _encounter_rows() if number == owner.number), frozenset())
    row = tables.points()[owner.number].encounters
    return _encounter_rows()[row][1] if row >= 0 else frozenset()


@functools.cache
def drops(kinds):
    return frozenset(item for kind in kinds for item in stats()[stat_of(kind)].drops)


def grain_materials(kind):
    """The numbers, counted from LABEL_MATERIAL, of the scripts that a grain of this kind can start."""
    rows = re.findall(r"\{Kind::(\w+), \d+, \{(.*)\}\}", _table("field/FieldChrTable.cpp", "MATERIAL_TABLE"))
    return next(sorted(set(map(int, mix.split(",")))) for name, mix in rows if names.lookup("kind", name) == kind)


@functools.cache
def chest_materials():
    return frozenset(_named("Item", _table("event/BuiltTreasure.cpp", "MATERIAL_TRE_TABLE")))


def recipes():
    """[(product, {material: count})]"""
    text, items = tables.read("data/ItemRecipes.cpp"), names.constants("Item")

    def materials(listed):
        return {items[name]: int(count) for name, count in re.findall(r"\{([A-Z_]+), (\d+)\}", listed)}

    extras = materials(re.search(r"return \{product, (.*)", text)[1])
    return [*((items[product], materials(listed)) for product, listed in re.findall(r"\{([A-Z_]+), (\{\{.*)", text)),
            *((items[product], {items[stone]: 1, **extras})
              for product, stone in re.findall(r"PowerStone\((\w+), (\w+)\)", text))]


def lottery_prizes():
    return _named("Item", _table("data/ItemTable.h", "LOT_ITEM"))


def coin_rewards():
    """[(coins, item)]"""
    step = int(re.search(r"COIN_INT = (\d+)", tables.read("event/CKoinKing.h"))[1])
    rewards = _named("Item", _table("event/CKoinKing.cpp", "ITEM_TABLE"))
    return [(step * place, reward) for place, reward in enumerate(rewards, 1)]


def punching_prizes():
    return _named("Item", _table("screen/CWin_Combo.cpp", "PRICE_TABLE"))


def item_abilities():
    """[(item, an ability that it lends)]"""
    return [(number, names.constants("Ability")[name]) for number, row in _numbered_rows("data/ItemRows.cpp").items()
            for name in re.findall(r"Ability::(\w+)", row) + ["POWER_STONE"] * ("F_PS" in row)]


def _ability_lists(name):
    return [_named("Ability", row) for row in re.findall(r"\{(.*)\},", _table("data/MagaList.cpp", name))]


def own_abilities():
    """By a member's stat row."""
    return dict(enumerate(_ability_lists("BASE_LIST")))


def jewel_abilities():
    """By item."""
    return dict(enumerate(_ability_lists("MAGA_LIST"), names.game("ITEMNO_MAGA_START")))


def ability_conditions():
    """{ability: the one to be learned first, or None if it takes the thunder beast's horn}"""
    return {row[0]: row[1] if row[1:] else None for row in _ability_lists("MAGA_LEARN")}


def warps():
    """[(flag, point or None, (map, cell) or None)] of the warp stone's list."""
    rows = re.findall(r"\.flag = \w+::(\w+), (?:\.point = (\d+)|\.map = (\d+), \.x = (\d+), \.y = (\d+))",
                      tables.read("player/ItemLib.cpp"))
    return [(flag, int(point) if point else None, None if point else (int(number), (int(x) // 2, int(y) // 2)))
            for flag, point, number, x, y in rows]
