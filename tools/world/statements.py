"""Compiles the lines of one script: speech, raw commands, branches and choices here, the rest in `scenes`."""

import re

from . import implied, names, operands, scenes, source, speech, tables
from .code import Label, SaveNumber, Step
from .errors import Fault

# After these the script does not go on to the next line.
LEAVING = ("END", "RETURN", "JUMP", "SELECT")


class Writer:
    def __init__(self, script, report, portrait_of, floor=None, prefix=""):
        self.script = script
        self.report = report
        self.row = script.rows[0] if script.rows else None
        self.stage = scenes.Stage()
        self.town = None  # the stage that a `town` line set
        self._portrait_of = portrait_of
        self._floor = floor
        self._prefix = prefix
        self._where = script.where
        self._speaker = None
        self._menu_exits = []
        self._made_good = set()  # steps after which a menu sets its stage again, so that an outer one need not
        self._usual_done = False

    def write(self, body):
        self.mark(self.script.entry)
        self.block(body)
        if self.row and not self._usual_done and (self.row.arguments or not body):
            with self.report.at(self.script.where):
                self._where = self.script.where
                self._usual(None)
        self.emit("RETURN" if self.script.name else "END")

    # What operands may refer to.

    def floor(self):
        if not self._floor:
            raise Fault("marks can be used only in the scripts of a map")
        return self._floor

    def flag(self, word):
        if word != "gate":
            return operands.named("flag", operands.flag_name(word, self._prefix))
        if not self.row or self.row.gate_name in ("", "TRUE") or self.row.gate_name.startswith("!"):
            raise Fault("this needs a flag to set or test, and the row has no plain gate")
        return self.row.gate

    def work(self, word):
        if word in self.stage.works:
            return self.stage.works[word]
        if word == "self" and self.row:
            return self.row.work
        if len(word) > 1:
            raise Fault(f"'{word}' is neither a mark nor on the stage")
        return self.floor().row_of(word).work

    def backdrop(self):
        if self.stage.backdrop is not None:
            return self.stage.backdrop
        if not self._floor:
            raise Fault("name a backdrop: only a map has one of its own")
        return tables.places()[self._floor.number].backdrop

    def default_save(self):
        return SaveNumber(self.row.event if self.row else None)

    # Output.

    def emit(self, command, *values, **window):
        self.script.steps.append(Step(command, list(values), self._where, **window))

    def mark(self, label):
        self.emit("LABEL", label)

    def run(self, *lines):
        """Compiles lines as if they stood where the current one does."""
        self.block([node for line in lines for node in source.statements(self._where, line)])

    def block(self, nodes):
        pending = list(nodes)
        while pending:
            node = pending.pop(0)
            self._where = node.where
            with self.report.at(node.where):
                if self.script.steps[-1].command in LEAVING and node.words[0] != "label":
                    raise Fault("this line can never be reached")
                self._statement(node, pending)

    def _statement(self, node, following):
        word, *words = node.words
        if word == "if":
            self._if(node, following)
        elif word in _BLOCKS:
            _BLOCKS[word](self, node)
        elif node.children:
            raise Fault("nothing can be indented under this line")
        elif node.is_speech:
            self._speak(node.text)
        elif word in _SIMPLE:
            _SIMPLE[word](self, words)
        elif word in scenes.STATEMENTS:
            scenes.STATEMENTS[word](self, words)
        elif word in tables.commands() and word != "LABEL":
            self.emit(word, *operands.Reader(self, words).read_all(word))
        else:
            raise names.unknown("statement", word, [*_BLOCKS, *_SIMPLE, *scenes.STATEMENTS, *tables.commands()])

    def _speak(self, text):
        speaker, lines = speech.page(text, self._speaker)
        self._speaker = speaker or self._speaker
        self.emit("MESSCHR", self._portrait_of(speaker))
        for line in lines:
            self.emit("MESS", line)

    # Branches.

    def _if(self, node, following):
        after, before = Label(), self.stage
        stages = []  # those that the branches leave behind
        while True:
            self._where = node.where
            otherwise = Label()
            with self.report.at(node.where):
                self._jump_unless(node.words[1:], otherwise)
            stages += self._branch(node.children)
            word = following[0].words[0] if following else None
            if word in ("elif", "else"):
                self.emit("JUMP", after)
            self.mark(otherwise)
            if word != "elif":
                break
            node = following.pop(0)
        if word == "else":
            stages += self._branch(following.pop(0).children)
        if stages and (word == "else" or not before.setting):
            self.stage = stages[-1]
        self.mark(after)

    def _branch(self, nodes):
        """A block that may not run. Returns a list of the stage that it ends on, empty if it never ends."""
        before = self.stage
        self.block(nodes)
        reached, self.stage = self.stage, before
        return [reached] * (self.script.steps[-1].command not in LEAVING)

    def _jump_unless(self, words, otherwise):
        *earlier, last = " ".join(words).split(" or ")
        met = Label()
        for alternative in earlier:
            failed = Label()
            for term in alternative.split(" and "):
                self._jump_unless_term(term.split(), failed)
            self.emit("JUMP", met)
            self.mark(failed)
        for term in last.split(" and "):
            self._jump_unless_term(term.split(), otherwise)
        self.mark(met)

    def _jump_unless_term(self, words, otherwise):
        negated = words[:1] == ["not"]
        match words[1:] if negated else words:
            case ["has", item, *count] if len(count) < 2:
                test = names.constants("EventDef")["LE" if negated else "SMALL"]
                amount = operands.number(count[0], range(1, 100)) if count else 1
                self.emit("CMPI", operands.named("item", item), amount, test, otherwise)
            case ["pay", price, *count] if len(count) < 2:
                gold = operands.gold(price)
                self.run(f"SUBITEM {price} {count[0] if count else 1}" if gold is None else f"SUBGOLD {gold}")
                self.emit("IFN" if negated else "IF", names.game("FLAG_ERROR"), otherwise)
            case ["yes", *texts] if len(texts) in (0, 2):
                self._ask(texts or ["はい", "いいえ"], negated, otherwise)
            case [flag]:
                self.emit("IF" if negated else "IFN", self.flag(flag), otherwise)
            case _:
                raise Fault("a condition is FLAG, has ITEM [N], pay 100G, pay ITEM [N] or yes, with not, and, or")

    def _once(self, node):
        if len(node.words) != 2:
            raise Fault("once takes a flag")
        done, flag = Label(), self.flag(node.words[1])
        self.emit("IF", flag, done)
        self.emit("SET", flag)
        self._branch(node.children)
        self.mark(done)

    # Choices.

    def _take_question(self):
        """Leaves the speech just before a choice on the screen, without its wait. Returns whether there was any."""
        for step in reversed(self.script.steps):
            if step.command == "MESS" and step.operands[0].endswith(speech.WAIT_AND_CLEAR):
                step.operands[0] = step.operands[0].removesuffix(speech.WAIT_AND_CLEAR)
                return True
            if not step.command.startswith("OPEN"):  # a counter window may come between
                return False
        return False

    def _offer(self, options):
        """Shows [(text, condition's words)]. Returns a function that begins the answer to one of them."""
        asked = len(options) < speech.CHOICE_ROWS and self._take_question()  # a full list would cover its first line
        labels = [Label() for _ in options]
        for (text, condition), label in zip(options, labels):
            hidden = Label()
            if condition:
                self._jump_unless(condition, hidden)
            self.emit("SELITEM", speech.check_operand("choice", text, "SELITEM"), label)
            self.mark(hidden)
        self.emit("SELECT", keeps_window=asked)

        def answer(index):
            self.mark(labels[index])
            if asked:
                self.emit("MESS", speech.CLEAR)

        return answer

    def _ask(self, texts, negated, otherwise):
        answer = self._offer([(text, []) for text in texts])
        answer(0 if negated else 1)
        self.emit("JUMP", otherwise)
        answer(1 if negated else 0)

    def _options(self, nodes):
        if not nodes:
            raise Fault("there is nothing to choose from")
        parts = [re.split(" if ", node.text, maxsplit=1) for node in nodes]
        return self._offer([(text, " ".join(condition).split()) for text, *condition in parts])

    def _choice(self, node):
        after, before = Label(), self.stage
        answer = self._options(node.children)
        for index, option in enumerate(node.children):
            self.stage = before
            answer(index)
            self.block(option.children)
            self.emit("JUMP", after)
        self.stage = before
        self.mark(after)

    def _menu(self, node):
        """A choice that comes round again, on the stage as it was, until an option leaves or says `back`."""
        stage, again, restage, after = self.stage, Label(), Label(), Label()
        options = [child for child in node.children if not child.is_speech]
        self.mark(again)
        self.block([child for child in node.children if child.is_speech])
        self._where = node.where
        answer = self._options(options)
        self._menu_exits.append(after)
        for index, option in enumerate(options):
            self.stage, start = stage, len(self.script.steps)
            answer(index)
            self.block(option.children)
            steps = [step for step in self.script.steps[start:] if step not in self._made_good]
            if all(after not in step.operands for step in steps):
                self._made_good.update(steps)
            disturbed = bool(stage.setting) and scenes.disturbs(steps)
            self.emit("JUMP", restage if disturbed else again, shuts_window=disturbed)
        self._menu_exits.pop()
        self.stage, start = stage, len(self.script.steps)
        self.mark(restage)
        stage.set_again(self)
        self._made_good.update(self.script.steps[start:])
        self.emit("JUMP", again)
        self.mark(after)

    def _back(self, words):
        if words or not self._menu_exits:
            raise Fault("back stands alone, inside a menu")
        self.emit("JUMP", self._menu_exits[-1])

    def _inn(self, node):
        if len(node.words) != 2 or operands.gold(node.words[1]) is None:
            raise Fault("inn takes a price, such as 20G")
        declined, poor, after = Label(), Label(), Label()
        self.emit("OPENGOLD")
        self._ask(["泊まる", "やめる"], False, declined)
        self._jump_unless(["pay", node.words[1]], poor)
        self.run("INN", "CLOSEGOLD")
        self.block(node.children)
        self.emit("JUMP", after)
        self.mark(poor)
        self.run("call inn_too_dear")
        self.mark(declined)
        self.emit("CLOSEGOLD")
        self.mark(after)

    # The rest.

    def _label(self, words):
        if len(words) != 1 or words[0] in self.script.labels:
            raise Fault("label takes one name, new to this script")
        self.mark(self.script.labels.setdefault(words[0], Label()))

    def _usual(self, words):
        if words or not self.row:
            raise Fault("usual stands alone, in the script of a row")
        lines = implied.lines(self._floor, self.row)
        if not lines:
            raise Fault(f"event {self.row.event} has no script: a {self.row.kind_name} implies none")
        self._usual_done = True
        self.run(*lines)


def _alias(command):
    return lambda writer, words: writer.run(" ".join([command, *words]))


def _for_each(command):
    return lambda writer, words: writer.run(*(f"{command} {word}" for word in words or [""]))


_BLOCKS = {"once": Writer._once, "choice": Writer._choice, "menu": Writer._menu, "inn": Writer._inn}
_SIMPLE = {
    "label": Writer._label,
    "back": Writer._back,
    "usual": Writer._usual,
    "goto": _alias("JUMP"),
    "call": _alias("CALL"),
    "return": _alias("RETURN"),
    "end": _alias("END"),
    "save": _alias("QSAVE"),
    "synthesis": _alias("COMP"),
    "lottery": _alias("LOT"),
    "set": _for_each("SET"),
    "clear": _for_each("RESET"),
}
