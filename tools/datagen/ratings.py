"""Player ratings: the tuning knobs of the rating distribution, and a check that a club's
configured players let the line-up builder field nine position players.

Change the parameters below to retune the clubs; then rerun generate.py.
"""

import random

ATTRIBUTES = ["Spd", "Hpw", "Con", "Eye", "Gnd", "Fly", "Thr", "Cat", "Ppw", "Ctl", "Mov", "Endu"]

# ---- Tuning parameters ---------------------------------------------------------------------
# Mean rating level of a club's regular starter, per competition id (1001 lowest league,
# 1003 top league, 2001 regional teams, 2002 national teams).
LEAGUE_LEVEL = {1001: 44.0, 1002: 54.0, 1003: 64.0, 2001: 70.0, 2002: 67.0}
# How much a club's prestige moves its level: level += (prestige - league mean) * this.
PRESTIGE_WEIGHT = 25.0
# Offset of a player's level by his place in the club: star, regular, depth and bench.
ROLE_OFFSET = {"star": 10.0, "regular": 2.0, "depth": -5.0, "bench": -10.0}
# Spread of one player's level around his role's level, and of one attribute around it.
PLAYER_SD = 4.0
ATTRIBUTE_SD = 5.0
RATING_MIN, RATING_MAX = 5, 99
# The role's own base ratings sit this far below the league's regular level.
ROLE_BASE_OFFSET = -6.0
# Shifts of single attributes, added for every player of every league on top of the position
# profiles below (so the league ordering and the gaps between stars and bench stand). They set how
# a game reads: the strike-outs, walks, hits and home runs of a top-league season.
ATTRIBUTE_SHIFT = {
    "Con": -13,  # contact: fewer balls put in play, more strike-outs, a lower average
    "Hpw": -10,  # hitting power: fewer fly balls, so fewer home runs and doubles
    "Eye": -5,   # batting eye: fewer swings at strikes, more chases: more strike-outs
    "Ppw": 10,   # pitching power and movement make the pitch quality: more called and
    "Mov": 10,   #   swinging strikes, weaker contact
    "Ctl": -22,  # control: more pitches out of the zone, so more walks
    "Gnd": -20,  # ground-ball and fly-ball fielding: more balls in play fall for hits,
    "Fly": -20,  #   which keeps hits and runs up as the strike-outs rise
    "Thr": -20,  # arm: more stolen bases and extra bases taken, fewer double plays
}
# Ages per competition: (youngest, oldest).
AGE_RANGE = {1001: (18, 22), 1002: (20, 29), 1003: (22, 37), 2001: (22, 36), 2002: (21, 37)}
# ---------------------------------------------------------------------------------------------

# Attribute offsets from the player's level by roster position; attributes left out sit at
# the position's "other" value (an absolute rating, skills a player of that position lacks).
PROFILE = {
    "SP": ({"Ppw": 0, "Ctl": 0, "Mov": 0, "Endu": 6, "Thr": -12}, (12, 28)),
    "RP": ({"Ppw": 4, "Ctl": -3, "Mov": 2, "Endu": -25, "Thr": -12}, (12, 28)),
    "C": ({"Cat": 10, "Thr": 6, "Hpw": -2, "Con": -4, "Eye": 0, "Spd": -22, "Gnd": -14,
           "Fly": -20}, (8, 20)),
    "1B": ({"Hpw": 10, "Con": 2, "Eye": 3, "Gnd": -2, "Spd": -16, "Fly": -18, "Thr": -14,
            "Cat": -30}, (8, 20)),
    "2B": ({"Gnd": 8, "Spd": 4, "Thr": 0, "Con": 4, "Hpw": -10, "Eye": 0, "Fly": -10,
            "Cat": -30}, (8, 20)),
    "SS": ({"Gnd": 10, "Spd": 8, "Thr": 8, "Con": 0, "Hpw": -8, "Eye": -2, "Fly": -8,
            "Cat": -30}, (8, 20)),
    "3B": ({"Gnd": 6, "Thr": 10, "Hpw": 5, "Con": 0, "Eye": 0, "Spd": -6, "Fly": -12,
            "Cat": -30}, (8, 20)),
    "LF": ({"Fly": 5, "Spd": 2, "Thr": -4, "Hpw": 6, "Con": 2, "Eye": 2, "Gnd": -15,
            "Cat": -30}, (8, 20)),
    "CF": ({"Fly": 10, "Spd": 12, "Thr": 2, "Hpw": -4, "Con": 4, "Eye": 2, "Gnd": -12,
            "Cat": -30}, (8, 20)),
    "RF": ({"Fly": 5, "Thr": 12, "Spd": 0, "Hpw": 6, "Con": 0, "Eye": 0, "Gnd": -15,
            "Cat": -30}, (8, 20)),
    "DH": ({"Hpw": 12, "Con": 6, "Eye": 6, "Spd": -18, "Gnd": -25, "Fly": -25, "Thr": -25,
            "Cat": -35}, (8, 20)),
}
PITCHER_BATTING = {"Hpw", "Con", "Eye", "Gnd", "Fly", "Cat", "Spd"}

# Heights in inches: (shortest, tallest) per roster position.
HEIGHT_RANGE = {"SP": (72, 79), "RP": (71, 79), "C": (70, 75), "1B": (72, 78), "DH": (71, 77),
                "2B": (68, 73), "SS": (69, 74), "3B": (70, 75), "LF": (70, 75), "CF": (69, 74),
                "RF": (70, 76)}

# A club's roster, in the order the rows are written: (position, role).
ROSTER = ([("SP", "star"), ("SP", "regular"), ("SP", "regular"), ("SP", "depth"), ("SP", "depth")]
          + [("RP", "star")] + [("RP", "regular")] * 3 + [("RP", "depth")] * 4
          + [("C", "regular"), ("1B", "regular"), ("2B", "regular"), ("SS", "star"),
             ("3B", "regular"), ("LF", "regular"), ("CF", "star"), ("RF", "regular"),
             ("DH", "regular"), ("C", "bench"), ("2B", "bench"), ("SS", "bench"), ("CF", "bench")])


def clamp(value: float) -> int:
    return max(RATING_MIN, min(RATING_MAX, int(round(value))))


def attributes(rng: random.Random, pos: str, level: float, noise: bool = True) -> dict:
    offsets, (low, high) = PROFILE[pos]
    values = {}
    for name in ATTRIBUTES:
        if name in offsets:
            base = level + offsets[name]
        elif pos in ("SP", "RP") and name not in PITCHER_BATTING:
            base = level
        else:
            base = (low + high) / 2
        base += ATTRIBUTE_SHIFT.get(name, 0.0)
        spread = rng.gauss(0, ATTRIBUTE_SD) if noise else 0.0
        values[name] = clamp(base + spread)
    return values


def height_text(inches: int) -> str:
    return f"{inches // 12}'{inches % 12}"


def height(rng: random.Random, pos: str) -> str:
    low, high = HEIGHT_RANGE[pos]
    return height_text(rng.randint(low, high))


# ---- Line-up check: the overall ratings the simulation fields players by ---------------------
COMPOSITE = {
    "PowerPitcher": [("Ppw", 1)], "FinessePitcher": [("Ctl", 1), ("Mov", 1)],
    "WorkhorsePitcher": [("Endu", 1)], "OutfieldRange": [("Spd", 1), ("Fly", 0.2), ("Hgt", 0.1)],
    "InfieldRange": [("Spd", 1), ("Gnd", 0.2), ("Hgt", 0.2)],
    "FirstBaseDefense": [("Hgt", 2), ("Gnd", 1)], "CatcherDefense": [("Cat", 1)],
    "GroundBallDefense": [("Gnd", 1), ("Spd", 0.2)], "FlyBallDefense": [("Fly", 1), ("Spd", 0.2)],
    "Arm": [("Thr", 1)], "PowerHitter": [("Hpw", 1)], "ContactHitter": [("Con", 1), ("Hpw", 0.2)],
    "Eye": [("Eye", 1)], "Speed": [("Spd", 1)],
}
OFFENSE = [("PowerHitter", 1), ("ContactHitter", 1), ("Eye", 1), ("Speed", 0.2)]
DEFENSE = {
    "C": [("CatcherDefense", 2), ("Arm", 1)],
    "1B": [("FirstBaseDefense", 2), ("InfieldRange", 0.5), ("GroundBallDefense", 1), ("Arm", 0.5)],
    "2B": [("InfieldRange", 1), ("GroundBallDefense", 2), ("Arm", 1)],
    "3B": [("InfieldRange", 0.5), ("GroundBallDefense", 2), ("Arm", 2)],
    "SS": [("InfieldRange", 2), ("GroundBallDefense", 2), ("Arm", 2)],
    "LF": [("OutfieldRange", 2), ("FlyBallDefense", 2), ("Arm", 1)],
    "CF": [("OutfieldRange", 4), ("FlyBallDefense", 3), ("Arm", 1)],
    "RF": [("OutfieldRange", 2), ("FlyBallDefense", 2), ("Arm", 2)],
    "DH": [],
}
BLEND = {"C": (0.375, 0.0), "1B": (0.2, 0.04), "2B": (0.2, 0.05), "3B": (0.2, 0.05),
         "CF": (0.2, 0.05), "SS": (0.315, 0.0), "LF": (0.1, 0.0975), "DH": (0.0, 0.0),
         "RF": (0.1, 0.1)}
LINEUP = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"]


def _composite(player: dict, name: str) -> float:
    parts = COMPOSITE[name]
    total = sum(player["HgtIn" if attr == "Hgt" else attr] * w for attr, w in parts)
    return max(0.0, min(1.0, total / sum(w * 100 for _, w in parts)))


def _mean(player: dict, weights: list) -> float:
    if not weights:
        return 0.0
    return sum(_composite(player, k) * w for k, w in weights) / sum(w for _, w in weights)


def field_ovr(player: dict, pos: str) -> int:
    weight, constant = BLEND[pos]
    blend = 0.7 * _mean(player, OFFENSE) + constant + weight * _mean(player, DEFENSE[pos])
    value = blend * 10000 / 60 - 20
    if pos in ("LF", "RF") and value < 50:
        value -= 2
    return max(0, min(100, round(value)))


def lineup_positions(players: list) -> list:
    """Greedy pick of the nine line-up places, as the depth chart makes it; returns the roster
    position of the player taken for each place. Players carry 'Pos', 'HgtIn' and ratings."""
    rest = list(players)
    taken = []
    for place in LINEUP:
        def score(p):
            bonus = 25 if p["Pos"] == place == "C" else 10 if p["Pos"] == place else 0
            return field_ovr(p, place) + bonus
        best = max(rest, key=score)  # max keeps the first of equal scores
        rest.remove(best)
        taken.append(best["Pos"])
    return taken
