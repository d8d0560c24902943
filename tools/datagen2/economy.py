"""Resources, goods, shops, boxes, exchanges, fixed rewards, the seven-day track
and prestige levels."""

from common import L, encode, reward, write_table

RES, GOODS, EXP_BUFF = 1, 3, 5
MONEY, DIAMOND, ENERGY, FANS, STATUS, EXP = 1, 2, 3, 4, 5, 101
OIL, BAT_CHIP, SHOES_CHIP, GLOVE_CHIP, GUARD_CHIP, PITCH_CARD, CLUTCH_CARD = (
    300001, 400001, 400002, 400003, 400004, 500001, 600001)
CHIPS = (BAT_CHIP, SHOES_CHIP, GLOVE_CHIP, GUARD_CHIP)

RESOURCES = [
    (MONEY, "MONEY", 1, ("Money", "金錢", "金钱"), ("Pays for coaches and upgrades.", "用於聘請教練與升級裝備。", "用于聘请教练与升级装备。")),
    (DIAMOND, "DIAMOND", 4, ("Diamonds", "鑽石", "钻石"), ("Premium currency.", "高級貨幣。", "高级货币。")),
    (ENERGY, "ENERGY", 2, ("Energy", "體力", "体力"), ("Every game costs energy.", "每場比賽都會消耗體力。", "每场比赛都会消耗体力。")),
    (FANS, "FANS", 3, ("Fans", "粉絲", "粉丝"), ("People who cheer for you.", "為你加油的人們。", "为你加油的人们。")),
    (STATUS, "STATUS", 2, ("Form", "狀態", "状态"), ("How sharp you feel today.", "你今天的手感。", "你今天的手感。")),
    (EXP, "EXP", 3, ("Experience", "經驗", "经验"), ("Spend it to raise abilities.", "用來提升能力。", "用来提升能力。")),
]
GOODS_ROWS = [
    (OIL, "EQUIP_OIL", 3, ("Gear Oil", "保養油", "保养油"), ("Needed to break through equipment limits.", "突破裝備等級上限所需。", "突破装备等级上限所需。")),
    (BAT_CHIP, "BAT_CHIP", 2, ("Bat Parts", "球棒零件", "球棒零件"), ("Upgrades bats.", "用於升級球棒。", "用于升级球棒。")),
    (SHOES_CHIP, "SHOES_CHIP", 2, ("Cleat Parts", "釘鞋零件", "钉鞋零件"), ("Upgrades cleats.", "用於升級釘鞋。", "用于升级钉鞋。")),
    (GLOVE_CHIP, "GLOVE_CHIP", 2, ("Glove Leather", "手套皮革", "手套皮革"), ("Upgrades gloves.", "用於升級手套。", "用于升级手套。")),
    (GUARD_CHIP, "GUARD_CHIP", 2, ("Gear Padding", "護具襯墊", "护具衬垫"), ("Upgrades protective gear.", "用於升級護具。", "用于升级护具。")),
    (PITCH_CARD, "PITCH_CARD", 3, ("Pitch Card", "球種卡", "球种卡"), ("Improves a pitch type.", "用於提升球種。", "用于提升球种。")),
    (CLUTCH_CARD, "CLUTCH_CARD", 4, ("Clutch Card", "關鍵卡", "关键卡"), ("An extra chance in a clutch duel.", "關鍵對決多一次機會。", "关键对决多一次机会。")),
]


def items():
    write_table("ConfResType", ("Id", "Code"),
                [(1, "RESOUCE"), (2, "ABILITY"), (3, "GOODS"), (4, "EQUIP"), (5, "EXP_BUFF")])
    write_table("ConfResource", ("Id", "Code", "Name", "Tier", "Icon", "Desc"),
                [(i, c, L.add(f"resource_name_{i}", *n), t, f"res_{c.lower()}",
                  L.add(f"resource_desc_{i}", *d)) for i, c, t, n, d in RESOURCES])
    write_table("ConfGoods", ("Id", "Code", "Name", "Tier", "Desc", "Icon"),
                [(i, c, L.add(f"goods_name_{i}", *n), t, L.add(f"goods_desc_{i}", *d),
                  f"goods_{c.lower()}") for i, c, t, n, d in GOODS_ROWS])


def shops():
    offers = [(60, "$0.99"), (330, "$4.99"), (680, "$9.99"), (1380, "$19.99"),
              (3480, "$49.99"), (7000, "$99.99")]
    rows = []
    for n, (diamonds, price) in enumerate(offers, start=1):
        name = L.add(f"shop_name_{n}", f"{diamonds} Diamonds", f"{diamonds}鑽石", f"{diamonds}钻石")
        rows.append((n, 1, name, price, 0, f"shop_diamond_{n}", reward((RES, DIAMOND, diamonds)),
                     reward((RES, DIAMOND, diamonds * 2)), 1, 0))
    write_table("ConfShop", ("Id", "Type", "Name", "Price", "Discount", "Icon", "Reward",
                             "Dreward", "DoubleFirst", "DailyLimit"), rows)

    write_table("ConfShopBox", ("Id", "BoxId", "DiamondEncode", "TenDiamondEncode"),
                [(1, 1, encode(100), encode(900))])
    box = []
    for chip in CHIPS:
        box += [(1, 1, (GOODS, chip, 3), 30), (1, 1, (GOODS, chip, 8), 10)]
    box += [(1, 2, (RES, MONEY, 2000), 40), (1, 2, (GOODS, OIL, 1), 20),
            (1, 2, (GOODS, PITCH_CARD, 2), 25), (1, 2, (GOODS, CLUTCH_CARD, 1), 10),
            (1, 2, (RES, DIAMOND, 50), 5)]
    write_table("ConfBoxReward", ("Id", "BoxId", "Group", "Reward", "Weight"),
                [(n, b, g, reward(r), w) for n, (b, g, r, w) in enumerate(box, start=1)])

    daily = [(1, (GOODS, c, 10), 40, 80) for c in CHIPS]
    daily += [(1, (GOODS, OIL, 2), 60, 50)]
    daily += [(2, (RES, ENERGY, 60), 30, 70), (2, (RES, STATUS, 30), 25, 70),
              (2, (RES, MONEY, 5000), 40, 60), (2, (RES, EXP, 500), 50, 40)]
    daily += [(3, (GOODS, PITCH_CARD, 5), 60, 70), (3, (GOODS, CLUTCH_CARD, 2), 50, 50),
              (3, (GOODS, PITCH_CARD, 12), 120, 20)]
    rows = []
    for n, (group, item, diamonds, weight) in enumerate(daily, start=1):
        rows.append((n, 20 + (n % 3) * 10, diamonds, group, reward(item), float(weight)))
    write_table("ConfShopDaily", ("Id", "Off", "Diamond", "Type", "Reward", "Prop"), rows)

    exchanges = [
        (1001, ("Local Sponsor", "在地贊助商", "本地赞助商"), 30, [(RES, MONEY, 3000)]),
        (1002, ("National Brand", "全國品牌", "全国品牌"), 90, [(RES, MONEY, 10000)]),
        (1003, ("Global Partner", "國際夥伴", "国际伙伴"), 250, [(RES, MONEY, 30000)]),
        # A lucky ball's buff id is also its experience bonus in percent.
        (2001, ("Lucky Ball", "幸運球", "幸运球"), 40, [(EXP_BUFF, 20, 5)]),
        (2002, ("Silver Lucky Ball", "銀色幸運球", "银色幸运球"), 100, [(EXP_BUFF, 35, 8)]),
        (2003, ("Golden Lucky Ball", "金色幸運球", "金色幸运球"), 220, [(EXP_BUFF, 50, 10)]),
    ]
    write_table("ConfExchange", ("Id", "Name", "Diamond", "Reward"),
                [(i, L.add(f"exchange_name_{i}", *n), encode(d), reward(*r))
                 for i, n, d, r in exchanges])


def rewards():
    write_table("ConfMiscReward", ("Id", "Code", "Rewards"), [
        (1, "OPENDING_DAY", reward((RES, MONEY, 2000), (RES, FANS, 100), (GOODS, PITCH_CARD, 2))),
        (2, "ALLSTAR", reward((RES, MONEY, 10000), (RES, DIAMOND, 30), (RES, FANS, 500)))])
    days = [
        ([(RES, MONEY, 2000)], [(RES, DIAMOND, 30)]),
        ([(RES, ENERGY, 50)], [(GOODS, OIL, 2)]),
        ([(GOODS, BAT_CHIP, 5)], [(RES, DIAMOND, 50)]),
        ([(RES, MONEY, 5000)], [(GOODS, PITCH_CARD, 5)]),
        ([(GOODS, GLOVE_CHIP, 5)], [(RES, DIAMOND, 80)]),
        ([(RES, EXP, 300)], [(GOODS, CLUTCH_CARD, 2)]),
        ([(RES, DIAMOND, 50)], [(RES, DIAMOND, 150), (GOODS, OIL, 3)]),
    ]
    write_table("Conf7Days", ("Id", "FreeRewards", "PayRewards"),
                [(n, reward(*f), reward(*p)) for n, (f, p) in enumerate(days, start=1)])


PRESTIGE = [
    (100, ("Hometown Hopeful", "家鄉新星", "家乡新星")),
    (500, ("Campus Favorite", "校園人氣王", "校园人气王")),
    (2000, ("Local Hero", "地方英雄", "地方英雄")),
    (5000, ("Rising Star", "明日之星", "明日之星")),
    (12000, ("Fan Favorite", "人氣球員", "人气球员")),
    (30000, ("Crowd Pleaser", "觀眾寵兒", "观众宠儿")),
    (60000, ("Star Player", "明星球員", "明星球员")),
    (120000, ("Franchise Face", "球團門面", "球团门面")),
    (250000, ("National Icon", "全國偶像", "全国偶像")),
    (500000, ("Superstar", "超級巨星", "超级巨星")),
    (1000000, ("Living Legend", "活傳奇", "活传奇")),
]


def prestige():
    write_table("ConfPrestige", ("Id", "Name", "FansReq"),
                [(n, L.add(f"prestige_name_{n}", *name), fans)
                 for n, (fans, name) in enumerate(PRESTIGE, start=1)])


def generate():
    items()
    shops()
    rewards()
    prestige()
