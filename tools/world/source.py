"""Reads a world file into a tree of lines: a line's children are those indented under it or written after its colon."""

import dataclasses
import re

from .errors import Where

# Only ASCII blanks separate words; the ideographic space is text.
_BLANKS = " \t"
_WORD = re.compile(r'"[^"]*"|[^ \t]+')
_COMMENT = re.compile(r'("[^"]*")|(?:^|[ \t])#.*')
_HEAD = re.compile(r'(?!>)([^「";]*?):(?: +(.*))?')
_SPEECH = re.compile(r'>|[^ \t"]*「')


@dataclasses.dataclass
class Node:
    where: Where
    text: str
    children: list = dataclasses.field(default_factory=list)
    grid: list = dataclasses.field(default_factory=list)  # the lines under a `map` line

    @property
    def words(self):
        return _WORD.findall(self.text)

    @property
    def is_speech(self):
        return bool(_SPEECH.match(self.text))


def statements(where, text):
    """The nodes of one line, which may be `a; b` or `head: a; b`."""
    head = _HEAD.fullmatch(text)
    if head:
        return [Node(where, head[1], statements(where, head[2]) if head[2] else [])]
    first, _, rest = text.partition("; ")
    return [Node(where, first)] + (statements(where, rest.strip(_BLANKS)) if rest else [])


def parse(file, text, report):
    root = Node(Where(file, 0), "")
    open_blocks = [(0, root)]  # each with the indentation of its children
    last = grid = None
    for number, line in enumerate(text.split("\n"), 1):
        where = Where(file, number)
        if grid is not None and line.strip():
            grid.append(line.rstrip())
            continue
        grid = None
        line = _COMMENT.sub(lambda match: match[1] or "", line).rstrip(_BLANKS)
        content = line.lstrip(_BLANKS)
        if not content:
            continue
        indent = len(line) - len(content)
        if indent > open_blocks[-1][0] and last:
            open_blocks.append((indent, last))
        while indent < open_blocks[-1][0]:
            open_blocks.pop()
        if indent != open_blocks[-1][0]:
            report.error(where, "this indentation matches no line above")
        nodes = statements(where, content)
        open_blocks[-1][1].children += nodes
        last = nodes[-1]
        if indent == 0 and content.startswith("map "):
            grid = last.grid
    return root.children
