"""The asset tools refuse what would otherwise reach the game as a hole: a missing drawing or sound, a ragged score."""

import shutil
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import manifest
import pictures
import sounds
from score import Score

HEAD = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n"


class Folder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")
        return path


class ScoreTest(Folder):
    def test_a_sound_score_is_measured(self):
        score = Score(self.write("a.abc", HEAD + 'V:1\n"C"c2 e2 g4|"G"d8|\nV:2\n"C"C,8|"G7"G,4 F,4|\n'))
        self.assertEqual(score.quarters, 8)
        self.assertAlmostEqual(score.seconds, 4)
        self.assertTrue(score.loops)

    def test_slips_of_the_pen_name_their_line(self):
        cases = {
            "short bar": ('V:1\n"C"c2 e2 g2|"G"d8|\nV:2\nC,8|G,8|\n', 7, "not full"),
            "long bar": ('V:1\n"C"c8|\n"G"d8 d|\nV:2\nC,8|G,8|\n', 8, "not full"),
            "a voice short of a bar": ('V:1\n"C"c8|"G"d8|\nV:2\nC,8|\n', 9, "bars against"),
            "a bar outside its chord": ('V:1\n"C"c8|"G"d8|\nV:2\nC,8|\nF,2 A,6|\n', 10, "outside its chord"),
            "an unknown sign": ('V:1\n"C"c8 !|\nV:2\nC,8|\n', 7, "cannot read"),
        }
        for case, (body, line, message) in cases.items():
            with self.subTest(case), self.assertRaisesRegex(ValueError, f"a.abc:{line}: error: .*{message}"):
                Score(self.write("a.abc", HEAD + body))

    def test_a_passing_note_is_not_a_fault(self):
        Score(self.write("a.abc", HEAD + 'V:1\n"C"c3 d e2 g2|\n'))


class SoundSourcesTest(Folder):
    def sources(self):
        shutil.copytree(sounds.SOURCES, self.folder / "sound")
        return self.folder / "sound"

    def test_every_sound_is_found(self):
        self.assertEqual(sorted(number for number, _, _ in sounds.gather()), list(range(sounds.SOUND_COUNT)))

    def test_a_missing_or_doubled_sound_stops_the_build(self):
        folder = self.sources()
        (folder / "music" / "48-field.abc").rename(folder / "music" / "45-field.abc")
        with mock.patch.object(sounds, "SOURCES", folder), self.assertRaisesRegex(ValueError, "sound 45 has 2"):
            sounds.gather()
        (folder / "music" / "45-field.abc").unlink()
        with mock.patch.object(sounds, "SOURCES", folder), self.assertRaisesRegex(ValueError, "sound 48 has 0"):
            sounds.gather()

    def test_a_missing_recipe_stops_the_build(self):
        folder = self.sources()
        recipes = (folder / "effects.txt").read_text(encoding="utf-8").replace("\n12 hit", "\n#12 hit")
        (folder / "effects.txt").write_text(recipes, encoding="utf-8")
        with mock.patch.object(sounds, "SOURCES", folder), self.assertRaisesRegex(ValueError, "sound 12 has 0"):
            sounds.gather()


class DrawingTest(Folder):
    def entry(self, source):
        return manifest.Entry(1, False, 0, "Thing", str(self.folder / source), 10, 10, 1)

    def test_a_drawing_is_composed_with_the_parts_it_uses(self):
        self.write("thing.svg", """\
            <svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
              <defs><circle id="dot" r="2"/><rect id="unused" width="1" height="1"/></defs>
              <g id="one"><use href="#dot"/></g><g id="two"><use xlink:href="#dot"/></g>
            </svg>""")
        document = pictures.compose(self.entry("thing.svg#two"))
        self.assertIn('id="dot"', document)
        self.assertNotIn('id="one"', document)
        self.assertNotIn('id="unused"', document)

    def test_a_missing_drawing_stops_the_build(self):
        self.write("thing.svg", '<svg xmlns="http://www.w3.org/2000/svg"><g id="one"><use href="#gone"/></g></svg>')
        cases = {"nothing.svg": "there is no", "thing.svg#two": "has no #two", "thing.svg#one": "drawn nowhere"}
        for source, message in cases.items():
            with self.subTest(source), self.assertRaisesRegex(pictures.DrawingError, message):
                pictures.compose(self.entry(source))

    def test_a_gap_in_the_numbers_stops_the_build(self):
        rows = "picture 0 A a.svg 10x10 1 0\npicture 2 B b.svg 10x10 1 0\n"
        with mock.patch.object(manifest, "MANIFEST", self.write("manifest.txt", rows)):
            with self.assertRaises(SystemExit) as stop:
                pictures.header(mock.Mock(header=self.folder / "Pictures.h"))
        self.assertIn("picture 1 is missing", str(stop.exception))
        self.assertFalse((self.folder / "Pictures.h").exists())


if __name__ == "__main__":
    unittest.main()
