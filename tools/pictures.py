"""Turns the drawings of content/art into picture sheets, their names in C++, and contact sheets."""

import argparse
import base64
import copy
import functools
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import manifest
from incremental import in_parallel, remake, write_if_changed

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
LIBRARY = manifest.ART / "lib"
PALETTE = manifest.ART / "palette.css"
TERRAIN = manifest.ART.parent / "world" / "worldmap" / "terrain.txt"
TERRAIN_CELL = 5  # pixels
REFERENCE = re.compile(r"url\(#([^)]+)\)")


class DrawingError(Exception):
    pass


@functools.cache
def load(path):
    """The root of a drawing, and its elements by id."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise DrawingError(f"{path}:{error.position[0]}: error: {error}") from error
    return root, {element.get("id"): element for element in root.iter() if element.get("id")}


@functools.cache
def library():
    """The parts that any drawing may refer to by id alone."""
    parts = {}
    for path in sorted(LIBRARY.glob("*.svg")):
        for name, element in load(path)[1].items():
            if name in parts:
                raise DrawingError(f"{path}: error: another file of the library has #{name} too")
            parts[name] = element
    return parts


def references(element):
    for inner in element.iter():
        if inner.tag == f"{{{SVG}}}style":
            yield from REFERENCE.findall(inner.text)
        for key, value in inner.attrib.items():
            if key.endswith("href") and value.startswith("#"):
                yield value[1:]
            else:
                yield from REFERENCE.findall(value)


def terrain_outline(characters):
    """Path data that covers the world's cells of these kinds. A <path data-terrain="..."> is given it as its shape."""
    runs = re.compile(f"[{re.escape(characters)}]+")
    return "".join(f"M{run.start() * TERRAIN_CELL} {y * TERRAIN_CELL}H{run.end() * TERRAIN_CELL}v{TERRAIN_CELL}"
                   f"H{run.start() * TERRAIN_CELL}z"
                   for y, line in enumerate(TERRAIN.read_text(encoding="utf-8").split()) for run in runs.finditer(line))


def compose(entry):
    """One SVG document that holds the entry's drawing and every part it refers to, and nothing more."""
    if not entry.path.exists():
        raise DrawingError(f"{manifest.MANIFEST}:{entry.line}: error: there is no {entry.path}")
    root, own = load(entry.path)
    if entry.group and entry.group not in own:
        raise DrawingError(f"{manifest.MANIFEST}:{entry.line}: error: {entry.path} has no #{entry.group}")
    height = entry.height * entry.frames
    sheet = ET.Element(f"{{{SVG}}}svg", root.attrib, width=str(entry.width), height=str(height),
                       viewBox=f"0 0 {entry.width} {height}")
    ET.SubElement(sheet, f"{{{SVG}}}style").text = PALETTE.read_text(encoding="utf-8")
    parts = ET.SubElement(sheet, f"{{{SVG}}}defs")
    sheet.extend([*root.findall(f"{{{SVG}}}style"), own[entry.group]] if entry.group else list(root))

    present = {element.get("id") for element in sheet.iter()}
    wanted = list(references(sheet))
    while wanted:
        name = wanted.pop()
        if name in present:
            continue
        part = own.get(name, library().get(name))
        if part is None:
            raise DrawingError(f"{entry.path}: error: {entry.name} refers to #{name}, which is drawn nowhere")
        parts.append(copy.deepcopy(part))
        present.update(element.get("id") for element in part.iter())
        wanted.extend(references(part))
    for path in sheet.iterfind(".//*[@data-terrain]"):
        path.set("d", terrain_outline(path.get("data-terrain")))
    return ET.tostring(sheet, encoding="unicode")


def rasterise(document, target, environment=None):
    result = subprocess.run(["rsvg-convert", "--unlimited", "-o", target], input=document.encode(),
                            capture_output=True, env=environment, check=False)
    if result.returncode != 0:
        raise DrawingError(f"{target}: error: {result.stderr.decode().strip()}")


def only_font(font, folder):
    """An environment in which the game's font is the only one, so that lettering is the same on every machine."""
    config = folder.resolve() / "fonts.conf"
    write_if_changed(config, f"<fontconfig><dir>{font.parent}</dir><cachedir>{folder.resolve()}/.fonts</cachedir>"
                             "</fontconfig>\n")
    return {**os.environ, "FONTCONFIG_FILE": str(config)}


def chosen(arguments):
    return [entry for entry in manifest.read()
            if re.search(arguments.only, f"{entry.stem} {entry.name} {entry.source}")]


def build(arguments):
    entries = chosen(arguments)
    environment = only_font(arguments.font, arguments.assets)

    def make(entry):
        document = compose(entry)
        target = arguments.assets / f"{entry.stem}.png"
        remake(target, [document], lambda: rasterise(document, target, environment))

    in_parallel(make, entries)


def header(arguments):
    entries = manifest.read()
    pictures = [entry for entry in entries if not entry.is_symbol]
    for number, entry in enumerate(pictures):
        if entry.number != number:
            manifest.fail(entry.line, f"picture {number} is missing")

    def names(is_symbol):
        return "".join(f"inline constexpr int {e.name} = {e.number};\n" for e in entries if e.is_symbol == is_symbol)

    rows = "".join(f"    {{{e.width}, {e.height}, {e.frames}, {e.y}}},  // {e.name}\n" for e in pictures)
    write_if_changed(arguments.header, f"""// Generated from content/art/manifest.txt.
#pragma once

#include <array>

namespace Img {{
{names(False)}
struct Info {{
    int width;
    int height;
    int frames;
    int offsetY;
}};
inline constexpr std::array<Info, {len(pictures)}> INFO = {{{{
{rows}}}}};
}}  // namespace Img

namespace Sym {{
{names(True)}}}  // namespace Sym
""")


PAGE_WIDTH, PAGE_HEIGHT, GAP, LABEL = 820, 660, 6, 11


def tile(entry, assets):
    """The entry's frames side by side, pixel for pixel where they fit, under a label: width, height, SVG."""
    zoom = min(1, (PAGE_HEIGHT - 2 * GAP - LABEL) / entry.height)
    width, height = entry.width * zoom, entry.height * zoom
    across = max(1, min(entry.frames, int((PAGE_WIDTH - 2 * GAP) // (width + 2))))
    label = f"{entry.number} {entry.name}"
    png = base64.b64encode((assets / f"{entry.stem}.png").read_bytes()).decode()
    body = (f'<defs><image id="{entry.stem}" width="{width}" height="{height * entry.frames}" '
            f'href="data:image/png;base64,{png}"/></defs>'
            f'<text y="{LABEL - 3}" font-size="9" fill="#fff">{label}</text>')
    for frame in range(entry.frames):
        body += (f'<svg x="{frame % across * (width + 2)}" y="{LABEL + frame // across * (height + 2)}" '
                 f'width="{width}" height="{height}"><rect width="100%" height="100%" fill="#5d7a6c"/>'
                 f'<use href="#{entry.stem}" y="{-frame * height}"/></svg>')
    return max(across * (width + 2), 6 * len(label)), LABEL + -(-entry.frames // across) * (height + 2), body


def pages(tiles):
    """Fills pages with tiles, row by row: height, SVG."""
    page, x, y, bottom = "", GAP, GAP, 0
    for width, height, body in tiles:
        if x + width > PAGE_WIDTH:
            x, y = GAP, bottom + GAP
        if page and y + height > PAGE_HEIGHT:
            yield bottom + GAP, page
            page, x, y, bottom = "", GAP, GAP, 0
        page += f'<g transform="translate({int(x)} {int(y)})">{body}</g>'
        x, bottom = x + width + GAP, max(bottom, y + height)
    yield bottom + GAP, page


def sheets(arguments):
    arguments.out.mkdir(parents=True, exist_ok=True)
    for old in arguments.out.glob("*.png"):
        old.unlink()
    folders = {}
    for entry in chosen(arguments):
        folders.setdefault(entry.source.split("/")[0], []).append(entry)
    for folder, entries in folders.items():
        for number, (height, page) in enumerate(pages(tile(entry, arguments.assets) for entry in entries), 1):
            target = arguments.out / f"{folder}-{number:02}.png"
            rasterise(f'<svg xmlns="{SVG}" width="{PAGE_WIDTH}" height="{int(height)}">'
                      f'<rect width="100%" height="100%" fill="#2c3340"/>{page}</svg>', target)
            print(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", default="", help="a pattern for the file name, name or source of the pictures")
    commands = parser.add_subparsers(required=True)
    command = commands.add_parser("build", help="rasterise whatever has changed")
    command.add_argument("assets", type=Path)
    command.add_argument("--font", type=Path, required=True)
    command.set_defaults(run=build)
    command = commands.add_parser("header", help="write the names and sizes as C++")
    command.add_argument("header", type=Path)
    command.set_defaults(run=header)
    command = commands.add_parser("sheets", help="lay out labelled contact sheets of what was built")
    command.add_argument("assets", type=Path)
    command.add_argument("out", type=Path)
    command.set_defaults(run=sheets)
    arguments = parser.parse_args()
    try:
        arguments.run(arguments)
    except DrawingError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
