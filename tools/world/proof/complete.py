"""Every item, monster, ability and system of the game can be had, and the things to collect add up."""

import collections

from .. import names
from . import catalogue, facts
from .play import is_plentiful
from .reach import PROMISES, excuse


def check(survey, promises):
    seen, end = survey.careful.seen, survey.ends[survey.careful]
    systems = {op.value for op in seen if op.kind == "use"}
    for system in sorted(set(promises.systems) - systems):
        survey.report.error(PROMISES, f"the world has no place for {promises.systems[system]} ({system})")
    for name, _, _ in catalogue.warps() if promises.has_everything else []:
        if name != "FLAG_TRUE" and not end.facts & facts.flag(name):
            survey.report.error(PROMISES, f"nothing sets {name}, for the warp stone's list")
    _check_counts(survey, promises)
    if not promises.has_everything:
        return []

    members = [stat for stat in catalogue.stats() if end.facts & facts.joined(stat)]
    items = _items(survey, systems, members)
    beaten = {catalogue.stat_of(kind) for op in seen if op.kind == "hunt" or op.kind == "fight" and op.value[1]
              for kind in (op.value if op.kind == "hunt" else op.value[0])}
    abilities = _abilities(items, members, end.facts & facts.flag("FALL_TRE_1"))
    of_monsters = {ability for stat in catalogue.stats().values() for ability in stat.abilities} - abilities

    _require(survey, "item", "Item", items, promises.unobtainable_items)
    _require(survey, "companion", "Stat", members, {}, among=catalogue.companions().values())
    _require(survey, "monster", "Stat", beaten, promises.unmet_monsters, among=catalogue.encyclopedia())
    _require(survey, "ability", "Ability", abilities | of_monsters, promises.unused_abilities)
    return [f"{len(items)} items, {len(beaten & set(catalogue.encyclopedia()))} encyclopedia pages and "
            f"{len(abilities)} abilities can be had; {len(of_monsters)} more abilities are monsters' own"]


def _require(survey, what, namespace, had, excused, among=None):
    missing = {name: (PROMISES, f"the {what} {name} cannot be had")
               for name, number in names.constants(namespace).items()
               if number and number not in had and (among is None or number in among)}
    excuse(survey.report, missing, excused, what)


def _gifts(player):
    """{item: count} of what was handed over in a game, leaving out the chests that the thieves' key takes away."""
    counts, row = collections.Counter(), None
    for op in player.done:
        if op.kind == "meet":
            row = op.value
        elif op.kind == "give" and not (row and row.is_a("TRET") and row.where == op.where):
            counts[op.value[0]] += op.value[1]
    return counts


def _check_counts(survey, promises):
    for player, end in survey.ends.items():
        counts = _gifts(player)
        for name, promised in promises.counts.items():
            item = names.lookup("item", name)
            found = "any number" if is_plentiful(end.bag.get(item)) else counts[item]
            if found != promised:
                survey.report.error(PROMISES, f"{promised} of {name} are promised, and a player finds {found}")


def _items(survey, systems, members):
    """What a player can be sure of. A drop counts only if the monster can be met again and again."""
    seen, bag = survey.careful.seen, survey.ends[survey.careful].bag
    plenty = {item for item, count in bag.items() if is_plentiful(count)}
    counts = collections.Counter({op.value[0]: 1 for op in seen if op.kind == "give"}) | _gifts(survey.careful)
    counts.update(item for member in members for item in catalogue.stats()[member].drops)
    if "LOT" in systems and names.lookup("item", "TICKET") in plenty:
        counts.update(catalogue.lottery_prizes())
    if "PUNCH" in systems:
        counts.update(catalogue.punching_prizes())
    if "COIN" in systems:
        counts.update(item for coins, item in catalogue.coin_rewards() if coins <= counts[names.lookup("item", "COIN")])
    if "COMP" in systems:
        _synthesise(plenty, counts)
    return plenty | counts.keys()


def _synthesise(plenty, counts):
    """Makes one of everything that can be made, using up whatever materials are limited."""
    recipes = catalogue.recipes()
    while made := [(product, materials) for product, materials in recipes if product not in plenty
                   and all(item in plenty for item in materials)]:
        plenty.update(product for product, _ in made)
    for product, materials in recipes * 2:
        limited = {item: count for item, count in materials.items() if item not in plenty}
        if product not in plenty | counts.keys() and all(counts[item] >= count for item, count in limited.items()):
            counts.subtract(limited)
            counts[product] = 1


def _abilities(items, members, has_horn):
    offered = {ability for member in members for ability in catalogue.own_abilities().get(member, [])}
    offered.update(ability for jewel, listed in catalogue.jewel_abilities().items() if jewel in items
                   for ability in listed)
    conditions = catalogue.ability_conditions()
    learned = {ability for ability in offered
               if ability not in conditions or (conditions[ability] in offered if conditions[ability] else has_horn)}
    return learned | {ability for item, ability in catalogue.item_abilities() if item in items}
