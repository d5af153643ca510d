"""What must have happened before each operation, by whatever way and in whatever order the player came to it."""

import collections
import heapq
import itertools

from . import facts


class Certainty:
    """
    `before[op]`: the lasting facts that hold there on every way to it. An operation that is missing can never run.
    `unset[op]`: the lasting flags that its own event has found clear.
    `implied(fact)`: what holds wherever that fact does.

    The sets begin as large as the first way found makes them, and shrink with each further way until nothing changes.
    """

    def __init__(self, graph):
        self.before, self.unset = {}, {}
        self._lasting = ~graph.volatile
        self._implied = {}
        self._waiting = collections.defaultdict(dict)  # by fact, the operations that test it, as an ordered set
        self._ahead = {}
        self._pending, self._serial = [], itertools.count()
        self._queued = set()
        self._flow(graph.start, 0, 0)
        while self._pending:
            op = heapq.heappop(self._pending)[-1]
            self._queued.discard(op)
            self._visit(op, self.before[op], self.unset[op])

    def implied(self, fact):
        """None if nothing brings the fact about."""
        return self._implied.get((fact, None))

    @staticmethod
    def _key(fact, op):
        return fact, op.spot.owner if fact & facts.LOCAL else None

    def _queue(self, op):
        if op not in self._queued:
            self._queued.add(op)
            heapq.heappush(self._pending, (self.before[op].bit_count(), next(self._serial), op))

    def _flow(self, op, known, unset):
        if op in self.before:
            known, unset = known & self.before[op], unset & self.unset[op]
            if (known, unset) == (self.before[op], self.unset[op]):
                return
        self.before[op], self.unset[op] = known, unset
        self._queue(op)

    def _gain(self, fact, op, known):
        key = self._key(fact, op)
        known = (known | fact | self._sure_after(op)) & self._lasting & self._implied.get(key, -1)
        if known != self._implied.get(key):
            self._implied[key] = known
            for waiting in self._waiting[key]:
                self._queue(waiting)

    def _sure_after(self, op):
        """What the rest of the event brings in any case. A fight can end it."""
        if op not in self._ahead:
            self._ahead[op] = 0
            if op.kind != "stand" and op.next:
                sure = -1
                for following in op.next:
                    if following.next or following.kind == "stand":  # not the end of a choice's rows
                        sure &= self._sure_after(following)
                self._ahead[op] = max(sure, 0) | _gained(op)
        return self._ahead[op]

    def _visit(self, op, known, unset):
        if op.kind in ("if", "has"):
            fact = op.value if op.kind == "if" else facts.item(op.value[0])
            key = self._key(fact, op)
            self._waiting[key][op] = None
            if key in self._implied:
                self._flow(op.next[0], known | self._implied[key], unset)
            if op.kind == "has":
                self._flow(op.next[1], known, unset)
            elif not known & fact:
                self._flow(op.next[1], known, unset | fact & self._lasting)
            return
        if fact := _gained(op):
            self._gain(fact, op, known)
            known |= fact & self._lasting
        for item in op.value if op.kind == "offer" else ():
            self._gain(facts.item(item), op, known)
        for following in op.next:
            self._flow(following, known, 0 if following.kind == "stand" else unset)


def _gained(op):
    return op.value if op.kind == "set" else facts.item(op.value[0]) if op.kind == "give" else 0
