"""Label numbers, quick-save IDs, and the arrays that the scripts are dealt into.

The interpreter picks an array by a label's number alone, so every label lies in its owner's range:

                 the game starts    inner labels       before quick save N    the ID of quick save N
    map M        M*100000 + event   M*100000 + 10000+  M*100000 + 90000 + N   QS_ + M*2000 + N
    point P      P*100              25000+             50000 + P*100 + N      QS_ + 400000 + P*100 + N
    common       LABEL_...          LABEL_FIELD + 1+   15990000 + N           QS_ + 500000 + N

Saves hold the last two columns, so those formulas must not change.
"""

import bisect
import itertools

from . import names, tables
from .code import Step
from .errors import Fault
from .statements import LEAVING

_MAP_FILES = {**{number: f"2_{number}" for number in (*range(1, 12), 13, 14, 15)}, 120: "2_12a", 121: "2_12b"}
_WORLD_SPLITS = ("L_MAP_NOLIETTE", "L_MAP_QUIL", "L_MAP_THIEF", "L_MAP_COIN")
_COMMON_SPLITS = ("L_EVT_HERO1", "L_EVT_KAMA", "L_EVT_DVL_B2_1", "L_EVT_WLD_1", "L_EVT_SUI1_1", "L_EVT_MSH_B5_1")

ARRAYS = [*(f"1_{n}" for n in range(1, 6)), *_MAP_FILES.values(), *(f"3_{n}" for n in range(1, 8))]


def save_point(owner, number):
    """(label, ID) of an owner's quick save."""
    label, first_id, last = {
        "map": (owner.number * names.game("LABEL_MAPNO") + 90000, owner.number * 2000, 1999),
        "point": (50000 + owner.number * 100, 400000 + owner.number * 100, 99),
        "common": (15990000, 500000, 1999),
    }[owner.kind]
    if number is None or not 1 <= number <= last:
        raise Fault(f"play can resume here: end the line with `save N`, N from 1 to {last} and new to {owner}")
    return label + number, names.constants("QSaveTable")["QS_"] + first_id + number


def _first_inner_label(owner):
    if owner.kind == "map":
        return owner.number * names.game("LABEL_MAPNO") + 10000
    return 25000 if owner.kind == "point" else names.game("LABEL_FIELD") + 1


def array_of(label):
    if label < names.game("LABEL_MAPNO"):
        return f"1_{1 + bisect.bisect([names.constants('EventDef')[name] for name in _WORLD_SPLITS], label)}"
    if label >= names.game("LABEL_FIELD"):
        return f"3_{1 + bisect.bisect([names.game(name) for name in _COMMON_SPLITS], label)}"
    return _MAP_FILES.get(tables.places()[label // names.game("LABEL_MAPNO")].event_file, "2_1")


def deal(scripts):
    """Numbers the labels and returns {array: steps}. Where a script passes into another array it jumps."""
    counters = {}
    arrays = {name: [] for name in ARRAYS}
    for script in scripts:
        first = _first_inner_label(script.owner)
        counter = counters.setdefault(first, itertools.count(first))
        steps = None
        for step in script.steps:
            if step.command == "LABEL":
                label = step.operands[0]
                if label.number is None:
                    label.number = next(counter)
                array = arrays[array_of(label.number)]
                if steps is not None and steps is not array and steps[-1].command not in LEAVING:
                    steps.append(Step("JUMP", [label], step.where))
                steps = array
            steps.append(step)
    return arrays
