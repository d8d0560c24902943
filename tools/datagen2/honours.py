"""Honours and achievements with their groups, triggers and point rewards."""

from common import COMPARE_AT_LEAST, L, reward, write_table

ANY, PITCHER, BATTER = 0, 1, 2
# honour room groups
TITLES, SEASON_AWARDS, GAME_AWARDS, ROSTERS = 1, 2, 3, 4

HONOURS = [
    (1, "MPB_AL_CHAMPION", TITLES, ANY, ("AL Champion", "美聯冠軍", "美联冠军")),
    (2, "ALLSTAR_MVP", GAME_AWARDS, ANY, ("All-Star MVP", "全明星MVP", "全明星MVP")),
    (3, "MATCH_MVP", GAME_AWARDS, ANY, ("Game MVP", "單場MVP", "单场MVP")),
    (4, "CBC_PLAYER_PITCHER", ROSTERS, PITCHER, ("Continental Cup Pitcher", "洲際盃投手", "洲际杯投手")),
    (5, "CBC_PLAYER_BATTER", ROSTERS, BATTER, ("Continental Cup Batter", "洲際盃打者", "洲际杯打者")),
    (6, "CLB_PLAYER_PITCHER", ROSTERS, PITCHER, ("College League Pitcher", "大學聯盟投手", "大学联盟投手")),
    (7, "CLB_PLAYER_BATTER", ROSTERS, BATTER, ("College League Batter", "大學聯盟打者", "大学联盟打者")),
    (8, "CLB_ROOKIE", SEASON_AWARDS, ANY, ("College Rookie of the Year", "大學聯盟新人王", "大学联盟新人王")),
    (9, "CLB_CHAMPION", TITLES, ANY, ("College League Champion", "大學聯盟冠軍", "大学联盟冠军")),
    (10, "MPB_VARDEL", SEASON_AWARDS, PITCHER, ("Vardel Award", "瓦德爾獎", "瓦德尔奖")),
    (11, "CLB_DHT", SEASON_AWARDS, BATTER, ("College Batting Title", "大學聯盟打擊王", "大学联盟打击王")),
    (12, "MATCH_STEALER", SEASON_AWARDS, BATTER, ("Stolen Base King", "盜壘王", "盗垒王")),
    (13, "MATCH_GOLDGLOVE", SEASON_AWARDS, ANY, ("Gold Glove", "金手套獎", "金手套奖")),
    (14, "MPB_QUARRIN", SEASON_AWARDS, BATTER, ("Quarrin Award", "夸林獎", "夸林奖")),
    (15, "MATCH_BATTER", SEASON_AWARDS, BATTER, ("Batting Champion", "打擊王", "打击王")),
    (16, "MiPB_CHAMPION", TITLES, ANY, ("Minor Pro Champion", "小聯盟冠軍", "小联盟冠军")),
    (17, "MiPB_PLAYER_PITCHER", ROSTERS, PITCHER, ("Minor Pro Pitcher", "小聯盟投手", "小联盟投手")),
    (18, "MiPB_PLAYER_BATTER", ROSTERS, BATTER, ("Minor Pro Batter", "小聯盟打者", "小联盟打者")),
    (19, "MPB_PLAYER_PITCHER", ROSTERS, PITCHER, ("Major Pro Pitcher", "大聯盟投手", "大联盟投手")),
    (20, "MPB_PLAYER_BATTER", ROSTERS, BATTER, ("Major Pro Batter", "大聯盟打者", "大联盟打者")),
    (21, "MPB_ROOKIE", SEASON_AWARDS, ANY, ("Major Pro Rookie of the Year", "大聯盟新人王", "大联盟新人王")),
    (22, "MPB_CHAMPION", TITLES, ANY, ("Major Pro Champion", "大聯盟總冠軍", "大联盟总冠军")),
    (23, "MPB_NL_CHAMPION", TITLES, ANY, ("NL Champion", "國聯冠軍", "国联冠军")),
    (24, "MATCH_RUN", SEASON_AWARDS, BATTER, ("Run King", "得分王", "得分王")),
    (25, "SEASON_MVP", SEASON_AWARDS, ANY, ("Season MVP", "年度MVP", "年度MVP")),
    (26, "MATCH_SELVANE", SEASON_AWARDS, BATTER, ("Selvane Slugger Award", "塞爾凡強打獎", "塞尔凡强打奖")),
    (27, "WBC_CHAMPION", TITLES, ANY, ("World Cup Champion", "世界盃冠軍", "世界杯冠军")),
    (28, "WBC_PLAYER_PITCHER", ROSTERS, PITCHER, ("World Cup Pitcher", "世界盃投手", "世界杯投手")),
    (29, "WBC_PLAYER_BATTER", ROSTERS, BATTER, ("World Cup Batter", "世界盃打者", "世界杯打者")),
    (30, "SEASON_WINS", SEASON_AWARDS, PITCHER, ("Wins Leader", "勝投王", "胜投王")),
    (31, "CBC_CHAMPION", TITLES, ANY, ("Continental Cup Champion", "洲際盃冠軍", "洲际杯冠军")),
]


def honours():
    rows = []
    for order, (hid, code, group, duty, name) in enumerate(
            sorted(HONOURS, key=lambda h: (h[2], h[0])), start=1):
        congrats = (f"Congratulations! You earned the honour: {name[0]}.",
                    f"恭喜！你獲得了榮譽：{name[1]}。", f"恭喜！你获得了荣誉：{name[2]}。")
        repeat = 0 if group == ROSTERS else 1
        rows.append((hid, code, L.add(f"honor_name_{hid}", *name), f"honor_{code.lower()}",
                     group, duty, L.add(f"honor_congrats_{hid}", *congrats), order, repeat, True))
    rows.sort(key=lambda r: r[0])
    write_table("ConfHonor", ("Id", "Code", "Name", "GainIcon", "AwardType", "PlyaerType",
                              "CongratsMsg", "Order", "Repeat", "IsValid"), rows)


GROUPS = [(1, ("Leagues", "聯盟征途", "联盟征途")), (2, ("Glory", "榮耀時刻", "荣耀时刻")),
          (3, ("Batting", "打擊", "打击")), (4, ("Pitching", "投球", "投球")),
          (5, ("Growth", "成長", "成长")), (6, ("Equipment", "裝備", "装备")),
          (7, ("Loyalty", "忠誠", "忠诚")), (8, ("Wealth", "財富", "财富"))]

# trigger id, code, group, duty, thresholds, (name, description with {0} target, {1} progress)
TRIGGERS = [
    (10001, "CLB_PLAYGAME", 1, ANY, (10, 30, 60), ("College Regular", "大學聯盟常客", "大学联盟常客"),
     ("Play {0} College League games. ({1}/{0})", "在大學聯盟出賽{0}場。（{1}/{0}）", "在大学联盟出赛{0}场。（{1}/{0}）")),
    (10002, "CLB_MVP", 2, ANY, (1, 3), ("Campus Hero", "校園英雄", "校园英雄"),
     ("Win the College League MVP {0} times. ({1}/{0})", "獲得大學聯盟MVP {0}次。（{1}/{0}）", "获得大学联盟MVP {0}次。（{1}/{0}）")),
    (10003, "CLB_DRAFT", 1, ANY, (1,), ("Draft Day", "選秀日", "选秀日"),
     ("Take part in the draft. ({1}/{0})", "參加選秀。（{1}/{0}）", "参加选秀。（{1}/{0}）")),
    (10004, "CLB_CHAMPION", 2, ANY, (1,), ("College Champion", "大學冠軍", "大学冠军"),
     ("Win the College League title. ({1}/{0})", "奪得大學聯盟冠軍。（{1}/{0}）", "夺得大学联盟冠军。（{1}/{0}）")),
    (20001, "MiPB_PLAYGAME", 1, ANY, (10, 40, 80), ("Minor Pro Grinder", "小聯盟苦行者", "小联盟苦行者"),
     ("Play {0} Minor Pro games. ({1}/{0})", "在小聯盟出賽{0}場。（{1}/{0}）", "在小联盟出赛{0}场。（{1}/{0}）")),
    (20002, "MiPB_MVP", 2, ANY, (1, 3), ("Minor Pro Star", "小聯盟之星", "小联盟之星"),
     ("Win the Minor Pro MVP {0} times. ({1}/{0})", "獲得小聯盟MVP {0}次。（{1}/{0}）", "获得小联盟MVP {0}次。（{1}/{0}）")),
    (20004, "MiPB_CHAMPION", 2, ANY, (1,), ("Minor Pro Champion", "小聯盟冠軍", "小联盟冠军"),
     ("Win the Minor Pro title. ({1}/{0})", "奪得小聯盟冠軍。（{1}/{0}）", "夺得小联盟冠军。（{1}/{0}）")),
    (30001, "MPB_PLAYGAME", 1, ANY, (20, 100, 300), ("Big Leaguer", "大聯盟球員", "大联盟球员"),
     ("Play {0} Major Pro games. ({1}/{0})", "在大聯盟出賽{0}場。（{1}/{0}）", "在大联盟出赛{0}场。（{1}/{0}）")),
    (30002, "MPB_MVP", 2, ANY, (1, 3, 5), ("Most Valuable", "最有價值", "最有价值"),
     ("Win the Major Pro MVP {0} times. ({1}/{0})", "獲得大聯盟MVP {0}次。（{1}/{0}）", "获得大联盟MVP {0}次。（{1}/{0}）")),
    (30003, "ALLSTAR_TIMES", 2, ANY, (1, 5), ("All-Star", "全明星", "全明星"),
     ("Be named an All-Star {0} times. ({1}/{0})", "入選全明星{0}次。（{1}/{0}）", "入选全明星{0}次。（{1}/{0}）")),
    (30004, "MPB_CHAMPION", 2, ANY, (1,), ("Ring Bearer", "冠軍戒指", "冠军戒指"),
     ("Win the Major Pro title. ({1}/{0})", "奪得大聯盟總冠軍。（{1}/{0}）", "夺得大联盟总冠军。（{1}/{0}）")),
    (30005, "HOF_ENTER", 2, ANY, (1,), ("Immortal", "不朽傳奇", "不朽传奇"),
     ("Enter the Hall of Fame. ({1}/{0})", "入選名人堂。（{1}/{0}）", "入选名人堂。（{1}/{0}）")),
    (40001, "WORLD_SERIES_MVP", 2, ANY, (1,), ("Finals Hero", "總冠軍英雄", "总冠军英雄"),
     ("Be the MVP of the finals. ({1}/{0})", "獲得總冠軍賽MVP。（{1}/{0}）", "获得总冠军赛MVP。（{1}/{0}）")),
    (40002, "CBC_CHAMPION", 2, ANY, (1,), ("Continental Glory", "洲際榮耀", "洲际荣耀"),
     ("See the Continental Cup crowned. ({1}/{0})", "見證洲際盃冠軍誕生。（{1}/{0}）", "见证洲际杯冠军诞生。（{1}/{0}）")),
    (40003, "WBC_CHAMPION", 2, ANY, (1,), ("World Stage", "世界舞台", "世界舞台"),
     ("See the World Cup crowned. ({1}/{0})", "見證世界盃冠軍誕生。（{1}/{0}）", "见证世界杯冠军诞生。（{1}/{0}）")),
    (50001, "SPEND_MONEY", 8, ANY, (10000, 100000, 1000000), ("Big Spender", "揮金如土", "挥金如土"),
     ("Spend {0} money. ({1}/{0})", "花費{0}金錢。（{1}/{0}）", "花费{0}金钱。（{1}/{0}）")),
    (50002, "TOTAL_MONEY", 8, ANY, (50000, 500000, 5000000), ("Fortune Maker", "財富累積", "财富累积"),
     ("Earn {0} money in total. ({1}/{0})", "累計賺取{0}金錢。（{1}/{0}）", "累计赚取{0}金钱。（{1}/{0}）")),
    (50003, "AD_WATCH", 8, ANY, (5, 20, 50), ("Sponsor Friend", "贊助好夥伴", "赞助好伙伴"),
     ("Watch {0} videos. ({1}/{0})", "觀看{0}部影片。（{1}/{0}）", "观看{0}部视频。（{1}/{0}）")),
    (1001, "BATTER_HIT", 3, BATTER, (50, 300, 1000), ("Hit Machine", "安打製造機", "安打制造机"),
     ("Collect {0} hits. ({1}/{0})", "累積{0}支安打。（{1}/{0}）", "累计{0}支安打。（{1}/{0}）")),
    (1002, "BATTER_HR", 3, BATTER, (10, 100, 300), ("Home Run Hitter", "全壘打砲手", "本垒打炮手"),
     ("Hit {0} home runs. ({1}/{0})", "擊出{0}支全壘打。（{1}/{0}）", "击出{0}支本垒打。（{1}/{0}）")),
    (1003, "PITCHER_SO", 4, PITCHER, (50, 500, 2000), ("Strikeout Artist", "三振藝術家", "三振艺术家"),
     ("Record {0} strikeouts. ({1}/{0})", "投出{0}次三振。（{1}/{0}）", "投出{0}次三振。（{1}/{0}）")),
    (1004, "PITCHER_WinP", 4, PITCHER, (5, 50, 150), ("Winning Pitcher", "勝投收割者", "胜投收割者"),
     ("Earn {0} pitching wins. ({1}/{0})", "拿下{0}場勝投。（{1}/{0}）", "拿下{0}场胜投。（{1}/{0}）")),
    (2001, "ATTRIBUTES", 5, ANY, (50, 150, 300), ("Hard Worker", "勤奮不懈", "勤奋不懈"),
     ("Raise an ability to level {0}. ({1}/{0})", "將一項能力提升至{0}級。（{1}/{0}）", "将一项能力提升至{0}级。（{1}/{0}）")),
    (2002, "RATING_MVP", 5, ANY, (1, 10, 50), ("Player of the Game", "本場最佳", "本场最佳"),
     ("Be named game MVP {0} times. ({1}/{0})", "獲得單場MVP {0}次。（{1}/{0}）", "获得单场MVP {0}次。（{1}/{0}）")),
    (3001, "FANS_NUMBER", 5, ANY, (1000, 50000, 500000), ("Fan Magnet", "粉絲磁鐵", "粉丝磁铁"),
     ("Gather {0} fans. ({1}/{0})", "累積{0}名粉絲。（{1}/{0}）", "累积{0}名粉丝。（{1}/{0}）")),
    (4001, "ARMOR_GLOVE", 6, ANY, (10, 20, 40), ("Golden Leather", "黃金手套", "黄金手套"),
     ("Upgrade your glove to level {0}. ({1}/{0})", "將手套升到{0}級。（{1}/{0}）", "将手套升到{0}级。（{1}/{0}）")),
    (4002, "ARMOR_GUARD", 6, ANY, (10, 20, 40), ("Iron Armor", "鋼鐵護具", "钢铁护具"),
     ("Upgrade your protective gear to level {0}. ({1}/{0})", "將護具升到{0}級。（{1}/{0}）", "将护具升到{0}级。（{1}/{0}）")),
    (4003, "ARMOR_SHOES", 6, ANY, (10, 20, 40), ("Swift Feet", "疾風之足", "疾风之足"),
     ("Upgrade your cleats to level {0}. ({1}/{0})", "將釘鞋升到{0}級。（{1}/{0}）", "将钉鞋升到{0}级。（{1}/{0}）")),
    (4004, "ARMOR_BAT", 6, ANY, (10, 20, 30), ("Lumber Master", "球棒大師", "球棒大师"),
     ("Upgrade a bat to level {0}. ({1}/{0})", "將球棒升到{0}級。（{1}/{0}）", "将球棒升到{0}级。（{1}/{0}）")),
    (4005, "ARMOR_ALL", 6, ANY, (10, 20), ("Fully Geared", "全副武裝", "全副武装"),
     ("Bring all equipment to level {0}. ({1}/{0})", "將所有裝備升到{0}級。（{1}/{0}）", "将所有装备升到{0}级。（{1}/{0}）")),
    (5001, "PITCH_SKILLS", 4, PITCHER, (10, 20, 40), ("Pitch Designer", "球種設計師", "球种设计师"),
     ("Raise a pitch type to level {0}. ({1}/{0})", "將一種球種提升至{0}級。（{1}/{0}）", "将一种球种提升至{0}级。（{1}/{0}）")),
    (6001, "KEEP_CLUB_SEASON", 7, ANY, (3, 5, 10), ("One Club Player", "忠誠一隊", "忠诚一队"),
     ("Stay with one club for {0} seasons. ({1}/{0})", "效力同一球隊{0}個賽季。（{1}/{0}）", "效力同一球队{0}个赛季。（{1}/{0}）")),
    (6002, "KEEP_CLUB_MATCH", 7, ANY, (50, 200, 500), ("Familiar Face", "熟悉的身影", "熟悉的身影"),
     ("Play {0} games for one club. ({1}/{0})", "為同一球隊出賽{0}場。（{1}/{0}）", "为同一球队出赛{0}场。（{1}/{0}）")),
]
TIER_NAMES = ("", " II", " III")
TIER_POINTS = (10, 20, 40)


def achievements():
    write_table("ConfAchvGroup", ("Id", "Name"),
                [(g, L.add(f"achv_group_{g}", *n)) for g, n in GROUPS])
    write_table("ConfAchvTrigger", ("Id", "Code"), [(t[0], t[1]) for t in TRIGGERS])
    rows, n = [], 1
    for trig, code, group, duty, thresholds, name, desc in TRIGGERS:
        desc_key = L.add(f"achv_desc_{code.lower()}", *desc)
        for tier, value in enumerate(thresholds):
            suffix = TIER_NAMES[tier]
            key = L.add(f"achv_name_{n}", *(text + suffix for text in name))
            rows.append((n, key, group, duty, trig, COMPARE_AT_LEAST, value, TIER_POINTS[tier],
                         desc_key, f"achv_{code.lower()}", True))
            n += 1
    write_table("ConfAchv", ("Id", "Name", "GroupId", "PlyaerDuty", "TrigId", "CompareType",
                             "TrigValue", "Points", "Desc", "Icon", "Valid"), rows)
    steps = [(50, (2, 30)), (100, (2, 50)), (200, (3, 500001)), (400, (2, 80)),
             (700, (3, 600001)), (1000, (2, 150)), (1500, (2, 300))]
    point_rows = []
    for n, (need, (kind, value)) in enumerate(steps, start=1):
        item = (1, 2, value) if kind == 2 else (3, value, 3)
        point_rows.append((n, need, reward(item, (1, 1, need * 20))))
    write_table("ConfAchvPointReward", ("Id", "NeedPoint", "Reward"), point_rows)


def generate():
    honours()
    achievements()
