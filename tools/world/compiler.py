"""Reads the world's files and runs every pass over them."""

import dataclasses
import re

from . import chips, floors, flow, layout, links, names, operands, rows, source, tables
from .code import Label, Owner, Script
from .errors import Fault, Report, Where
from .statements import Writer

FOLDER = names.ROOT / "content" / "world"
TERRAIN = "worldmap/terrain.txt"


@dataclasses.dataclass
class World:
    report: Report = dataclasses.field(default_factory=Report)
    floors: dict = dataclasses.field(default_factory=dict)
    scripts: list = dataclasses.field(default_factory=list)
    arrivals: dict = dataclasses.field(default_factory=dict)  # by map, the cells where the heroine appears
    arrays: dict = dataclasses.field(default_factory=dict)  # empty if there are errors


def read_files(folder=FOLDER):
    """{name: text} of everything that the compiler reads in a folder."""
    paths = [*sorted(folder.rglob("*.world")), *folder.glob(TERRAIN)]
    return {str(path.relative_to(names.ROOT) if path.is_relative_to(names.ROOT) else path): path.read_text("utf-8")
            for path in paths}


def compile_world(files, glyphs=None, complete=True):
    """`glyphs` are the characters that the font has; without `complete`, maps and points may be missing."""
    world = World()
    report = world.report
    _Loader(world, files).load()
    links.resolve_labels(world)
    if glyphs:
        _check_glyphs(world, glyphs)
    if report.errors:  # what follows would only report their consequences
        return world

    flow.prune(world)
    arrivals = links.Arrivals(world)
    arrivals.resolve()
    world.arrivals = arrivals.cells
    if not report.errors:
        arrivals.check_reach()
    for floor in world.floors.values():
        floor.check(report)
        if floor.number != names.game("MAPNO_WORLDMAP"):  # whose row is never placed
            rows.check(floor, report)
    flow.end_on_last_fights(world)
    flow.check(world)
    flow.place_windows(world)
    flow.place_saves(world)
    _list_unwritten(world)
    if complete:
        report.errors += report.unwritten
    if not report.errors:
        world.arrays = layout.deal(world.scripts)
    return world


def _check_glyphs(world, glyphs):
    for step in (step for script in world.scripts for step in script.steps):
        missing = {character for value in step.operands if isinstance(value, str) for character in value} - glyphs
        if missing:
            world.report.error(step.where, f"the font has no {' '.join(sorted(missing))}")


def _common_labels():
    materials = [names.game("LABEL_MATERIAL") + material for material in range(12)]
    return [*(names.game(f"LABEL_{name}") for name in ("FIELD", "CRYSTAL", "BREAK_POT", "END")), *materials]


def _list_unwritten(world):
    written = {script.entry.number for script in world.scripts}
    missing = {
        "maps with no file": [number for number in range(len(tables.places())) if number not in world.floors],
        "named points with no script": [number for number, point in enumerate(tables.points())
                                        if point.is_named and number * names.game("LABEL_POSNO") not in written],
        "common labels with no script": [label for label in _common_labels() if label not in written],
    }
    where = Where(str(FOLDER.relative_to(names.ROOT)), 0)
    world.report.unwritten += [(where, f"{what}: {' '.join(map(str, numbers))}")
                               for what, numbers in missing.items() if numbers]


@dataclasses.dataclass
class _Section:
    """The part of a file that follows a `map` or `point` line, or precedes them all."""

    owner: Owner = Owner("common")
    prefix: str = ""
    floor: floors.Floor = None
    placer: rows.Placer = None


class _Loader:
    def __init__(self, world, files):
        self.world, self.report, self.files = world, world.report, files
        self.portraits = {}  # speaker: {file: portrait}
        self.entries = {}  # label number: the script that has it
        self.bodies = []  # (script, section, nodes)

    def load(self):
        for file, text in self.files.items():
            if file.endswith(TERRAIN):
                self._terrain(Where(file, 0), text)
            else:
                self._load_file(source.parse(file, text, self.report))
        towns = {}  # a point's named scripts, which therefore come last, begin on its town's stage
        for script, section, body in sorted(self.bodies, key=lambda entry: bool(entry[0].name)):
            writer = Writer(script, self.report, self._portraits_for(script.where.file), section.floor, section.prefix)
            writer.stage = towns.get(script.owner, writer.stage)
            writer.write(body)
            if writer.town:
                towns.setdefault(script.owner, writer.town)

    def _terrain(self, where, text):
        """Like every map the world map has a row, but the game never places it."""
        floor = self.world.floors[0] = floors.Floor(where, 0, "world", text.split())
        rows.Placer(floor, "").place(source.Node(where, "@0,0 EGG"))

    def _portraits_for(self, file):
        def portrait_of(speaker):
            given = self.portraits.get(speaker) or {file: names.lookup("portrait", "NONE")}
            if file not in given and len(set(given.values())) > 1:
                raise Fault(f"other files give {speaker} different portraits: add a speaker line to this one")
            return given.get(file, next(iter(given.values())))

        return portrait_of

    def _load_file(self, nodes):
        section = _Section()
        sections = []
        for node in nodes:
            word, *words = node.words
            with self.report.at(node.where):
                if word in ("map", "point"):
                    section = None  # if this line is faulty, the rest of its section is passed over
                    section = self._map(node, words) if word == "map" else self._point(node, words)
                    sections.append(section)
                elif word == "speaker":
                    self._speaker(node, words)
                elif not section:
                    continue
                elif word == "script":
                    self._script(node, words, section)
                elif not section.floor:
                    raise names.unknown("line", word, ["map", "point", "script", "speaker"])
                elif word == "under":
                    self._under(words, section.floor)
                else:
                    section.placer.place(node)
        for section in sections:
            self._add_row_scripts(section)

    def _add(self, script, section, body):
        if script.entry.number is not None and self.entries.setdefault(script.entry.number, script) is not script:
            raise Fault(f"{self.entries[script.entry.number].where} already has this script")
        self.world.scripts.append(script)
        self.bodies.append((script, section, body))

    def _map(self, node, words):
        """map NUMBER THEME [PREFIX] [border=C] [MARK=X,Y]"""
        options = dict(word.split("=", 1) for word in words if "=" in word)
        words = [word for word in words if "=" not in word]
        border = options.pop("border", chips.WALL).strip('"')
        pins = [(mark, re.fullmatch(r"(\d*[02468]),(\d*[02468])", square)) for mark, square in options.items()]
        if len(words) not in (2, 3) or len(pins) > 1 or not all(square for _, square in pins):
            raise Fault("write: map NUMBER THEME [FLAG-PREFIX] [border=C] [MARK=X,Y], with X and Y even")
        number = operands.number(words[0], range(1, len(tables.places())), "map")
        if number in self.world.floors:
            raise Fault(f"{self.world.floors[number].where} already has this map")
        pin = next(((mark, (int(square[1]) // 2, int(square[2]) // 2)) for mark, square in pins), None)
        floor = self.world.floors[number] = floors.Floor(node.where, number, words[1], node.grid, border, pin)
        if pin:
            floor.cells_of(pin[0])
        prefix = "".join(words[2:])
        return _Section(Owner("map", number), prefix, floor, rows.Placer(floor, prefix))

    def _point(self, node, words):
        """point NUMBER [PREFIX]"""
        if len(words) not in (1, 2):
            raise Fault("write: point NUMBER [FLAG-PREFIX]")
        number = operands.number(words[0], range(len(tables.points())), "point")
        if not tables.points()[number].is_named and number not in tables.SCRIPTED_ROADS:
            raise Fault(f"point {number} is road or sea, where a script would put an end to encounters")
        section = _Section(Owner("point", number), "".join(words[1:]))
        if node.children:
            entry = Label(number * names.game("LABEL_POSNO"))
            self._add(Script(node.where, section.owner, entry), section, node.children)
        return section

    def _script(self, node, words, section):
        """script NAME, or script LABEL_NAME[+N] for one that the game starts"""
        if len(words) != 1:
            raise Fault("script takes one name")
        name, _, offset = words[0].partition("+")
        if not name.startswith("LABEL_"):
            self._add(Script(node.where, section.owner, Label(), words[0]), section, node.children)
            return
        number = names.lookup("common", name) + operands.number(offset or "0")
        if number not in _common_labels():
            raise Fault("the game starts no such label")
        self._add(Script(node.where, Owner("common"), Label(number)), _Section(), node.children)

    def _speaker(self, node, words):
        """speaker NAME... PORTRAIT"""
        if len(words) < 2:
            raise Fault("write: speaker NAME PORTRAIT")
        for name in words[:-1]:
            self.portraits.setdefault(name, {})[node.where.file] = names.lookup("portrait", words[-1])

    @staticmethod
    def _under(words, floor):
        """under MARKS GROUND"""
        if len(words) != 2 or words[1].strip('"') not in floor.legend:
            raise Fault('write: under MARKS GROUND, the ground being a grid character (a wall in quotes: "#")')
        for mark in words[0]:
            floor.cells_of(mark)
            floor.under[mark] = words[1].strip('"')

    def _add_row_scripts(self, section):
        for row in section.floor.rows if section.floor else []:
            if row.body is not None:
                entry = Label(section.owner.number * names.game("LABEL_MAPNO") + row.event)
                sharing = [other for other in section.floor.rows if other.event == row.event]
                self._add(Script(row.where, section.owner, entry, rows=sharing), section, row.body)
