"""The scripts that rows imply by their kind and arguments, spelt out as the lines an author would have written."""

from . import floors, names, operands
from .errors import Fault

ROCKS = {"ROC_U": "up", "ROC_R": "right", "ROC_D": "down", "ROC_L": "left"}
GRAINS = ("MATE", "UKON", "SIDN", "BORN", "TAIL", "SEED", "FIRE", "WATR", "WIND", "NIKU")
_BLOCKS = ("BLOCK", "WDBLCK")
_CHESTS = ("TRE", "TRET", "TREM", "TREX")
_FAR_CELLS = 8  # a block further from its switch than this gives the camera longer to get there

# What a gated row of these kinds does when it is given no arguments.
_PLAIN = {
    "TREM": ["F_TREM gate"],
    "DOOR": ["DOOR ADVENTURE here gate"],
    "PRSON": ["DOOR WORLD here gate"],
    "FOUR": ["SACRED here gate"],
    "GDBLK": ["GOLDBLOCK gate", "if not gate: call gold_block_hint"],
    "EVIL": ["EVIL gate"],
    "POT": ["POTB gate"],
    "POTM": ["POTM here gate"],
    "POTX": ["set gate", "POTEXPL"],
}


def needs_no_arguments(row):
    """Whether the kind and the gate alone make a script."""
    return row.gate_name not in ("", "TRUE") and row.is_a("SWITCH", "TREX", *_PLAIN)


def lines(floor, row):
    words = row.arguments
    if not words:
        return _plain(floor, row)
    if words[0] == "->":
        return _link(row, words[1:])
    if words[0] == "lock":
        return _lock(floor, row, words[1:])
    if row.is_a("BOX") and len(words) == 2:
        return [f"CASHBOX1 gate {words[0]}", f"CASHBOX2 {words[1]}"]
    if row.is_a("POTB"):
        return [_hand_over("POTI", "POTG", *words)]
    if any("@" in word for word in words):
        return _fight(row, words)
    if len(words) > 1:
        raise Fault(f"cannot make a script of '{' '.join(words)}'")
    if row.is_a(*_CHESTS):
        return [_hand_over("F_TRE", "F_TREG", "gate", words[0])]
    if row.is_a("POT", "POTM", "POTX", "POTNG"):
        return [_hand_over("POTI", "POTG", "gate", words[0])]
    return [f"MAGA gate {words[0]}"]


def _hand_over(for_item, for_gold, before, content):
    return f"{for_item if operands.gold(content) is None else for_gold} {before} {content}"


def _plain(floor, row):
    if row.is_a("SWITCH"):
        return _switch(floor, row)
    if row.is_a("CRYS"):
        return ["CRYSTAL here"]
    if row.is_a("TREX"):
        walls = [f"BREAKWALL {wall.work}" for wall in floor.rows if wall.is_a("BRK_W") and wall.gate == row.gate]
        return ["set gate", "TREEXPL", *walls]
    return next((script for kind, script in _PLAIN.items() if row.is_a(kind)), [])


def _link(row, words):
    target = " ".join(words)
    if row.is_a("PICT"):
        return [f"if has CROWN: PICTURE {target}", "else: call picture_hint"]
    if row.is_a("HOLE"):
        return [f"fall {target}"]
    return [f"{'warp' if row.is_a('WARP', 'MIRR', 'FEENA') else 'go'} {target}"]


def _switch(floor, row):
    worked = [other for other in floor.rows if other.gate == row.gate]
    block = next((other for other in worked if other.is_a(*_BLOCKS)), None)
    if block:
        far = abs(block.x - row.x) + abs(block.y - row.y) > 2 * _FAR_CELLS
        return [f"{'BLSWITCHL' if far else 'BLSWITCH'} {row.work} {block.work} gate"]
    lamp = next((other for other in worked if other.is_a("FEENA")), None)
    if lamp:
        return [f"FEENA {row.work} {lamp.work} gate"]
    return ["CHRL self 1", "PLAYSE SWITCH", "WAIT 12", "done", "call switch_hint"]


def _lock(floor, row, words):
    chests = [other for other in floor.rows if other.event == row.event]
    block = floor.rows[row.index - 1]
    in_order = [(chest.index - row.index, chest.gate - row.gate) for chest in chests] == [(i, i) for i in range(5)]
    if not in_order or not block.is_a(*_BLOCKS) or not block.gate_name:
        raise Fault("a lock is five chests with consecutive gates, straight after their gated block")
    if len(words) != 1 or len(words[0]) != 5 or words[0].strip("01"):
        raise Fault("a lock's pattern is five digits, 1 for each chest that must be open")
    return [f"TRETRAP5 {block.gate_name} {block.work} gate {int(words[0], 2)}"]


def _fight(row, words):
    if row.is_a("POTM"):
        return [f"EPOTM here gate {' '.join(words)}"]
    if not row.is_a(*_CHESTS):
        return [f"fight {' '.join(words)}"]
    group = operands.enemies(words[:-1])
    first = names.constants("Def")["START_P2_BWORK"]
    return ["if gate: end", "PURPLE here",
            *(f"ENEMY {first + index} {kind} {cell}" for index, (kind, cell) in enumerate(group)),
            "BATTLEQS SIRENT", _hand_over("TRE", "TREG", "here gate", words[-1])]


def check_lane(floor, rock, fast):
    """A rock first looks for a wall after one cell, a fast one after two; a nearer wall it would roll through."""
    side = next((side for kind, side in ROCKS.items() if rock.is_a(kind)), None)
    if not side or not rock.cell:
        raise Fault("only a rock on an even square can roll")
    cell = rock.cell
    for _ in range(2 if fast else 1):
        cell = floors.beside(cell, side)
        if floor.loops or not floor.is_walkable(cell):
            raise Fault(f"this rock's lane must run {'two cells' if fast else 'one cell'} or more and end at a wall")
