"""The places where the heroine can stand, as far as they differ in what can happen next."""

from typing import NamedTuple, Optional

from .. import floors, implied, tables
from ..code import Owner
from . import catalogue


class Spot(NamedTuple):
    """A point, a cell where something can happen, or a stretch of plain floor (named by one of its cells)."""

    owner: Owner
    cell: Optional[tuple] = None

    def __str__(self):
        return f"square {2 * self.cell[0]},{2 * self.cell[1]} of {self.owner}" if self.cell else str(self.owner)


class Layout:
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
