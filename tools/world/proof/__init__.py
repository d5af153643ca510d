"""Proofs about the compiled world as a whole. See "What is proved" in docs/world-format.md.

    facts, spots  what can be true, and where one can stand
    graph         floors, roads and scripts (commands) as one graph of small operations
    play          a player who walks that graph: what can happen
    certainty     what holds at each operation however the player came there: what must have happened
    reach         everything can be met, every move undone, and the story comes in order
    complete      everything can be had
    catalogue     what is read from the game's tables of items, monsters and abilities
    promises      what this game's world is held to, and the exceptions
"""

from . import complete, reach


def prove(world, promises):
    """Adds whatever fails to the world's report. Returns lines that say what was covered."""
    survey = reach.Survey(world)
    covered = reach.check(survey, promises)
    return covered if survey.is_stuck else covered + complete.check(survey, promises)
