"""Scripts between their text and their numbers: lists of commands whose labels and destinations are still symbols."""

import dataclasses
from typing import NamedTuple, Optional

from .errors import Where


class Owner(NamedTuple):
    """Where a script plays, which decides its label numbers and quick-save IDs."""

    kind: str  # "map", "point" or "common"
    number: int = 0

    def __str__(self):
        return "the common scripts" if self.kind == "common" else f"{self.kind} {self.number}"


@dataclasses.dataclass(eq=False)
class Label:
    number: Optional[int] = None  # given by `layout` unless the game or a save depends on it


class LabelName(NamedTuple):
    """A label that `links` has yet to look up."""

    name: str


class SaveNumber(NamedTuple):
    """A quick-save point, numbered within its owner. None: the script's text gave no number."""

    number: Optional[int]


@dataclasses.dataclass
class Destination:
    owner: Owner
    mark: Optional[str] = None
    side: Optional[str] = None


@dataclasses.dataclass(eq=False)
class Step:
    """One command. Operands are numbers, texts, or one of the symbols above."""

    command: str
    operands: list
    where: Where
    keeps_window: bool = False  # a choice whose question is to stay on the screen
    shuts_window: bool = False  # a jump to a fade, which a resumed game skips only if nothing else comes first


@dataclasses.dataclass(eq=False)
class Script:
    where: Where
    owner: Owner
    entry: Label
    name: Optional[str] = None
    rows: list = dataclasses.field(default_factory=list)  # the placement rows that start it
    steps: list = dataclasses.field(default_factory=list)
    labels: dict = dataclasses.field(default_factory=dict)  # those named inside it
