"""Abilities and their levels, radar axes, role statistics, rebirth bonuses,
trainings, club bonuses, pitch types and equipment."""

from common import L, PITCH_GRADES, reward, write_table

MAX_LEVEL = 300
PITCHER_POSITIONS = ["P"]
FIELD = ["C", "_1B", "_2B", "SS", "_3B", "LF", "CF", "RF"]
HITTING = FIELD + ["DH"]

# id, code, positions, name, short name, description, radar shares (six axes),
# pitcher battle column (ppw, ctl, mov, endu) or batter column
# (spd, fly, gnd, cat, hpw, thr, con, eye) it alone carries.
ABILITIES = [
    (1, "HPer9", PITCHER_POSITIONS, ("Hit Prevention", "壓制安打", "压制安打"), ("H/9", "被安打", "被安打"),
     ("Fewer hits allowed per nine innings.", "每九局被擊出的安打更少。", "每九局被击出的安打更少。"),
     (0, 30, 40, 0, 30, 60), None),
    (2, "KPer9", PITCHER_POSITIONS, ("Strikeout Rate", "奪三振率", "夺三振率"), ("K/9", "三振", "三振"),
     ("More strikeouts per nine innings.", "每九局投出更多三振。", "每九局投出更多三振。"),
     (60, 0, 30, 0, 20, 80), None),
    (3, "BBPer9", PITCHER_POSITIONS, ("Walk Control", "保送控制", "保送控制"), ("BB/9", "保送", "保送"),
     ("Fewer walks per nine innings.", "每九局保送更少。", "每九局保送更少。"),
     (0, 90, 0, 0, 30, 40), None),
    (4, "HRPer9", PITCHER_POSITIONS, ("Long Ball Control", "壓制長打", "压制长打"), ("HR/9", "被全壘打", "被本垒打"),
     ("Fewer home runs allowed.", "被擊出的全壘打更少。", "被击出的本垒打更少。"),
     (20, 40, 40, 0, 20, 40), None),
    (5, "PCLT", PITCHER_POSITIONS, ("Clutch Pitching", "關鍵投球", "关键投球"), ("CLT", "關鍵", "关键"),
     ("Stays calm with runners on base.", "壘上有人時依然冷靜。", "垒上有人时依然冷静。"),
     (0, 20, 0, 40, 100, 20), None),
    (6, "CTRL", PITCHER_POSITIONS, ("Control", "控球", "控球"), ("CTL", "控球", "控球"),
     ("Hits the catcher's glove.", "把球投進捕手手套。", "把球投进捕手手套。"),
     (0, 110, 10, 0, 20, 20), ("ctl",)),
    (7, "VEL", PITCHER_POSITIONS, ("Velocity", "球速", "球速"), ("VEL", "球速", "球速"),
     ("Throws harder fastballs.", "投出更快的速球。", "投出更快的速球。"),
     (110, 0, 0, 20, 0, 40), ("ppw",)),
    (8, "BRK", PITCHER_POSITIONS, ("Break", "變化", "变化"), ("BRK", "變化", "变化"),
     ("Sharper movement on breaking balls.", "變化球的位移更銳利。", "变化球的位移更锐利。"),
     (0, 20, 110, 0, 10, 30), ("mov",)),
    (9, "STA", PITCHER_POSITIONS, ("Stamina", "耐力", "耐力"), ("STA", "耐力", "耐力"),
     ("Pitches deeper into games.", "能投更多局數。", "能投更多局数。"),
     (20, 0, 0, 150, 20, 0), ("endu",)),
    (10, "CON_RL", HITTING, ("Contact", "擊球準度", "击球准度"), ("CON", "準度", "准度"),
     ("Puts the bat on the ball.", "更容易擊中來球。", "更容易击中来球。"),
     (110, 20, 30, 0, 0, 0), ("con",)),
    (11, "POW_RL", HITTING, ("Power", "力量", "力量"), ("POW", "力量", "力量"),
     ("Drives the ball farther.", "把球打得更遠。", "把球打得更远。"),
     (20, 120, 0, 0, 0, 20), ("hpw",)),
    (12, "VIS", HITTING, ("Batting Eye", "選球", "选球"), ("EYE", "選球", "选球"),
     ("Lays off bad pitches.", "不追打壞球。", "不追打坏球。"),
     (40, 20, 100, 0, 0, 0), ("eye",)),
    (13, "BUNT", HITTING, ("Bunting", "觸擊", "触击"), ("BNT", "觸擊", "触击"),
     ("Lays down reliable bunts.", "觸擊短打更穩定。", "触击短打更稳定。"),
     (60, 0, 20, 60, 0, 0), None),
    (14, "DUR", HITTING, ("Durability", "強韌", "强韧"), ("DUR", "強韌", "强韧"),
     ("Shrugs off the grind of a season.", "扛得住整季的消耗。", "扛得住整季的消耗。"),
     (20, 40, 0, 40, 40, 20), None),
    (15, "FLD", FIELD, ("Fielding", "守備", "守备"), ("FLD", "守備", "守备"),
     ("Handles ground balls cleanly.", "滾地球處理更乾淨。", "滚地球处理更干净。"),
     (0, 0, 0, 20, 120, 20), ("gnd",)),
    (16, "ARM", FIELD, ("Arm Strength", "傳球臂力", "传球臂力"), ("ARM", "臂力", "臂力"),
     ("Makes strong, accurate throws.", "傳球又強又準。", "传球又强又准。"),
     (0, 20, 0, 0, 40, 100), ("thr",)),
    (17, "REAC", FIELD, ("Reaction", "反應", "反应"), ("REA", "反應", "反应"),
     ("Gets a quick jump on fly balls.", "對飛球的起步更快。", "对飞球的起步更快。"),
     (0, 0, 40, 40, 80, 0), ("fly",)),
    (18, "BR_SPD", HITTING, ("Base Running", "跑壘速度", "跑垒速度"), ("SPD", "速度", "速度"),
     ("Runs the bases faster.", "跑壘速度更快。", "跑垒速度更快。"),
     (20, 0, 0, 130, 10, 0), ("spd",)),
    (19, "BLOCKING", ["C"], ("Blocking", "擋球", "挡球"), ("BLK", "擋球", "挡球"),
     ("Keeps pitches in the dirt in front.", "把低球擋在身前。", "把低球挡在身前。"),
     (0, 0, 20, 0, 60, 80), ("cat",)),
]
PITCHER_COLUMNS = ("ppw", "ctl", "mov", "endu")
BATTER_COLUMNS = ("spd", "fly", "gnd", "cat", "hpw", "thr", "con", "eye")
ATTRIBUTE_WEIGHT = 100
ABILITY_SHORT = {a[0]: a[4] for a in ABILITIES}


def abilities():
    rows = []
    for aid, code, positions, name, short, desc, hexagon, carried in ABILITIES:
        carried = carried or ()
        pitcher = [ATTRIBUTE_WEIGHT if c in carried else 0 for c in PITCHER_COLUMNS]
        batter = [ATTRIBUTE_WEIGHT if c in carried else 0 for c in BATTER_COLUMNS]
        rows.append((aid, code, positions, L.add(f"ability_name_{aid}", *name),
                     L.add(f"ability_short_{aid}", *short), L.add(f"ability_desc_{aid}", *desc),
                     hexagon, pitcher, batter))
    write_table("ConfAbility", ("Id", "Code", "Positons", "Name", "ShortName", "Desc",
                                "Hexagonratios", "PitcerBatttleattrs", "BatterBattleattrs"), rows)

    levels, total = [], 0
    for level in range(1, MAX_LEVEL + 1):
        upgrade = 0 if level == MAX_LEVEL else 10 + 2 * level
        levels.append((level, level, total, upgrade))
        total += upgrade
    write_table("ConfAbilityLevel", ("Id", "Level", "TotalExp", "UpgradeExp"), levels)


HEXAGON = [
    (1, "P1", 1, ("Velocity", "球威", "球威")), (2, "P2", 1, ("Command", "控球", "控球")),
    (3, "P3", 1, ("Movement", "變化", "变化")), (4, "P4", 1, ("Stamina", "耐力", "耐力")),
    (5, "P5", 1, ("Poise", "臨場", "临场")), (6, "P6", 1, ("Dominance", "壓制", "压制")),
    (7, "B1", 2, ("Contact", "準度", "准度")), (8, "B2", 2, ("Power", "力量", "力量")),
    (9, "B3", 2, ("Eye", "選球", "选球")), (10, "B4", 2, ("Speed", "速度", "速度")),
    (11, "B5", 2, ("Defense", "守備", "守备")), (12, "B6", 2, ("Arm", "臂力", "臂力")),
]
ROLE_STATS = [(1001, "P_ER"), (1002, "P_PC"), (1003, "P_OUTS"), (1004, "P_W"), (1005, "P_L"),
              (1006, "P_SO"), (1007, "P_BB"), (1008, "P_HITTED"), (1009, "P_RUNNED"),
              (2001, "B_HR"), (2002, "B_HITS"), (2003, "B_AB"), (2005, "B_RBIS"), (2006, "B_SB"),
              (2007, "B_RUN"), (3001, "G_MVP"), (3002, "G_CHAMPION"), (3003, "G_GAMEPLAY"),
              (3004, "G_SINGLE_MVP")]


def radar_and_stats():
    write_table("ConfHexagon", ("Id", "Code", "Duty", "Name"),
                [(i, c, d, L.add(f"hexagon_{c}", *n)) for i, c, d, n in HEXAGON])
    write_table("ConfRoleStat", ("Id", "Code"), ROLE_STATS)
    names = [("Rookie", "新人", "新人"), ("Second Life", "二度出發", "二度出发"),
             ("Third Chance", "三度挑戰", "三度挑战"), ("Seasoned Pro", "老練職人", "老练职人"),
             ("Living Legend", "活傳奇", "活传奇"), ("Eternal Star", "永恆之星", "永恒之星")]
    rows = []
    for reborn, name in enumerate(names):
        rows.append((reborn + 1, L.add(f"base_prop_{reborn}", *name), 1 + 5 * reborn,
                     10 * reborn, reborn))
    write_table("ConfBaseProp", ("Id", "Name", "AbilityLv", "ExpBuff", "Reborn"), rows)


def trainings():
    rows, n = [], 1
    for aid, code, positions, name, short, desc, _, _ in ABILITIES:
        tab = 1 if positions == PITCHER_POSITIONS else 2
        for tier, (exp, days, energy, need_level, need_ad) in enumerate(
                ((30, 3, 4, 1, 0), (60, 5, 6, 60, 1)), start=1):
            en = (f"{name[0]} Drill", f"{name[1]}特訓", f"{name[2]}特训") if tier == 1 else \
                (f"{name[0]} Masterclass", f"{name[1]}大師課", f"{name[2]}大师课")
            desc_text = (f"Focused work on {name[0].lower()} for {days} days.",
                         f"連續{days}天專注加強{name[1]}。", f"连续{days}天专注加强{name[2]}。")
            rows.append((n, L.add(f"skill_train_name_{n}", *en), f"skill_{code.lower()}",
                         L.add(f"skill_train_desc_{n}", *desc_text), exp, days,
                         f"{aid}:{need_level}", need_ad, energy, aid, tab))
            n += 1
    write_table("ConfSkillTrain", ("Id", "Name", "Icon", "Desc", "ExpBase", "TrainTime",
                                   "Requires", "NeedAd", "ApSpeed", "Ability", "Type"), rows)

    coaches = [
        (1, ("Fitness Coach", "體能教練", "体能教练"), 4, 0, 300),
        (1, ("Strength Coach", "肌力教練", "肌力教练"), 6, 25, 900),
        (1, ("Sports Scientist", "運動科學家", "运动科学家"), 8, 50, 2500),
        (2, ("Batting Cage Coach", "打擊教練", "打击教练"), 0, 20, 500),
        (2, ("Skills Mentor", "技術導師", "技术导师"), 0, 40, 1500),
        (2, ("Legendary Mentor", "傳奇導師", "传奇导师"), 0, 60, 4000),
    ]
    rows = []
    for n, (kind, name, base_ap, ratio, week_cost) in enumerate(coaches, start=1):
        if kind == 1:
            desc = (f"Restores energy every day (+{ratio}%).", f"每天恢復體力（+{ratio}%）。",
                    f"每天恢复体力（+{ratio}%）。")
        else:
            desc = (f"Club training gives {ratio}% more experience.", f"俱樂部訓練經驗提高{ratio}%。",
                    f"俱乐部训练经验提高{ratio}%。")
        rows.append((n, 1, L.add(f"personal_coach_name_{n}", *name), n, 100 + n, base_ap,
                     L.add(f"personal_coach_desc_{n}", *desc), kind, ratio, week_cost, 7))
    write_table("ConfPersonalTrian", ("Id", "MatchType", "Name", "Icon", "IconBack", "BaseAp",
                                      "Desc", "Type", "Ratio", "WeekCost", "LastDays"), rows)


CLUB_BONUSES = [
    (1001, "P_STR", 1, (7, 9), ("Strength", "力量訓練", "力量训练")),
    (1002, "P_CTL", 1, (6, 3), ("Command", "控球訓練", "控球训练")),
    (1003, "P_ACC", 1, (6, 1), ("Precision", "精準訓練", "精准训练")),
    (1004, "P_SPN", 1, (8, 2), ("Spin", "轉速訓練", "转速训练")),
    (1005, "P_BLT", 1, (7, 4), ("Ballistics", "彈道訓練", "弹道训练")),
    (1006, "P_BRK", 1, (8, 5), ("Breaking Balls", "變化球訓練", "变化球训练")),
    (2001, "B_STR", 2, (11, 14), ("Strength", "力量訓練", "力量训练")),
    (2002, "B_ACC", 2, (10, 13), ("Bat Control", "擊球控制", "击球控制")),
    (2003, "B_INS", 2, (12, 17), ("Instinct", "球感訓練", "球感训练")),
    (2004, "B_SKL", 2, (15, 19), ("Glove Work", "手套技巧", "手套技巧")),
    (2005, "B_REA", 2, (17, 16), ("Reflexes", "反應訓練", "反应训练")),
    (2006, "B_SPD", 2, (18, 15), ("Footwork", "步伐訓練", "步伐训练")),
]


def club_bonuses():
    rows = []
    for bid, code, duty, abilities_list, name in CLUB_BONUSES:
        a, b = (ABILITY_SHORT[x] for x in abilities_list)
        desc = (f"Trains {a[0]} and {b[0]}.", f"訓練{a[1]}與{b[1]}。", f"训练{a[2]}与{b[2]}。")
        rows.append((bid, code, L.add(f"club_bonus_name_{bid}", *name),
                     L.add(f"club_bonus_desc_{bid}", *desc), list(abilities_list), duty))
    write_table("ConfClubPlayerBonus", ("Id", "Code", "Name", "Desc", "AbilityList", "Duty"), rows)


PITCHES = [
    (1, "FOUR", ("Four-Seam Fastball", "四縫線速球", "四缝线速球"),
     ("Straight and fast: the pitch everything else is built on.", "又直又快，一切配球的基礎。", "又直又快，一切配球的基础。"), 90, 101),
    (2, "CH", ("Changeup", "變速球", "变速球"),
     ("Looks like a fastball, arrives late.", "看似速球，卻晚一步到達。", "看似速球，却晚一步到达。"), 78, 88),
    (3, "SL", ("Slider", "滑球", "滑球"),
     ("Darts sideways at the last moment.", "在最後一刻橫向竄動。", "在最后一刻横向窜动。"), 82, 91),
    (4, "CB", ("Curveball", "曲球", "曲球"),
     ("A big, looping drop.", "大角度的下墜弧線。", "大角度的下坠弧线。"), 72, 83),
    (5, "SNK", ("Sinker", "伸卡球", "伸卡球"),
     ("Dives down and in for ground balls.", "下沉內竄，製造滾地球。", "下沉内窜，制造滚地球。"), 88, 96),
    (6, "CT", ("Cutter", "卡特球", "卡特球"),
     ("A fastball with a late cut.", "尾勁帶切的速球。", "尾劲带切的速球。"), 85, 94),
]
# pitch -> (speed bat, heavy bat, control bat): 1 handles it well, -1 is weak against it.
BAT_VS_PITCH = {"FOUR": (1, -1, 0), "CH": (-1, 0, 1), "SL": (0, 1, -1),
                "CB": (-1, 1, 0), "SNK": (0, -1, 1), "CT": (1, 0, -1)}
PITCH_LEVELS, PITCH_CARD, MONEY = 40, 500001, 1


def pitch_types():
    rows = [(pid, code, L.add(f"pitch_name_{pid}", *name), L.add(f"pitch_desc_{pid}", *desc),
             low, high) for pid, code, name, desc, low, high in PITCHES]
    write_table("ConfPitchBall", ("Id", "Code", "Name", "Desc", "MinMpb", "MaxMpb"), rows)
    rows = []
    for level in range(1, PITCH_LEVELS + 1):
        grade = PITCH_GRADES[(level - 1) // 10]
        cost = "" if level == PITCH_LEVELS else reward(
            (3, PITCH_CARD, 1 + level // 5), (1, MONEY, 200 * level))
        rows.append((level, level, cost, grade))
    write_table("ConfPitchBallLevel", ("Id", "Level", "UpgradeMaterial", "Grade"), rows)
    write_table("ConfBatBall", ("Id", "PitchBall", "Speedbat", "Heavybat", "Controlbat"),
                [(pid, code, *BAT_VS_PITCH[code]) for pid, code, *_ in PITCHES])


# kind id, code, name, description, levels, chip goods, effect abilities
ARMORS = [
    (1, "BAT", ("Bat", "球棒", "球棒"), ("Your trusty lumber.", "陪你征戰的球棒。", "陪你征战的球棒。"), 30, 400001, (10, 11)),
    (2, "SHOES", ("Cleats", "釘鞋", "钉鞋"), ("Grip on every step.", "每一步都抓地有力。", "每一步都抓地有力。"), 40, 400002, (18, 17)),
    (3, "GLOVE", ("Glove", "手套", "手套"), ("Soft hands start here.", "柔軟的手感從這裡開始。", "柔软的手感从这里开始。"), 40, 400003, (15, 17)),
    (4, "GUARD", ("Protective Gear", "護具", "护具"), ("Stay healthy all season.", "整季保持健康。", "整季保持健康。"), 40, 400004, (19, 14)),
    (5, "BALL", ("Pitch Arsenal", "球種", "球种"), ("The pitches you throw.", "你掌握的球種。", "你掌握的球种。"), 0, None, ()),
    (101, "BAT_SPEED", ("Speed Bat", "速度型球棒", "速度型球棒"), ("Light and quick through the zone.", "輕巧，揮棒迅速。", "轻巧，挥棒迅速。"), 30, 400001, (10, 18)),
    (102, "BAT_HEAVY", ("Heavy Bat", "重型球棒", "重型球棒"), ("Built for the long ball.", "為長打而生。", "为长打而生。"), 30, 400001, (11, 14)),
    (103, "BAT_CONTROL", ("Control Bat", "控制型球棒", "控制型球棒"), ("Balanced for contact.", "平衡的擊球手感。", "平衡的击球手感。"), 30, 400001, (10, 12)),
]
EQUIP_OIL = 300001
ROMAN = ("I", "II", "III", "IV")


def equipment():
    write_table("ConfArmor", ("Id", "Code", "Name", "Desc"),
                [(aid, code, L.add(f"armor_name_{aid}", *name), L.add(f"armor_desc_{aid}", *desc))
                 for aid, code, name, desc, *_ in ARMORS])
    levels, effects = [], []
    for aid, code, name, _, max_level, chip, boosted in ARMORS:
        for level in range(1, max_level + 1):
            cost = ""
            if level < max_level:
                entries = [(3, chip, 2 + level // 3), (1, 1, 150 * level)]
                if level % 10 == 9:
                    entries.append((3, EQUIP_OIL, 1 + level // 10))
                cost = reward(*entries)
            levels.append((len(levels) + 1, aid, level, cost, level * 4 // 3 if max_level == 30 else level))
        for tier, unlock in enumerate(range(10, max_level + 1, 10)):
            a, b = (ABILITY_SHORT[x] for x in boosted)
            effect_name = (f"{name[0]} {ROMAN[tier]}", f"{name[1]}{ROMAN[tier]}", f"{name[2]}{ROMAN[tier]}")
            desc = (f"From level {unlock}: boosts {a[0]} and {b[0]}.",
                    f"{unlock}級起：提升{a[1]}與{b[1]}。", f"{unlock}级起：提升{a[2]}与{b[2]}。")
            n = len(effects) + 1
            effects.append((n, aid, L.add(f"armor_effect_name_{n}", *effect_name),
                            L.add(f"armor_effect_desc_{n}", *desc), unlock, list(boosted)))
    write_table("ConfArmorLevel", ("Id", "Type", "Level", "UpgradeMaterial", "AbilityAddon"), levels)
    write_table("ConfArmorEffect", ("Id", "ArmorType", "Name", "Desc", "UnlockLevel",
                                    "AbilityItems"), effects)
    rows = []
    for aid, _, positions, *_ in ABILITIES:
        pitcher = positions == PITCHER_POSITIONS
        rows.append((aid, aid, 1.0 if pitcher else 0.3, 0.3 if pitcher else 1.0))
    write_table("ConfArmorAbility", ("Id", "AbilityId", "PitcherCoef", "BatterCoef"), rows)


def generate():
    abilities()
    radar_and_stats()
    trainings()
    club_bonuses()
    pitch_types()
    equipment()
