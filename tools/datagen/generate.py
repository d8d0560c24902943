#!/usr/bin/env python3
"""Writes the club, player, country and people tables of resources/config/.

Run from anywhere: python3 tools/datagen/generate.py. The seed is fixed, so a rerun writes the
same files; the output is committed. Rating knobs live in ratings.py.
"""

import random
from pathlib import Path

import names
import ratings

SEED = 20240405
OUT_DIR = Path(__file__).resolve().parents[2] / "resources" / "config"
FIRST_PLAYER_ID = 100000  # role ids count up from 1; configured players never meet them

CLB, MIPB, MPB, CBC, WBC = 1001, 1002, 1003, 2001, 2002

CLB_TEAMS = """N_ALA N_GEO N_LSU N_FLO N_TEN N_TAM N_AUB N_KEN N_ARK N_MSE N_MIS N_SCA N_OMS
N_VAN N_TEX N_OHS N_MIC N_PNS N_WIS N_PUR N_MST N_IND N_ILL N_IOW N_NEB N_NOR N_MAR N_MIN N_USC
N_ORE N_KAN N_KST N_BAY N_BYUC N_OKL N_TTC N_WVI N_TCU N_OKS N_IST N_BYU N_CIN N_UCF N_HOU N_COL
N_DUK N_NCA N_NCS N_VIR N_VIT N_MIA N_FST N_CLE N_PIT N_SYR N_LOU N_NDE N_BOC N_GTC N_WAF""".split()
MIPB_TEAMS = """A_BUF A_CHA A_COL A_DUR A_GWN A_IND A_IOW A_JAX A_LHV A_LOU A_MEM A_NAS A_NOR
A_OMA A_RCH A_SWB A_STP A_SYR A_TOL A_WOR A_ABQ A_ELP A_LVG A_OKC A_REN A_RRK A_SAC A_SLC A_SUG
A_TAC""".split()
MPB_TEAMS = """NYY BAL LAD ATL AZ PHI OAS BOS HOU SD CLE SEA MIN COL MIL SF TEX CIN CHC KC LAA STL
DET PIT TOR TC TA WSH SOX NYM""".split()

# National teams: (code, country, division, prestige).
ASIA, OCEANIA, AMERICA, EUROPE, OTHER_REGION = 200001, 200002, 200003, 200004, 200005
NATIONAL_TEAMS = [
    ("W_JPN", "JP", ASIA, 1.30), ("W_USA", "US", AMERICA, 1.30), ("W_KOR", "KR", ASIA, 1.18),
    ("W_CHN", "CN", ASIA, 0.88), ("W_TPE", "TW", ASIA, 1.05), ("W_CUB", "CU", AMERICA, 1.10),
    ("W_DOM", "DO", AMERICA, 1.25), ("W_VEN", "VE", AMERICA, 1.15), ("W_PUR", "PR", AMERICA, 1.12),
    ("W_MEX", "MX", AMERICA, 1.08), ("W_NLD", "NL", EUROPE, 1.00), ("W_ISR", "IL", OTHER_REGION, 0.92),
    ("W_CAN", "CA", AMERICA, 1.02), ("W_ITA", "IT", EUROPE, 0.95), ("W_COL", "CO", AMERICA, 0.94),
    ("W_AUS", "AU", OCEANIA, 0.98), ("W_CZE", "CZ", EUROPE, 0.86), ("W_GBR", "GB", EUROPE, 0.84),
    ("W_PAN", "PA", AMERICA, 0.93), ("W_NIC", "NI", AMERICA, 0.87), ("W_NZL", "NZ", OCEANIA, 0.80),
]
# Regional teams: (code, division, flag country, prestige, full name, short name).
REGIONAL_TEAMS = [
    ("Z_AMERICA", AMERICA, "US", 1.30, "Team Americas", "Americas"),
    ("Z_EUROPE", EUROPE, "NL", 1.00, "Team Europe", "Europe"),
    ("Z_ASIA", ASIA, "JP", 1.25, "Team Asia", "Asia"),
    ("Z_OTHERREGION", OTHER_REGION, "AU", 1.05, "Team World", "World"),
]
REGION_TEAM_ID = {"Z_AMERICA": 20001, "Z_EUROPE": 20002, "Z_ASIA": 20003, "Z_OTHERREGION": 20004}

# Countries: (code, ISO numeric, English name, regional team).
COUNTRIES = [
    ("US", 840, "United States", "Z_AMERICA"), ("KR", 410, "Korea", "Z_ASIA"),
    ("JP", 392, "Japan", "Z_ASIA"), ("MX", 484, "Mexico", "Z_AMERICA"),
    ("CN", 156, "China", "Z_ASIA"), ("CA", 124, "Canada", "Z_AMERICA"),
    ("DO", 214, "Dominican Republic", "Z_AMERICA"), ("CU", 192, "Cuba", "Z_AMERICA"),
    ("PR", 630, "Puerto Rico", "Z_AMERICA"), ("VE", 862, "Venezuela", "Z_AMERICA"),
    ("TW", 158, "Chinese Taipei", "Z_ASIA"), ("IL", 376, "Israel", "Z_OTHERREGION"),
    ("NI", 558, "Nicaragua", "Z_AMERICA"), ("NL", 528, "Netherlands", "Z_EUROPE"),
    ("PA", 591, "Panama", "Z_AMERICA"), ("GB", 826, "Great Britain", "Z_EUROPE"),
    ("AU", 36, "Australia", "Z_OTHERREGION"), ("FR", 250, "France", "Z_EUROPE"),
    ("ZA", 710, "South Africa", "Z_OTHERREGION"), ("BE", 56, "Belgium", "Z_EUROPE"),
    ("PH", 608, "Philippines", "Z_ASIA"), ("ES", 724, "Spain", "Z_EUROPE"),
    ("NZ", 554, "New Zealand", "Z_OTHERREGION"), ("SE", 752, "Sweden", "Z_EUROPE"),
    ("DE", 276, "Germany", "Z_EUROPE"), ("PT", 620, "Portugal", "Z_EUROPE"),
    ("IT", 380, "Italy", "Z_EUROPE"), ("IE", 372, "Ireland", "Z_EUROPE"),
    ("NO", 578, "Norway", "Z_EUROPE"), ("CO", 170, "Colombia", "Z_AMERICA"),
    ("AT", 40, "Austria", "Z_EUROPE"), ("CL", 152, "Chile", "Z_AMERICA"),
    ("CZ", 203, "Czechia", "Z_EUROPE"), ("TH", 764, "Thailand", "Z_ASIA"),
    ("AR", 32, "Argentina", "Z_AMERICA"), ("IN", 356, "India", "Z_ASIA"),
    ("ZW", 716, "Zimbabwe", "Z_OTHERREGION"), ("SK", 703, "Slovakia", "Z_EUROPE"),
    ("FI", 246, "Finland", "Z_EUROPE"), ("DK", 208, "Denmark", "Z_EUROPE"),
    ("PY", 600, "Paraguay", "Z_AMERICA"),
]
COUNTRY_NUMBER = {code: number for code, number, _, _ in COUNTRIES}
COUNTRY_NAME = {code: name for code, _, name, _ in COUNTRIES}

# Divisions: (id, code, standings title, competition, clubs).
DIVISIONS = [
    (100101, "EAST", "East Division", CLB, CLB_TEAMS[0:15]),
    (100102, "SOUTH", "South Division", CLB, CLB_TEAMS[15:30]),
    (100103, "WEST", "West Division", CLB, CLB_TEAMS[30:45]),
    (100104, "NORTH", "North Division", CLB, CLB_TEAMS[45:60]),
    (100201, "IL", "Inland League", MIPB, MIPB_TEAMS[0:15]),
    (100202, "PCL", "Coast League", MIPB, MIPB_TEAMS[15:30]),
    (100301, "AL", "Atlantic League", MPB, MPB_TEAMS[0:15]),
    (100302, "NL", "National League", MPB, MPB_TEAMS[15:30]),
    (ASIA, "ASIA", "Asia", WBC, []), (OCEANIA, "OCEANIA", "Oceania", WBC, []),
    (AMERICA, "AMERICA", "America", WBC, []), (EUROPE, "EUROPE", "Europe", WBC, []),
    (OTHER_REGION, "OTHER_REGION", "Other Regions", WBC, []),
]
GROUPS = [(1, "WEST", "West"), (2, "EAST", "East"), (3, "CENTRAL", "Central")]

# Prestige spread of the league clubs, and the tier bounds cut from it in thirds.
PRESTIGE_RANGE = {CLB: (0.60, 1.00), MIPB: (0.75, 1.15), MPB: (0.90, 1.30),
                  CBC: (1.00, 1.30), WBC: (0.80, 1.30)}

MASCOTS = {
    CLB: ["Owls", "Foxes", "Herons", "Badgers", "Otters", "Rams", "Falcons", "Wolves", "Lynx",
          "Ravens", "Stags", "Hornets", "Bisons", "Cardinals", "Mustangs"],
    MIPB: ["River Cats", "Sandpipers", "Iron Horses", "Lumberjacks", "Night Owls", "Comets",
           "Thunder", "Barnstormers", "Harbor Dogs", "Miners", "Trailblazers", "Fireflies"],
    MPB: ["Mariners", "Pioneers", "Monarchs", "Blue Jays", "Admirals", "Rangers", "Sentinels",
          "Voyagers", "Titans", "Cyclones", "Captains", "Highlanders", "Knights", "Royals"],
}

# Where a league's players come from: (country, weight).
LEAGUE_COUNTRIES = {
    CLB: [("US", 85), ("CA", 4), ("PR", 3), ("DO", 2), ("MX", 2), ("AU", 1), ("NL", 1),
          ("JP", 1), ("GB", 1)],
    MIPB: [("US", 62), ("DO", 10), ("VE", 8), ("CU", 3), ("MX", 4), ("PR", 3), ("CA", 3),
           ("CO", 2), ("PA", 2), ("KR", 1), ("TW", 1), ("AU", 1)],
    MPB: [("US", 55), ("DO", 11), ("VE", 8), ("CU", 4), ("PR", 3), ("MX", 3), ("JP", 4),
          ("KR", 3), ("CA", 3), ("TW", 1), ("CO", 1), ("PA", 1), ("NI", 1), ("AU", 1), ("NL", 1)],
}

ICONS = [f"player_{i:02d}" for i in range(1, 9)]
NUMBER_COLORS = ["#FFFFFF", "#F2C94C", "#1B2A49", "#C0392B", "#2E86DE", "#27AE60", "#F5F5F5",
                 "#8E44AD"]
BORDER_COLORS = ["#D4AF37", "#C0C0C0", "#CD7F32"]
POSITION_VALUE = {"C": 1, "1B": 2, "2B": 3, "SS": 4, "3B": 5, "LF": 6, "CF": 7, "RF": 8,
                  "P": 9, "DH": 10, "SP": 11, "RP": 12}
POSITION_MEMBER = ["C", "_1B", "_2B", "SS", "_3B", "LF", "CF", "RF", "P", "DH", "SP", "RP"]
BATTING_POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF"]
BONUS_COUNT = 6  # ordinary-training bonuses per duty


def write_table(name: str, columns: list, rows: list) -> None:
    lines = [",".join(columns)]
    for row in rows:
        cells = [str(row[c]) for c in columns]
        for cell in cells:
            if any(ch in cell for ch in ',"\n\r'):
                raise ValueError(f"{name}: cell {cell!r} breaks the table dialect")
        lines.append(",".join(cells))
    (OUT_DIR / f"{name}.csv").write_text("\n".join(lines) + "\n", encoding="utf-8")


def weighted(rng: random.Random, pairs: list) -> str:
    return rng.choices([p for p, _ in pairs], weights=[w for _, w in pairs])[0]


def spread(rng: random.Random, low: float, high: float, count: int) -> list:
    """Evenly spaced prestige ratios over [low, high] in random order."""
    values = [round(low + (high - low) * i / (count - 1), 2) for i in range(count)]
    rng.shuffle(values)
    return values


def tier_row(tier_id: int, match: int) -> dict:
    low, high = PRESTIGE_RANGE[match]
    third = (high - low) / 3
    cut1, cut2 = round(low + third, 2), round(low + 2 * third, 2)
    return {"Id": tier_id, "MatchId": match, "TopMax": f"{high:.2f}", "TopMin": f"{cut2:.2f}",
            "StandardMax": f"{cut2 - 0.01:.2f}", "StandardMin": f"{cut1:.2f}",
            "LowMax": f"{cut1 - 0.01:.2f}", "LowMin": "0.00"}


def bonus_list(rng: random.Random, prestige: float) -> str:
    # Two trainings the club is known for, the rest ordinary; strong clubs give a point more.
    points = [1] * BONUS_COUNT
    for index in rng.sample(range(BONUS_COUNT), 2):
        points[index] = 3
    if prestige >= 1.1:
        points = [p + 1 for p in points]
    elif prestige < 0.75:
        points[points.index(1)] = 0
    return "|".join(str(p) for p in points)


def build_teams(rng: random.Random, pool: names.NamePool) -> list:
    teams = []
    team_ids = {CLB: 101, MIPB: 201, MPB: 301}
    for div_id, _, _, match, codes in DIVISIONS:
        if not codes:
            continue
        low, high = PRESTIGE_RANGE[match]
        for index, (code, prestige) in enumerate(zip(codes, spread(rng, low, high, len(codes)))):
            place, mascot = pool.place(), rng.choice(MASCOTS[match])
            group = index // 5 + 1 if match == MPB else 0
            teams.append({"Id": team_ids[match], "Code": code, "FullName": f"{place} {mascot}",
                          "Group": group, "Division": div_id, "MatchId": match,
                          "PrestigeRatio": f"{prestige:.2f}", "ShortName": place,
                          "Country": None})
            team_ids[match] += 1
    for number, (code, country, div_id, prestige) in enumerate(NATIONAL_TEAMS, start=10001):
        name = COUNTRY_NAME[country]
        teams.append({"Id": number, "Code": code, "FullName": f"{name} National Team",
                      "Group": 0, "Division": div_id, "MatchId": WBC,
                      "PrestigeRatio": f"{prestige:.2f}", "ShortName": name, "Country": country})
    for code, div_id, _, prestige, full, short in REGIONAL_TEAMS:
        teams.append({"Id": REGION_TEAM_ID[code], "Code": code, "FullName": full, "Group": 0,
                      "Division": div_id, "MatchId": CBC, "PrestigeRatio": f"{prestige:.2f}",
                      "ShortName": short, "Country": None})
    for team in teams:
        prestige = float(team["PrestigeRatio"])
        team["PitcherBonus"] = bonus_list(rng, prestige)
        team["BatterBonus"] = bonus_list(rng, prestige)
    return teams


def player_country(rng: random.Random, team: dict) -> str:
    if team["Country"]:
        return team["Country"]
    if team["MatchId"] == CBC:
        members = [c for c, _, _, region in COUNTRIES if region == team["Code"]]
        return rng.choice(members)
    return weighted(rng, LEAGUE_COUNTRIES[team["MatchId"]])


def build_players(rng: random.Random, pool: names.NamePool, teams: list) -> list:
    players = []
    next_id = FIRST_PLAYER_ID
    for team in teams:
        match = team["MatchId"]
        low, high = PRESTIGE_RANGE[match]
        club_level = (ratings.LEAGUE_LEVEL[match]
                      + (float(team["PrestigeRatio"]) - (low + high) / 2) * ratings.PRESTIGE_WEIGHT)
        jerseys = rng.sample(range(1, 100), len(ratings.ROSTER))
        roster = []
        for (pos, role), jersey in zip(ratings.ROSTER, jerseys):
            level = club_level + ratings.ROLE_OFFSET[role] + rng.gauss(0, ratings.PLAYER_SD)
            country = player_country(rng, team)
            age_low, age_high = ratings.AGE_RANGE[match]
            hgt = ratings.height(rng, pos)
            player = {"Id": next_id, "TeamCode": team["Code"], "CountryCode": country,
                      "Age": rng.randint(age_low, age_high), "Pos": pos, "Hgt": hgt,
                      **ratings.attributes(rng, pos, level), "Name": pool.person(country),
                      "Jersey": jersey, "Level": level}
            feet, inches = hgt.split("'")
            player["HgtIn"] = int(feet) * 12 + int(inches)
            roster.append(player)
            next_id += 1
        check_lineup(team["Code"], roster)
        players.extend(roster)
    return players


def check_lineup(code: str, roster: list) -> None:
    taken = ratings.lineup_positions(roster)
    pitchers = [pos for pos in taken if pos in ("SP", "RP")]
    if pitchers:
        raise RuntimeError(f"{code}: the line-up would field pitchers: {taken}")


def build_coaches(pool: names.NamePool, teams: list) -> list:
    return [{"Id": i, "TeamCode": t["Code"], "Name": pool.person(t["Country"] or "US")}
            for i, t in enumerate(teams, start=1)]


def build_my_ability(rng: random.Random) -> list:
    rows = []
    positions = ["SP", "RP", "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"]
    for match in (CLB, MIPB, MPB):
        level = ratings.LEAGUE_LEVEL[match] + ratings.ROLE_BASE_OFFSET
        for pos in positions:
            low, high = ratings.HEIGHT_RANGE[pos]
            rows.append({"Id": len(rows) + 1, "LeagueLevel": match, "Pos": pos,
                         "Hgt": ratings.height_text((low + high) // 2),
                         **ratings.attributes(rng, pos, level, noise=False)})
    return rows


def pitching(p: dict) -> float:
    return p["Ppw"] + p["Ctl"] + p["Mov"]


def batting(p: dict) -> float:
    return p["Hpw"] + p["Con"] + p["Eye"]


def build_awards(players: list, teams: list) -> list:
    match_of = {t["Code"]: t["MatchId"] for t in teams}
    division_of = {t["Code"]: t["Division"] for t in teams}
    rows = []

    def add(chosen, match, award_type):
        for p in chosen:
            rows.append({"Id": len(rows) + 1, "PlayerId": p["Id"], "MatchId": match,
                         "Type": award_type})

    for match in (CLB, MIPB, MPB):
        league = [p for p in players if match_of[p["TeamCode"]] == match]
        starters = sorted((p for p in league if p["Pos"] == "SP"), key=pitching, reverse=True)
        hitters = sorted((p for p in league if p["Pos"] not in ("SP", "RP")), key=batting,
                         reverse=True)
        add(starters[:8], match, 1)   # season MVP candidates, pitchers
        add(hitters[:8], match, 2)    # season MVP candidates, batters
    for division in (100301, 100302):  # All-Star candidates of the top league, per division
        league = [p for p in players if division_of[p["TeamCode"]] == division]
        arms = sorted((p for p in league if p["Pos"] in ("SP", "RP")), key=pitching, reverse=True)
        add(arms[:8], MPB, 3)
        for pos in BATTING_POSITIONS:
            at_pos = sorted((p for p in league if p["Pos"] == pos), key=batting, reverse=True)
            add(at_pos[:2], MPB, 3)
    return rows


def build_hof(rng: random.Random, pool: names.NamePool, count: int) -> list:
    rows = []
    for i in range(1, count + 1):
        country = weighted(rng, LEAGUE_COUNTRIES[MPB])
        pos = rng.choice(["SP", "SP", "RP"] + BATTING_POSITIONS + ["DH"])
        rows.append({"Id": i, "Name": pool.person(country), "TeamCode": rng.choice(MPB_TEAMS),
                     "Age": rng.randint(41, 58), "Position": POSITION_VALUE[pos],
                     "Icon": rng.choice(ICONS), "Number": rng.randint(1, 99),
                     "NumberColor": rng.choice(NUMBER_COLORS),
                     "BorderColor": rng.choice(BORDER_COLORS),
                     "Country": COUNTRY_NUMBER[country]})
    return rows


def build_draft(rng: random.Random, pool: names.NamePool, count: int) -> list:
    rows = []
    for i in range(1, count + 1):
        country = weighted(rng, LEAGUE_COUNTRIES[CLB])
        pos = rng.choice(["SP", "SP", "RP"] + BATTING_POSITIONS + ["DH"])
        rows.append({"Id": i, "Name": pool.person(country), "TeamCode": rng.choice(CLB_TEAMS),
                     "Age": rng.randint(20, 22), "Position": POSITION_VALUE[pos]})
    return rows


def build_names(rng: random.Random, count: int) -> list:
    # Every origin style gets its share; first and last names never repeat within the pool.
    styles = list(names.STYLES)
    pool = names.NamePool(rng)
    firsts, lasts, rows = set(), set(), []
    while len(rows) < count:
        style = styles[len(rows) % len(styles)]
        first = pool.unique(lambda: pool.first_name(style))
        last = pool.unique(lambda: pool.last_name(style))
        if first in lasts or last in firsts:
            continue
        firsts.add(first)
        lasts.add(last)
        rows.append({"Id": len(rows) + 1, "FirstName": first, "LastName": last})
    return rows


def main() -> None:
    rng = random.Random(SEED)
    pool = names.NamePool(rng)
    teams = build_teams(rng, pool)
    players = build_players(rng, pool, teams)

    write_table("ConfTeam", ["Id", "Code", "FullName", "Group", "Division", "MatchId",
                             "PrestigeRatio", "ShortName", "PitcherBonus", "BatterBonus"], teams)
    write_table("ConfTeamTier", ["Id", "MatchId", "TopMax", "TopMin", "StandardMax",
                                 "StandardMin", "LowMax", "LowMin"],
                [tier_row(i, m) for i, m in enumerate((CLB, MIPB, MPB, CBC, WBC), start=1)])
    write_table("ConfTeamCoach", ["Id", "TeamCode", "Name"], build_coaches(pool, teams))
    write_table("ConfDivision", ["Id", "Code", "Name", "MatchId"],
                [{"Id": d, "Code": c, "Name": n, "MatchId": m} for d, c, n, m, _ in DIVISIONS])
    write_table("ConfMPBGroup", ["Id", "Code", "Name"],
                [{"Id": i, "Code": c, "Name": n} for i, c, n in GROUPS])
    write_table("ConfMiPB2MPB", ["Id", "MipbTeam", "MpbTeam"],
                [{"Id": i, "MipbTeam": a, "MpbTeam": b}
                 for i, (a, b) in enumerate(zip(MIPB_TEAMS, MPB_TEAMS), start=1)])
    write_table("ConfPlayer", ["Id", "TeamCode", "CountryCode", "Age", "Pos", "Hgt"]
                + ratings.ATTRIBUTES + ["Name", "Jersey"], players)
    write_table("ConfMyAbility", ["Id", "LeagueLevel", "Pos", "Hgt"] + ratings.ATTRIBUTES,
                build_my_ability(rng))

    national_team = {country: code for code, country, _, _ in NATIONAL_TEAMS}
    write_table("ConfCountry", ["Id", "Code", "Name", "Region", "Createsort", "TeamCode"],
                [{"Id": number, "Code": code, "Name": f"Country_{code}",
                  "Region": REGION_TEAM_ID[region], "Createsort": sort,
                  "TeamCode": national_team.get(code, "NONE")}
                 for sort, (code, number, _, region) in enumerate(COUNTRIES, start=1)])
    team2country = ([(code, country) for code, country, _, _ in NATIONAL_TEAMS]
                    + [(code, flag) for code, _, flag, _, _, _ in REGIONAL_TEAMS])
    write_table("ConfCountryTeam2Country", ["Id", "CountryTeam", "CountryCode"],
                [{"Id": i, "CountryTeam": t, "CountryCode": c}
                 for i, (t, c) in enumerate(team2country, start=1)])
    write_table("ConfWBCCountry", ["Id", "CountryCode", "Region", "Prop"],
                [{"Id": i, "CountryCode": c, "Region": d, "Prop": f"{p:.2f}"}
                 for i, (_, c, d, p) in enumerate(NATIONAL_TEAMS, start=1)])

    write_table("ConfName", ["Id", "FirstName", "LastName"], build_names(rng, 150))
    write_table("ConfRoles", ["Id", "Icon", "NumberColor", "Number"],
                [{"Id": i, "Icon": icon, "NumberColor": color, "Number": number}
                 for i, (icon, color, number) in enumerate(
                     zip(ICONS, NUMBER_COLORS, [7, 11, 18, 21, 24, 27, 34, 51]), start=1)])
    write_table("ConfPosition", ["Id", "posName"],
                [{"Id": i, "posName": n} for i, n in enumerate(POSITION_MEMBER, start=1)])
    write_table("ConfAwardNpc", ["Id", "PlayerId", "MatchId", "Type"], build_awards(players, teams))
    write_table("ConfHofNpc", ["Id", "Name", "TeamCode", "Age", "Position", "Icon", "Number",
                               "NumberColor", "BorderColor", "Country"], build_hof(rng, pool, 90))
    write_table("ConfDraftNpc", ["Id", "Name", "TeamCode", "Age", "Position"],
                build_draft(rng, pool, 60))
    print(f"wrote {len(teams)} teams and {len(players)} players to {OUT_DIR}")


if __name__ == "__main__":
    main()
