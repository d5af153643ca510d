"""python3 tools/world COMMAND"""

import argparse
import sys
from pathlib import Path

from incremental import write_if_changed

from . import compiler, cpp, font, listing, names, render, scenery, tables
from .proof import promises, prove

_FONT = Path("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf")


def _parser():
    parser = argparse.ArgumentParser(prog="python3 tools/world", description="See docs/world-format.md.")
    parser.add_argument("--font", type=Path, default=_FONT, help="the font that must have every character")
    commands = parser.add_subparsers(dest="command", required=True)

    def add(name, purpose, maps=False):
        command = commands.add_parser(name, help=purpose)
        if maps:
            command.add_argument("maps", nargs="*", type=int, help="map numbers; all of them if none is given")
        return command

    add("check", "report every fault")
    add("prove", "prove that everything can be reached, left and had")
    add("build", "write the C++ sources").add_argument("folder", type=Path)
    add("rows", "sum up maps' rows", True).add_argument("--each", action="store_true", help="list them one by one")
    drawing = add("render", "draw whole floors", True)
    drawing.add_argument("--to", type=Path, default=names.ROOT / "build" / "floors")
    drawing.add_argument("--assets", type=Path, help="the built pictures, to draw each floor as the game shows it too")
    add("scripts", "list the commands compiled from a file").add_argument("file", help="any part of its path")
    add("names", "list the names of one kind").add_argument("kind", choices=[*names.KINDS, "command"])
    return parser


def _names(kind):
    if kind == "command":
        return "\n".join(" ".join([name, *command.operands]) for name, command in tables.commands().items())
    return " ".join(names.table(kind))


def main():
    arguments = _parser().parse_args()
    if arguments.command == "names":
        print(_names(arguments.kind))
        return 0

    world = compiler.compile_world(compiler.read_files(), font.characters(arguments.font))
    for line in world.report.lines():
        print(line, file=sys.stderr)
    chosen = getattr(arguments, "maps", None) or sorted(world.floors)
    if absent := [number for number in chosen if number not in world.floors]:
        return f"there is no map {absent[0]}"

    # Floors can be listed and drawn in spite of errors, which is when it helps most.
    if arguments.command == "rows":
        for floor in map(world.floors.get, chosen):
            print("\n".join(listing.summary(floor) + listing.rows(floor) * arguments.each))
    elif arguments.command == "render":
        for number in chosen:
            print(render.save(world, number, arguments.to))
            if arguments.assets:
                print(scenery.save(world, number, arguments.to, arguments.assets))
    if world.report.errors:
        return 1

    if arguments.command == "build":
        for name, text in cpp.sources(world).items():
            write_if_changed(arguments.folder / name, text)
    elif arguments.command == "prove":
        print("\n".join(prove(world, promises.BRISOLDE)), flush=True)
        return "\n".join(world.report.lines()) or 0
    elif arguments.command == "scripts":
        for script in world.scripts:
            if arguments.file in script.where.file:
                print("\n".join(listing.commands(script)))
    elif arguments.command == "check":
        print(f"{len(world.floors)} maps, {sum(len(floor.rows) for floor in world.floors.values())} rows, "
              f"{len(world.scripts)} scripts")
    return 0
