"""What each command of a script does to the heroine's place, the facts and the bag, as src/event/ would run it."""

from typing import NamedTuple, Optional

from .. import names
from ..code import Owner
from . import catalogue
from .facts import LOCAL, flag, joined, left
from .spots import Spot

_DUCKS = ("NOLI_DUCK_1", "NOLI_DUCK_2", "NOLI_DUCK_3")


class Context(NamedTuple):
    spot: Spot  # where she is
    origin: Spot  # where the event began
    stack: tuple = ()
    error: bool = False
    survives: bool = False  # DEADEVT
    then: Optional[Spot] = None  # where the end of the event leaves her, if not on `spot`


class Command:
    """One step in one context. Each command that matters has a method of its name, which returns its operation."""

    def __init__(self, graph, step, context):
        self.graph, self.step, self.context = graph, step, context

    def lower(self):
        method = getattr(self, f"_{self.step.command.lower()}", None)
        return method(*self.step.operands) if method else self.on()

    def on(self, **changes):
        return self.graph.step(self.graph.following[self.step], self.context._replace(**changes))

    def op(self, kind, value, *following):
        return self.graph.op(kind, value, self.context.spot, self.step.where, *following)

    def test(self, fact, when_set, when_clear):
        return self.graph.test(fact, self.context.spot, self.step.where, when_set, when_clear)

    def unless_done(self, number, op):
        return self.test(1 << number, self.on(), op)

    def setting(self, number, following=None):
        return self.op("set", 1 << number, following or self.on())

    def fight(self, kinds, won, counts=True):
        lost = self.on(error=True) if self.context.survives else self._end()
        return self.op("fight", (frozenset(kinds), counts), won, lost)

    # Flow.

    def _end(self):
        return self.graph.move(self.context.origin, self.context.then or self.context.spot, self.step.where)

    def _staff(self):
        return self.op("use", "STAFF", self._end())

    def _skip(self):
        return self.op("choose", None, self._end(), self.on())

    def _jump(self, label, **changes):
        return self.graph.script(label.number, self.context._replace(**changes))

    def _call(self, label):
        if self.step in self.context.stack:
            return self._end()
        return self._jump(label, stack=(*self.context.stack, self.step))

    def _return(self):
        if not self.context.stack:
            return self._end()
        *stack, call = self.context.stack
        return self.graph.step(self.graph.following[call], self.context._replace(stack=tuple(stack)))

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
        step = self.graph.before.get(self.step)
        while step and step.command not in commands:
            step = self.graph.before.get(step)
        return step

    def _battle(self, mode, _save=None):
        kinds, step = [], self.graph.before.get(self.step)
        while step and step.command not in ("INIT", "PURPLE", "BATTLE", "BATTLEQS"):
            kinds += step.operands[1:2] * (step.command == "ENEMY")
            step = self.graph.before.get(step)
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
