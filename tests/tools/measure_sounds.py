"""Measures the built sounds for what one would otherwise listen for. Usage: measure_sounds.py ASSET_FOLDER"""

import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import sounds
from score import Score

ASSETS = Path(sys.argv.pop(1))
LOOPS, ENDING = (32, 44, 45, 46, 47, 48, 49), 62
EFFECTS = [number for number in range(sounds.SOUND_COUNT) if number not in (*LOOPS, ENDING)]
# The game's timing relies on these, in seconds. The battle's start ends within its 30-frame fade (24 frames a second).
LENGTHS = {**dict.fromkeys(LOOPS, (40, 90)), ENDING: (90, 101), 5: (0.5, 1.2), 6: (1.2, 1.8), 68: (2.7, 3.3),
           12: (0, 0.2), 19: (0, 0.2), 38: (0, 0.2)}


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.left = [array("f", sounds.run("sox", ASSETS / f"se_{number:04}.ogg", "-t", "f32", "-", "remix", 1))
                    for number in range(sounds.SOUND_COUNT)]

    def test_lengths(self):
        for number, (least, most) in LENGTHS.items():
            self.assertTrue(least <= len(self.left[number]) / sounds.RATE <= most, number)

    def test_nothing_clips_or_is_faint(self):
        for number, samples in enumerate(self.left):
            self.assertTrue(-24 < sounds.peak_db(samples) < -0.3, number)

    def test_the_frequent_effects_are_soft(self):
        for number in (12, 19, 38):  # a hit, a count, a choice
            self.assertLess(sounds.loudest_moment_db(self.left[number], 1), sounds.EFFECT_DB - 3, number)

    def test_music_has_one_loudness(self):
        levels = [sounds.mean_db(self.left[number]) for number in (*LOOPS, ENDING)]
        self.assertLess(max(levels) - min(levels), 3)

    def test_loops_end_on_their_last_bar(self):
        for path in (sounds.SOURCES / "music").glob("*.abc"):
            number, score = int(path.name.partition("-")[0]), Score(path)
            if score.loops:
                self.assertEqual(len(self.left[number]), round(score.seconds * sounds.RATE), number)

    def test_loops_have_no_step_or_gap_at_the_seam(self):
        for number in LOOPS:
            before, after = self.left[number][-sounds.MOMENT:], self.left[number][:sounds.MOMENT]
            steepest = max(abs(b - a) for side in (before, after) for a, b in zip(side, side[1:]))
            self.assertLessEqual(abs(after[0] - before[-1]), steepest, number)
            self.assertGreater(min(sounds.mean_db(before), sounds.mean_db(after)), -45, number)
            # A click is a burst of the highest frequencies: the seam has no more of them than the music around it.
            around = [*before, *after]
            bends = [around[i - 1] - 2 * around[i] + around[i + 1] for i in range(1, len(around) - 1)]
            span = sounds.MOMENT // 25
            bursts = [sum(bend * bend for bend in bends[start:start + span])
                      for start in range(0, len(bends) - span, span // 2)]
            seam = sum(bend * bend for bend in bends[len(before) - 1 - span // 2:len(before) - 1 + span // 2])
            self.assertLess(seam, 2 * sorted(bursts)[len(bursts) * 9 // 10], number)

    def test_effects_differ_and_do_not_click(self):
        self.assertEqual(len({self.left[number].tobytes() for number in EFFECTS}), len(EFFECTS))
        for number in (*EFFECTS, ENDING):
            self.assertLess(max(abs(self.left[number][0]), abs(self.left[number][-1])), 0.01, number)


if __name__ == "__main__":
    unittest.main()
