"""Competitions, stages, match-day schedules, events, the yearly timeline,
win-rate factors and club targets."""

import datetime

from common import L, PAIR_SEPARATOR, reward, write_table

CLB, MIPB, MPB, CBC, WBC, ALLSTAR = 1001, 1002, 1003, 2001, 2002, 3001
LEAGUES = (CLB, MIPB, MPB)
REGULAR, PLAYOFF = 1, 2
CLUBS_PER_DIVISION = 15
OUT_OF_REGION_BASE = 100

# league -> (divisions, start month/day, first game offset, in-region days,
#            interleague days, days between games)
LEAGUE_PLAN = {
    CLB: dict(divisions=4, start=(3, 20), first=5, interleague=10, gap=3),
    MIPB: dict(divisions=2, start=(3, 22), first=4, interleague=14, gap=3),
    MPB: dict(divisions=2, start=(3, 20), first=5, interleague=18, gap=3),
}
# Playoff rounds: best-of lengths; a round starts its length plus a margin
# after the previous one so that draws and duels fit before the next round.
PLAYOFF_ROUNDS = {CLB: (3, 3, 5, 5, 5, 7), MIPB: (5, 5, 7), MPB: (3, 5, 7, 7)}
PLAYOFF_MARGIN = 4
# (viewers, experience) of a regular-season and of a playoff game.
LEAGUE_REWARDS = {CLB: ((2400, 30), (4000, 45)), MIPB: ((9000, 45), (15000, 65)),
                  MPB: ((36000, 70), (50000, 100))}
HP_COST = {(CLB, 1): 10, (CLB, 2): 12, (MIPB, 1): 12, (MIPB, 2): 14,
           (MPB, 1): 14, (MPB, 2): 16, (CBC, 1): 15, (WBC, 1): 15}
NATIONAL_ROUNDS = {CBC: (1, 2, 3, 5), WBC: (1, 2, 3, 4, 5, 7, 9, 11)}
NATIONAL_REWARDS = {CBC: (40000, 90), WBC: (45000, 100)}
WBC_GROUP_SIZE = 5

EVENT_TYPES = [
    (1001, "TextEvent", 0), (2001, "LeagueStart", 1), (2002, "NationalMatchStart", 1),
    (2003, "BattleEvent", 1), (2004, "AllStarMember", 1), (2005, "OpeningDay", 1),
    (2006, "LeaguePlayoffReady", 1), (2007, "OpeningDayReward", 1), (2008, "AllStarBattle", 1),
    (2009, "RegularMatchEnd", 0), (2010, "ClubTargetEnd", 0), (2011, "HomeRunMatch", 1),
    (3001, "NationalInvite", 1), (3002, "DraftInvite", 1), (3003, "MPBInvite", 1),
    (4001, "AwardHOF", 1), (4002, "AwardDraft", 1), (4003, "AwardLeagueMVP", 1),
    (4004, "HonorGet", 0), (5001, "No42Day", 0), (6001, "ClubTargetStart", 0),
    (6002, "RandomEventChoose", 1), (6003, "SeasonTeamSummary", 1),
    (6004, "SeasonPersonSummary", 0), (6005, "SkillTrainComplete", 0),
    (7001, "DraftLeaguePromote", 1), (7002, "CoachEval", 1), (9999, "Retire", 1),
]

SHORT = {CLB: "CLB", MIPB: "MiPB", MPB: "MPB", CBC: "CBC", WBC: "WBC", ALLSTAR: "ALL-STAR"}


def match_tables():
    L.add("match_type_1", "League", "聯賽", "联赛")
    L.add("match_type_2", "National Team", "國家隊賽事", "国家队赛事")
    L.add("match_type_3", "All-Star", "全明星", "全明星")
    L.add("match_type_4", "Hall of Fame", "名人堂", "名人堂")
    write_table("ConfMatchType", ("Id", "Code", "Name"), [
        (1, "LEAGUE", "match_type_1"), (2, "NATIONNAL", "match_type_2"),
        (3, "ALLSTAR", "match_type_3"), (4, "HOF", "match_type_4")])

    names = {
        CLB: ("College Baseball League", "大學棒球聯盟", "大学棒球联盟"),
        MIPB: ("Minor Pro Baseball", "小聯盟職棒", "小联盟职棒"),
        MPB: ("Major Pro Baseball", "大聯盟職棒", "大联盟职棒"),
        CBC: ("Continental Cup", "洲際盃", "洲际杯"),
        WBC: ("World Cup", "世界盃", "世界杯"),
        ALLSTAR: ("All-Star Game", "全明星賽", "全明星赛"),
    }
    rows = []
    for match_id, (type_id, train_exp) in {
            CLB: (1, 20), MIPB: (1, 30), MPB: (1, 45), CBC: (2, 45), WBC: (2, 45),
            ALLSTAR: (3, 45)}.items():
        key = L.add(f"match_name_{match_id}", *names[match_id])
        rows.append((match_id, SHORT[match_id], key, SHORT[match_id], type_id, train_exp))
    write_table("ConfMatch", ("Id", "Code", "Name", "ShortName", "MatchType", "TrainExp"), rows)

    L.add("stage_regular", "Regular Season", "例行賽", "常规赛")
    L.add("stage_playoff", "Playoffs", "季後賽", "季后赛")
    L.add("stage_national", "Tournament", "錦標賽", "锦标赛")
    rows = []
    for n, ((match_id, stage), cost) in enumerate(HP_COST.items(), start=1):
        key = "stage_national" if match_id in (CBC, WBC) else (
            "stage_regular" if stage == REGULAR else "stage_playoff")
        rows.append((n, match_id, stage, key, cost))
    write_table("ConfScheduleStage", ("Id", "MatchId", "Stage", "Name", "HpCost"), rows)


def round_robin(size):
    """Circle-method rounds of a single round robin; an odd size gets one bye a round."""
    slots = list(range(1, size + 1)) + ([None] if size % 2 else [])
    rounds = []
    for r in range(len(slots) - 1):
        pairs = []
        for i in range(len(slots) // 2):
            a, b = slots[i], slots[-1 - i]
            if a is not None and b is not None:
                pairs.append((a, b) if (r + i) % 2 == 0 else (b, a))
        rounds.append(pairs)
        slots = [slots[0]] + [slots[-1]] + slots[1:-1]
    return rounds


def interleague_day(day):
    """Seven clubs of every division host seven of the next division; one rests.

    The k-th out-of-region entry meets the k-th smallest index that is no first
    number of the day, so the hosts are chosen to leave the right clubs free."""
    n = CLUBS_PER_DIVISION
    free = sorted(((day + t) % n) + 1 for t in range(8))
    hosts = sorted(set(range(1, n + 1)) - set(free))
    shift = day % len(hosts)
    hosts = hosts[shift:] + hosts[:shift]
    return [(h, OUT_OF_REGION_BASE + 1 + k) for k, h in enumerate(hosts)]


def regular_days(match_id):
    plan = LEAGUE_PLAN[match_id]
    # Index 1 is the role's club (the division's list puts it first), and it has the circle's
    # first bye: that round goes last, so that the role's club plays on the opening day.
    rounds = round_robin(CLUBS_PER_DIVISION)
    first_half = rounds[1:] + rounds[:1]
    in_region = first_half + [[(b, a) for a, b in day] for day in first_half]
    inter = [interleague_day(d) for d in range(plan["interleague"])]
    days, step = [], len(in_region) / (len(inter) + 1)
    next_inter = step
    for i, day in enumerate(in_region):
        days.append(day)
        while inter and i + 1 >= next_inter:
            days.append(inter.pop(0))
            next_inter += step
    return days + inter


def check_days(match_id, days):
    """Every club plays at most once a day, counting the out-of-region games
    that the previous division's competition hands it."""
    divisions = LEAGUE_PLAN[match_id]["divisions"]
    games = {}
    for day in days:
        seen = set()
        for d in range(divisions):
            other = (d + 1) % divisions
            firsts = [a for a, _ in day]
            free = [i for i in range(1, CLUBS_PER_DIVISION + 1) if i not in firsts]
            k = 0
            for a, b in day:
                if b > OUT_OF_REGION_BASE:
                    teams = [(d, a), (other, free[k])]
                    k += 1
                else:
                    teams = [(d, a), (d, b)]
                for t in teams:
                    if t in seen:
                        raise ValueError(f"{match_id}: club {t} plays twice on one day")
                    seen.add(t)
                    games[t] = games.get(t, 0) + 1
    return min(games.values())


def schedule_rows():
    rows, last_day, games = [], {}, {}
    for match_id in LEAGUES:
        plan = LEAGUE_PLAN[match_id]
        days = regular_days(match_id)
        games[match_id] = check_days(match_id, days)
        (viewers, exp), (p_viewers, p_exp) = LEAGUE_REWARDS[match_id]
        for n, day in enumerate(days, start=1):
            offset = plan["first"] + (n - 1) * plan["gap"]
            matchups = [f"{a}{PAIR_SEPARATOR}{b}" for a, b in day]
            rows.append((match_id * 1000 + 100 + n, match_id, REGULAR, matchups,
                         viewers, offset, exp, 1, 0))
        last_day[match_id] = offset
        offset = 1
        for r, best_of in enumerate(PLAYOFF_ROUNDS[match_id], start=1):
            rows.append((match_id * 1000 + 200 + r, match_id, PLAYOFF, [],
                         p_viewers + (r - 1) * p_viewers // 4, offset, p_exp + (r - 1) * 10,
                         best_of, r))
            offset += best_of + PLAYOFF_MARGIN
    group_rounds = round_robin(WBC_GROUP_SIZE)
    for match_id, offsets in NATIONAL_ROUNDS.items():
        viewers, exp = NATIONAL_REWARDS[match_id]
        for r, offset in enumerate(offsets, start=1):
            matchups = []
            if match_id == WBC and r <= len(group_rounds):
                matchups = [f"{a}{PAIR_SEPARATOR}{b}" for a, b in group_rounds[r - 1]]
            rows.append((match_id * 1000 + 100 + r, match_id, REGULAR, matchups,
                         viewers, offset, exp, 1, r))
    write_table("ConfSchedule", ("Id", "MatchId", "Stage", "RoundMatchups", "Audience",
                                 "DaySinceStart", "Exp", "BattleCount", "Round"), rows)
    return last_day, games


def shifted(month_day, days):
    date = datetime.date(2001, *month_day) + datetime.timedelta(days=days)
    return date.month, date.day


def calendar(last_regular_day):
    """The yearly events: (event type, match id, stage, month, day, name)."""
    entries = []
    for match_id in LEAGUES:
        start = LEAGUE_PLAN[match_id]["start"]
        end = shifted(start, last_regular_day[match_id])
        short = SHORT[match_id]
        entries.append((2001, match_id, REGULAR, *start, f"{short} season start"))
        entries.append((2010, match_id, REGULAR, *shifted(end, 2), f"{short} club target end"))
        entries.append((2006, match_id, PLAYOFF, *shifted(end, 4), f"{short} playoffs ready"))
        entries.append((2001, match_id, PLAYOFF, *shifted(end, 5), f"{short} playoffs start"))
    opening = shifted(LEAGUE_PLAN[CLB]["start"], LEAGUE_PLAN[CLB]["first"])
    for match_id in (CLB, MPB):
        entries.append((2005, match_id, REGULAR, *opening, f"{SHORT[match_id]} opening day"))
        entries.append((2007, match_id, REGULAR, *shifted(opening, 1),
                        f"{SHORT[match_id]} opening day reward"))
    entries += [
        (2004, ALLSTAR, REGULAR, 7, 1, "All-Star members"),
        (2011, ALLSTAR, REGULAR, 7, 8, "Home-run derby"),
        (2008, ALLSTAR, REGULAR, 7, 9, "All-Star game"),
        (3002, CLB, REGULAR, 8, 1, "Draft invitation"),
        (4002, CLB, REGULAR, 9, 22, "Draft day"),
        (7001, CLB, REGULAR, 9, 26, "Draft promotion"),
        (4003, CLB, REGULAR, 9, 20, "CLB season MVP"),
        (4003, MIPB, REGULAR, 9, 20, "MiPB season MVP"),
        (3003, MIPB, REGULAR, 9, 28, "MPB invitation"),
        (4003, MPB, REGULAR, 10, 3, "MPB season MVP"),
        (7002, MPB, REGULAR, 10, 10, "Coach evaluation"),
        (3001, CBC, REGULAR, 11, 2, "CBC invitation"),
        (3001, WBC, REGULAR, 11, 2, "WBC invitation"),
        (2002, CBC, REGULAR, 11, 5, "CBC start"),
        (2002, WBC, REGULAR, 11, 5, "WBC start"),
        (4001, MPB, REGULAR, 1, 15, "Hall of Fame"),
        (5001, 0, REGULAR, 4, 15, "Number 42 day"),
    ]
    return entries


def event_tables(last_regular_day):
    write_table("ConfEventType", ("Id", "Code", "Pause"), EVENT_TYPES)
    events, timeline = [], []
    for n, (type_id, match_id, stage, month, day, name) in enumerate(calendar(last_regular_day), 1):
        events.append((n, type_id, name, match_id, stage))
        timeline.append((n, n, 0, month, day, False))
    write_table("ConfEvent", ("Id", "EventTypeId", "Name", "MatchId", "Stage"), events)
    write_table("ConfTimeline", ("Id", "EventId", "Age", "Month", "Day", "Invalid"), timeline)


def win_rate_factors():
    # Clubs settle in: the base rate rises over the first years in a league.
    base = {CLB: 0.34, MIPB: 0.30, MPB: 0.26}
    rows, n = [], 1
    for match_id in LEAGUES:
        for year in range(5):
            rows.append((n, match_id, round(base[match_id] + 0.02 * year, 2), 1.0))
            n += 1
    write_table("ConfBattleWLFactor", ("Id", "MatchId", "BaseWinRatio", "AbilityFactor"), rows)


TARGET_DIALOGUE = {
    1: (("Let's find our feet this season. Stay out of the cellar!",
         "這個賽季先站穩腳步，別墊底就好！", "这个赛季先站稳脚步，别垫底就好！"),
        ("We did it. A solid base to build on!", "做到了，打下了穩固的基礎！", "做到了，打下了稳固的基础！"),
        ("We fell short. Back to the drawing board.", "沒能達成，回去重新規劃吧。", "没能达成，回去重新规划吧。")),
    2: (("I want us in the top half of the division.", "我要我們擠進分區前半段。", "我要我们挤进分区前半段。"),
        ("Top half, as promised. Good work!", "如願進入前半段，做得好！", "如愿进入前半段，做得好！"),
        ("Not good enough. We need more fight.", "還不夠好，我們需要更多鬥志。", "还不够好，我们需要更多斗志。")),
    3: (("Time to push for the playoffs. Top five or a winning record!",
         "該衝擊季後賽了！前五名或是拿下足夠勝場！", "该冲击季后赛了！前五名或是拿下足够胜场！"),
        ("That's playoff baseball. Proud of you!", "這才是季後賽水準，以你為榮！", "这才是季后赛水准，以你为荣！"),
        ("So close. We'll get there next year.", "差一點點，明年一定可以。", "差一点点，明年一定可以。")),
    4: (("We are contenders now. Finish in the top three.", "我們現在是爭冠球隊，進入前三名。", "我们现在是争冠球队，进入前三名。"),
        ("Top three! The fans are going wild!", "前三名！球迷都瘋了！", "前三名！球迷都疯了！"),
        ("We aimed high and missed. Keep your head up.", "目標很高卻失手了，抬起頭來。", "目标很高却失手了，抬起头来。")),
    5: (("Nothing but the division title will do!", "只有分區冠軍才算數！", "只有分区冠军才算数！"),
        ("Division champions! What a season!", "分區冠軍！多麼精彩的賽季！", "分区冠军！多么精彩的赛季！"),
        ("Second best is not enough for this club.", "這支球隊不接受第二名。", "这支球队不接受第二名。")),
}


def club_targets(games):
    L.add("target_dialogue_mid", "Every game counts. Give it everything you have!",
          "每場比賽都很重要，全力以赴！", "每场比赛都很重要，全力以赴！")
    for difficulty, (start, success, fail) in TARGET_DIALOGUE.items():
        L.add(f"target_start_{difficulty}", *start)
        L.add(f"target_success_{difficulty}", *success)
        L.add(f"target_fail_{difficulty}", *fail)
    tiers = ((1, 12, 0.0), (1, 8, 0.0), (1, 5, 0.55), (1, 3, 0.0), (1, 1, 0.70))
    scale = {CLB: 1, MIPB: 2, MPB: 4}
    rows, n = [], 1
    for match_id in LEAGUES:
        for difficulty, (low, high, win_share) in enumerate(tiers, start=1):
            wins = int(games[match_id] * win_share)
            if wins and high > 1:
                text = (f"Finish in the top {high} or win {wins} games",
                        f"分區前{high}名或拿下{wins}勝", f"分区前{high}名或拿下{wins}胜")
            elif wins:
                text = (f"Win the division or win {wins} games",
                        f"奪得分區冠軍或拿下{wins}勝", f"夺得分区冠军或拿下{wins}胜")
            else:
                text = (f"Finish in the top {high} of the division",
                        f"分區排名前{high}", f"分区排名前{high}")
            goal = L.add(f"target_goal_{match_id}_{difficulty}", *text)
            money = 2000 * difficulty * scale[match_id]
            fans = 150 * difficulty * scale[match_id]
            rows.append((n, goal, (low, high), wins, reward((1, 1, money), (1, 4, fans)),
                         difficulty // 2, difficulty, match_id, REGULAR,
                         f"target_start_{difficulty}", "target_dialogue_mid",
                         f"target_success_{difficulty}", f"target_fail_{difficulty}"))
            n += 1
    write_table("ConfClubTarget", ("Id", "Goal", "Rank", "WinCount", "Rewards", "RandEquipChip",
                                   "Difficulty", "MatchId", "MatchStage", "StartDlg", "Dialogue2",
                                   "SuccessDlg", "FailDlg"), rows)


def generate():
    match_tables()
    last_day, games = schedule_rows()
    event_tables(last_day)
    win_rate_factors()
    club_targets(games)
    return games
