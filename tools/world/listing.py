"""The compiled world as text, for a person to look over."""

import collections

from . import names, tables
from .code import Label


def _event(row):
    return {-1: "-", names.game("LABEL_CRYSTAL"): "crystal"}.get(row.event, str(row.event))


def _counted(words):
    return ", ".join(word + f" ×{count}" * (count > 1) for word, count in collections.Counter(words).items())


def summary(floor):
    gates = {}
    for row in floor.rows:
        if row.gate_name:
            gates.setdefault(row.gate_name, []).append(row.kind_name)
    events = sorted(row.event for row in floor.rows if _event(row).isdigit())
    return [
        f"map {floor.number} {tables.places()[floor.number].name}: {len(floor.rows)} rows, "
        f"{2 * floor.width}x{2 * floor.height} squares",
        f"  kinds:  {_counted(row.kind_name for row in floor.rows)}",
        f"  gates:  {'; '.join(f'{gate} ({_counted(kinds)})' for gate, kinds in gates.items())}",
        f"  events: {_counted(map(str, events))}",
    ]


def rows(floor):
    return [f"  {row.work} {row.mark:1} {row.kind_name:8}{row.x:4},{row.y:<4}{_event(row):8}{row.gate_name}".rstrip()
            for row in floor.rows]


def commands(script):
    def show(value):
        return str(value.number) if isinstance(value, Label) else f'"{value}"' if isinstance(value, str) else str(value)

    lines = [" ".join([step.command, *map(show, step.operands)]) for step in script.steps]
    return [f"# {script.where}", *(line if line.startswith("LABEL") else "    " + line for line in lines)]
