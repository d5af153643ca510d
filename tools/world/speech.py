"""Lines of speech, and the limits on every text that the player reads."""

import re
import unicodedata

from . import names
from .errors import Fault

LINE_WIDTH = 32  # in full-width characters; the window does not wrap
PAGE_LINES = 3
CHOICE_WIDTH = 11
CHOICE_ROWS = 5
WAIT, CLEAR = "@S", "@C"
WAIT_AND_CLEAR = WAIT + CLEAR
INDENT = "\u3000"


def width(text):
    return sum(0.5 if unicodedata.east_asian_width(character) in ("Na", "H") else 1 for character in text)


def _check_width(text, limit):
    if width(text) > limit:
        raise Fault(f"{width(text):g} characters where {limit} fit: {text}")


def check_operand(kind, text, command):
    """Returns the text if it suits its command."""
    if kind == "choice":
        _check_width(text, CHOICE_WIDTH)
    elif kind == "message":
        for part in (INDENT * int(command.removeprefix("MESS") or 0) + text).split(CLEAR):
            line = part.replace(WAIT, "")
            if "@" in line or "[" in line:
                raise Fault("a message knows the codes @S and @C, and cannot show '@' or '['")
            _check_width(line, LINE_WIDTH - part.endswith(WAIT))  # the blinking mark takes a column
    else:
        _check_width(text, LINE_WIDTH if command == "PLACE" else names.game("SAVE_TWEET_LENGTH"))
    return text


def page(text, last_speaker):
    """(speaker or None, message lines) of `name「a|b`, `「a|b` (the last speaker again) or `> a|b` (narration)."""
    if text.startswith(">"):
        speaker, lines = None, re.split("[|｜]", text[1:].lstrip(" "))
    else:
        speaker, _, words = text.partition("「")
        speaker = speaker or last_speaker
        if not speaker:
            raise Fault("nobody has spoken yet: begin this line with a name")
        first, *rest = re.split("[|｜]", words)
        lines = [f"{speaker}「{first}"] + [INDENT * round(width(speaker) + 1) + line for line in rest]
    if len(lines) > PAGE_LINES:
        raise Fault(f"{len(lines)} lines where the window has {PAGE_LINES}")
    lines[-1] += WAIT_AND_CLEAR
    return speaker, [check_operand("message", line, "MESS") for line in lines]
