"""Main-screen message kinds and templates, the fixed main texts and the keys
that code looks up."""

from common import (COMPARE_ALWAYS, COMPARE_AT_LEAST, COMPARE_EQUAL, COMPARE_GREATER,
                    COMPARE_LESS, L, write_table)

# id, code, expire days, has an action
MESSAGE_TYPES = [
    (1000, "MSG_NORMAL_TEXT", 14, False), (1001, "MSG_SYSTEM_NOTICE", 30, False),
    (1002, "MSG_SEASON", 14, False), (1003, "MSG_ENERGY", 7, True), (1004, "MSG_BUFF", 7, False),
    (1005, "MSG_ADVANCE_LEAGUE", 30, False), (1006, "MSG_INJURY", 14, True),
    (1007, "MSG_COACH_SKILL", 14, True), (1008, "MSG_COACH_ENERGY", 14, True),
    (1009, "MSG_RETIRE", 60, False), (1010, "MSG_DRAFT", 60, True),
    (1011, "MSG_TRAIN_COMMON", 7, True), (1012, "MSG_TRAIN_SKILL", 14, True),
    (1013, "MSG_ARMOR", 14, True), (1014, "MSG_STATUS", 7, True), (1015, "MSG_HONOR", 30, False),
    (1016, "MSG_RAND_EVT", 14, True), (1017, "MSG_CONTRACT", 30, True),
    (1018, "MSG_NATIONAL", 30, False), (1019, "MSG_AWARD", 30, False),
    (1020, "MSG_BATTLE_MVP_PITCHER", 0, False), (1021, "MSG_BATTLE_MVP_BATTER", 0, False),
    (1022, "MSG_BATTLE_SCORE_PITCHER", 0, False), (1023, "MSG_BATTLE_SCORE_BATTER", 0, False),
    (1024, "MSG_BATTLE_IF", 0, False), (1025, "MSG_BATTLE_OF", 0, False),
    (1026, "MSG_BATTLE_C", 0, False), (1027, "MSG_PLAYOFF_ELIMINATED", 14, False),
    (1028, "MSG_LUCKY_BALL", 7, True), (1029, "MSG_FATIGUE", 7, True),
]

# kind, compare, value, won, (en, zh-TW, zh-CN); placeholders are {key}.
TEMPLATES = [
    ("MSG_SEASON", COMPARE_EQUAL, 1, False, ("The {league} {stage} is under way!", "{league}{stage}開打了！", "{league}{stage}开打了！")),
    ("MSG_SEASON", COMPARE_EQUAL, 2, False, ("The {league} {stage} begins. Every game counts now!", "{league}{stage}開始了，每一場都至關重要！", "{league}{stage}开始了，每一场都至关重要！")),
    ("MSG_SEASON", COMPARE_EQUAL, 999, False, ("The {league} {stage} is over. Well played!", "{league}{stage}落幕了，辛苦了！", "{league}{stage}落幕了，辛苦了！")),
    ("MSG_ENERGY", COMPARE_LESS, 40, False, ("You are running low on energy. Time to recover!", "體力快用完了，該恢復一下了！", "体力快用完了，该恢复一下了！")),
    ("MSG_ENERGY", COMPARE_AT_LEAST, 40, False, ("Energy restored. Ready to play!", "體力已恢復，準備上場！", "体力已恢复，准备上场！")),
    ("MSG_ADVANCE_LEAGUE", COMPARE_ALWAYS, 0, False, ("Congratulations! You moved up to {league}!", "恭喜！你晉升到{league}了！", "恭喜！你晋升到{league}了！")),
    ("MSG_INJURY", COMPARE_EQUAL, 1, False, ("You got hurt in the last game. Rest up or see the doctor.", "你在上一場比賽受傷了，好好休息或去看醫生。", "你在上一场比赛受伤了，好好休息或去看医生。")),
    ("MSG_INJURY", COMPARE_EQUAL, 0, False, ("You have recovered from your injury.", "你的傷勢已經痊癒。", "你的伤势已经痊愈。")),
    ("MSG_COACH_SKILL", COMPARE_EQUAL, 0, False, ("Your skill coach left: the weekly fee was not paid.", "付不出週薪，技術教練離開了。", "付不出周薪，技术教练离开了。")),
    ("MSG_COACH_SKILL", COMPARE_EQUAL, 2, False, ("Your skill coach stayed behind when you changed leagues.", "你換了聯盟，技術教練沒有跟來。", "你换了联盟，技术教练没有跟来。")),
    ("MSG_COACH_SKILL", COMPARE_EQUAL, 3, False, ("You let your skill coach go.", "你解僱了技術教練。", "你解雇了技术教练。")),
    ("MSG_COACH_ENERGY", COMPARE_EQUAL, 0, False, ("Your fitness coach left: the weekly fee was not paid.", "付不出週薪，體能教練離開了。", "付不出周薪，体能教练离开了。")),
    ("MSG_COACH_ENERGY", COMPARE_EQUAL, 2, False, ("Your fitness coach stayed behind when you changed leagues.", "你換了聯盟，體能教練沒有跟來。", "你换了联盟，体能教练没有跟来。")),
    ("MSG_COACH_ENERGY", COMPARE_EQUAL, 3, False, ("You let your fitness coach go.", "你解僱了體能教練。", "你解雇了体能教练。")),
    ("MSG_RETIRE", COMPARE_ALWAYS, 0, False, ("{name} hangs up the cleats. What a career!", "{name}正式退休，多麼精彩的生涯！", "{name}正式退役，多么精彩的生涯！")),
    ("MSG_DRAFT", COMPARE_EQUAL, 0, False, ("The draft is coming. Sign up before it is too late!", "選秀即將到來，快去報名！", "选秀即将到来，快去报名！")),
    ("MSG_DRAFT", COMPARE_EQUAL, 1, False, ("You signed up for the draft. Good luck!", "你已報名選秀，祝好運！", "你已报名选秀，祝好运！")),
    ("MSG_DRAFT", COMPARE_EQUAL, 2, False, ("{name} was drafted with pick number {order}!", "{name}在第{order}順位被選中！", "{name}在第{order}顺位被选中！")),
    ("MSG_TRAIN_COMMON", COMPARE_EQUAL, 2, False, ("After {days} days of club training, {abilities} went up!", "經過{days}天的球隊訓練，{abilities}提升了！", "经过{days}天的球队训练，{abilities}提升了！")),
    ("MSG_TRAIN_SKILL", COMPARE_EQUAL, 0, False, ("Special training {name} has started. Time left: {time}.", "特訓{name}開始了，剩餘時間：{time}。", "特训{name}开始了，剩余时间：{time}。")),
    ("MSG_TRAIN_SKILL", COMPARE_EQUAL, 1, False, ("Special training {name} complete: +{exp} experience!", "特訓{name}完成：經驗+{exp}！", "特训{name}完成：经验+{exp}！")),
    ("MSG_ARMOR", COMPARE_ALWAYS, 0, False, ("Your equipment reached a new quality!", "你的裝備品質提升了！", "你的装备品质提升了！")),
    ("MSG_STATUS", COMPARE_EQUAL, 2, False, ("Your form is slipping. Take a break to recover.", "你的狀態正在下滑，休息一下吧。", "你的状态正在下滑，休息一下吧。")),
    ("MSG_STATUS", COMPARE_EQUAL, 1, False, ("You feel great! Your form is at its best.", "感覺棒極了！狀態正處於巔峰。", "感觉棒极了！状态正处于巅峰。")),
    ("MSG_STATUS", COMPARE_EQUAL, 0, False, ("Your form is back to normal.", "你的狀態恢復正常了。", "你的状态恢复正常了。")),
    ("MSG_RAND_EVT", COMPARE_ALWAYS, 0, False, ("Something happened! Make your choice.", "發生了一件事！做出你的選擇吧。", "发生了一件事！做出你的选择吧。")),
    ("MSG_CONTRACT", COMPARE_EQUAL, 1, False, ("{club} offers you a new contract!", "{club}向你提出新合約！", "{club}向你提出新合同！")),
    ("MSG_CONTRACT", COMPARE_EQUAL, 2, False, ("{club} turned the contract down.", "{club}拒絕了這份合約。", "{club}拒绝了这份合同。")),
    ("MSG_CONTRACT", COMPARE_EQUAL, 3, False, ("{club} is ready to let you go. Check the offer.", "{club}準備放你離隊，看看條件吧。", "{club}准备放你离队，看看条件吧。")),
    ("MSG_CONTRACT", COMPARE_EQUAL, 4, False, ("Your contract with {club} was renewed.", "你與{club}的合約已自動續約。", "你与{club}的合同已自动续约。")),
    ("MSG_NATIONAL", COMPARE_EQUAL, 0, False, ("You joined the national team. Play for your country!", "你加入了國家隊，為國爭光！", "你加入了国家队，为国争光！")),
    ("MSG_NATIONAL", COMPARE_EQUAL, 100, False, ("Your national team won the tournament!", "你的國家隊奪得冠軍！", "你的国家队夺得冠军！")),
    ("MSG_AWARD", COMPARE_EQUAL, 1, False, ("Congratulations! {name} wins the {award}!", "恭喜！{name}獲得{award}！", "恭喜！{name}获得{award}！")),
    ("MSG_AWARD", COMPARE_EQUAL, 0, False, ("{name} wins the {award} this year.", "今年的{award}由{name}獲得。", "今年的{award}由{name}获得。")),
    ("MSG_BATTLE_MVP_PITCHER", COMPARE_ALWAYS, 0, False, ("{name} was the MVP of the game for {team}!", "{name}成為{team}本場比賽的MVP！", "{name}成为{team}本场比赛的MVP！")),
    ("MSG_BATTLE_MVP_BATTER", COMPARE_ALWAYS, 0, False, ("{name} carried {team} and was named MVP!", "{name}扛起{team}，獲選MVP！", "{name}扛起{team}，获选MVP！")),
    ("MSG_BATTLE_SCORE_PITCHER", COMPARE_ALWAYS, 0, True, ("{name} and the staff close out the win.", "{name}與投手群守住了勝利。", "{name}与投手群守住了胜利。")),
    ("MSG_BATTLE_SCORE_PITCHER", COMPARE_AT_LEAST, 8, True, ("A blowout! {name} cruised with plenty of run support.", "大勝！{name}在充足的火力支援下輕鬆過關。", "大胜！{name}在充足的火力支援下轻松过关。")),
    ("MSG_BATTLE_SCORE_PITCHER", COMPARE_EQUAL, 0, False, ("Shut out today. {name} kept it close, but no runs came.", "今天被完封，{name}雖然力守，打線卻沒得分。", "今天被完封，{name}虽然力守，打线却没得分。")),
    ("MSG_BATTLE_SCORE_PITCHER", COMPARE_ALWAYS, 0, False, ("A tough loss. {name} will bounce back.", "艱難的敗仗，{name}會振作起來。", "艰难的败仗，{name}会振作起来。")),
    ("MSG_BATTLE_SCORE_BATTER", COMPARE_ALWAYS, 0, True, ("{name} and the lineup get the win!", "{name}和打線一起拿下勝利！", "{name}和打线一起拿下胜利！")),
    ("MSG_BATTLE_SCORE_BATTER", COMPARE_AT_LEAST, 8, True, ("The bats exploded and {name} joined the hit parade!", "打線大爆發，{name}也加入安打派對！", "打线大爆发，{name}也加入安打派对！")),
    ("MSG_BATTLE_SCORE_BATTER", COMPARE_EQUAL, 0, False, ("The bats went quiet today. {name} wants another shot.", "今天打線熄火，{name}想要再來一次。", "今天打线熄火，{name}想要再来一次。")),
    ("MSG_BATTLE_SCORE_BATTER", COMPARE_GREATER, 0, False, ("Close, but not enough runs. {name} will be back.", "差一點，分數還是不夠。{name}會再回來。", "差一点，分数还是不够。{name}会再回来。")),
    ("MSG_BATTLE_IF", COMPARE_ALWAYS, 0, False, ("{name}, keep working on your infield footwork.", "{name}，繼續加強內野步伐吧。", "{name}，继续加强内野步伐吧。")),
    ("MSG_BATTLE_OF", COMPARE_ALWAYS, 0, False, ("{name}, keep chasing down those fly balls.", "{name}，繼續追好每一顆飛球。", "{name}，继续追好每一颗飞球。")),
    ("MSG_BATTLE_C", COMPARE_ALWAYS, 0, False, ("{name}, great work behind the plate. Keep it up.", "{name}，本壘後的表現很棒，繼續保持。", "{name}，本垒后的表现很棒，继续保持。")),
    ("MSG_PLAYOFF_ELIMINATED", COMPARE_ALWAYS, 0, False, ("Knocked out in round {round} of the playoffs. Next season!", "在季後賽第{round}輪被淘汰，明年再來！", "在季后赛第{round}轮被淘汰，明年再来！")),
    ("MSG_LUCKY_BALL", COMPARE_EQUAL, 0, False, ("Your lucky ball has run out of luck.", "你的幸運球已經失效了。", "你的幸运球已经失效了。")),
    ("MSG_LUCKY_BALL", COMPARE_GREATER, 0, False, ("Your lucky ball boosts experience for {days} more games.", "幸運球還會加成接下來{days}場比賽的經驗。", "幸运球还会加成接下来{days}场比赛的经验。")),
    ("MSG_FATIGUE", COMPARE_EQUAL, 0, False, ("{name} is worn out. Rest your arm before the next start.", "{name}疲勞累積了，下次先發前好好休息。", "{name}疲劳累积了，下次先发前好好休息。")),
    ("MSG_FATIGUE", COMPARE_EQUAL, 1, False, ("{name} feels fresh again.", "{name}重新恢復了活力。", "{name}重新恢复了活力。")),
]

MAIN_TEXTS = [
    (1, "PAY_SALARY", ("{0} paid your weekly salary of {1}.", "{0}支付了你的週薪{1}。", "{0}支付了你的周薪{1}。")),
    (2, "DRAFT_SIGNUP", ("You are signed up. The draft takes place on {0}.", "報名成功，選秀將在{0}舉行。", "报名成功，选秀将在{0}举行。")),
    (3, "WELCOME_TO_CLUB", ("Welcome to {club}! Let's have a great season.", "歡迎加入{club}！一起打出精彩的賽季。", "欢迎加入{club}！一起打出精彩的赛季。")),
]

# Keys looked up by code rather than by a table.
CODE_KEYS = [
    ("msg_fallback", ("Something new happened in your career.", "你的生涯有了新動態。", "你的生涯有了新动态。")),
    ("msg_league_fallback", ("a new league", "新的聯盟", "新的联盟")),
    ("rand_evt_reward_line", ("You received: {rewards}", "你獲得了：{rewards}", "你获得了：{rewards}")),
    ("tip_diamond_not_enough", ("Not enough diamonds.", "鑽石不足。", "钻石不足。")),
    ("tip_box_empty", ("The box held nothing this time. No diamonds were taken.",
                       "這次寶箱裡沒有東西，未扣除鑽石。", "这次宝箱里没有东西，未扣除钻石。")),
    ("tip_role_unreadable", ("This career could not be read. It is kept aside; you can delete it or play another one.",
                             "無法讀取這段生涯，已另行保存；你可以刪除它或選擇其他角色。",
                             "无法读取这段生涯，已另行保存；你可以删除它或选择其他角色。")),
    ("tip_round_failed", ("The days could not be played to the end. Please try again.",
                          "無法完成這幾天的賽程，請再試一次。", "无法完成这几天的赛程，请再试一次。")),
    ("tip_save_failed", ("Your progress could not be saved. Free some space on the device; it is saved again with the next days played.",
                         "無法儲存你的進度。請清出裝置空間；下次進行賽程時會再次儲存。",
                         "无法保存你的进度。请清理设备空间；下次进行赛程时会再次保存。")),
    ("tip_ad_show_error", ("The video could not be shown (error {0}). Please try again later.",
                           "影片無法播放（錯誤{0}），請稍後再試。", "视频无法播放（错误{0}），请稍后再试。")),
    ("tip_contract_leave_league", ("Requests to leave or for a raise open in the two upper leagues.",
                                   "進入兩個高階聯盟後才能申請轉隊或加薪。", "进入两个高阶联盟后才能申请转队或加薪。")),
    ("tip_contract_leave_playoff", ("No requests during the playoffs.", "季後賽期間不能提出申請。", "季后赛期间不能提出申请。")),
    ("tip_contract_leave_too_soon", ("Your last request was less than 180 days ago.",
                                     "距離上次申請還不到180天。", "距离上次申请还不到180天。")),
    ("tip_contract_leave_offer_waiting", ("Answer the offer you hold first.", "請先回覆手上的合約邀請。", "请先回复手上的合约邀请。")),
    ("tip_contract_leave_no_club", ("No other club of your level would take the request.",
                                    "沒有同級的其他球隊能接受這項申請。", "没有同级的其他球队能接受这项申请。")),
    ("tip_contract_accept_month", ("Offers can be signed in November, December and January only.",
                                   "只能在十一月、十二月和一月簽約。", "只能在十一月、十二月和一月签约。")),
    ("tip_contract_accept_own_club", ("You already play for this club.", "你已經在這支球隊了。", "你已经在这支球队了。")),
    ("tip_contract_accept_lapsed", ("This offer is no longer open.", "這份合約邀請已經失效。", "这份合约邀请已经失效。")),
    ("contract_renew_notice", ("Your contract with {0} ends within two weeks. It renews on its own unless you sign elsewhere.",
                               "你與{0}的合約將在兩週內到期，若未與其他球隊簽約將自動續約。",
                               "你与{0}的合约将在两周内到期，若未与其他球队签约将自动续约。")),
    ("award_name_3", ("All-Star MVP", "全明星MVP", "全明星MVP")),
    ("award_name_4", ("Season MVP", "年度MVP", "年度MVP")),
    ("award_name_5", ("Vardel Award", "瓦德爾獎", "瓦德尔奖")),
    ("award_name_6", ("Quarrin Award", "夸林獎", "夸林奖")),
    ("award_name_7", ("Gold Glove", "金手套獎", "金手套奖")),
    ("award_name_8", ("Stolen Base King", "盜壘王", "盗垒王")),
    ("award_name_9", ("Silver Bat", "銀棒獎", "银棒奖")),
    ("award_name_10", ("Selvane Slugger Award", "塞爾凡強打獎", "塞尔凡强打奖")),
    ("clutch_offense", ("{0} at bat", "{0}進攻", "{0}进攻")),
]


def generate():
    write_table("ConfMainMsgType", ("Id", "Code", "Icon", "ExpireDays", "IsFunction"),
                [(i, c, "msg_" + c[4:].lower(), days, action)
                 for i, c, days, action in MESSAGE_TYPES])
    rows = []
    for n, (kind, compare, value, won, texts) in enumerate(TEMPLATES, start=1):
        rows.append((n, kind, compare, value, L.add(f"main_msg_{n}", *texts), won))
    write_table("ConfMainMsg", ("Id", "MsgType", "CompareType", "TrigValue", "Content",
                                "BattleWin"), rows)
    write_table("ConfMainTextMsg", ("Id", "Code", "Text"),
                [(i, c, L.add(f"main_text_{c.lower()}", *t)) for i, c, t in MAIN_TEXTS])
    for key, texts in CODE_KEYS:
        L.add(key, *texts)
