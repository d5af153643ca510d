import random
import unittest

from world import chips


def piece_at(cells, x, y):
    return chips.piece_name(chips.chip_grid(cells, "sewer")[2 * y][2 * x])


def look(is_stuff, x, y):
    """What the chip at square (x, y) must show: its place in its cell, and where the stuff ends next to it."""
    dx, dy = 2 * (x % 2) - 1, 2 * (y % 2) - 1
    beside, beyond = is_stuff(x // 2 + dx, y // 2), is_stuff(x // 2, y // 2 + dy)
    notch = beside and beyond and not is_stuff(x // 2 + dx, y // 2 + dy)
    return dx, dy, beside, beyond, notch


class ChipsTest(unittest.TestCase):
    def test_a_patch_drawn_as_described_fits_any_outline(self):
        water = chips.themes()["sewer"]["water"]
        sheet = {}
        for y in range(4):
            for x in range(4):
                sheet[water.at(x, y)] = look(lambda i, j: 0 <= i < 2 and 0 <= j < 2, x, y)
                sheet[water.at(x % 2, 4 + y % 2)] = look(lambda i, j: i == 0 or j == 0, x % 2, y % 2)
                sheet[water.at(2 + x % 2, 4 + y % 2)] = look(lambda i, j: True, x, y)

        dice = random.Random(1)
        cells = ["".join(dice.choice("~~~.") for _ in range(20)) for _ in range(20)]

        def is_water(i, j):
            return cells[j % 20][i % 20] == "~"

        for y, row in enumerate(chips.chip_grid(cells, "sewer", loops=True)):
            for x, chip in enumerate(row):
                self.assertEqual(chips.blocks(chip), is_water(x // 2, y // 2))
                if chips.blocks(chip):
                    self.assertEqual(sheet[chip], look(is_water, x, y), (x, y))

    def test_a_bridge_runs_from_bank_to_bank(self):
        self.assertEqual(piece_at(["...", "~=~", "..."], 1, 1), "bridge")
        self.assertEqual(piece_at([".~.", ".=.", ".=.", ".=.", ".~."], 1, 2), "bridge2")

    def test_a_mark_stands_on_the_ground_around_it_but_never_on_lava(self):
        self.assertEqual(piece_at(["***", "*a.", "***"], 1, 1), "ice")
        self.assertTrue(piece_at(["^^^", "^a^", "^^^"], 1, 1).startswith("floor"))

    def test_a_fault_names_its_line(self):
        for cells in (["..", "..", "."], ["..", "..", ".&"]):
            with self.assertRaises(chips.GridError) as caught:
                chips.chip_grid(cells, "sewer")
            self.assertEqual(caught.exception.line, 2)
