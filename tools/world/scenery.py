"""Draws a whole floor as the game shows it: its chips, the picture of every row, and the crowns over them."""

import base64
import collections
import functools

import manifest
import pictures

from . import chips, tables

SQUARE = chips.CHIP_PIXELS
BODY_Y = 8  # how far below the middle of its cell a figure stands


@functools.cache
def _entries():
    return {entry.name: entry for entry in manifest.read() if not entry.is_symbol}


def _ground(grid):
    """One path to each chip, filled with that chip."""
    squares = collections.defaultdict(list)
    for y, row in enumerate(grid):
        for x, chip in enumerate(row):
            squares[chip].append(f"M{x * SQUARE} {y * SQUARE}h{SQUARE}v{SQUARE}h-{SQUARE}z")
    for chip, outline in squares.items():
        row, column = divmod(chip, chips.SHEET_COLUMNS)
        yield (f'<pattern id="chip{chip}" width="{SQUARE}" height="{SQUARE}" patternUnits="userSpaceOnUse">'
               f'<use href="#MapChips" x="{-column * SQUARE}" y="{-row * SQUARE}"/></pattern>'
               f'<path fill="url(#chip{chip})" d="{"".join(outline)}"/>')


def _sprites(floor, grid):
    """(picture, frame, x, y) from back to front, each by its middle. Every row is shown, whatever its gate."""
    for row in sorted(floor.rows, key=lambda row: row.y):
        if row.kind in tables.looks():
            picture, frame = tables.looks()[row.kind]
            yield picture, frame, (row.x + 1) * SQUARE, (row.y + 1) * SQUARE + BODY_Y + _entries()[picture].y // 2
    crowned = {piece.chip for piece in chips.themes()[floor.theme].values() if piece.crown}
    crown = list(chips.themes()).index(floor.theme)
    for y, line in enumerate(grid):
        yield from (("MapCrown", crown, (x + 1) * SQUARE, (y - 1) * SQUARE)
                    for x, chip in enumerate(line) if chip in crowned)


def _frame(picture, frame, x, y):
    width, height = _entries()[picture].width, _entries()[picture].height
    return (f'<svg x="{x - width // 2}" y="{y - height // 2}" width="{width}" height="{height}">'
            f'<use href="#{picture}" y="{-frame * height}"/></svg>')


def _sheet(picture, assets):
    entry = _entries()[picture]
    png = base64.b64encode((assets / f"{entry.stem}.png").read_bytes()).decode()
    return (f'<image id="{picture}" width="{entry.width}" height="{entry.height * entry.frames}" '
            f'href="data:image/png;base64,{png}"/>')


def save(world, number, folder, assets):
    """`assets` is the folder of built pictures."""
    floor = world.floors[number]
    grid = floor.chips()
    sprites = list(_sprites(floor, grid))
    sheets = "".join(_sheet(picture, assets) for picture in {"MapChips", *(sprite[0] for sprite in sprites)})
    body = "".join([*_ground(grid), *(_frame(*sprite) for sprite in sprites)])
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"map{number:03}-scenery.png"
    pictures.rasterise(f'<svg xmlns="{pictures.SVG}" width="{len(grid[0]) * SQUARE}" height="{len(grid) * SQUARE}">'
                       f"<defs>{sheets}</defs>{body}</svg>", path)
    return path
