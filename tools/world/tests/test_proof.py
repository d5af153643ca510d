"""The proofs pass a small sound world, and name the fault in each of its broken copies."""

import textwrap
import unittest

from world import compiler
from world.proof import prove
from world.proof.promises import Promises

# Two floors below the village. A guard bars the switch, the switch the stairs; below lie a key, its door and the ship.
WORLD = textwrap.dedent("""\
    script LABEL_FIELD: ADDPTY Peruka 4
    point 0: go 1

    map 1 sewer DMWW
    a..g.s
    ..####
    f.k..b

    a UP -> point 0
    b DOWN -> 2
    g PUY_D 200 BOS_1 Puyo@14
    s SWITCH 300 EVT_1 k
    f FUDA 400
        > 看板だ。

    map 2 sewer DMWW
    a..t#.c
    ...d..e
    .w.####
    ####x.y

    a UP -> 1
    t TRE 200 TRE_1
        give COIN
        set gate KEY_ADVENTURE
    d DOOR 300 L0
    e EGG 400 EVT_2
        fight Puyo@14 flag=BOS_2
        ADDPTY Varuna 3
        done EVT_2 SHIP
    w WARP 500 -> x
    x WARP 510 -> w
    y TRE 1000 TRE_2 COIN
    c FUDA 600
        if EVT_2: ヴァルナ「行こう。
    """)
PROMISES = Promises(order={"SHIP": ["KEY_ADVENTURE", "DMWW_BOS_1"]}, counts={"COIN": 2},
                    unset_flags=dict.fromkeys(["DEMEL_CLEAR", "DEMEL_EVT_3"], "a road that this world leaves shut"))


def faults(*edits, promises=PROMISES):
    text = WORLD
    for old, new in edits:
        assert text.count(old) == 1, old
        text = text.replace(old, new)
    world = compiler.compile_world({"world": text}, complete=False)
    assert not world.report.errors, world.report.lines()
    prove(world, promises)
    return "\n".join(world.report.lines())


class Proofs(unittest.TestCase):
    def test_a_sound_world_passes(self):
        self.assertEqual(faults(), "")

    def test_broken_worlds(self):
        for message, *edits in [
            # The switch lies behind its own block; the key behind its own door.
            ("map 2 can never be entered", ("a..g.s", "a..g.."), ("f.k..b", "f.ks.b")),
            ("the EGG of map 2, event 400, can never be met", ("a..t#.c", "a...#tc")),
            ("waits for DMWW_EVT_3, which nothing in reach sets", ("> 看板だ。", "if EVT_3: > 看板だ。")),
            ("this is never given", ("> 看板だ。", "if has CROWN: give APPLE")),
            ("no way back from square 14,10 of map 2", ("x WARP 510 -> w", "x WARP 510: > 動かない。")),
            # A pad that works only for one who has been to the egg, and one that stops working then.
            ("no way back from square 14,10 of map 2\n", ("x WARP 510 -> w", "x WARP 510\n    if SHIP: warp w")),
            ("map 2, once everything has been done", ("x WARP 510 -> w", "x WARP 510\n    if not SHIP: warp w")),
            ("runs from a fight", ("    fight Puyo@14 flag=BOS_2", "    set gate\n    fight Puyo@14 flag=BOS_2")),
            ("in another order", ("f FUDA 400\n    > 看板だ。", "f MAG1 400 BOS_1 APPLE")),
            ("SHIP can come before KEY_ADVENTURE", ("a..t#.c", "a....tc")),
            ("SHIP can come before DMWW_BOS_1", ("..####\nf", ".....#\nf")),
            ("ヴァルナ may not have joined", ("> 看板だ。", "ヴァルナ「看板だ。")),
            ("ヴァルナ may not have joined", ("> 看板だ。", "if KEY_ADVENTURE: stage Varuna@1")),
            ("QUIL_ lets the warp stone reach point 52 too early", ("point 0: go 1", "point 0: set QUIL_; go 1")),
            ("2 of COIN are promised, and a player finds 1", ("TRE_2 COIN", "TRE_2 APPLE")),
            ("a player finds any number", ("TRE_2 COIN", "L1 COIN")),
        ]:
            with self.subTest(message):
                self.assertIn(message, faults(*edits) + "\n")

    def test_a_companion_may_speak_behind_the_flag_of_her_joining(self):
        self.assertEqual(faults(("> 看板だ。", "if SHIP: ヴァルナ「看板だ。")), "")

    def test_an_exception_holds_only_while_it_is_needed(self):
        excused = PROMISES._replace(unmet_rows={(1, 400): "he comes too early"})
        self.assertIn("is listed as out of reach, and is not", faults(promises=excused))
        self.assertEqual(faults(("f FUDA 400", "f FUDA 400 TRUE"), promises=excused), "")

    def test_what_cannot_be_had_is_named(self):
        everything = PROMISES._replace(has_everything=True, systems={"COMP": "synthesis"})
        wanting = ["item CASTELLA", "item HARP", "ability SING", "monster Golem", "no place for synthesis"]
        before = faults(promises=everything)
        after = faults(("> 看板だ。", "shop item MILK FLOUR EGG WATER HARP save 1; synthesis; battle Golem@14"),
                       promises=everything)
        for each in wanting:
            self.assertIn(f"{each} ", before)
            self.assertNotIn(f"{each} ", after)
        for had in ("item W_DROP ", "monster Puyo ", "companion Varuna "):  # a drop, a random monster
            self.assertNotIn(had, before)
