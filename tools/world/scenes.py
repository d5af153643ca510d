"""The statements that stand for a run of commands: stages, towns, fights, journeys and the like."""

import dataclasses
from typing import Optional

from . import implied, names, operands, tables
from .code import SaveNumber
from .errors import Fault

HEROINE = "Peruka"
FIRST_ACTOR_WORK = 40  # clear of the party's works and the enemies'
PLACE_SLIP_CELLS = 20
WALK_SPEED = 12
SHOPS = ["item", "weapon", "gift"]


@dataclasses.dataclass(frozen=True)
class Stage:
    """What the script has put on the screen so far, as far as its text tells."""

    backdrop: Optional[int] = None  # None while the field shows
    setting: tuple = ()  # the lines that put everyone in place
    works: dict = dataclasses.field(default_factory=dict)  # by the names the script gave
    cells: dict = dataclasses.field(default_factory=dict)

    def with_actor(self, name, work, cell, line):
        return Stage(self.backdrop, (*self.setting, line), {**self.works, name: work}, {**self.cells, work: cell})

    def free_work(self, name):
        return 0 if name == HEROINE else max([FIRST_ACTOR_WORK - 1, *self.cells]) + 1

    def set_again(self, writer):
        if self.setting:
            writer.run("FADEIN FADECHG", "INIT", *self.setting, "FADEOUT FADECHG")


def disturbs(steps):
    """Whether the stage may be different after these steps, or gone because play resumed among them."""
    changing = ("INIT", "BG", "CALL", "COMP", "LOT", "CHAR", "WALKIN", "WALK", "DEL", "TRE", "TREG", "CRYSTAL")
    return any(step.command in changing or any(isinstance(value, SaveNumber) for value in step.operands)
               for step in steps)


def _take(words, word):
    """Removes a word from the list and tells whether it was there."""
    return word in words and (words.remove(word) or True)


def _take_option(words, name, default):
    word = next((word for word in words if word.startswith(name + "=")), None)
    return word.partition("=")[2] if _take(words, word) else default


def _stage(writer, words):
    """stage [BACKDROP] [party|empty] KIND@CELL[?FLAG]..."""
    party, empty = _take(words, "party"), _take(words, "empty")
    backdrop = operands.named("backdrop", words.pop(0)) if words and "@" not in words[0] else writer.backdrop()
    stage = Stage(backdrop, (f"BG {backdrop}", *["PARTY"] * party), {HEROINE: 0} if party else {})
    if not (party or empty or any(word.startswith(HEROINE + "@") for word in words)):
        words.insert(0, f"{HEROINE}@4")
    for word in words:
        actor, _, flag = word.partition("?")
        for name, kind, cell in operands.actors(actor):
            work = stage.free_work(name)
            stage = stage.with_actor(name, work, cell, f"{'CHARF' if flag else 'CHAR'} {work} {kind} {cell} {flag}")
    writer.stage = stage
    stage.set_again(writer)


def _talk(writer, words):
    """talk [BACKDROP] KIND"""
    if len(words) not in (1, 2):
        raise Fault("talk takes a kind, after a backdrop if that is to change")
    _stage(writer, [*words[:-1], f"{words[-1]}@14"])


def _field(writer, words):
    if words:
        raise Fault("field stands alone")
    writer.run("FADEIN FADECHG", "INIT", "BG FIELD", "FADEOUT FADECHG")
    writer.stage = Stage()


def _town(writer, words):
    """town BACKDROP MUSIC FLAG, then as for a stage"""
    if writer.script.owner.kind != "point" or len(words) < 3:
        raise Fault("town takes a backdrop, music and its flag (or -), in the script of a point")
    backdrop, music, flag, *cast = words
    point = tables.points()[writer.script.owner.number]
    if len(point.paths) > 1:
        writer.emit("SKIP")
    writer.run(f"BGM {music}", "RETPOS NORMAL", *[f"set {flag}"] * (flag != "-"))
    _stage(writer, [backdrop, *cast])
    writer.town = writer.stage
    # Pushed to the slip's right end, where the town's menu does not cover it.
    writer.emit("PLACE", point.name.rjust(PLACE_SLIP_CELLS, "\u3000"))


def _come(writer, words):
    if not writer.stage.setting or not words:
        raise Fault("come takes KIND@CELL, on a stage")
    for name, kind, cell in [actor for word in words for actor in operands.actors(word)]:
        work = writer.stage.free_work(name)
        writer.emit("WALKIN", work, kind, cell, WALK_SPEED)
        writer.stage = writer.stage.with_actor(name, work, cell, f"CHAR {work} {kind} {cell}")
    writer.emit("WAIT", 576 // WALK_SPEED)


def _leave(writer, words):
    """Those named turn round and walk off their own side of the screen."""
    works = [writer.work(word) for word in words]
    if not works or any(work not in writer.stage.cells for work in works):
        raise Fault("leave takes the names of those whom a stage has placed")
    frames = 40
    for work in works:
        writer.emit("VECT", work, int(writer.stage.cells[work] not in operands.ENEMY_CELLS))
        writer.emit("WALK", work, WALK_SPEED, frames)
    writer.emit("WAIT", frames)
    writer.run(*(f"DEL {work}" for work in works))
    writer.stage = dataclasses.replace(writer.stage, setting=(*writer.stage.setting, *(f"DEL {w}" for w in works)))


def _fight(writer, words):
    """fight [boss] ENEMIES [flag=FLAG] [bg=BACKDROP] [save N]"""
    music = _take(words, "boss")
    flag, backdrop = _take_option(words, "flag", "gate"), _take_option(words, "bg", None) or writer.backdrop()
    if not any("@" in word for word in words):
        raise Fault("a fight needs enemies")
    if writer.stage.setting:
        _field(writer, [])
    writer.run(*["BOSSBGM"] * music, f"BOSSQS {backdrop} {flag} {' '.join(words)}")
    writer.stage = _after_battle(operands.named("backdrop", str(backdrop)))


def _battle(writer, words):
    """battle [boss] ENEMIES [mode=MODE] [bg=BACKDROP] [save N]"""
    music, mode = _take(words, "boss"), _take_option(words, "mode", None)
    backdrop = _take_option(words, "bg", None) or writer.backdrop()
    count = words.index("save") if "save" in words else len(words)
    group, save = operands.enemies(words[:count]), " ".join(words[count:])
    if not group:
        raise Fault("a battle needs enemies")
    swirl = not writer.stage.setting and not mode  # only the field can swirl, and only before a silent battle
    mode = "SIRENT" if swirl else mode or "NORMAL"
    first = names.constants("Def")["START_P2_BWORK"]
    writer.run(*["BOSSBGM"] * music, *(["ENCSTART", "WAIT ENCOUNT", "ENCEND"] if swirl else ["WHITEIN FADECHG"]),
               "INIT", f"BG {backdrop}", "PARTY",
               *(f"ENEMY {first + index} {kind} {cell}" for index, (kind, cell) in enumerate(group)),
               "WHITEOUT FADECHG", f"{'BATTLEQS' if save else 'BATTLE'} {mode} {save}")
    writer.stage = _after_battle(operands.named("backdrop", str(backdrop)))


def _after_battle(backdrop):
    return Stage(backdrop, (f"BG {backdrop}", "PARTY"), {HEROINE: 0})


def _journey(command):
    """go, warp, enter or fall. Each ends the event, unless its last word is `then`."""

    def statement(writer, words):
        goes_on = _take(words, "then")
        [target] = operands.Reader(writer, words).read_all(command)
        writer.emit(command, target)
        changes_floor = command == "HOLE" or (target.owner.kind == "map" and target.owner != writer.script.owner)
        if changes_floor and command != "BGMAPCHG":  # which shows the name itself
            writer.emit("DPLACE")
        if not goes_on:
            writer.emit("END")

    return statement


def _look(writer, words):
    if not words:
        writer.emit("LOOKPLAYER")
    elif words[0] == "point":
        writer.run(" ".join(["LOOKPOS", *words[1:]]), "WAIT 24")
    else:
        writer.run(" ".join(["LOOKSQU", *words]), "WAIT 24")


def _give(writer, words):
    writer.run(*(f"{'ITEM' if operands.gold(word) is None else 'GOLD'} {word}" for word in words or [""]))


def _shop(writer, words):
    if not words or words[0] not in SHOPS:
        raise Fault(f"shop takes one of {', '.join(SHOPS)}, then the goods and `save N`")
    writer.run(" ".join(["SHOP", str(SHOPS.index(words[0])), *words[1:]]))


def _done(writer, words):
    writer.run(*(f"set {flag}" for flag in words or ["gate"]), "F_UPDATE")


def _lower(writer, words):
    block = writer.floor().row_of(words[0]) if len(words) == 1 else None
    if not block or not block.gate_name:
        raise Fault("lower takes the mark of a gated block")
    writer.run(f"LOOKCHR {block.work}", "WAIT 24", "PLAYSE DOOR", f"ALGO {block.work} BLOCK", "WAIT 20", "look",
               f"done {block.gate_name}")


def _roll(writer, words):
    """roll MARKS [fast]: once a visit, and without taking the controls away, since she has to run."""
    fast = _take(words, "fast")
    if len(words) != 1:
        raise Fault("roll takes the marks of rocks, and perhaps `fast`")
    rocks = [row for mark in words[0] if writer.floor().row_of(mark) for row in writer.floor().rows if row.mark == mark]
    writer.run("CTRLKEEP", "set EVT_NOSAVE", "if gate: end", "set gate")
    for rock in rocks:
        implied.check_lane(writer.floor(), rock, fast)
        writer.run(f"ALGO {rock.work} {'FastRollingRock' if fast else 'RollingRock'}")


STATEMENTS = {
    "stage": _stage,
    "talk": _talk,
    "field": _field,
    "town": _town,
    "come": _come,
    "leave": _leave,
    "fight": _fight,
    "battle": _battle,
    "go": _journey("MAPPOS"),
    "warp": _journey("MAPPOSW"),
    "enter": _journey("BGMAPCHG"),
    "fall": _journey("HOLE"),
    "look": _look,
    "give": _give,
    "shop": _shop,
    "done": _done,
    "lower": _lower,
    "roll": _roll,
}
