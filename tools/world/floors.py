"""A map's grid: cells of 2x2 squares, with marks on them. Cells are (column, row) of the grid as the game has it."""

import textwrap

from . import chips, names
from .errors import Fault, Where

# The scroll limit and the menu hide a map's outer four squares, and a map must fill the screen.
MARGIN = 2
LEAST_WIDTH, LEAST_HEIGHT = 11, 7
CREDITS_WIDTH = 120

SIDES = {"up": (0, -1), "right": (1, 0), "down": (0, 1), "left": (-1, 0)}  # in the order of the facings


def beside(cell, side):
    return cell[0] + SIDES[side][0], cell[1] + SIDES[side][1]


class Floor:
    def __init__(self, where, number, theme, lines, border=chips.WALL, pin=None):
        """`lines` are the grid as drawn. They get a margin of `border`, wider if `pin`, (mark, cell), asks for it."""
        if theme not in chips.themes():
            raise names.unknown("theme", theme, chips.themes())
        if not lines:
            raise Fault("the grid must follow this line")
        self.where, self.number, self.theme = where, number, theme
        self.legend = chips.legend(theme)
        self.loops = number in (names.game("MAPNO_WORLDMAP"), names.game("MAPNO_STAFFROLL"))
        self.rows = []
        self.used_marks = set()
        self.under = {}  # mark: the ground beneath it, where that is not left to chips.py

        lines = textwrap.dedent("\n".join(lines)).split("\n")
        self.left = self.top = 0 if self.loops else MARGIN
        if pin:
            self._shift(lines, *pin)
        self.cells = lines if self.loops else self._surround(lines, border)
        self.width, self.height = len(self.cells[0]), len(self.cells)
        self.marks = {}
        for y, line in enumerate(self.cells):
            for x, character in enumerate(line):
                if character not in self.legend:
                    self.marks.setdefault(character, []).append((x, y))

    def _shift(self, lines, mark, cell):
        found = [(line.index(mark), y) for y, line in enumerate(lines) if mark in line]
        if not found:
            raise Fault(f"the grid has no mark '{mark}'")
        self.left, self.top = cell[0] - found[0][0], cell[1] - found[0][1]
        if min(self.left, self.top) < MARGIN:
            raise Fault(f"mark '{mark}' is drawn too far right or down to lie on that square")

    def _surround(self, lines, border):
        if border not in self.legend or self.legend[border].ground != "blocked":
            raise Fault("a map's outer four squares must not be floor: give a border that blocks")
        width = max(self.left + max(map(len, lines)) + MARGIN, LEAST_WIDTH)
        lines = [""] * self.top + lines + [""] * MARGIN
        lines += [""] * (LEAST_HEIGHT - len(lines))
        return [(" " * self.left + line).ljust(width).replace(" ", border) for line in lines]

    def line_of(self, cell):
        return Where(self.where.file, self.where.line + 1 + cell[1] - self.top)

    def check(self, report):
        for mark, cells in self.marks.items():
            if not (mark.isascii() and chips.is_mark(mark)):
                report.error(self.line_of(cells[0]), f"'{mark}' means nothing in the theme {self.theme}")
            elif mark not in self.used_marks:
                report.error(self.line_of(cells[0]), f"nothing uses the mark '{mark}'")
        for y, line in enumerate(self.cells):
            if len(line) != self.width:
                report.error(self.line_of((0, y)), "the lines of a map that loops must be of one length")
        if self.loops and (self.width < (CREDITS_WIDTH if self.number else 0) or self.height < LEAST_HEIGHT):
            report.error(self.where, f"this map must be at least {CREDITS_WIDTH} cells by {LEAST_HEIGHT}")

    def cells_of(self, mark):
        """The cells that bear a mark, in reading order."""
        if mark not in self.marks:
            raise Fault(f"map {self.number} has no mark '{mark}'")
        self.used_marks.add(mark)
        return self.marks[mark]

    def row_of(self, mark):
        self.cells_of(mark)
        row = next((row for row in self.rows if row.mark == mark), None)
        if not row:
            raise Fault(f"no row stands on the mark '{mark}'")
        return row

    def ground(self, cell):
        x, y = cell
        if not (0 <= y < self.height and 0 <= x < len(self.cells[y])):
            return "blocked"
        character = self.under.get(self.cells[y][x], self.cells[y][x])
        return self.legend[character].ground if character in self.legend else "open"

    def is_walkable(self, cell):
        return self.ground(cell) != "blocked"

    def is_free(self, cell):
        return self.is_walkable(cell) and all(row.cell != cell for row in self.rows)

    def flood(self, starts, obstacles):
        """The cells that one can walk to from `starts`, with those of the obstacles met on the way."""
        seen, pending = set(starts), list(starts)
        while pending:
            cell = pending.pop()
            for side in SIDES:
                neighbour = beside(cell, side)
                if neighbour not in seen and self.is_walkable(neighbour):
                    seen.add(neighbour)
                    pending += [neighbour] * (neighbour not in obstacles)
        return seen

    def chips(self):
        return chips.chip_grid([line.translate(str.maketrans(self.under)) for line in self.cells], self.theme,
                               self.loops)
