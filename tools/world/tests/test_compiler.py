import struct
import textwrap
import unittest

from world import compiler, layout, listing, names, render

ROOM = """\
map 1 sewer DMWW
a....b
.c.d..
......

a UP -> point 5
"""


def build(*texts, **options):
    files = {f"f{index}": textwrap.dedent(text) for index, text in enumerate(texts)}
    return compiler.compile_world(files, **{"complete": False, **options})


def room(*rows):
    """ROOM with these lines, from line 7 on, and a grain on each mark that they leave unused."""
    spare = "".join(mark for mark in "bcd" if not any(mark in row.split()[0] for row in rows if row[0] != " "))
    return ROOM + "\n".join([*rows, f"{spare} MATE" if spare else ""])


def flag(name):
    return names.lookup("flag", name)


class Compiled(unittest.TestCase):
    def world(self, *texts):
        world = build(*texts)
        self.assertEqual(world.report.lines(), [])
        return world

    def commands(self, world, label):
        """The script with that label as one string, without the label."""
        script = next(script for script in world.scripts if script.entry.number == label)
        return "; ".join(line.strip() for line in listing.commands(script)[2:])

    def test_rows_take_their_order_numbers_and_gates(self):
        world = self.world("""\
            map 1 sewer DMWW
            a.pp.t.u
            .s.kq.gw
            ...f....

            a UP -> point 5
            s SWITCH 300 L0 k WDBLCK
            g SRU_D BOS_1 Puyo@14
            w WALL =
            f@1,0 HER_R/HER_L !DEMEL_CLEAR
            tu TRE 1000 TRE_1,TRE_3 APPLE 30G
            qp POTB 1100 POT_1 APPLE
            """)
        rows = [(row.kind_name, row.x, row.y, row.event, row.gate) for row in world.floors[1].rows]
        always = flag("FALSE")
        self.assertEqual(rows, [
            ("UP", 4, 4, 100, always), ("SWITCH", 6, 6, 300, 2000), ("WDBLCK", 10, 6, -1, 2000),
            ("SRU_D", 16, 6, 310, flag("DMWW_BOS_1")), ("WALL", 18, 6, 310, flag("DMWW_BOS_1")),
            ("HER_R", 11, 8, -1, flag("DEMEL_CLEAR") + 524288),
            ("TRE", 14, 4, 1000, flag("DMWW_TRE_1")), ("TRE", 18, 4, 1010, flag("DMWW_TRE_3")),
            ("POTB", 12, 6, 1100, always), ("POTB", 8, 4, -1, always), ("POTB", 10, 4, -1, always)])
        self.assertEqual(self.commands(world, 100300), "BLSWITCH 203 204 2000; END")
        self.assertEqual(self.commands(world, 101010), f"F_TREG {flag('DMWW_TRE_3')} 30; END")

    def test_implied_scripts(self):
        hints = "script gold_block_hint: end\nscript picture_hint: end\nscript switch_hint: end"
        for rows, expected in [
            (["c DOOR L1"], "DOOR 0 43 2001; END"),
            (["c PRSON L1"], "DOOR 1 43 2001; END"),
            (["c BOX L1 120 APPLE"], "CASHBOX1 2001 120; CASHBOX2 12; END"),
            (["c MAG1 L1 APPLE"], "MAGA 2001 12; END"),
            (["c TREX L1", "d BRK_W L1"], "SET 2001; TREEXPL; BREAKWALL 204; END"),
            (["c SWITCH L1", "d FEENA L1"], "FEENA 203 204 2001; END"),
            (["c SWITCH L1"], "CHRL -2 1; PLAYSE 19; WAIT 12; SET 2001; F_UPDATE; CALL"),
            (["c GDBLK L1"], "GOLDBLOCK 2001; IF 2001"),
            (["c POTM L1 Puyo@11"], "LABEL 190110; EPOTM 43 2001 8 11 16102110; END"),
            (["c TREM L1 Puyo@11 5G"], "ENEMY 20 8 11; JUMP 190110; LABEL 190110; BATTLEQS 1 16102110; TREG 43 2001 5"),
            (["c MIRR -> d", "d MIRR"], "MAPPOSW 1 10 8 2; END"),
            (["c PICT -> d", "d PICT"], "PICTURE 204"),
            (["c EVENT ROCK: roll d fast", "d ROC_R"], "SET 2028; ALGO 204 169; END"),
            (["c FUDA: lower d", "d BLOCK L3"], "ALGO 204 19; WAIT 20; LOOKPLAYER; SET 2003; F_UPDATE"),
        ]:
            with self.subTest(rows):
                self.assertIn(expected, self.commands(self.world(room(*rows), hints), 100110))

    def test_five_chest_lock(self):
        world = self.world("map 1 sewer\nk.....\n.ttttt\n\nk BLOCK SHIP\nt TRE 400 L0..4 lock 01011")
        self.assertEqual(self.commands(world, 100400), f"TRETRAP5 {flag('SHIP')} 202 2000 11; END")

    def test_stairs_pair_up_in_order_and_arrive_on_free_floor(self):
        world = self.world("map 1 sewer\na..b\n.##m\n\na DOWN -> 2\nb DOWN -> 2\nm MATE",
                           "map 2 cave x=10,8\n..x.\nyzz.\n\nx UP -> 1\ny UP -> 1\nz MATE")
        self.assertEqual(self.commands(world, 100100), "MAPPOS 2 12 8 1; DPLACE; END")
        self.assertEqual(self.commands(world, 100110), "MAPPOS 2 6 8 0; DPLACE; END")
        self.assertEqual(self.commands(world, 200110), "MAPPOS 1 8 4 3; DPLACE; END")

    def test_window_opens_for_speech_and_closes_before_time_passes(self):
        world = self.world("speaker 猫 CAT", room("c FUDA", "  猫「あ|い", "  if SHIP: WAIT 1", "  > う"))
        self.assertEqual(self.commands(world, 100110),
                         'OPEN; MESSCHR 89; MESS "猫「あ"; MESS "　　い@S@C"; IFN 1945 110000; CLOSE; WAIT 1; '
                         'LABEL 110000; OPEN; MESSCHR -1; MESS "う@S@C"; CLOSE; END')

    def test_conditions(self):
        world = self.world(room("c FUDA", "  if L0 and not has APPLE 2 or pay 5G: HEAL2", "  else: DUCK"))
        self.assertEqual(self.commands(world, 100110),
                         "IFN 2000 110000; CMPI 12 2 2 110000; JUMP 110001; LABEL 110000; SUBGOLD 5; IF 2099 110002; "
                         "LABEL 110001; HEAL2; JUMP 110003; LABEL 110002; DUCK; LABEL 110003; END")

    def test_a_fight_saves_a_place_to_resume_only_if_more_follows(self):
        world = self.world(room("c SRU_D L1 Puyo@14", "d SRU_D L2 Puyo@14: usual; give APPLE"))
        self.assertEqual(self.commands(world, 100110), "BOSSEND 43 2001 8 14 -1; END")
        self.assertEqual(self.commands(world, 100120),
                         "JUMP 190120; LABEL 190120; BOSSQS 43 2002 8 14 16102120; ITEM 12; END")

    def test_menus_set_the_stage_again_once_and_only_when_needed(self):
        world = self.world("""\
            point 0
                stage TOWN
                menu
                    店: shop item APPLE save 1
                    奥
                        menu
                            人: talk Cat
                            戻る: back
                    出る: end
            """)
        text = self.commands(world, 0)
        self.assertRegex(text, r"JUMP 50001; LABEL 50001; SHOP 0 12 16500001; JUMP (\d+);.*LABEL \1; FADEIN")
        again = text.split("LABEL ")[1].split(";")[0]
        self.assertRegex(text, rf"LABEL \d+; JUMP {again};")

    def test_a_towns_scripts_begin_on_its_stage_in_any_file(self):
        world = self.world("point 0\nscript visit: come Cat@1", "point 0: town HOUSE TOWN - Dwarf@14; call visit")
        self.assertEqual(self.commands(world, 25000), "WALKIN 41 269 1 12; WAIT 48; RETURN")

    def test_every_label_lies_in_the_array_that_the_game_searches(self):
        world = self.world("point 5\n  if SHIP: lottery\n  synthesis", "script LABEL_END\n  once L0: HEAL2")
        for array, steps in world.arrays.items():
            labels = [step.operands[0].number for step in steps if step.command == "LABEL"]
            self.assertEqual({layout.array_of(label) for label in labels} - {array}, set())
            if steps:
                self.assertIn(steps[-1].command, ("END", "JUMP"))
        self.assertIn("LOT 16100002", self.commands(world, 500))

    def test_render_is_a_picture_of_the_whole_floor(self):
        picture = render.draw(self.world(room("c SWITCH L0 d")), 1)
        self.assertEqual(struct.unpack(">II", picture[16:24]), (11 * render.CELL, 7 * render.CELL))


class Faults(unittest.TestCase):
    def check(self, text, line, message, **options):
        with self.subTest(message):
            errors = build(text, **options).report.errors
            self.assertTrue(any(where.line == line and message in said for where, said in errors), errors)

    def test_scripts(self):
        for lines, line, message in [
            (["set SHIPP"], 8, "unknown flag 'SHIPP' (perhaps SHIP"),
            (["WAIT"], 8, "WAIT takes frames"),
            (["WAIT 1 2"], 8, "WAIT takes frames"),
            (["MESS 12"], 8, "needs a text"),
            (["CHAR 0 Puyo 9"], 8, "not a cell"),
            (["WALKIN 0 Puyo 4 0"], 8, "not a speed"),
            (["give 100000G"], 8, "not a sum of gold"),
            (["goto nowhere"], 8, "unknown label"),
            (["end", "WAIT 1"], 9, "never be reached"),
            (["label x; goto x"], 8, "loop that never waits"),
            (["猫「" + "あ" * 31 + "|い"], 8, "33 characters where 32 fit"),
            (["猫「" + "あ" * 30], 8, "32 characters where 31 fit"),
            (['MESS5 "' + "あ" * 28 + '"'], 8, "33 characters where 32 fit"),
            (["> あ|い|う|え"], 8, "4 lines"),
            (['MESS "あ@N"'], 8, "knows the codes"),
            (["choice", "  " + "あ" * 12], 8, "12 characters where 11 fit"),
            (["choice", *(f"  {n}" for n in range(6))], 8, "can have 6 rows"),
            (["OPEN", "choice", *(f"  {n}" for n in range(5))], 9, "covers the message window"),
            (["BOSSEND here L0 Puyo@14", "give APPLE"], 8, "would skip what follows"),
            (["battle MagicMirror@13 CavernKing@14"], 8, "monster that summons"),
            (["battle MonkeyBall@14 Puyo@16"], 8, "summons to the cells 10, 15, 16"),
            (["menu", "  あ: WAIT 1"], 9, "no path leads from here to an end"),
            (["DELPTY Varuna"], 8, "only a guest"),
            (["RETPOS2 NORMAL 1 6 6"], 8, "not free floor"),
            (["fight Puyo@14"], 8, "no plain gate"),
            (["fight Cat@14 flag=L0"], 8, "cannot be fought"),
            (["save", "save"], 9, "same save number"),
            (["stage", "save", "CHAR 40 Cat 14"], 10, "nothing on the screen"),
        ]:
            self.check(room("c FUDA", *("  " + each for each in lines)), line, message)

    def test_floors_and_points(self):
        for text, line, message in [
            (room("c FUDA 200"), 7, "has no script"),
            (room("c FUDA 100: end"), 7, "already has its script"),
            (room("@0,0 CRYS"), 7, "in a wall"),
            (room("c@1,0 CRYS"), 7, "odd square"),
            (room("b ROC_R"), 7, "lane"),
            (room("c WARP -> b up", "b MATE"), 7, "no free floor"),
            (room("c HOLE -> 1"), 7, "not free floor"),
            (room("c UP -> 1"), 7, "name the mark"),
            (room(*["b MATE"] * 42), 48, "a map holds 42"),
            (room("c FUDA: call x") + "\nscript x: save 1", 9, "script that is called"),
            (ROOM + "bc MATE", 3, "nothing uses the mark 'd'"),
            ("map 1 sewer\n.?", 2, "means nothing"),
            ("map 1 sewer border=.\n..", 1, "outer four squares"),
            ("map 153 meadow\n....", 1, "at least 120 cells"),
            ("map 1 sewer\na.f.c\n\na UP -> point 5\nf FUDA: > あ\nc CRYS: end", 6, "no way leads"),
            ("point 1: end", 1, "road or sea"),
            ("point 0: fight Puyo@14 flag=L0 bg=CAVE", 1, "use battle"),
            ("point 0: shop item APPLE", 1, "`save N`"),
            ("point 0\n  save", 2, "end the line with `save N`"),
            ("point 0\n  save 100", 2, "N from 1 to 99"),
            ("map 1 sewer\na.\n\na FUDA: save 2000", 4, "N from 1 to 1999"),
        ]:
            self.check(text, line, message)

    def test_characters_that_the_font_lacks(self):
        self.check(room("c FUDA: > あ☃"), 7, "the font has no ☃", glyphs=set("あ@SC"))

    def test_what_is_unwritten_is_an_error_only_in_a_complete_world(self):
        text = room("b DOWN -> 2")
        self.assertEqual(build(text, complete=False).report.errors, [])
        self.check(text, 7, "map 2, which has no file", complete=True)
        self.check(text, 0, "named points with no script: 0 5 11", complete=True)
