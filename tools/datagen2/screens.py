"""Texts of the shared windows and the season-start screens that their templates and code look
up by key."""

from common import L

SCREEN_KEYS = [
    ("common_confirm_title", ("Please confirm", "請確認", "请确认")),
    ("common_btn_confirm", ("OK", "確定", "确定")),
    ("common_btn_cancel", ("Cancel", "取消", "取消")),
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
]


def generate():
    for key, texts in SCREEN_KEYS:
        L.add(key, *texts)
