"""Everything can be met, every move can be undone, and the story comes in its order."""

import collections

from .. import implied, names
from ..code import Owner
from ..errors import Where
from . import catalogue, facts
from .certainty import Certainty
from .graph import Graph
from .play import Player, State
from .spots import Spot

PROMISES = Where("tools/world/proof/promises.py", 0)


class Survey:
    """A world, what is certain in it, and three whole games.

    The careful player puts off whatever would take away something not yet met. The timid one does too, and runs from
    each fight before winning it. The hasty one takes the other turning everywhere and puts nothing off.
    """

    def __init__(self, world):
        self.world, self.report = world, world.report
        self.graph = Graph(world)
        self.certain = Certainty(self.graph)
        self._meetings = collections.defaultdict(list)
        for op in self.graph.ops:
            if op.kind == "meet":
                self._meetings[_group(op.spot.owner.number, op.value)].append(op)
        self.careful, self.timid = Player(self.graph), Player(self.graph, timid=True)
        self.hasty = Player(self.graph, backwards=True)
        self.ends = {player: player.play(self._reluctance(player)) for player in (self.careful, self.timid)}
        self.ends[self.hasty] = self.hasty.play()
        home = {self.graph.stands[self.graph.home]}
        self.is_stuck = not all(Player(self.graph).can_reach(end, home) for end in self.ends.values())

    def has_met(self, player, number, row):
        return not player.seen.isdisjoint(self._meetings[_group(number, row)])

    def _reluctance(self, player):
        removed_by = collections.defaultdict(list)
        for number, floor in self.world.floors.items():
            for row in floor.rows:
                if row.event != -1 and not row.gate_name.startswith("!") and not row.is_a("FEENA", "POTB"):
                    fact = facts.flag("KEY_ADVENTURE") if row.is_a("TRET") else facts.gate_of(row)
                    removed_by[fact].append((number, row))
        return lambda gained: sum(not self.has_met(player, *placed)
                                  for fact in facts.bits(gained & ~facts.LOCAL) for placed in removed_by[fact])


def _group(number, row):
    """Rows that come and go together and share a script are one thing to meet."""
    return number, row.event, row.gate, row.index if row.is_a("CRYS") else None


def check(survey, promises):
    moves = _check_ways_back(survey)
    if survey.is_stuck:  # whatever lies beyond the trap would be reported too
        return []
    rows = _check_rows(survey, promises)
    _check_flags(survey, promises)
    _check_nothing_is_missed(survey)
    _check_warps(survey)
    _check_order(survey, promises)
    lines = _check_companions(survey, promises)
    floors = {op.spot.owner for op in survey.careful.seen if op.kind == "stand" and op.spot.cell}
    return [f"{len(floors)} floors entered and {rows} of their rows met; {moves} moves can be undone",
            f"{lines} lines and entrances of companions come after their joining"]


def excuse(report, missing, excused, what):
    """Reports each of {name: (where, message)} that is not excused, and each excuse that is not needed."""
    for name, (where, message) in missing.items():
        if name not in excused:
            report.error(where, message)
    for name in excused.keys() - missing.keys():
        report.error(PROMISES, f"{what} {name} is listed as out of reach, and is not")


def _check_rows(survey, promises):
    player, graph = survey.careful, survey.graph
    visited = {op.spot for op in player.seen if op.kind == "stand"}
    closed, unmet, met = {}, {}, 0
    for number, floor in survey.world.floors.items():
        if floor.loops:
            continue
        if not any(spot.owner == Owner("map", number) for spot in visited):
            closed[number] = floor.where, f"map {number} can never be entered"
            continue
        for row in floor.rows:
            if row.event != -1:
                reached = survey.has_met(player, number, row)
            elif row.cell and row.is_a("POTB", *implied.GRAINS):
                reached = graph.spot_at(number, row.cell) in visited
            else:
                continue
            met += reached
            if not reached:
                event = f"event {row.event}" if row.event != -1 else f"square {row.x},{row.y}"
                unmet[number, row.event] = row.where, f"the {row.kind_name} of map {number}, {event}, can never be met"
    excuse(survey.report, closed, promises.closed_maps, "map")
    excuse(survey.report, unmet, promises.unmet_rows, "row")
    return met


def _check_flags(survey, promises):
    """Whatever a script, a road or a row waits for comes about, and every gift is given."""
    seen = survey.careful.seen
    ever = facts.union(op.value for op in seen if op.kind == "set")
    given = {(op.where, op.value) for op in seen if op.kind == "give"}
    unset = {}
    for op in survey.graph.ops:
        if op.kind == "if" and op in seen and not op.value & (ever | facts.LOCAL):
            name = facts.flag_name(op.value) if op.value < facts.LOCAL else "a companion's joining"
            unset.setdefault(name, (op.where, f"this waits for {name}, which nothing in reach sets"))
        elif op.kind == "give" and (op.where, op.value) not in given:
            survey.report.error(op.where, "this is never given")
    excuse(survey.report, unset, promises.unset_flags, "flag")


def _check_nothing_is_missed(survey):
    """A fight that is lost or fled must be there to try again, and only the thieves' chests wait for nobody."""
    def missed(player, *kinds):
        gains = [{(op.where, op.value) for op in each.seen if op.kind in kinds} for each in (survey.careful, player)]
        return {where for where, _ in gains[0] - gains[1]}

    for where in missed(survey.timid, "set", "give"):
        survey.report.error(where, "this is missed for good by a player who runs from a fight before it")
    thieves = {row.where for floor in survey.world.floors.values() for row in floor.rows if row.is_a("TRET")}
    for where in missed(survey.hasty, "give") - thieves:
        survey.report.error(where, "this is missed for good by a player who does things in another order")


def _check_ways_back(survey):
    """After any move she can return to where she was, or get home. So she can always get home, a move at a time.

    Each is tried with the least that she can have done before it and with everything done; with the doors shut again,
    as after a defeat, and without the warp stone.
    """
    graph, player, end = survey.graph, Player(survey.graph), survey.ends[survey.careful]
    spent = {op.value[0] for op in graph.ops if op.kind == "take"}
    kept = {op.value[0] for op in graph.ops if op.kind == "has"} - spent
    moves = [op for op in graph.ops if op.kind == "move" and op in survey.certain.before]
    unset_on = collections.defaultdict(lambda: -1)  # by spot, the flags that are clear whenever she stands there
    for op in moves:
        unset_on[op.spot] &= survey.certain.unset[op]
    for op in survey.certain.before:
        if op.kind == "set":
            unset_on[op.spot] &= ~op.value
    for op in moves:
        origin, spot = op.value
        least = survey.certain.before[op]
        states = [State(op.next[0], least, {item: 1 for item in kept if least & facts.item(item)})]
        if not survey.is_stuck and not (survey.certain.unset[op] | unset_on[origin]) & end.facts:
            states.append(State(op.next[0], end.facts & ~graph.volatile, end.bag))
        goals = {graph.stands.get(origin), graph.stands[graph.home]}
        for state, when in zip(states, ("", ", once everything has been done")):
            if not player.can_reach(state, goals):
                survey.report.error(op.where, f"there is no way back from {spot}{when}")
                break
    if survey.is_stuck and not survey.report.errors:
        for end in survey.ends.values():
            if not player.can_reach(end, {graph.stands[graph.home]}):
                survey.report.error(end.op.where, f"a player ends up trapped on {end.op.spot}")
    return len(moves)


def _check_warps(survey):
    """The warp stone lands only where she could already walk to, so the other proofs need not follow it."""
    for name, point, square in catalogue.warps():
        for op in survey.certain.before:
            if op.kind == "set" and op.value == facts.flag(name):
                spot = survey.graph.spot_at(*square) if square else Spot(Owner("point", point))
                needed = survey.certain.before.get(survey.graph.stands.get(spot), -1)
                if op.spot != spot and needed & ~survey.certain.implied(op.value):
                    survey.report.error(op.where, f"{name} lets the warp stone reach {spot} too early")


def _fact(name):
    verb, _, member = name.partition(" ")
    return {"joins": facts.joined, "leaves": facts.left}[member](names.constants("Stat")[verb]) if member \
        else facts.flag(name)


def _check_order(survey, promises):
    for later, earlier in promises.order.items():
        setters = [op for op in survey.certain.before if op.kind == "set" and op.value == _fact(later)]
        for player, end in survey.ends.items():
            if not end.facts & _fact(later):
                manner = "careful" if player is survey.careful else "timid" if player.timid else "hasty"
                where = setters[0].where if setters else PROMISES
                survey.report.error(where, f"a {manner} player never gets to {later}")
        for op in setters:
            for name in earlier:
                if not survey.certain.before[op] & _fact(name):
                    survey.report.error(op.where, f"{later} can come before {name}")


def _check_companions(survey, promises):
    """A companion is seen and heard only while with the party, where they join it, or at home after leaving it."""
    certain, called = survey.certain, {stat: name for name, stat in catalogue.companions().items()}
    homes = {(op.value, op.spot.owner) for op in certain.before if op.kind == "set"}
    shown = [op for op in certain.before if op.kind == "show"]
    for op in shown:
        member, gone, known = facts.joined(op.value), facts.left(op.value), certain.before[op]
        if {(member, op.spot.owner), (gone, op.spot.owner)} & homes or known & gone:
            continue
        if (called[op.value], op.where.file) in promises.met_apart:
            continue
        if not known & member:
            survey.report.error(op.where, f"{called[op.value]} may not have joined by now")
        elif certain.implied(gone) is not None and not certain.implied(gone) & certain.unset[op]:
            survey.report.error(op.where, f"{called[op.value]} may have left by now")
    return len({op.where for op in shown})
