"""Which characters a TrueType font can draw."""

import struct


def characters(path):
    """The characters of the font's Unicode map, as far as they fit one UTF-16 unit."""
    data = path.read_bytes()

    def read(layout, offset):
        return struct.unpack_from(">" + layout, data, offset)

    tables = (read("4s4xI", 12 + 16 * index) for index in range(read("H", 4)[0]))
    cmap = next(offset for tag, offset in tables if tag == b"cmap")
    maps = (read("HHI", cmap + 4 + 8 * index) for index in range(read("H", cmap + 2)[0]))
    start = cmap + next(offset for platform, encoding, offset in maps if (platform, encoding) == (3, 1))

    count = read("H", start + 6)[0] // 2
    ranges_at = start + 16 + 6 * count
    lasts, firsts = read(f"{count}H", start + 14), read(f"{count}H", start + 16 + 2 * count)
    ranges = read(f"{count}H", ranges_at)
    result = set()
    for index, (first, last, glyphs) in enumerate(zip(firsts, lasts, ranges)):
        for code in range(first, min(last, 0xFFFE) + 1):
            if not glyphs or read("H", ranges_at + 2 * index + glyphs + 2 * (code - first))[0]:
                result.add(chr(code))
    return result
