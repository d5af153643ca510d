"""The compiled world as C++: the definitions behind data/WorldData.h and data/EventData.h."""

from . import chips, tables
from .code import Label

_NOTICE = "// Generated from content/world/.\n"


def _element(value):
    if isinstance(value, str):
        return 'u"' + value.replace("\\", "\\\\").replace('"', '\\"').replace("?", "\\?") + '"'
    return str(value.number if isinstance(value, Label) else value)


def _step(step):
    line = "    " + ", ".join([f"Cmd::{step.command}", *map(_element, step.operands)]) + ","
    return f"{line}  // {step.where}" if step.command == "LABEL" else line


def scripts_source(world):
    lines = [_NOTICE + '#include "data/Cmd.h"\n#include "data/EventData.h"\n']
    for name, steps in world.arrays.items():
        if steps:
            lines += [f"constexpr ScriptElement SCRIPTS_{name}[] = {{", *map(_step, steps), "};"]
        elements = f"SCRIPTS_{name}" if steps else ""
        lines.append(f"constinit const std::span<const ScriptElement> EventData{name}::DATA{{{elements}}};\n")
    return "\n".join(lines)


def maps_source(world):
    lines = [_NOTICE + '#include "data/WorldData.h"\n\nnamespace WorldData {\n']
    entries = ["{}"] * len(tables.places())
    for number, floor in sorted(world.floors.items()):
        lines += [f"constexpr std::uint16_t CHIPS_{number}[] = {{  // {floor.where}",
                  *(",".join(map(str, row)) + "," for row in floor.chips()), "};"]
        if floor.rows:
            lines += [f"constexpr Row ROWS_{number}[] = {{",
                      *(f"    {{{row.kind}, {row.x}, {row.y}, {row.event}, {row.gate}}}," for row in floor.rows), "};"]
        placed = f"ROWS_{number}" if floor.rows else "{}"
        entries[number] = f"{{{2 * floor.width}, {2 * floor.height}, CHIPS_{number}, {placed}}}"
    lines += ["\nconstexpr Map MAPS[MAP_COUNT] = {", *(f"    {entry}," for entry in entries), "};\n",
              "std::span<const Map> Maps() { return MAPS; }\n\n}  // namespace WorldData\n"]
    return "\n".join(lines)


def sources(world):
    """{file name: text}"""
    return {"Chips.cpp": chips.cpp_source(), "Maps.cpp": maps_source(world), "Scripts.cpp": scripts_source(world)}
