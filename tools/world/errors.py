"""Faults in the world's text. Each names its line, and one run reports as many as it can."""

import contextlib
from typing import NamedTuple


class Where(NamedTuple):
    file: str
    line: int

    def __str__(self):
        return f"{self.file}:{self.line}"


class Fault(Exception):
    """Raised without a place by code that has none; `Report.at` supplies it."""


class Report:
    def __init__(self):
        self.errors = []
        self.unwritten = []  # what only waits for another part of the world

    def error(self, where, message):
        if (where, message) not in self.errors:
            self.errors.append((where, message))

    @contextlib.contextmanager
    def at(self, where):
        try:
            yield
        except Fault as fault:
            self.error(where, str(fault))

    def lines(self):
        return [f"{where}: error: {message}" for where, message in sorted(self.errors)]
