"""Shared helpers of the second data generator: CSV output, the localisation
registry and the encoded numbers."""

import base64
import csv
import io
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIG_DIR = os.path.join(ROOT, "resources", "config")
I18N_DIR = os.path.join(ROOT, "resources", "i18n")
SETTINGS = os.path.join(ROOT, "resources", "settings.json")

# Languages of the localisation table: the default first, then traditional
# and simplified Chinese.
LANGUAGES = ("en", "zh-TW", "zh-CN")
I18N_FILE = "Localization.csv"

# Authoring conventions shared with the code that reads these tables.
PAIR_SEPARATOR = ":"          # one RoundMatchups entry: "away:home"
COMPARE_AT_LEAST = "GE"
COMPARE_GREATER = "GT"
COMPARE_AT_MOST = "LE"
COMPARE_LESS = "LT"
COMPARE_EQUAL = "EQ"
COMPARE_ALWAYS = "ALWAYS"
COMPARE_NOT_EQUAL = "NE"      # achievements only
PITCH_GRADES = ("C", "B", "A", "S")


def placeholder(key):
    """A message placeholder as the templates write it."""
    return "{" + key + "}"


def reward(*entries):
    """A reward text from (type, id, count) triples."""
    return "|".join(f"{t}:{i}:{c}" for t, i, c in entries)


class Localisation:
    """Collects every key with its text in each language."""

    def __init__(self):
        self._rows = {}

    def add(self, key, en, tw, cn):
        texts = (en, tw, cn)
        old = self._rows.get(key)
        if old is not None and old != texts:
            raise ValueError(f"localisation key {key} given two texts")
        for text in texts:
            if "\n" in text or '"' in text:
                raise ValueError(f"localisation key {key}: no line break or quote in a cell")
        self._rows[key] = texts
        return key

    def __contains__(self, key):
        return key in self._rows

    def rows(self):
        return sorted(self._rows.items())


L = Localisation()


def encode_key():
    with open(SETTINGS, encoding="utf-8") as f:
        return int(json.load(f)["encodedNumberKey"])


def encode(number):
    """The encoded form of a 32-bit integer: xor with the key, decimal text, Base64."""
    value = (number ^ encode_key()) & 0xFFFFFFFF
    if value >= 0x80000000:
        value -= 0x100000000
    return base64.b64encode(str(value).encode("utf-8")).decode("ascii")


def _cell(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        text = f"{value:.4f}".rstrip("0")
        return text + "0" if text.endswith(".") else text
    if isinstance(value, (list, tuple)):
        return "|".join(str(v) for v in value)
    return "" if value is None else str(value)


def write_table(name, columns, rows):
    """Writes resources/config/<name>.csv: a header of column names, then the rows."""
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(columns)
    ids = set()
    for row in rows:
        if len(row) != len(columns):
            raise ValueError(f"{name}: row {row} does not match its columns")
        cells = [_cell(v) for v in row]
        for cell in cells:
            if '"' in cell or "\n" in cell:
                raise ValueError(f"{name}: cell {cell!r} cannot be written")
        if cells[0] in ids:
            raise ValueError(f"{name}: id {cells[0]} repeats")
        ids.add(cells[0])
        writer.writerow(cells)
    with open(os.path.join(CONFIG_DIR, name + ".csv"), "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


def write_localisation():
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(("Key",) + LANGUAGES)
    for key, texts in L.rows():
        writer.writerow((key,) + texts)
    os.makedirs(I18N_DIR, exist_ok=True)
    with open(os.path.join(I18N_DIR, I18N_FILE), "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
