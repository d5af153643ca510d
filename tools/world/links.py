"""What one script says of others: the labels it names, and the squares that it sends the heroine to."""

from . import floors, implied, names, tables
from .code import Destination, LabelName, Owner
from .errors import Fault

_STAY_WHEN_DONE = ("TRE", "TREM", "BOX", "SWITCH", "FEENA", "EVIL")
_GO_WITHOUT_GATE = ("POTB", *implied.ROCKS, *implied.GRAINS)


def resolve_labels(world):
    """A name is looked for in its own script, then among the labels and scripts of its file, then of the world."""
    everywhere, by_file = {}, {}
    for script in world.scripts:
        own = {script.name: script.entry} if script.name else {}
        if script.owner.kind == "point" and not script.name:
            own[str(script.owner)] = script.entry
        for name, label in own.items():
            everywhere.setdefault(name, []).append(label)
        for name, label in [*own.items(), *script.labels.items()]:
            by_file.setdefault(script.where.file, {}).setdefault(name, []).append(label)

    for script in world.scripts:
        nearby = by_file.get(script.where.file, {})
        for step in script.steps:
            for index, value in enumerate(step.operands):
                if isinstance(value, LabelName):
                    with world.report.at(step.where):
                        step.operands[index] = script.labels.get(value.name) or _only(value.name, nearby, everywhere)


def _only(name, nearby, everywhere):
    found = nearby.get(name) or everywhere.get(name)
    if not found:
        raise names.unknown("label", name, [*nearby, *everywhere])
    if len(found) > 1:
        raise Fault(f"more than one label is called '{name}'")
    return found[0]


def _destination(step):
    return step.operands[0] if step.operands and isinstance(step.operands[0], Destination) else None


class Arrivals:
    """Replaces each destination with its square, and keeps those in `cells`, by map."""

    def __init__(self, world):
        self.world = world
        self.cells = {number: set() for number in world.floors}
        self._ways = {}  # (from, to): the scripts that lead that way
        for script in world.scripts:
            for target in filter(None, map(_destination, script.steps)):
                ways = self._ways.setdefault((script.owner, target.owner), [])
                if script not in ways:
                    ways.append(script)

    def resolve(self):
        for script in self.world.scripts:
            for step in list(script.steps):
                with self.world.report.at(step.where):
                    if _destination(step):
                        self._travel(script, step)
                    elif step.command == "HOLE":
                        self._fall(script, step)
                    elif step.command in ("MIRROR", "PICTURE"):
                        self._mirror(script, step)
                    elif step.command == "RETPOS2":
                        self._return_point(script, step)

    def _floor_or_drop(self, script, step, number):
        if number not in self.world.floors:
            self.world.report.unwritten.append((step.where, f"this leads to map {number}, which has no file"))
            script.steps.remove(step)
        return self.world.floors.get(number)

    def _travel(self, script, step):
        target = step.operands[0]
        if target.owner.kind == "point":
            if step.command == "BGMAPCHG":
                raise Fault("only a map can be entered; use go")
            step.operands = [names.game("MAPNO_WORLDMAP"), target.owner.number]
        elif floor := self._floor_or_drop(script, step, target.owner.number):
            cells = floor.cells_of(target.mark) if target.mark else self._way_back(script, target)
            cell, side = _landing(floor, cells[len(cells) // 2], target.side)
            self.cells[floor.number].add(cell)
            step.operands = [floor.number, 2 * cell[0], 2 * cell[1], list(floors.SIDES).index(side)]

    def _way_back(self, script, target):
        """The cells of the row that leads back. Several ways between two maps pair up in the order of their rows."""
        back = [way for way in self._ways.get((target.owner, script.owner), []) if way.rows]
        there = [way for way in self._ways[script.owner, target.owner] if way.rows]
        if target.owner != script.owner and len(back) == 1:
            return [row.cell for row in back[0].rows]
        if target.owner != script.owner and len(back) == len(there) and script in there:
            return [row.cell for row in back[there.index(script)].rows]
        raise Fault(f"{len(back)} rows of {target.owner} lead back to {script.owner}: "
                    f"name the mark to arrive by, as in {target.owner.number}:a")

    def _fall(self, script, step):
        if step.operands[0] == 0 or not script.rows:
            raise Fault("only a row can drop the heroine, and only to a floor")
        if floor := self._floor_or_drop(script, step, step.operands[0]):
            for row in script.rows:
                self._arrive_on(floor, row.cell)

    def _mirror(self, script, step):
        floor = self.world.floors.get(script.owner.number) if script.owner.kind == "map" else None
        row = next((row for row in floor.rows if row.work == step.operands[0] and row.cell), None) if floor else None
        if not row:
            raise Fault(f"{step.command} needs the mark of a row of this map")
        self._arrive_on(floor, floors.beside(row.cell, "down"))

    def _return_point(self, script, step):
        _, number, x, y = step.operands
        if number == names.game("MAPNO_WORLDMAP"):
            if x not in range(len(tables.points())):
                raise Fault(f"there is no point {x}")
        elif x % 2 or y % 2:
            raise Fault("she can only stand on even squares")
        elif floor := self._floor_or_drop(script, step, number):
            self._arrive_on(floor, (x // 2, y // 2))

    def _arrive_on(self, floor, cell):
        if not floor.is_free(cell):
            raise Fault(f"she would arrive on square {2 * cell[0]},{2 * cell[1]} of map {floor.number}, "
                        "which is not free floor")
        self.cells[floor.number].add(cell)

    def check_reach(self):
        """It must be possible to walk to every event from some arrival, once all that can be is out of the way."""
        for number, floor in self.world.floors.items():
            owner = Owner("map", number)
            scripts = [script for script in self.world.scripts if script.owner == owner]
            # A way out stands in for the way in from a place that has not been written.
            unanswered = [row.cell for (start, end), ways in self._ways.items()
                          if start == owner and (end, start) not in self._ways for way in ways for row in way.rows]
            reached = floor.flood([*self.cells[number], *filter(None, unanswered)], _obstacles(floor, scripts))
            for script in scripts:
                if reached and script.rows and not any(row.cell in reached for row in script.rows):
                    self.world.report.error(script.where, f"no way leads to the mark '{script.rows[0].mark}'")


def _obstacles(floor, scripts):
    """The cells that can never be walked through: stairs lead elsewhere, and some things never leave."""
    moved = set()
    for script in scripts:
        for step in script.steps:
            if step.command in ("ALGO", "DEL", "SETBPRM", "SETBFLAG"):
                moved.add(step.operands[0])
            if step.command in ("DEL", "SETBPRM", "SETBFLAG", "POTI", "POTG", "POTEXPL", "TREEXPL"):
                moved.update(row.work for row in script.rows)
    leading = {row for script in scripts if script.rows and script.rows[0].arguments[:1] == ["->"]
               for row in script.rows if row.gate_name in ("", "TRUE")}
    solid = {row for row in floor.rows if row.kind not in tables.passable_kinds() and row.work not in moved
             and (row.is_a(*_STAY_WHEN_DONE) or not (row.gate_name or row.is_a(*_GO_WITHOUT_GATE)))}
    return {row.cell for row in leading | solid}


def _landing(floor, cell, side):
    """(cell, facing) at a mark: on it if nothing stands there, else beside it and facing away."""
    if floor.is_free(cell):
        return cell, side or "down"
    free = [each for each in ([side] if side else ["down", "up", "right", "left"])
            if floor.is_free(floors.beside(cell, each))]
    if not free:
        raise Fault(f"there is no free floor to arrive on {side or 'beside'} {'of ' * bool(side)}"
                    f"square {2 * cell[0]},{2 * cell[1]} of map {floor.number}")
    side = min(free, key=lambda each: floor.ground(floors.beside(cell, each)) == "lava")
    return floors.beside(cell, side), side
