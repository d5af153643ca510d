"""The whole world as one graph: standing somewhere, walking, touching and every script are operations with successors.

A script is unrolled for each spot that it can start from, with its calls in line and its ERROR and DEADEVT flags worked
out, so an operation needs no context but the facts. Facts are bits of one integer: the flags, then the ranges below.

Left out, as they never decide where the heroine can go: gold (fights always bring more), damage, rolling rocks, and the
delay between setting a gate and placing the rows afresh. Puzzles count as solved once they can be touched.
"""

import dataclasses
import functools
from typing import NamedTuple, Optional

from .. import floors, implied, names, tables
from ..code import Owner
from ..errors import Where
from . import catalogue

_ITEMS, _JOINED, _LEFT = 2500, 2800, 2850

# Set by the game for what the player does outside scripts, or by the machine that it runs on.
_EITHER_WAY = ("TWEET_5", "TWEET_10", "TWEET_15", "TWEET_20", "TWEET_25", "IRON_DWARF_END", "CTRL_MOUSE_SC",
               "CTRL_MOUSE_MV", "WEBMODE", "RUNAWAY")
_DUCKS = ("NOLI_DUCK_1", "NOLI_DUCK_2", "NOLI_DUCK_3")
_SPENT_WHEN_DONE = ("TRE", "TREM", "TRET", "BOX", "SWITCH", "EVIL")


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


LOCAL = (flag("VISIT_END") << 1) - flag("MAP_START")  # cleared on entering another map


class Spot(NamedTuple):
    """A point, a cell where something can happen, or a stretch of plain floor (named by one of its cells)."""

    owner: Owner
    cell: Optional[tuple] = None

    def __str__(self):
        return f"square {2 * self.cell[0]},{2 * self.cell[1]} of {self.owner}" if self.cell else str(self.owner)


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


class _Context(NamedTuple):
    spot: Spot  # where she is
    origin: Spot  # where the event began
    stack: tuple = ()
    error: bool = False
    survives: bool = False  # DEADEVT
    then: Optional[Spot] = None  # where the end of the event leaves her, if not on `spot`


class Graph:
    def __init__(self, world):
        self.world = world
        self.ops, self.stands = [], {}
        self._steps, self._entries, self._following, self._before = {}, {}, {}, {}
        for script in world.scripts:
            self._following.update(zip(script.steps, script.steps[1:]))
            self._before.update(zip(script.steps[1:], script.steps))
            self._entries.update((step.operands[0].number, step) for step in script.steps if step.command == "LABEL")
        self._layouts = {number: _Layout(floor) for number, floor in world.floors.items() if not floor.loops}
        self._pending = []

        self.home = Spot(Owner("point", 0))
        self.start = self._script(names.game("LABEL_FIELD"), _Context(self.home, self.home))
        while self._pending:
            self._pending.pop()()
        self._skip_idle_ops()
        # Those that scripts clear again. The rest, once set, stay set.
        self.volatile = functools.reduce(int.__or__, (op.value for op in self.ops if op.kind == "clear"), LOCAL)

    def spot_at(self, number, cell):
        return self._layouts[number].spots.get(cell)

    def _op(self, kind, value, spot, where, *following):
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
            op = self.stands[spot] = self._op("stand", None, spot, where)
            self._pending.append(lambda: op.next.extend(self._walks(op) if floor else self._roads(op)))
        return self.stands[spot]

    def _move(self, origin, spot, where):
        stand = self._stand(spot)
        return stand if origin == spot else self._op("move", (origin, spot), spot, where, stand)

    def _roads(self, stand):
        here, where = stand.spot, stand.where
        yield self._arrive(here.owner.number, here)
        for number, condition in tables.points()[here.owner.number].paths:
            yield self._if(1 << condition, here, where, self._arrive(number, here), stand)
        yield self._hunt(stand)

    def _arrive(self, number, origin):
        spot, label = Spot(Owner("point", number)), number * names.game("LABEL_POSNO")
        if label in self._entries:
            return self._script(label, _Context(spot, origin))
        return self._move(origin, spot, self._stand(spot).where)

    def _hunt(self, stand):
        kinds = catalogue.encounters(stand.spot.owner)
        op = self._op("offer", catalogue.drops(kinds), stand.spot, stand.where, stand)
        return self._op("hunt", kinds, stand.spot, stand.where, op) if kinds else stand

    def _walks(self, stand):
        layout = self._layouts[stand.spot.owner.number]
        for spot in layout.neighbours[stand.spot]:
            op = self._move(stand.spot, spot, stand.where)
            for row in reversed(layout.rows.get(spot.cell, [])):  # the first that is placed answers
                op = self._row(row, stand, spot, op)
            yield op
        for material in layout.grains.get(stand.spot, ()):
            yield self._script(names.game("LABEL_MATERIAL") + material, _Context(stand.spot, stand.spot))
        yield self._hunt(stand)

    def _row(self, row, stand, spot, absent):
        """What comes of stepping from `stand` towards a row; `absent` if it is not placed."""
        here = stand.spot
        passable = row.kind in tables.passable_kinds()
        active = inert = self._move(here, spot, row.where) if passable else stand
        if row.event != -1:
            label = row.event + here.owner.number * names.game("LABEL_MAPNO") * (row.event < names.game("LABEL_FIELD"))
            context = _Context(spot if passable else here, here, then=spot if row.is_a("POTB") else None)
            active = self._op("meet", row, here, row.where, self._script(label, context))
        if row.is_a("POTB"):
            return active
        if row.is_a("TRET"):
            active = self._if(flag("KEY_ADVENTURE"), here, row.where, absent, active)
        done, undone = (inert if row.is_a(*_SPENT_WHEN_DONE) else absent), active
        if row.is_a("FEENA"):
            done, undone = active, inert
        if row.gate_name.startswith("!"):
            done, undone = undone, done
        return self._if(gate_of(row), here, row.where, done, undone)

    def _if(self, fact, spot, where, when_set, when_clear):
        if fact == flag("TRUE"):
            return when_set
        if fact & (flag("FALSE") | flag("DEBUG") | flag("ROCK") | flag("ROCK2")):
            return when_clear
        if fact in map(flag, _EITHER_WAY):
            when_set = self._op("use", flag_name(fact), spot, where, when_set)
            return self._op("choose", None, spot, where, when_set, when_clear)
        return self._op("if", fact, spot, where, when_set, when_clear)

    # Scripts.

    def _script(self, label, context):
        return self._step(self._entries[label], context)

    def _step(self, step, context):
        if (step, context) not in self._steps:
            op = self._steps[step, context] = self._op("idle", None, context.spot, step.where)
            self._pending.append(lambda: op.next.append(_Command(self, step, context).lower()))
        return self._steps[step, context]


def gate_of(row):
    return 1 << (row.gate & ~names.game("EVFLAG_NOT"))


class _Layout:
    """A floor as spots. Cells where a row can stop the heroine or start an event are spots of their own."""

    def __init__(self, floor):
        owner = Owner("map", floor.number)
        self.rows, self.spots, self.grains = {}, {}, {}
        placed = [row for row in floor.rows if row.cell and not row.is_a(*implied.GRAINS, *implied.ROCKS)
                  and not (row.is_a("POTB") and row.event == -1)]
        busy = {row.cell for row in placed if row.event != -1 or row.kind not in tables.passable_kinds()}
        for row in placed:
            if row.cell in busy:
                self.rows.setdefault(row.cell, []).append(row)
        for cell in ((x, y) for y in range(floor.height) for x in range(floor.width)):
            if floor.is_walkable(cell) and cell not in self.spots:
                stretch = {cell} if cell in busy else floor.flood([cell], busy) - busy
                self.spots.update(dict.fromkeys(stretch, Spot(owner, cell)))
        self.neighbours = {spot: {} for spot in self.spots.values()}  # as ordered sets
        for cell, spot in self.spots.items():
            for side in floors.SIDES:
                if (other := self.spots.get(floors.beside(cell, side), spot)) != spot:
                    self.neighbours[spot][other] = None
        for row in floor.rows:
            if row.cell in self.spots and row.is_a(*implied.GRAINS):
                self.grains.setdefault(self.spots[row.cell], set()).update(catalogue.grain_materials(row.kind))


class _Command:
    """Turns one step into operations, as src/event/ would run it."""

    def __init__(self, graph, step, context):
        self.graph, self.step, self.context = graph, step, context

    def lower(self):
        method = getattr(self, f"_{self.step.command.lower()}", None)
        return method(*self.step.operands) if method else self.on()

    def on(self, **changes):
        return self.graph._step(self.graph._following[self.step], self.context._replace(**changes))

    def op(self, kind, value, *following):
        return self.graph._op(kind, value, self.context.spot, self.step.where, *following)

    def test(self, fact, when_set, when_clear):
        return self.graph._if(fact, self.context.spot, self.step.where, when_set, when_clear)

    def unless_done(self, number, op):
        return self.test(1 << number, self.on(), op)

    def setting(self, number, following=None):
        return self.op("set", 1 << number, following or self.on())

    def fight(self, kinds, won, counts=True):
        lost = self.on(error=True) if self.context.survives else self._end()
        return self.op("fight", (frozenset(kinds), counts), won, lost)

    # Flow.

    def _end(self):
        return self.graph._move(self.context.origin, self.context.then or self.context.spot, self.step.where)

    def _staff(self):
        return self.op("use", "STAFF", self._end())

    def _skip(self):
        return self.op("choose", None, self._end(), self.on())

    def _jump(self, label, **changes):
        return self.graph._script(label.number, self.context._replace(**changes))

    def _call(self, label):
        if self.step in self.context.stack:
            return self._end()
        return self._jump(label, stack=(*self.context.stack, self.step))

    def _return(self):
        if not self.context.stack:
            return self._end()
        *stack, call = self.context.stack
        return self.graph._step(self.graph._following[call], self.context._replace(stack=tuple(stack)))

    def _branch(self, number, when_set, when_clear):
        if 1 << number == flag("ERROR"):
            return when_set() if self.context.error else when_clear()
        return self.test(1 << number, when_set(), when_clear())

    def _if(self, number, label):
        return self._branch(number, lambda: self._jump(label), self.on)

    def _ifn(self, number, label):
        return self._branch(number, self.on, lambda: self._jump(label))

    def _write(self, kind, number):
        if number >= 0 and 1 << number in (flag("ERROR"), flag("DEADEVT")):
            return self.on(**{"error" if 1 << number == flag("ERROR") else "survives": kind == "set"})
        return self.op(kind, 1 << number, self.on()) if 0 <= number <= names.game("FLAG_MAP_END") else self.on()

    def _set(self, number):
        return self._write("set", number)

    def _reset(self, number):
        return self._write("clear", number)

    def _selitem(self, _text, label):
        """Choosing this row later comes to the same as taking it now: only tests stand between it and its SELECT."""
        return self.op("choose", None, self._jump(label), self.on())

    def _select(self):
        return self.op("choose", None)

    def _cmpi(self, number, count, test, label):
        tests = names.constants("EventDef")
        if test == tests["EQUAL"]:
            return self.op("has", (number, count), self.op("has", (number, count + 1), self.on(), self._jump(label)),
                           self.on())
        ways = [self._jump(label), self.on()]
        return self.op("has", (number, count), *(ways if test == tests["LE"] else reversed(ways)))

    def _either_result(self):
        return self.op("choose", None, self.on(error=False), self.on(error=True))

    def _subgold(self, _amount):
        return self._either_result()

    _endn = _either_result

    def _duck(self):
        op = self.op("choose", None, *(self.op("set", flag(duck), self.on()) for duck in _DUCKS))
        for duck in _DUCKS:
            op = self.op("clear", flag(duck), op)
        return self.op("use", "DUCK", op)

    # Going elsewhere.

    def _mappos(self, number, x, y=None, _facing=None):
        spot = Spot(Owner("point", x)) if y is None else self.graph.spot_at(number, (x // 2, y // 2))
        op = self.on(spot=spot, then=None)
        return op if spot.owner == self.context.spot.owner else self.op("forget", None, op)

    _mapposw = _mapposn = _bgmapchg = _mappos

    def _movepos(self, point):
        return self._mappos(0, point)

    def _hole(self, number):
        return self._mappos(number, *(2 * each for each in self.context.spot.cell))

    def _mirror(self, work):
        number = self.context.spot.owner.number
        row = next(row for row in self.graph.world.floors[number].rows if row.work == work)
        return self._mappos(number, row.x, row.y + 2)

    def _picture(self, work):
        return self.op("has", (names.game("ITEMNO_CROWN"), 1), self._mirror(work), self.on())

    # Ways that open.

    def _door(self, key, _backdrop, number):
        needed = flag("KEY_WORLD" if key == names.game("KEY_WORLD") else "KEY_ADVENTURE")
        return self.test(needed, self.setting(number), self.on())

    def _sacred(self, _backdrop, number):
        return self.test(flag("SACRED"), self.setting(number), self.on())

    def _goldblock(self, number):
        return self.op("has", (names.game("ITEMNO_GOLDFISH"), 1), self.setting(number), self.on())

    def _blswitch(self, _switch, _block, number):
        return self.setting(number)

    _blswitchl = _feena = _blswitch

    def _tretrap5(self, number, *_):
        return self.op("use", "TRETRAP5", self.setting(number))

    def _potb(self, number):
        return self.setting(number)

    def _twflag(self, number, _text):
        return self.op("use", "TWEET", self.setting(number))

    # Things.

    def _additem(self, number, count=1):
        return self.op("give", (number, count), self.on())

    _item = _additem

    def _subitem(self, number, count):
        return self.op("has", (number, count), self.op("take", (number, count), self.on(error=False)),
                       self.on(error=True))

    def _f_tre(self, number, content):
        return self.unless_done(number, self.op("give", (content, 1), self.setting(number)))

    _poti = _maga = _f_tre

    def _tre(self, _backdrop, number, content):
        return self._f_tre(number, content)

    def _f_treg(self, number, _gold=None):
        return self.setting(number)

    _potg = _f_treg

    def _treg(self, _backdrop, number, _gold):
        return self.setting(number)

    def _f_trem(self, number):
        """Only a chest that fills again is a sure source of what it may hold."""
        op = self.setting(number)
        return self.op("offer", catalogue.chest_materials(), op) if 1 << number & LOCAL else op

    def _cashbox2(self, content):
        return self.op("use", "CASHBOX", self._f_tre(self._earlier("CASHBOX1").operands[0], content))

    def _evil(self, number):
        op = self._f_tre(number, names.lookup("item", "CURSED_ORB"))
        return self.op("use", "EVIL", self.op("show", names.constants("Stat")["Varuna"], op))

    def _shop(self, _kind, *goods):
        return self.op("use", "SHOP", self.op("offer", frozenset(goods[:-1]), self.on()))

    def _use(self, *_):
        return self.op("use", self.step.command, self.on())

    _help = _inn = _comp = _lot = _coin = _score = _combo = _control = _tweet = _tweetcl = _dwf_start = _crystal = _use

    def _dwf_end(self):
        return self.op("use", "DWF_END", self._either_result())

    def _melon(self):
        """The melons wake for an ability that only the watermelon god learns."""
        return self.test(joined(names.constants("Stat")["LordSuika"]), self.op("use", "MELON", self.on(error=False)),
                         self.on(error=True))

    # Fights.

    def _earlier(self, *commands):
        step = self.graph._before.get(self.step)
        while step and step.command not in commands:
            step = self.graph._before.get(step)
        return step

    def _battle(self, mode, _save=None):
        kinds, step = [], self.graph._before.get(self.step)
        while step and step.command not in ("INIT", "PURPLE", "BATTLE", "BATTLEQS"):
            kinds += step.operands[1:2] * (step.command == "ENEMY")
            step = self.graph._before.get(step)
        op = self.fight(kinds, self.on(error=False), counts=not self.context.survives)
        special = [name for name in ("TUTORIAL", "PUNCH") if mode == names.lookup("mode", name)]
        return self.op("use", special[0], op) if special else op

    _battleqs = _battle

    def _boss_fight(self, number, kinds, when_done):
        return self.test(1 << number, when_done, self.fight(kinds, self.setting(number, self.on(error=False))))

    def _boss(self, _backdrop, number, *enemies):
        return self._boss_fight(number, enemies[:-1:2], self.on())

    _bossqs = _boss

    def _bossend(self, _backdrop, number, *enemies):
        return self._boss_fight(number, enemies[:-1:2], self._end())

    def _potm(self, _backdrop, number, *escorts):
        return self._boss_fight(number, [names.lookup("kind", "Tsubomi"), *escorts[:-1:2]], self.on())

    _epotm = _potm

    def _liberty(self, _backdrop, number, _save):
        fight = self.fight([names.lookup("kind", "GoddessStatue")], self.op("use", "LIBERTY", self.on(error=False)))
        fooled = self.on(error=True)
        return self.test(1 << number, self.op("choose", None, fight, fooled), fooled)

    def _libend(self, number):
        return self.on() if self.context.error else self.setting(number)

    # The party.

    def _addpty(self, kind, _position):
        return self.op("set", joined(catalogue.stat_of(kind)), self.on())

    def _delpty(self, kind):
        return self.op("set", left(catalogue.stat_of(kind)), self.on())

    def _show(self, stat):
        return self.op("show", stat, self.on()) if stat in catalogue.companions().values() else self.on()

    def _mess(self, text):
        return self._show(catalogue.companions().get(text.partition("「")[0]))

    def _char(self, _work, kind, *_):
        return self._show(catalogue.stat_of(kind))

    _walkin = _through = _char

    def _charf(self, _work, kind, _cell, number):
        return self.test(1 << number, self._char(None, kind), self.on())
