"""The whole world as one graph: standing somewhere, walking, touching and every script are operations with successors.

A script is unrolled for each spot that it can start from, with its calls in line and its ERROR and DEADEVT flags worked
out, so an operation needs no context but the facts.

Left out, as they never decide where the heroine can go: gold (fights always bring more), damage, rolling rocks, and the
delay between setting a gate and placing the rows afresh. Puzzles count as solved once they can be touched.
"""

import dataclasses

from .. import names, tables
from ..code import Owner
from ..errors import Where
from . import catalogue
from .commands import Command, Context
from .facts import LOCAL, flag, flag_name, gate_of, union
from .spots import Layout, Spot

# Set by the game for what the player does outside scripts, or by the machine that it runs on.
_EITHER_WAY = ("TWEET_5", "TWEET_10", "TWEET_15", "TWEET_20", "TWEET_25", "IRON_DWARF_END", "CTRL_MOUSE_SC",
               "CTRL_MOUSE_MV", "WEBMODE", "RUNAWAY")
_SPENT_WHEN_DONE = ("TRE", "TREM", "TRET", "BOX", "SWITCH", "EVIL")


@dataclasses.dataclass(eq=False)
class Op:
    """
    stand, choose    the player picks any of `next`          move      she leaves one spot for another: (from, to)
    if FACT          next is [set, clear]                    has       (item, count); next is [enough, too few]
    set, clear FACT                                          forget    the map's local flags are cleared
    give, take       (item, count)                           offer     these items can be had here without limit
    fight            (kinds, it counts); next is [won, not]  hunt      these kinds are met at random here
    meet ROW         its event starts
    show STAT        a companion speaks or is on the stage   use       a command that is one of the game's systems
    """

    kind: str
    value: object
    spot: Spot
    where: Where
    next: list = dataclasses.field(default_factory=list)


class Graph:
    def __init__(self, world):
        self.world = world
        self.ops, self.stands = [], {}
        self._steps, self._entries, self.following, self.before = {}, {}, {}, {}
        for script in world.scripts:
            self.following.update(zip(script.steps, script.steps[1:]))
            self.before.update(zip(script.steps[1:], script.steps))
            self._entries.update((step.operands[0].number, step) for step in script.steps if step.command == "LABEL")
        self._layouts = {number: Layout(floor) for number, floor in world.floors.items() if not floor.loops}
        self._pending = []

        self.home = Spot(Owner("point", 0))
        self.start = self.script(names.game("LABEL_FIELD"), Context(self.home, self.home))
        while self._pending:
            self._pending.pop()()
        self._skip_idle_ops()
        # Those that scripts clear again. The rest, once set, stay set.
        self.volatile = LOCAL | union(op.value for op in self.ops if op.kind == "clear")

    def spot_at(self, number, cell):
        return self._layouts[number].spots.get(cell)

    def op(self, kind, value, spot, where, *following):
        self.ops.append(Op(kind, value, spot, where, list(following)))
        return self.ops[-1]

    def _skip_idle_ops(self):
        for op in self.ops:
            for index, following in enumerate(op.next):
                while following.kind == "idle":
                    following = following.next[0]
                op.next[index] = following
        self.ops = [op for op in self.ops if op.kind != "idle" or op is self.start]

    # Standing and walking.

    def _stand(self, spot):
        if spot not in self.stands:
            floor = self.world.floors[spot.owner.number] if spot.cell else None
            where = floor.line_of(spot.cell) if floor else Where("src/data/PointTable.cpp", 0)
            op = self.stands[spot] = self.op("stand", None, spot, where)
            self._pending.append(lambda: op.next.extend(self._walks(op) if floor else self._roads(op)))
        return self.stands[spot]

    def move(self, origin, spot, where):
        stand = self._stand(spot)
        return stand if origin == spot else self.op("move", (origin, spot), spot, where, stand)

    def _roads(self, stand):
        here, where = stand.spot, stand.where
        yield self._arrive(here.owner.number, here)
        for number, condition in tables.points()[here.owner.number].paths:
            yield self.test(1 << condition, here, where, self._arrive(number, here), stand)
        yield self._hunt(stand)

    def _arrive(self, number, origin):
        spot, label = Spot(Owner("point", number)), number * names.game("LABEL_POSNO")
        if label in self._entries:
            return self.script(label, Context(spot, origin))
        return self.move(origin, spot, self._stand(spot).where)

    def _hunt(self, stand):
        kinds = catalogue.encounters(stand.spot.owner)
        op = self.op("offer", catalogue.drops(kinds), stand.spot, stand.where, stand)
        return self.op("hunt", kinds, stand.spot, stand.where, op) if kinds else stand

    def _walks(self, stand):
        layout = self._layouts[stand.spot.owner.number]
        for spot in layout.neighbours[stand.spot]:
            op = self.move(stand.spot, spot, stand.where)
            for row in reversed(layout.rows.get(spot.cell, [])):  # the first that is placed answers
                op = self._row(row, stand, spot, op)
            yield op
        for material in layout.grains.get(stand.spot, ()):
            yield self.script(names.game("LABEL_MATERIAL") + material, Context(stand.spot, stand.spot))
        yield self._hunt(stand)

    def _row(self, row, stand, spot, absent):
        """What comes of stepping from `stand` towards a row; `absent` if it is not placed."""
        here = stand.spot
        passable = row.kind in tables.passable_kinds()
        active = inert = self.move(here, spot, row.where) if passable else stand
        if row.event != -1:
            label = row.event + here.owner.number * names.game("LABEL_MAPNO") * (row.event < names.game("LABEL_FIELD"))
            context = Context(spot if passable else here, here, then=spot if row.is_a("POTB") else None)
            active = self.op("meet", row, here, row.where, self.script(label, context))
        if row.is_a("POTB"):
            return active
        if row.is_a("TRET"):
            active = self.test(flag("KEY_ADVENTURE"), here, row.where, absent, active)
        done, undone = (inert if row.is_a(*_SPENT_WHEN_DONE) else absent), active
        if row.is_a("FEENA"):
            done, undone = active, inert
        if row.gate_name.startswith("!"):
            done, undone = undone, done
        return self.test(gate_of(row), here, row.where, done, undone)

    def test(self, fact, spot, where, when_set, when_clear):
        if fact == flag("TRUE"):
            return when_set
        if fact & (flag("FALSE") | flag("DEBUG") | flag("ROCK") | flag("ROCK2")):
            return when_clear
        if fact in map(flag, _EITHER_WAY):
            when_set = self.op("use", flag_name(fact), spot, where, when_set)
            return self.op("choose", None, spot, where, when_set, when_clear)
        return self.op("if", fact, spot, where, when_set, when_clear)

    # Scripts.

    def script(self, label, context):
        return self.step(self._entries[label], context)

    def step(self, step, context):
        if (step, context) not in self._steps:
            op = self._steps[step, context] = self.op("idle", None, context.spot, step.where)
            self._pending.append(lambda: op.next.append(Command(self, step, context).lower()))
        return self._steps[step, context]
