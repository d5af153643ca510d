"""A player who walks the graph with real flags and a real bag, so that whatever it reaches, a person can."""

import collections
from typing import NamedTuple

from . import facts
from .graph import Op

_PLENTY = 1000  # of an item that can be had again and again


class State(NamedTuple):
    op: Op
    facts: int = 0
    bag: dict = {}  # never changed in place
    gifts: frozenset = frozenset()  # the gifts received: one that comes twice will come any number of times
    fled: frozenset = frozenset()


class Player:
    """Searches outward for the nearest lasting change, makes it, and searches again until there is none.

    `timid`: runs from every scripted fight once before winning it. `backwards`: tries ways and options last first.
    """

    def __init__(self, graph, timid=False, backwards=False):
        self.graph, self.timid, self.backwards = graph, timid, backwards
        self.seen = set()  # the operations tried, on the way taken or on one that was open beside it
        self.done = []  # those of the events that changed something, in order
        self._lasting = ~graph.volatile
        self._matters = collections.defaultdict(int)  # by map or point, the passing flags that it looks at
        for op in graph.ops:
            if op.kind == "if" and op.value & graph.volatile and op.next[0] is not graph.stands.get(op.spot):
                self._matters[op.spot.owner] |= op.value

    def play(self, reluctance=lambda gained: 0):
        """Plays a new game to its last change, putting off those for which `reluctance(new facts)` is higher."""
        state = State(self.graph.start)
        while True:
            changes = []
            for after, path in self._search(state):
                if path is not None:
                    changes.append((reluctance(after.facts & ~state.facts), len(changes), after, path))
                    if not changes[-1][0]:
                        break
            if not changes:
                return state
            _, _, state, path = min(changes)
            self.done += path

    def can_reach(self, state, goals):
        if state.op in goals:
            return True
        while state:
            start, state = state, None
            for after, path in self._search(start):
                if after.op in goals:
                    return True
                if path is not None and not state:
                    state = after
        return False

    def _search(self, start):
        """Yields (state, None) for what can be reached as things are, and (state, operations) for each change."""
        pending, visited = collections.deque([start]), set()
        while pending:
            state = pending.popleft()
            for following in reversed(state.op.next) if self.backwards else state.op.next:
                for after, path in self._run(state._replace(op=following), []):
                    changed = after.bag is not start.bag or after.fled is not start.fled
                    if changed or (after.facts ^ start.facts) & self._lasting:
                        yield after, path
                    elif (key := (after.op, after.facts & self._matters[after.op.spot.owner])) not in visited:
                        visited.add(key)
                        pending.append(after)
                        yield after, None

    def _run(self, state, path):
        """Runs on to the player's next decision."""
        op, known, bag, gifts, fled = state
        while len(path) < len(self.graph.ops):  # longer, and it is going round in circles
            self.seen.add(op)
            kind, value, way = op.kind, op.value, 0
            if kind in ("stand", "choose"):
                yield State(op, known, bag, gifts, fled), path
                return
            path.append(op)
            if kind == "if":
                way = not known & value
            elif kind == "has":
                way = bag.get(value[0], 0) < value[1]
            elif kind == "set":
                known |= value
            elif kind == "clear":
                known &= ~value
            elif kind == "forget":
                known &= ~facts.LOCAL
            elif kind == "offer" and any(bag.get(item) != _PLENTY for item in value):
                bag = {**bag, **dict.fromkeys(value, _PLENTY)}
            elif kind == "take" and bag[value[0]] != _PLENTY:
                bag = {**bag, value[0]: bag[value[0]] - value[1]}
            elif kind == "give" and bag.get(value[0]) != _PLENTY:
                bag = {**bag, value[0]: _PLENTY if _gift(path) in gifts else bag.get(value[0], 0) + value[1]}
                gifts |= {_gift(path)}
            elif kind == "fight" and not value[1]:
                yield from self._run(State(op.next[1], known, bag, gifts, fled), list(path))
            elif kind == "fight" and self.timid and op.where not in fled:
                way, fled = 1, fled | {op.where}
            op = op.next[way]


def _gift(path):
    """Tells the last operation of a path from other gifts, even those written on the same line."""
    gift = path[-1].where, path[-1].value
    row = next((op.value for op in path if op.kind == "meet"), None)
    return gift, row, sum((op.where, op.value) == gift for op in path)


def is_plentiful(count):
    return count == _PLENTY
