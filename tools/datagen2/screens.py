"""The texts of the screens and the shell's dialogs, looked up by key from their templates and code."""

from common import L

SCREEN_KEYS = [
    # The shell's dialogs.
    ("common_confirm_title", ("Please confirm", "請確認", "请确认")),
    ("common_btn_confirm", ("OK", "確定", "确定")),
    ("common_btn_cancel", ("Cancel", "取消", "取消")),
    ("game_update_title", ("New version", "新版本", "新版本")),
    ("game_update_go", ("Update", "更新", "更新")),
    ("goods_tip_owned", ("Owned", "擁有", "拥有")),
    ("forbid_account_tip", ("Pellagon is not offered in {0}. The game will now close.",
                            "Pellagon 未在{0}提供，遊戲即將關閉。", "Pellagon 未在{0}提供，游戏即将关闭。")),
    ("forbid_account_region", ("your region", "你所在的地區", "你所在的地区")),
    # The loading screen.
    ("game_title", ("Pellagon", "Pellagon", "Pellagon")),
    ("loading_progress", ("Loading {0}%", "載入中 {0}%", "载入中 {0}%")),
    ("loading_enter", ("Play", "開始", "开始")),
    ("tip_no_network", ("No network connection. Please check it and try again.",
                        "沒有網路連線，請檢查後再試一次。", "没有网络连接，请检查后再试一次。")),
    ("tip_loading_failed", ("The game data is taking too long to load. Please restart the game.",
                            "遊戲資料載入過久，請重新啟動遊戲。", "游戏数据载入过久，请重新启动游戏。")),
    # Role creation, the club and position of a new role, the welcome.
    ("create_title", ("New player", "建立球員", "建立球员")),
    ("create_name", ("Name", "名字", "名字")),
    ("create_random_name", ("Random", "隨機", "随机")),
    ("create_country", ("Country", "國家", "国家")),
    ("create_template", ("Look", "外型", "外型")),
    ("create_duty", ("Duty", "位置類型", "位置类型")),
    ("create_next", ("Next", "下一步", "下一步")),
    ("common_btn_return", ("Back", "返回", "返回")),
    ("duty_pitcher", ("Pitcher", "投手", "投手")),
    ("duty_batter", ("Batter", "打者", "打者")),
    ("duty_two_way", ("Two-way", "二刀流", "二刀流")),
    ("tip_create_two_way", ("Two-way players are not offered yet.", "暫不開放二刀流球員。", "暂不开放二刀流球员。")),
    ("team_select_title", ("Choose your first club", "選擇你的第一支球隊", "选择你的第一支球队")),
    ("team_select_enter", ("Sign", "簽約", "签约")),
    ("tip_no_start_club", ("No club can take a new player right now.", "目前沒有球隊可以簽下新球員。",
                           "目前没有球队可以签下新球员。")),
    ("tip_create_role_failed", ("The player could not be created. Please try again.", "無法建立球員，請再試一次。",
                                "无法建立球员，请再试一次。")),
    ("select_pos_title", ("Choose your position", "選擇你的守備位置", "选择你的守备位置")),
    ("tip_choose_position", ("Choose a position first.", "請先選擇一個守備位置。", "请先选择一个守备位置。")),
    ("welcome_say", ("Welcome aboard! We have been waiting for you.", "歡迎加入！我們一直在等你。", "欢迎加入！我们一直在等你。")),
    ("welcome_title", ("Welcome to {0}", "歡迎來到{0}", "欢迎来到{0}")),
    ("welcome_content", ("Your first contract is ready. Play hard and climb to the top league.",
                         "你的第一份合約已經準備好了。努力比賽，挑戰最高聯盟。",
                         "你的第一份合约已经准备好了。努力比赛，挑战最高联盟。")),
    # Role selection.
    ("role_age", ("Age {0}", "{0}歲", "{0}岁")),
    ("rate_format", ("{0:.2f}", "{0:.2f}", "{0:.2f}")),
    ("role_place_unknown", ("-", "-", "-")),
    ("role_delete_confirm", ("Delete {0} for good? The career cannot be brought back.",
                             "確定永久刪除{0}嗎？生涯將無法復原。", "确定永久删除{0}吗？生涯将无法恢复。")),
    ("role_enter", ("Play", "進入", "进入")),
    ("role_delete", ("Delete", "刪除", "删除")),
    ("role_create", ("New player", "建立球員", "建立球员")),
    ("role_unlock", ("Unlock", "解鎖", "解锁")),
    ("role_retired", ("Retired", "已退役", "已退役")),
    # Retirement and the review prompt.
    ("retire_farewell", ("Thank you for every game. See you at the ballpark!",
                         "感謝每一場比賽，我們球場見！", "感谢每一场比赛，我们球场见！")),
    ("retire_close", ("Farewell", "告別", "告别")),
    ("review_title", ("Enjoying Pellagon?", "喜歡 Pellagon 嗎？", "喜欢 Pellagon 吗？")),
    ("review_desc", ("Tell us what you think: a review helps the game grow.",
                     "告訴我們你的想法：你的評價能幫助遊戲成長。", "告诉我们你的想法：你的评价能帮助游戏成长。")),
    ("review_like", ("I like it", "喜歡", "喜欢")),
    ("review_dislike", ("Not really", "不太喜歡", "不太喜欢")),
    # The shared windows and the season-start screens.
    ("common_tap_continue", ("Tap to continue", "點擊繼續", "点击继续")),
    ("obtain_items_title", ("Rewards", "獲得獎勵", "获得奖励")),
    ("match_cd_clear_diamond", ("Diamonds or a video", "鑽石或影片", "钻石或视频")),
    ("match_cd_clear_video", ("Video only", "僅限影片", "仅限视频")),
    ("opening_day_title", ("Opening Day", "開幕日", "开幕日")),
    ("opening_day_title_clb", ("College Opening Day", "大學聯賽開幕日", "大学联赛开幕日")),
    ("opening_day_vs", ("VS", "VS", "VS")),
    ("opening_day_reward_title", ("An opening-day gift for you", "送給你的開幕日禮物", "送给你的开幕日礼物")),
    ("opening_day_speech_own", ("Today {0} opens the season. The whole stadium is waiting for you!",
                                "今天{0}迎來開幕戰，全場都在等你上場！", "今天{0}迎来开幕战，全场都在等你上场！")),
    ("opening_day_speech_generic", ("The new season starts today. Play ball!|The stands are full for the first pitch of the year.|"
                                    "A new season, a fresh start for every club.",
                                    "新賽季今天開打，比賽開始！|年度第一球，看台座無虛席。|新的賽季，每支球隊都有新的開始。",
                                    "新赛季今天开打，比赛开始！|年度第一球，看台座无虚席。|新的赛季，每支球队都有新的开始。")),
    ("club_unknown", ("Unknown club", "未知球隊", "未知球队")),
    ("memorial_day_title", ("Day 42", "第42日", "第42日")),
    ("memorial_day_desc", ("Every player wears 42 today, in memory of a pioneer of the game.",
                           "今天所有球員都穿上42號，紀念這項運動的先驅。", "今天所有球员都穿上42号，纪念这项运动的先驱。")),
    # The All-Star screens and the home-run derby.
    ("allstar_selection_title", ("All-Star Selection", "明星賽名單", "明星赛名单")),
    ("allstar_hitters", ("Hitters", "打者", "打者")),
    ("allstar_pitchers", ("Pitchers", "投手", "投手")),
    ("allstar_age", ("Age {0}", "{0}歲", "{0}岁")),
    ("allstar_unknown_player", ("Unknown player", "未知球員", "未知球员")),
    ("allstar_game_title", ("All-Star Game", "明星賽", "明星赛")),
    ("allstar_game_result", ("Final Score", "最終比分", "最终比分")),
    ("allstar_mvp", ("All-Star MVP", "明星賽最有價值球員", "明星赛最有价值球员")),
    ("allstar_offense", ("Batting", "進攻", "进攻")),
    ("allstar_defense", ("Fielding", "防守", "防守")),
    ("allstar_continue", ("Continue", "繼續", "继续")),
    ("homerun_title", ("Home Run Derby", "全壘打大賽", "全垒打大赛")),
    ("homerun_round_title", ("Round {0}", "第{0}輪", "第{0}轮")),
    ("homerun_hr", ("HR", "全壘打", "全垒打")),
    ("homerun_winner", ("{0} wins the Home Run Derby!", "{0}贏得全壘打大賽！", "{0}赢得全垒打大赛！")),
]


# The names of the countries of the countries table (its Name column holds Country_<code>).
COUNTRY_NAMES = [
    ("US", "United States", "美國", "美国"), ("KR", "South Korea", "韓國", "韩国"), ("JP", "Japan", "日本", "日本"),
    ("MX", "Mexico", "墨西哥", "墨西哥"), ("CN", "China", "中國", "中国"), ("CA", "Canada", "加拿大", "加拿大"),
    ("DO", "Dominican Republic", "多明尼加", "多米尼加"), ("CU", "Cuba", "古巴", "古巴"),
    ("PR", "Puerto Rico", "波多黎各", "波多黎各"), ("VE", "Venezuela", "委內瑞拉", "委内瑞拉"),
    ("TW", "Chinese Taipei", "中華台北", "中华台北"), ("IL", "Israel", "以色列", "以色列"),
    ("NI", "Nicaragua", "尼加拉瓜", "尼加拉瓜"), ("NL", "Netherlands", "荷蘭", "荷兰"), ("PA", "Panama", "巴拿馬", "巴拿马"),
    ("GB", "Great Britain", "英國", "英国"), ("AU", "Australia", "澳洲", "澳大利亚"), ("FR", "France", "法國", "法国"),
    ("ZA", "South Africa", "南非", "南非"), ("BE", "Belgium", "比利時", "比利时"), ("PH", "Philippines", "菲律賓", "菲律宾"),
    ("ES", "Spain", "西班牙", "西班牙"), ("NZ", "New Zealand", "紐西蘭", "新西兰"), ("SE", "Sweden", "瑞典", "瑞典"),
    ("DE", "Germany", "德國", "德国"), ("PT", "Portugal", "葡萄牙", "葡萄牙"), ("IT", "Italy", "義大利", "意大利"),
    ("IE", "Ireland", "愛爾蘭", "爱尔兰"), ("NO", "Norway", "挪威", "挪威"), ("CO", "Colombia", "哥倫比亞", "哥伦比亚"),
    ("AT", "Austria", "奧地利", "奥地利"), ("CL", "Chile", "智利", "智利"), ("CZ", "Czechia", "捷克", "捷克"),
    ("TH", "Thailand", "泰國", "泰国"), ("AR", "Argentina", "阿根廷", "阿根廷"), ("IN", "India", "印度", "印度"),
    ("ZW", "Zimbabwe", "辛巴威", "津巴布韦"), ("SK", "Slovakia", "斯洛伐克", "斯洛伐克"), ("FI", "Finland", "芬蘭", "芬兰"),
    ("DK", "Denmark", "丹麥", "丹麦"), ("PY", "Paraguay", "巴拉圭", "巴拉圭"),
]


def generate():
    for key, texts in SCREEN_KEYS:
        L.add(key, *texts)
    for code, en, tw, cn in COUNTRY_NAMES:
        L.add(f"Country_{code}", en, tw, cn)
