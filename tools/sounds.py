"""Turns content/sound into Ogg Vorbis files."""

import argparse
import subprocess
from pathlib import Path

from incremental import in_parallel, remake

SOUND_COUNT = 74


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=["build"])
    parser.add_argument("assets", type=Path)
    parser.add_argument("--soundfont", type=Path, required=True)
    arguments = parser.parse_args()

    def make(number):
        # TODO: render the music and the effects.
        target = arguments.assets / f"se_{number:04}.ogg"
        remake(target, [], lambda: subprocess.run(["sox", "-n", "-r", "44100", target, "trim", "0", "1"], check=True))

    in_parallel(make, range(SOUND_COUNT))


if __name__ == "__main__":
    main()
