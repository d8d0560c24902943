"""Ages and cool-downs, contracts and personal goals, random events and the
texts of a game's key steps."""

from common import L, reward, write_table
from competitions import CLB, MIPB, MPB, LEAGUES

FIRST_AGE, RETIRE_AGE = 18, 40
MONEY, DIAMOND, ENERGY, FANS, STATUS, EXP = 1, 2, 3, 4, 5, 101
RES, ABILITY, GOODS, EXP_BUFF = 1, 2, 3, 5
PITCHER, BATTER, BOTH = 1, 2, 3


def cooldown_seconds(age):
    """Real-time pause between seasons: none for a newcomer, longer with age."""
    if age == FIRST_AGE:
        return 0
    for limit, seconds in ((19, 300), (20, 900), (25, 1800), (30, 3600), (35, 5400)):
        if age <= limit:
            return seconds
    return 7200


def ages():
    L.add("cd_name", "Season break", "賽季休整", "赛季休整")
    cd_rows, age_rows = [], []
    for age in range(FIRST_AGE, RETIRE_AGE + 1):
        season = L.add(f"cd_season_{age}", f"Season at age {age}",
                       f"{age}歲賽季", f"{age}岁赛季")
        cd_rows.append((age, season, "cd_name", cooldown_seconds(age), True, age))
        max_level = min(300, 60 + (age - FIRST_AGE) * 20)
        discount = round(max(0.7, 1.0 - max(0, age - 25) * 0.02), 2)
        age_rows.append((age, age, max_level, discount))
    write_table("ConfMatchCD", ("Id", "SeasonName", "CdName", "CdTime", "CanClear", "Age"), cd_rows)
    write_table("ConfAge", ("Id", "Age", "MaxLevel", "Discount"), age_rows)


def contracts():
    # league -> base salary of the lowest contract level; ranks are division ranks.
    base = {CLB: 300, MIPB: 900, MPB: 3000}
    rank_bands = ((1, 3), (4, 7), (8, 11), (12, 15))
    rows = [(1, CLB, base[CLB], 2, 365, 0, (1, 15), 1)]   # the first contract of a role
    n = 2
    for match_id in LEAGUES:
        for level, years in ((1, 1), (2, 2), (3, 3)):
            for band, ranks in enumerate(rank_bands):
                salary = base[match_id] * (4 - band) * (2 + level) // 3
                rows.append((n, match_id, salary, 1 + level, 365 * years,
                             salary * 2 * level, ranks, level))
                n += 1
    write_table("ConfContract", ("Id", "MatchId", "BaseSalary", "GoalCount", "TermDays",
                                 "SignBonus", "Ranks", "Level"), rows)


GOAL_TYPES = [(1, "G_HOMERUN"), (2, "G_AVG"), (3, "G_FIELDING_PERCENT"), (4, "G_STRIKEOUT"),
              (5, "G_W_PITCHING"), (6, "G_SHOTOUT"), (7, "G_IP"), (8, "G_GAME_PLAYED"),
              (9, "G_GOTO_PLAYOFF"), (10, "G_LEAGUE_CHAMPION"), (11, "G_LEAGUE_DIV_CHAMPION"),
              (12, "G_NAMED_NATIONAL"), (13, "G_ALLSTAR"), (1001, "G_FINISH_ALL")]

GOAL_TEXT = {
    "G_HOMERUN": ("Hit {0} home runs", "擊出{0}支全壘打", "击出{0}支本垒打"),
    "G_AVG": ("Keep a batting average of .{0}", "打擊率維持在.{0}", "打击率保持在.{0}"),
    "G_FIELDING_PERCENT": ("Field at {0}% or better", "守備率達到{0}%", "守备率达到{0}%"),
    "G_STRIKEOUT": ("Record {0} strikeouts", "投出{0}次三振", "投出{0}次三振"),
    "G_W_PITCHING": ("Earn {0} wins on the mound", "拿下{0}場勝投", "拿下{0}场胜投"),
    "G_SHOTOUT": ("Throw {0} shutouts", "投出{0}場完封", "投出{0}场完封"),
    "G_IP": ("Pitch {0} innings", "投滿{0}局", "投满{0}局"),
    "G_GAME_PLAYED": ("Play in {0} games", "出賽{0}場", "出赛{0}场"),
    "G_GOTO_PLAYOFF": ("Reach the playoffs", "打進季後賽", "打进季后赛"),
    "G_LEAGUE_CHAMPION": ("Win the league title", "奪得聯盟總冠軍", "夺得联盟总冠军"),
    "G_LEAGUE_DIV_CHAMPION": ("Win the division title", "奪得分區冠軍", "夺得分区冠军"),
    "G_NAMED_NATIONAL": ("Get called up by the national team", "入選國家隊", "入选国家队"),
    "G_ALLSTAR": ("Be named an All-Star", "入選全明星", "入选全明星"),
    "G_FINISH_ALL": ("Complete every goal of the contract", "完成合約的所有目標", "完成合同的所有目标"),
}

# (goal type, duty, target per league CLB/MiPB/MPB); the first batter goal and the
# first pitcher goal of CLB are the goals of a role's first contract (ids 1 and 7).
GOALS = [
    ("G_HOMERUN", BATTER, (5, 8, 12)), ("G_AVG", BATTER, (26, 28, 30)),
    ("G_HOMERUN", BATTER, (10, 15, 25)), ("G_FIELDING_PERCENT", BATTER, (95, 96, 97)),
    ("G_GAME_PLAYED", BATTER, (25, 30, 35)), ("G_AVG", BATTER, (30, 32, 33)),
    ("G_STRIKEOUT", PITCHER, (30, 45, 70)), ("G_W_PITCHING", PITCHER, (3, 5, 8)),
    ("G_IP", PITCHER, (40, 60, 90)), ("G_SHOTOUT", PITCHER, (1, 1, 2)),
    ("G_FIELDING_PERCENT", PITCHER, (95, 96, 97)), ("G_GAME_PLAYED", PITCHER, (8, 10, 12)),
    ("G_GOTO_PLAYOFF", BOTH, (1, 1, 1)), ("G_LEAGUE_DIV_CHAMPION", BOTH, (1, 1, 1)),
    ("G_LEAGUE_CHAMPION", BOTH, (1, 1, 1)),
]
LEAGUE_ONLY_GOALS = [("G_ALLSTAR", BOTH, MPB, 1), ("G_NAMED_NATIONAL", BOTH, MPB, 1)]
KEY_GOAL_ID = 999


def goal_row(goal_id, goal_type, duty, match_id, target, money):
    en, tw, cn = (t.replace("{0}", str(target)) for t in GOAL_TEXT[goal_type])
    desc = L.add(f"goal_desc_{goal_id}", en, tw, cn)
    return (goal_id, desc, goal_type, duty, target, match_id,
            reward((RES, MONEY, money), (RES, FANS, money // 10)))


def personal_goals():
    write_table("ConfPersonalGoalType", ("Id", "Code"), GOAL_TYPES)
    rows, goal_id = [], 1
    for index, match_id in enumerate(LEAGUES):
        money = (600, 1800, 6000)[index]
        for goal_type, duty, targets in GOALS:
            rows.append(goal_row(goal_id, goal_type, duty, match_id, targets[index], money))
            goal_id += 1
    for goal_type, duty, match_id, target in LEAGUE_ONLY_GOALS:
        rows.append(goal_row(goal_id, goal_type, duty, match_id, target, 8000))
        goal_id += 1
    rows.append(goal_row(KEY_GOAL_ID, "G_FINISH_ALL", BOTH, 0, 1, 5000))
    write_table("ConfPersonalGoal", ("Id", "Desc", "GoalType", "Duty", "Target", "MatchId",
                                     "Reward"), rows)


# Random events by age band: (name, description, main message, choices);
# a choice is (text, finish message, pitcher reward, batter reward).
P_ABIL = {"velocity": 7, "control": 6, "break": 8, "stamina": 9, "clutch": 5}
B_ABIL = {"contact": 10, "power": 11, "eye": 12, "speed": 18, "fielding": 15}

RANDOM_EVENTS = [
    ((18, 22), ("Campus Interview", "校園專訪", "校园专访"),
     ("The school paper wants a word with the rising star.", "校刊想採訪這位明日之星。", "校刊想采访这位明日之星。"),
     ("A reporter is waiting for you after practice.", "練習後有位記者在等你。", "练习后有位记者在等你。"),
     [(("Talk about hard work", "談談努力的故事", "谈谈努力的故事"),
       ("Readers loved your story.", "讀者很喜歡你的故事。", "读者很喜欢你的故事。"),
       [(RES, FANS, 60)], [(RES, FANS, 60)]),
      (("Skip it and train", "婉拒採訪去練球", "婉拒采访去练球"),
       ("An extra hour in the cage paid off.", "多練一小時果然有收穫。", "多练一小时果然有收获。"),
       [(ABILITY, P_ABIL["control"], 40)], [(ABILITY, B_ABIL["contact"], 40)])]),
    ((18, 22), ("Late-Night Snack", "宵夜誘惑", "宵夜诱惑"),
     ("Your teammates are heading out for late-night barbecue.", "隊友們要去吃宵夜燒烤。", "队友们要去吃宵夜烧烤。"),
     ("The guys are calling you out for barbecue.", "隊友找你去吃燒烤。", "队友找你去吃烧烤。"),
     [(("Go with them", "一起去", "一起去"),
       ("Great fun, but you feel a bit heavy today.", "很開心，但今天身體有點沉重。", "很开心，但今天身体有点沉重。"),
       [(RES, STATUS, 10)], [(RES, STATUS, 10)]),
      (("Go to bed early", "早點睡覺", "早点睡觉"),
       ("You wake up full of energy.", "一覺醒來精神飽滿。", "一觉醒来精神饱满。"),
       [(RES, ENERGY, 20)], [(RES, ENERGY, 20)])]),
    ((18, 22), ("Old Coach Visits", "老教練來訪", "老教练来访"),
     ("Your childhood coach drops by the ballpark.", "兒時的教練來球場看你。", "儿时的教练来球场看你。"),
     ("Your first coach came to watch you.", "啟蒙教練來看你了。", "启蒙教练来看你了。"),
     [(("Ask for advice", "請教心得", "请教心得"),
       ("He showed you a trick from the old days.", "他教了你一招老絕活。", "他教了你一招老绝活。"),
       [(ABILITY, P_ABIL["break"], 50)], [(ABILITY, B_ABIL["eye"], 50)]),
      (("Treat him to dinner", "請他吃飯", "请他吃饭"),
       ("A warm evening full of old stories.", "一個充滿回憶的溫暖夜晚。", "一个充满回忆的温暖夜晚。"),
       [(RES, STATUS, 15)], [(RES, STATUS, 15)])]),
    ((23, 27), ("Sponsor Knocks", "贊助商上門", "赞助商上门"),
     ("A sports brand offers you a small deal.", "一家運動品牌提出小額贊助。", "一家运动品牌提出小额赞助。"),
     ("A sponsor wants to sign you.", "有贊助商想簽下你。", "有赞助商想签下你。"),
     [(("Sign the deal", "簽約", "签约"),
       ("The first sponsor check is in!", "第一筆贊助款到帳了！", "第一笔赞助款到账了！"),
       [(RES, MONEY, 3000)], [(RES, MONEY, 3000)]),
      (("Hold out for more", "再等更好的條件", "再等更好的条件"),
       ("They came back with fans' merchandise instead.", "他們改送了球迷周邊。", "他们改送了球迷周边。"),
       [(RES, FANS, 150)], [(RES, FANS, 150)])]),
    ((23, 27), ("Charity Game", "慈善賽", "慈善赛"),
     ("A children's hospital invites you to a charity game.", "兒童醫院邀請你參加慈善賽。", "儿童医院邀请你参加慈善赛。"),
     ("You are invited to a charity game.", "你受邀參加慈善賽。", "你受邀参加慈善赛。"),
     [(("Play with the kids", "陪孩子們打球", "陪孩子们打球"),
       ("Their smiles made your week.", "孩子們的笑容讓你開心一整週。", "孩子们的笑容让你开心一整周。"),
       [(RES, FANS, 200), (RES, STATUS, 10)], [(RES, FANS, 200), (RES, STATUS, 10)]),
      (("Donate instead", "改為捐款", "改为捐款"),
       ("The hospital thanked you warmly.", "醫院向你致上誠摯謝意。", "医院向你致上诚挚谢意。"),
       [(RES, FANS, 100)], [(RES, FANS, 100)])]),
    ((23, 27), ("Video Session", "影片研究", "视频研究"),
     ("The analysts have a new report on your mechanics.", "分析師準備了你的動作報告。", "分析师准备了你的动作报告。"),
     ("The analysts want to review your tape.", "分析師想和你一起看錄影。", "分析师想和你一起看录像。"),
     [(("Study every frame", "逐格研究", "逐帧研究"),
       ("You found a flaw and fixed it.", "你找到問題並修正了。", "你找到问题并修正了。"),
       [(ABILITY, P_ABIL["velocity"], 80)], [(ABILITY, B_ABIL["power"], 80)]),
      (("Trust your instinct", "相信直覺", "相信直觉"),
       ("You feel loose and confident.", "你感覺放鬆又自信。", "你感觉放松又自信。"),
       [(RES, STATUS, 20)], [(RES, STATUS, 20)])]),
    ((28, 33), ("Team Captain", "隊長人選", "队长人选"),
     ("The manager asks you to wear the captain's C.", "總教練希望你擔任隊長。", "总教练希望你担任队长。"),
     ("The manager wants you as captain.", "總教練想讓你當隊長。", "总教练想让你当队长。"),
     [(("Accept the honor", "接下重任", "接下重任"),
       ("The clubhouse rallies behind you.", "全隊都團結在你身後。", "全队都团结在你身后。"),
       [(RES, FANS, 400), (ABILITY, P_ABIL["clutch"], 80)], [(RES, FANS, 400), (ABILITY, B_ABIL["eye"], 80)]),
      (("Let a younger player lead", "讓給年輕球員", "让给年轻球员"),
       ("The kid thanks you for the chance.", "年輕球員感謝你給的機會。", "年轻球员感谢你给的机会。"),
       [(RES, STATUS, 20)], [(RES, STATUS, 20)])]),
    ((28, 33), ("Off-Season Camp", "休賽季特訓", "休赛季特训"),
     ("A famous trainer runs a private camp this winter.", "知名訓練師今年冬天開私人特訓營。", "知名训练师今年冬天开私人特训营。"),
     ("A private training camp has an open spot.", "私人特訓營還有一個名額。", "私人特训营还有一个名额。"),
     [(("Join the camp", "參加特訓", "参加特训"),
       ("Tough weeks, but you are sharper than ever.", "辛苦了幾週，狀態卻前所未有地好。", "辛苦了几周，状态却前所未有地好。"),
       [(ABILITY, P_ABIL["stamina"], 120)], [(ABILITY, B_ABIL["speed"], 120)]),
      (("Rest with family", "陪伴家人", "陪伴家人"),
       ("You come back fresh and happy.", "你神清氣爽地歸隊。", "你神清气爽地归队。"),
       [(RES, ENERGY, 40), (RES, STATUS, 20)], [(RES, ENERGY, 40), (RES, STATUS, 20)])]),
    ((28, 33), ("Book Offer", "出書邀約", "出书邀约"),
     ("A publisher wants your life story.", "出版社想出版你的故事。", "出版社想出版你的故事。"),
     ("A publisher wants to write your story.", "出版社想為你寫書。", "出版社想为你写书。"),
     [(("Write it", "寫吧", "写吧"),
       ("The book is a hit with the fans.", "這本書在球迷間大受歡迎。", "这本书在球迷间大受欢迎。"),
       [(RES, MONEY, 8000), (RES, FANS, 300)], [(RES, MONEY, 8000), (RES, FANS, 300)]),
      (("Maybe after retiring", "退休後再說", "退休后再说"),
       ("You stay focused on the season.", "你繼續專注於賽季。", "你继续专注于赛季。"),
       [(RES, EXP, 150)], [(RES, EXP, 150)])]),
    ((34, 40), ("Veteran Mentor", "老將傳承", "老将传承"),
     ("A rookie asks you to teach him your secrets.", "一位新秀請你傳授訣竅。", "一位新秀请你传授诀窍。"),
     ("A rookie wants to learn from you.", "有新秀想向你學習。", "有新秀想向你学习。"),
     [(("Teach him", "傾囊相授", "倾囊相授"),
       ("Explaining it made you better too.", "教學相長，你也進步了。", "教学相长，你也进步了。"),
       [(ABILITY, P_ABIL["control"], 150)], [(ABILITY, B_ABIL["fielding"], 150)]),
      (("Keep your secrets", "保留秘訣", "保留秘诀"),
       ("Some things a player keeps to himself.", "有些事還是留給自己。", "有些事还是留给自己。"),
       [(RES, STATUS, 15)], [(RES, STATUS, 15)])]),
    ((34, 40), ("Farewell Tour Rumors", "告別巡迴傳聞", "告别巡回传闻"),
     ("The press asks whether this is your last season.", "媒體追問這是否是你的最後一季。", "媒体追问这是否是你的最后一季。"),
     ("Reporters ask about your retirement.", "記者問起你的退休計畫。", "记者问起你的退休计划。"),
     [(("Say you feel young", "說自己還很年輕", "说自己还很年轻"),
       ("The fans cheer your fighting spirit.", "球迷為你的鬥志喝采。", "球迷为你的斗志喝彩。"),
       [(RES, FANS, 600)], [(RES, FANS, 600)]),
      (("Keep them guessing", "保持神秘", "保持神秘"),
       ("Ticket sales jump for your next games.", "你接下來的比賽門票大賣。", "你接下来的比赛门票大卖。"),
       [(RES, MONEY, 10000)], [(RES, MONEY, 10000)])]),
    ((34, 40), ("Recovery Routine", "恢復課表", "恢复课表"),
     ("The medical staff suggests a new recovery routine.", "醫療團隊建議新的恢復課表。", "医疗团队建议新的恢复课表。"),
     ("The trainers have a plan for your body.", "防護員為你準備了調養計畫。", "防护员为你准备了调养计划。"),
     [(("Follow the plan", "照表操課", "照表操课"),
       ("Your body thanks you.", "身體狀況明顯好轉。", "身体状况明显好转。"),
       [(RES, ENERGY, 60), (RES, STATUS, 25)], [(RES, ENERGY, 60), (RES, STATUS, 25)]),
      (("Stick to your own way", "維持自己的方式", "维持自己的方式"),
       ("Old habits, steady results.", "老習慣，穩定的表現。", "老习惯，稳定的表现。"),
       [(ABILITY, P_ABIL["stamina"], 100)], [(ABILITY, B_ABIL["contact"], 100)])]),
]


def random_events():
    event_rows, choice_rows, choice_id = [], [], 1
    for event_id, ((low, high), name, desc, main, choices) in enumerate(RANDOM_EVENTS, 1):
        event_rows.append((event_id, f"rand_evt_{event_id}", 0,
                           L.add(f"rand_evt_name_{event_id}", *name),
                           L.add(f"rand_evt_desc_{event_id}", *desc), low, high,
                           L.add(f"rand_evt_msg_{event_id}", *main)))
        for text, finish, pitcher, batter in choices:
            choice_rows.append((choice_id, event_id,
                                L.add(f"rand_choose_text_{choice_id}", *text),
                                reward(*pitcher), reward(*batter),
                                L.add(f"rand_choose_finish_{choice_id}", *finish)))
            choice_id += 1
    write_table("ConfRandomEvent", ("Id", "Icon", "Position", "Name", "Desc", "MinAge",
                                    "MaxAge", "MainMsg"), event_rows)
    write_table("ConfRandomEventChoose", ("Id", "RandomEventId", "ChooseText", "PitcherReward",
                                          "BatterReward", "FinishMessage"), choice_rows)


# Key steps of a game; the placeholders are those the key-step texts fill in.
PLAY_STEPS = [
    ("Single", ("Single", "一壘安打", "一垒安打"),
     ("{batter} lines a single off {pitcher}.", "{batter}從{pitcher}手中擊出一壘安打。", "{batter}从{pitcher}手中击出一垒安打。")),
    ("Double", ("Double", "二壘安打", "二垒安打"),
     ("{batter} rips a double into the gap.", "{batter}擊出穿越外野的二壘安打。", "{batter}击出穿越外野的二垒安打。")),
    ("Triple", ("Triple", "三壘安打", "三垒安打"),
     ("{batter} races to third with a triple!", "{batter}一路衝上三壘！", "{batter}一路冲上三垒！")),
    ("HomeRun", ("Home Run", "全壘打", "本垒打"),
     ("{batter} sends a home run off {pitcher}!", "{batter}從{pitcher}手中轟出全壘打！", "{batter}从{pitcher}手中轰出本垒打！")),
    ("StolenBase", ("Stolen Base", "盜壘", "盗垒"),
     ("Stolen base: {stealers}", "盜壘成功：{stealers}", "盗垒成功：{stealers}")),
    ("GroundOut", ("Ground Out", "滾地球出局", "滚地球出局"),
     ("{batter} grounds out. {outs} out.", "{batter}滾地球出局，{outs}人出局。", "{batter}滚地球出局，{outs}人出局。")),
    ("FlyOut", ("Fly Out", "飛球出局", "飞球出局"),
     ("{batter} flies out. {outs} out.", "{batter}飛球出局，{outs}人出局。", "{batter}飞球出局，{outs}人出局。")),
    ("FoulOut", ("Foul Out", "界外飛球出局", "界外飞球出局"),
     ("{batter} pops out in foul ground. {outs} out.", "{batter}擊出界外飛球被接殺，{outs}人出局。", "{batter}击出界外飞球被接杀，{outs}人出局。")),
    ("DoublePlay", ("Double Play", "雙殺", "双杀"),
     ("Double play! {dp1} and {dp2} are out.", "雙殺！{dp1}和{dp2}出局。", "双杀！{dp1}和{dp2}出局。")),
    ("NormalWalk", ("Walk", "四壞球保送", "四坏球保送"),
     ("{pitcher} walks {batter}.", "{pitcher}保送了{batter}。", "{pitcher}保送了{batter}。")),
    ("IntentionalWalk", ("Intentional Walk", "故意四壞", "故意四坏"),
     ("{pitcher} intentionally walks {batter}.", "{pitcher}故意保送{batter}。", "{pitcher}故意保送{batter}。")),
    ("HitByPitchWalk", ("Hit by Pitch", "觸身球", "触身球"),
     ("{batter} is hit by a pitch from {pitcher}.", "{batter}被{pitcher}的投球觸身。", "{batter}被{pitcher}的投球触身。")),
    ("StrikeOut", ("Strikeout", "三振", "三振"),
     ("{pitcher} strikes out {batter}. {outs} out.", "{pitcher}三振了{batter}，{outs}人出局。", "{pitcher}三振了{batter}，{outs}人出局。")),
    ("Runs", ("Run Scores", "得分", "得分"),
     ("{runner} scores from base {base}!", "{runner}從{base}壘跑回得分！", "{runner}从{base}垒跑回得分！")),
    ("Sub", ("Pitching Change", "換投", "换投"),
     ("{newPitcher} replaces {offPitcher} on the mound.", "{newPitcher}上場接替{offPitcher}。", "{newPitcher}上场接替{offPitcher}。")),
]


def play_steps():
    rows = []
    for n, (step, name, desc) in enumerate(PLAY_STEPS, start=1):
        rows.append((n, step, L.add(f"play_step_name_{step}", *name),
                     L.add(f"play_step_desc_{step}", *desc)))
    write_table("ConfPlayStep", ("Id", "StepType", "Name", "Desc"), rows)


def generate():
    ages()
    contracts()
    personal_goals()
    random_events()
    play_steps()
