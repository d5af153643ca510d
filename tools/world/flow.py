"""Everything that depends on the paths through the scripts: the message window, quick saves, and their checks."""

from . import layout, names, speech, tables
from .code import Label, SaveNumber, Step
from .statements import LEAVING

_RESUME_AFTER = {"COMP": "COMP_", "LOT": "LOT_"}
_SHOWS_TEXT = {"MESS", "MESS3", "MESS4", "MESS5", "MESSCHR", "COIN", "COMBO", "DWF_END",
               *(f"DMESS_{letter}" for letter in "YFSKUB")}
_SETS_STAGE = {"BG", "TRE", "TREG", "CRYSTAL", "PURPLE", "TALKSTART", "BGMAPCHG", "LIBERTY"}
_NEEDS_STAGE = {"CHAR", "CHARF", "WALKIN", "THROUGH", "ENEMY", "PARTY", "PARTYS", "EFFECT", "BATTLE", "BATTLEQS"}
_GUESTS = ("Mayor", "Cake")
_NEEDS_MAP = {"BOSS", "BOSSEND", "BOSSQS", "POTM", "EPOTM"}
_LOOKS_AT_SQUARE = {"LOOKSQU", "LOOKCHR", "LOOKPLAYER"}  # on the world map the camera would never arrive

# The message window: shut, opened by speech (and closed again when it is in the way), or held open by an OPEN.
_SHUT, _SPOKEN, _HELD = range(3)


class Graph:
    """`next[step]`: where a step can go on to. A call goes on behind itself; `calls` has those it enters."""

    def __init__(self, scripts):
        self.at = {step.operands[0]: step for script in scripts for step in script.steps if step.command == "LABEL"}
        self.next, self.calls = {}, {}
        for script in scripts:
            offered = []
            for step, following in zip(script.steps, [*script.steps[1:], None]):
                targets = [self.at[value] for value in step.operands if isinstance(value, Label)]
                if step.command == "SELITEM":
                    offered, targets = offered + targets, []
                elif step.command == "SELECT":
                    offered, targets = [], offered
                elif step.command == "CALL":
                    self.calls[step], targets = targets[0], []
                elif step.command == "LABEL":
                    targets = []
                self.next[step] = targets + [following] * (step.command not in LEAVING)

    def reach(self, starts, through=lambda step: True):
        seen, pending = set(starts), list(starts)
        while pending:
            step = pending.pop()
            for following in self.next[step] if through(step) else []:
                if following not in seen:
                    seen.add(following)
                    pending.append(following)
        return seen


def _saves(step):
    return step.command in _RESUME_AFTER or any(isinstance(value, SaveNumber) for value in step.operands)


def prune(world):
    """Drops the steps that nothing reaches and the labels that nothing names."""
    graph = Graph(world.scripts)
    entries = {script.entry for script in world.scripts}
    live = graph.reach([*(graph.at[entry] for entry in entries), *graph.calls.values()])
    named = entries | {value for step in live if step.command != "LABEL" for value in step.operands
                       if isinstance(value, Label)}
    for script in world.scripts:
        script.steps = [step for step in script.steps
                        if step in live and (step.command != "LABEL" or step.operands[0] in named)]


def end_on_last_fights(world):
    """A fight with nothing after it needs no place to resume at: the game saves as soon as it is won."""
    for script in world.scripts:
        for step, following in zip(script.steps, script.steps[1:]):
            if step.command == "BOSSQS" and following.command == "END":
                step.command, step.operands[-1] = "BOSSEND", -1


def check(world):
    graph, report = Graph(world.scripts), world.report
    for script in world.scripts:
        for step in script.steps:
            if step.command in _NEEDS_MAP and script.owner.kind == "point":
                report.error(step.where, "on the world map use battle, not fight or the boss commands")
            if step.command in _LOOKS_AT_SQUARE and script.owner.kind == "point":
                report.error(step.where, "on the world map the camera can only look at a point")
            if step.command == "SELECT":
                _check_choice(script, step, graph, report)
            if step.command == "BOSSEND" and graph.next[step][0].command != "END":
                report.error(step.where, "the game saves as this fight ends, so a reload would skip what follows: "
                                         "use fight")
            if step.command == "DELPTY" and step.operands[0] not in (names.lookup("kind", kind) for kind in _GUESTS):
                report.error(step.where, "only a guest can leave the party")
    for call, entry in graph.calls.items():
        for step in filter(_saves, graph.reach([entry])):
            report.error(step.where, f"play cannot resume in a script that is called ({call.where}): use goto")
    for save in filter(_saves, graph.next):
        for step in graph.reach(graph.next[save], lambda step: step.command not in _SETS_STAGE):
            if step.command in _NEEDS_STAGE:
                report.error(step.where, f"play can resume at {save.where} with nothing on the screen: "
                                         "set the stage again before this")
    _check_loops(graph, report)
    _check_endings(world.scripts, graph, report)


def _check_choice(script, select, graph, report):
    rows = _choice_rows(script, select)
    if not graph.next[select] or rows > speech.CHOICE_ROWS:
        report.error(select.where, f"this choice can have {rows} rows, and the window takes 1 to {speech.CHOICE_ROWS}")


def _choice_rows(script, select):
    """Counts the rows that can be shown together. Of two that ask for one flag, set and not set, only one is."""
    rows, conditions = 0, {}
    steps = script.steps[: script.steps.index(select)]
    for before, step in reversed(list(zip(steps, steps[1:]))):
        if step.command == "SELECT":
            break
        if step.command == "SELITEM" and before.command in ("IF", "IFN"):
            conditions.setdefault(before.operands[0], []).append(before.command)
        elif step.command == "SELITEM":
            rows += 1
    return rows + sum(max(tests.count("IF"), tests.count("IFN")) for tests in conditions.values())


def _check_loops(graph, report):
    """Strips the steps that lead only out of the frame; what remains can go round within one."""
    onward = {step: {*targets, graph.calls.get(step)} for step, targets in graph.next.items()
              if not tables.commands()[step.command].yields}
    callers = {step: [] for step in onward}
    for step, targets in onward.items():
        targets.intersection_update(callers.keys() & targets)
        for target in targets:
            callers[target].append(step)
    pending = [step for step, targets in onward.items() if not targets]
    while pending:
        step = pending.pop()
        del onward[step]
        for caller in callers[step]:
            onward[caller].discard(step)
            if not onward[caller]:
                pending.append(caller)
    if onward:
        step, seen = next(iter(onward)), set()
        while step not in seen:
            seen.add(step)
            step = next(iter(onward[step]))
        report.error(step.where, "this is part of a loop that never waits for the next frame")


def _check_endings(scripts, graph, report):
    """From every step some path must lead to an end, or the player is kept in the event for good."""
    leading_to = {step: [] for step in graph.next}
    for step, targets in graph.next.items():
        for target in targets:
            leading_to[target].append(step)
    pending = [step for step in graph.next if step.command in ("END", "RETURN", "STAFF")]
    while pending:
        pending += leading_to.pop(pending.pop(), [])
    for script in scripts:
        if endless := [step for step in script.steps if step in leading_to]:
            report.error(endless[-1].where, "no path leads from here to an end")


def _window(step, states):
    """(the command to put before a step, or None; what the window can be after it)"""
    command = tables.commands()[step.command]
    if step.command in ("OPEN", "CLOSE"):
        return None, {_HELD if step.command == "OPEN" else _SHUT}
    if step.command in _SHOWS_TEXT:
        after = {_SPOKEN if state == _SHUT else state for state in states}
        return "OPEN" if _SHUT in states else None, after | ({_SHUT} if step.command == "DWF_END" else set())
    if step.command in ("END", "RETURN", "CALL", "SKIP"):
        return "CLOSE" if states != {_SHUT} else None, {_SHUT}
    takes_time = command.yields or command.builds or step.shuts_window or step.command in ("ENCSTART", "WALKIN")
    if takes_time and _SPOKEN in states and not step.keeps_window:
        return "CLOSE", {_SHUT}
    return None, states | ({_SHUT} if command.builds or _saves(step) else set())


def place_windows(world):
    """Opens the message window for speech, and closes it before anything else that takes time."""
    graph = Graph(world.scripts)
    states = {step: set() for step in graph.next}
    pending = [(step, {_SHUT}) for step in [*(script.steps[0] for script in world.scripts), *graph.calls.values()]]
    while pending:
        step, incoming = pending.pop()
        if not incoming <= states[step]:
            states[step] = states[step] | incoming
            after = _window(step, states[step])[1]
            pending += [(following, after) for following in graph.next[step]]
    for script in world.scripts:
        steps = []
        for step in script.steps:
            before, after = _window(step, states[step])
            if step.command == "SELECT" and after - {_SHUT} and _choice_rows(script, step) == speech.CHOICE_ROWS:
                world.report.error(step.where, "a full list of options covers the message window: CLOSE it first")
            steps += [Step(before, [], step.where)] * bool(before) + [step]
        script.steps = steps


def place_saves(world):
    """Numbers the quick saves, and jumps to a label of its own before each.

    A save records the label last looked up, and a resume takes the ID's first occurrence after that. With its own
    label, numbered after it, an ID is found whatever was called before it and however the scripts around it change.
    """
    taken = {}
    for script in world.scripts:
        steps = []
        for step in script.steps:
            if _saves(step):
                anchor = Label()
                if step.command in _RESUME_AFTER:
                    step.operands.append(names.constants("QSaveTable")[_RESUME_AFTER[step.command]])
                else:
                    with world.report.at(step.where):
                        anchor.number, step.operands[-1] = layout.save_point(script.owner, step.operands[-1].number)
                        first = taken.setdefault(anchor.number, step)
                        if first is not step:
                            world.report.error(step.where, f"{first.where} has the same save number: add `save N`")
                steps += [Step("JUMP", [anchor], step.where), Step("LABEL", [anchor], step.where)]
            steps.append(step)
        script.steps = steps
