"""Draws a whole floor as a plan: its ground, every row with its mark, kind and event, and where the heroine arrives.

Rows are coloured by what they do, and a switch is joined by a line to what it works.
"""

import struct
import zlib

from . import implied, names

CELL = 52
SMALL_CELL = 16  # for a map with nothing on it

_INK, _PAPER, _ARRIVAL = 0x14141C, 0xFFFFFF, 0x18A038
_GROUND = {"#": 0x3A3644, ".": 0xD9D2BF, ",": 0xC9A77C, "~": 0x4F8FD0, "=": 0xA9793F, "@": 0x6C7A62, ":": 0x0C0C10,
           "^": 0xE0552B, "*": 0xC4ECF5, "_": 0xEEF2D0}
_WORLD_GROUND = {".": 0x8CC464, "~": 0x4F8FD0, "=": 0x2F5FA0, "&": 0x3F8040, "^": 0x8A7560, ":": 0xE4D090,
                 "*": 0xF0F4F8, "%": 0x8A5AA0, ";": 0x55504E, ",": 0xC0B050}
_ROLES = [
    (0x7CE08C, "EXIT UP DOWN WARP MIRR FEENA PICT HOLE ARR_U ARR_D"),
    (0xFFD23C, "TRE TREM TRET TREX BOX OPEN MAG1 MAG2 SWORD EVIL"),
    (0xD49CFF, "SWITCH BLOCK WDBLCK GDBLK DOOR PRSON FOUR BRK_W BRK_T"),
    (0x6CECF4, "CRYS"),
    (0xFF9C48, "TOGE TOG2 TOGNA HTOG1 HTOG2 THBALL THBALR STM_1 STM_2 ROC_U ROC_R ROC_D ROC_L"),
    (0xC8A890, "POT POTB POTM POTX POTNG"),
    (0xE4E8DC, " ".join(implied.GRAINS)),
    (0xB0B0B8, "WALL EVENT HIDE"),
]
_FOE, _TALKER = 0xFF7C84, 0xA8C8FF
_FIGHTS = ("BOSS", "BOSSEND", "BOSSQS", "BATTLE", "BATTLEQS")

# 3x5 glyphs: an octal digit to a row of pixels.
_GLYPHS = dict(zip(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_!",
    "25755 65656 34443 65556 74647 74644 34553 55755 72227 11152 55655 44447 57755 65555 25552 65644 25573 65655 "
    "34216 72222 55557 55552 55775 55255 55222 71247 75557 26227 71747 71317 55711 74717 74757 71122 75757 75717 "
    "00007 22202".split()))


class _Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [bytearray(3 * width) for _ in range(height)]

    def fill(self, x, y, width, height, colour):
        left, right = max(x, 0), min(x + width, self.width)
        run = colour.to_bytes(3, "big") * (right - left)
        for row in self.rows[max(y, 0): max(y + height, 0)] if right > left else []:
            row[3 * left: 3 * right] = run

    def text(self, x, y, text, colour=_INK, scale=2):
        for index, character in enumerate(text.upper()):
            for dy, bits in enumerate(_GLYPHS.get(character, "")):
                for dx in range(3):
                    if int(bits) >> (2 - dx) & 1:
                        self.fill(x + (4 * index + dx) * scale, y + dy * scale, scale, scale, colour)

    def line(self, start, end, colour):
        steps = max(abs(end[0] - start[0]), abs(end[1] - start[1]), 1)
        for step in range(0, steps, 5):
            self.fill(*(a + (b - a) * step // steps - 1 for a, b in zip(start, end)), 3, 3, colour)

    def png(self):
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        pixels = zlib.compress(b"".join(b"\0" + row for row in self.rows), 3)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def _draw_ground(canvas, floor, size):
    colours = _WORLD_GROUND if floor.theme == "world" else _GROUND
    for y, line in enumerate(floor.cells):
        for x, character in enumerate(line):
            colour = colours.get(floor.under.get(character, character), colours["."])
            seam = int(floor.is_walkable((x, y)) and size == CELL)
            canvas.fill(x * size, y * size, size, size, 0xB8B0A0)
            canvas.fill(x * size, y * size, size - seam, size - seam, colour)
    if size == CELL:  # the numbers of the squares, along the edges
        for x in range(1, floor.width):
            canvas.text(x * size + 2, 2, str(2 * x), _PAPER)
        for y in range(1, floor.height):
            canvas.text(2, y * size + 2, str(2 * y), _PAPER)


def _draw_row(canvas, row, colour, depth):
    """`depth` counts the earlier rows on the same square; each later one peeps out below them."""
    x, y = row.x * CELL // 2, row.y * CELL // 2 + 14 * depth
    canvas.fill(x, y + 3, CELL - 1, CELL - 7, _INK)
    canvas.fill(x + 1, y + 4, CELL - 3, CELL - 9, colour)
    canvas.text(x + 3, y + 7, row.mark + (" !" if row.gate_name.startswith("!") else ""))
    if row.mark.isupper():
        canvas.fill(x + 3, y + 18, 6, 1, _INK)
    if 0 <= row.event < names.game("LABEL_MATERIAL"):
        canvas.text(x + CELL - 2 - 8 * len(str(row.event)), y + 20, str(row.event))
    canvas.text(x + 3, y + 34, row.kind_name[:6])


def draw(world, number):
    """The PNG of one map."""
    floor = world.floors[number]
    size = CELL if floor.rows else SMALL_CELL
    canvas = _Canvas(floor.width * size, floor.height * size)
    _draw_ground(canvas, floor, size)
    for x, y in world.arrivals.get(number, []):
        canvas.fill(x * size + size // 3, y * size + size // 3, size // 3, size // 3, _ARRIVAL)

    def centre(row):
        return (row.x + 1) * CELL // 2, (row.y + 1) * CELL // 2

    for switch in (row for row in floor.rows if row.is_a("SWITCH") and row.gate_name):
        for row in floor.rows:
            if row.gate == switch.gate:
                canvas.line(centre(switch), centre(row), 0x9030E0)
    foes = {row for script in world.scripts if any(step.command in _FIGHTS for step in script.steps)
            for row in script.rows}
    for row in reversed(floor.rows):
        role = next((colour for colour, kinds in _ROLES if row.is_a(*kinds.split())), _FOE if row in foes else _TALKER)
        _draw_row(canvas, row, role, sum((other.x, other.y) == (row.x, row.y) for other in floor.rows[: row.index]))
    return canvas.png()


def save(world, number, folder):
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"map{number:03}.png"
    path.write_bytes(draw(world, number))
    return path
