"""Turns a grid of cells, written one character to a cell, into the chips that the game draws.

content/world/themes.txt has the characters and describes the sheet. In short, for a place:

    #  wall     .  floor    ,  path     ~  water    =  bridge
    @  pillar   :  pit      ^  lava     *  ice      _  floor without encounters

and for the theme "world":

    .  grass    ~  sea      =  deep sea    &  wood     ^  mountain
    :  desert   *  snow     %  marsh       ;  waste    ,  farmland

Letters and digits mark where placement rows stand. The ground under one is that of most of its neighbours.
"""

import collections
import dataclasses
import functools
import pathlib
import zlib

THEMES_FILE = pathlib.Path(__file__).resolve().parents[2] / "content" / "world" / "themes.txt"
SHEET_COLUMNS = 8
CHIP_PIXELS = 20
CELL_SCREEN_PIXELS = 80
SHAPES = {"chip": (1, 1), "cell": (2, 2), "patch": (4, 6)}
GROUNDS = ("open", "blocked", "lava", "ice")
FLOOR, WALL, BRIDGE = ".", "#", "="


class GridError(ValueError):
    """A fault in a grid. `line` counts the grid's lines from 0."""

    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


@dataclasses.dataclass(frozen=True)
class Piece:
    name: str
    character: str
    shape: str
    chip: int
    ground: str
    joins: str = ""
    crown: bool = False

    def at(self, column, row):
        return self.chip + row * SHEET_COLUMNS + column

    def chips(self):
        columns, rows = SHAPES[self.shape]
        return [self.at(column, row) for row in range(rows) for column in range(columns)]


def _parse_piece(words):
    name, character, shape, chip, ground, *rest = words
    options = rest[: rest.index("#")] if "#" in rest else rest
    if shape not in SHAPES or ground not in GROUNDS:
        raise ValueError("unknown shape or ground")
    joins = "".join(option.removeprefix("joins=") for option in options if option.startswith("joins="))
    return Piece(name, character, shape, int(chip), ground, joins, "crown" in options)


@functools.cache
def themes():
    """{theme name: {piece name: Piece}}, the places in the file's order and then "world"."""
    groups = {"shared": [], "world": [], "place": []}
    result = {}
    group = None
    for number, line in enumerate(THEMES_FILE.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        try:
            if not words or words[0].startswith("#"):
                continue
            if len(words) == 1:
                group = groups[words[0]]
            elif words[0] == "theme":
                own = [dataclasses.replace(piece, chip=piece.chip + int(words[2])) for piece in groups["place"]]
                result[words[1]] = {piece.name: piece for piece in own + groups["shared"]}
            else:
                group.append(_parse_piece(words))
        except (ValueError, KeyError, IndexError, AttributeError) as error:
            raise SystemExit(f"{THEMES_FILE}:{number}: cannot read this line ({error})") from error
    result["world"] = {piece.name: piece for piece in groups["world"]}
    return result


@functools.cache
def legend(theme):
    """{grid character: Piece} of a theme."""
    return {piece.character: piece for piece in themes()[theme].values() if piece.character != "-"}


@functools.cache
def _pieces_by_chip():
    result = {}
    for pieces in themes().values():
        for piece in pieces.values():
            for chip in piece.chips():
                if result.setdefault(chip, piece) != piece:
                    raise SystemExit(f"{THEMES_FILE}: {piece.name} and {result[chip].name} share chip {chip}")
    return result


def ground(chip):
    """"open", "blocked", "lava" or "ice". A chip that no piece names blocks."""
    piece = _pieces_by_chip().get(chip)
    return piece.ground if piece else "blocked"


def blocks(chip):
    return ground(chip) == "blocked"


def piece_name(chip):
    piece = _pieces_by_chip().get(chip)
    return piece.name if piece else None


def sheet_size():
    """The sheet's width and height in pixels."""
    return SHEET_COLUMNS * CHIP_PIXELS, (max(_pieces_by_chip()) // SHEET_COLUMNS + 1) * CHIP_PIXELS


def is_mark(character):
    return character.isalnum()


def _chance(x, y):
    """0 to 99, fixed for a cell, so that editing one corner of a floor does not reshuffle the rest."""
    return zlib.crc32(f"{x * 7919},{y * 104729}".encode()) // 7 % 100


class _Grid:
    def __init__(self, cells, theme, loops):
        self.pieces = themes()[theme]
        self.legend = legend(theme)
        self.loops = loops
        self.width, self.height = len(cells[0]), len(cells)
        for y, line in enumerate(cells):
            if len(line) != self.width:
                raise GridError(y, f"this line has {len(line)} cells and the first has {self.width}")
            for character in line:
                if character not in self.legend and not is_mark(character):
                    raise GridError(y, f"'{character}' means nothing in the theme {theme}")
        self.cells = cells
        self.cells = [[self._under(x, y) for x in range(self.width)] for y in range(self.height)]

    def get(self, x, y):
        if self.loops:
            return self.cells[y % self.height][x % self.width]
        return self.cells[min(max(y, 0), self.height - 1)][min(max(x, 0), self.width - 1)]

    def _is_walkable(self, character):
        return character in self.legend and self.legend[character].ground != "blocked"

    def _under(self, x, y):
        if not is_mark(self.get(x, y)):
            return self.get(x, y)
        around = (self.get(x, y - 1), self.get(x + 1, y), self.get(x, y + 1), self.get(x - 1, y))
        # Nothing is put on lava or a bridge by guesswork.
        votes = collections.Counter(c for c in around if self._is_walkable(c) and c not in (BRIDGE, "^"))
        return max([FLOOR, *votes], key=lambda c: votes[c])

    def cell_chips(self, x, y):
        """The four chips of a cell as [[top left, top right], [bottom left, bottom right]]."""
        piece = self.legend[self.get(x, y)]
        if piece.shape == "chip":
            return [[piece.chip] * 2] * 2
        if piece.shape == "patch":
            return [[self._patch_chip(piece, x, y, column, row) for column in (0, 1)] for row in (0, 1)]
        piece = self.pieces[self._variant(piece, x, y)]
        return [[piece.at(column, row) for column in (0, 1)] for row in (0, 1)]

    def _variant(self, piece, x, y):
        if piece.name == "floor":
            if self.get(x, y - 1) == WALL:
                return "shade"
            chance = _chance(x, y)
            return "floor3" if chance < 6 else "floor2" if chance < 28 else "floor"
        if piece.name == "bridge" and self._landings(x, y, 1, 0) > self._landings(x, y, 0, 1):
            return "bridge2"
        return piece.name

    def _landings(self, x, y, dx, dy):
        """How many ends of the run of bridge cells along one axis reach ground, then how long the run is."""
        landings, length = 0, 0
        for sign in (1, -1):
            reach = 1
            while reach < self.width + self.height and self.get(x + sign * reach * dx, y + sign * reach * dy) == BRIDGE:
                reach += 1
            end = self.get(x + sign * reach * dx, y + sign * reach * dy)
            landings += self._is_walkable(end) and end != "^"
            length += reach
        return landings, length

    def _patch_chip(self, piece, x, y, column, row):
        def same(dx, dy):
            return self.get(x + dx, y + dy) in piece.character + piece.joins

        dx, dy = 2 * column - 1, 2 * row - 1
        beside, beyond = same(dx, 0), same(0, dy)
        chance = _chance(x, y)
        if beside and beyond and not same(dx, dy):
            return piece.at(column, 4 + row)
        if piece.character == WALL:
            if row == 1 and not beyond and same(-1, 0) and same(1, 0) and chance < 20:
                return piece.at(2 + column, 4 + chance % 2)
        elif chance < 12 and all(same(i, j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
            return piece.at(2 + column, 4 + row)
        # A cell's left chip is the island's column 0 at a rim and its column 2 elsewhere; the right one 3 or 1.
        return piece.at(2 - column if beside else 3 * column, 2 - row if beyond else 3 * row)


def chip_grid(cells, theme, loops=False):
    """The chips of a map, as a list of rows twice as wide and as high as `cells`, a list of strings.

    Raises GridError. `loops` is for a map whose edges meet.
    """
    if theme not in themes():
        raise GridError(0, f"unknown theme '{theme}'; there are: {', '.join(themes())}")
    if not cells or not cells[0]:
        raise GridError(0, "the grid is empty")
    grid = _Grid(cells, theme, loops)
    rows = []
    for y in range(grid.height):
        line = [grid.cell_chips(x, y) for x in range(grid.width)]
        rows += [[chip for cell in line for chip in cell[row]] for row in (0, 1)]
    return rows


def cpp_source():
    """The source file that defines WorldData::Chips and WorldData::Structures."""
    structures = ["{}"]
    structure_at = {}
    for frame, pieces in enumerate(themes().values()):
        for piece in pieces.values():
            if piece.crown:
                structure_at[piece.chip] = len(structures)
                structures.append(f"{{Img::MapCrown, {frame}, 0, -{CELL_SCREEN_PIXELS}}}")
    chips = [f"{{Ground::{ground(n).title()}, {structure_at.get(n, 0)}}}" for n in range(max(_pieces_by_chip()) + 1)]
    separator = ",\n    "
    return f"""// Generated from content/world/themes.txt.
#include "data/Pictures.h"
#include "data/WorldData.h"

namespace WorldData {{

constexpr Chip CHIPS[] = {{
    {separator.join(chips)}}};
constexpr Structure STRUCTURES[] = {{
    {separator.join(structures)}}};

std::span<const Chip> Chips() {{ return CHIPS; }}
std::span<const Structure> Structures() {{ return STRUCTURES; }}

}}  // namespace WorldData
"""
