"""Writes the competition, calendar, ability, equipment, economy, message,
honour and achievement tables and the localisation table.

Run from anywhere: python3 tools/datagen2/generate.py. The output depends on nothing
but this code and the encoded-number key, so every run writes the same files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import abilities  # noqa: E402
import career  # noqa: E402
import competitions  # noqa: E402
import economy  # noqa: E402
import honours  # noqa: E402
import messages  # noqa: E402
import screens  # noqa: E402
from common import write_localisation  # noqa: E402

def main():
    games = competitions.generate()
    career.generate()
    abilities.generate()
    economy.generate()
    messages.generate()
    honours.generate()
    screens.generate()
    write_localisation()
    for league, count in games.items():
        print(f"league {league}: at least {count} regular-season games per club")


if __name__ == "__main__":
    main()
