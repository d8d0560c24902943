"""Invented names: people by origin style, places for club names.

Every name is built from syllables, so none is taken from a real person. A pool never hands
out the same full name twice.
"""

import random

# Syllables per origin style: (first-name parts, first-name endings, last-name parts, last-name endings).
STYLES = {
    "anglo": (
        ["Bram", "Cal", "Dar", "Ell", "Fen", "Gar", "Hal", "Jor", "Kel", "Lan", "Mor", "Ned",
         "Os", "Per", "Ros", "Tam", "Wil", "Bren", "Cor", "Dex", "Em", "Tor", "Ash", "Rey"],
        ["ton", "ric", "den", "ley", "ett", "an", "by", "win", "ford", "mond", "el", "is"],
        ["Hollo", "Brack", "Stan", "Whit", "Ash", "Pen", "Thorn", "Mar", "Kes", "Har", "Ful",
         "Dun", "Lock", "Sel", "Wes", "Crad", "Bur", "Gil", "Trel", "Yar", "Quin", "Nor"],
        ["well", "wick", "field", "more", "ton", "ley", "by", "dale", "worth", "ridge",
         "stead", "brook", "man", "son", "ling", "cott"],
    ),
    "hispanic": (
        ["Ale", "Be", "Cri", "Dami", "Este", "Fa", "Gusta", "Hila", "Isa", "Jai", "Leo", "Ma",
         "Ne", "O", "Pa", "Ra", "Sa", "Teo", "Uli", "Va", "Ze", "Rei", "Ama", "Elo"],
        ["ndo", "rio", "nel", "cio", "lio", "ro", "xis", "vin", "dro", "nio", "mar", "mon"],
        ["Al", "Bar", "Cas", "Del", "Es", "Fer", "Gal", "Her", "Lan", "Mer", "Nav", "Or",
         "Pal", "Quin", "Riv", "Sal", "Tor", "Val", "Zar", "Ibar", "Oca", "Ver"],
        ["ado", "era", "ez", "ano", "ueta", "illo", "ada", "arro", "ente", "oza", "urra",
         "iles", "ero", "ales", "ino", "ondo"],
    ),
    "japanese": (
        ["Ka", "Ke", "Ha", "Ma", "To", "Yo", "Ri", "Sho", "Ta", "Na", "Shu", "Ryo", "Da",
         "Ko", "Yu", "Ise", "Ki", "Mo", "Fu", "Su", "Ao", "Hi", "Ju", "Ei"],
        ["ruto", "kuma", "noji", "tsuo", "ichi", "yori", "hiko", "seki", "mune", "zumi",
         "hei", "taro"],
        ["Ka", "Mi", "Ta", "Hi", "Yo", "Shi", "No", "O", "Se", "Mo", "Ku", "A", "Tsu",
         "Wa", "Fu", "E", "Ha", "I", "Ya", "Na", "Ri", "Ko"],
        ["nemura", "zugawa", "kahara", "morita", "segawa", "tabe", "kuchino", "rashima",
         "moriya", "nakoji", "sudate", "kawabe", "zaki", "yamoto", "hozumi", "tsuhara"],
    ),
    "korean": (
        ["Min", "Ji", "Seo", "Hyun", "Dong", "Jae", "Tae", "Woo", "Sung", "Yeon", "Kyu",
         "Han", "Eun", "Do", "Chan", "Hwa", "Joon", "Bo", "In", "Se", "Gun", "Ha", "Yo", "Ra"],
        ["-ho", "-seok", "-min", "-jun", "-woo", "-hyuk", "-gyu", "-bin", "-won", "-chul",
         "-jin", "-hwan"],
        ["Bae", "Cheon", "Gwak", "Hyeon", "Jeom", "Kwan", "Maeng", "Noh", "Pyeon", "Seok",
         "Tak", "Yeom", "Dam", "Geum", "Ok", "Pung", "Rim", "Sim", "Wang", "Eom", "Ji", "Mun"],
        [""],
    ),
    "chinese": (
        ["Jia", "Hao", "Wei", "Lin", "Zhen", "Yu", "Kai", "Rui", "Xiang", "Bo", "Ming",
         "Tian", "Qi", "Shan", "Fei", "Hong", "Yi", "Jun", "Zhi", "An", "Lei", "Xin", "Cheng",
         "Peng"],
        ["yang", "long", "feng", "hui", "jie", "ning", "tao", "wen", "han", "sheng", "yuan",
         "rong"],
        ["Qiao", "Lian", "Mo", "Rao", "Shen", "Tong", "Wu", "Xue", "Yan", "Zou", "Bai", "Cen",
         "Du", "Fang", "Gu", "Hua", "Ji", "Kang", "Lu", "Miao", "Ning", "Pu"],
        [""],
    ),
    "dutch": (
        ["Bas", "Daan", "Fem", "Gijs", "Hen", "Joost", "Kees", "Lars", "Maar", "Niels",
         "Pim", "Rut", "Sjo", "Teun", "Wout", "Ybe", "Arjen", "Bram", "Coen", "Dirk", "Ewoud",
         "Floor", "Gert", "Huib"],
        ["", "", "", "ke", "ard", "mer", "rik", "len"],
        ["van Hol", "de Wit", "Ver", "Boer", "Zand", "Kamp", "Vliet", "Groot", "Ter", "Mol",
         "Bakh", "Hoek", "Dijk", "Veld", "Brink", "Smeel", "Wijn", "Elst", "Haar", "Kroon"],
        ["stra", "man", "ema", "horst", "huis", "berg", "ink", "kens", "ster", "beek"],
    ),
    "italian": (
        ["Ale", "Bru", "Co", "Da", "Emi", "Fa", "Gia", "Lo", "Ma", "Ni", "O", "Pie",
         "Ri", "Sa", "Tu", "Vi", "A", "Bene", "Ce", "Di", "Fla", "Gui", "Lu", "Re"],
        ["ndro", "nello", "ttore", "vio", "cco", "berto", "ziano", "dano", "rino", "lio"],
        ["Bel", "Cas", "Dor", "Fer", "Gal", "Lom", "Mar", "Nar", "Pel", "Ros", "Sav", "Tor",
         "Val", "Ver", "Zan", "Cor", "Mon", "Ser", "Bian", "Ca"],
        ["landi", "etti", "ucci", "avia", "oni", "ello", "asso", "erio", "ardi", "ini",
         "ozzi", "ante"],
    ),
    "czech": (
        ["Ale", "Bo", "Da", "Jaro", "Ku", "Lu", "Mi", "Ondr", "Pa", "Radi", "Sta", "To",
         "Vac", "Zde", "Vo", "Bre", "Ji", "Li", "Mar", "Ro"],
        ["slav", "mir", "bor", "ek", "dan", "vel", "mil", "rek"],
        ["Hor", "Kral", "Nov", "Proch", "Sed", "Vese", "Zel", "Dvo", "Krej", "Mal", "Pol",
         "Sva", "Benes", "Cer", "Fiala", "Had", "Jel", "Kop"],
        ["acek", "ilek", "ovsky", "anek", "ar", "ik", "ecka", "ousek", "ina", "ota"],
    ),
    "hebrew": (
        ["Ari", "Bo", "Da", "E", "Gi", "I", "Ma", "No", "O", "Ra", "Sha", "Ta", "Yo",
         "Ze", "Ami", "Ei", "Liv", "Ne", "Ro", "Uri"],
        ["el", "ran", "tan", "lad", "am", "dor", "av", "ron"],
        ["Ben", "Bar", "Gol", "Hal", "Kat", "Lev", "Mal", "Nah", "Oz", "Rav", "Sha",
         "Tam", "Yar", "Zim", "Ad", "Ela", "Per", "Shem"],
        ["ani", "iel", "on", "ari", "oni", "ach", "ir", "eri", "uni", "ad"],
    ),
}

# Where a country's people mostly come from, by style.
COUNTRY_STYLE = {
    "US": ["anglo", "anglo", "anglo", "hispanic"], "CA": ["anglo"], "GB": ["anglo"],
    "AU": ["anglo"], "NZ": ["anglo"], "IE": ["anglo"], "ZA": ["anglo", "dutch"],
    "ZW": ["anglo"], "IN": ["anglo"], "PH": ["hispanic"],
    "MX": ["hispanic"], "DO": ["hispanic"], "CU": ["hispanic"], "PR": ["hispanic"],
    "VE": ["hispanic"], "NI": ["hispanic"], "PA": ["hispanic"], "CO": ["hispanic"],
    "CL": ["hispanic"], "AR": ["hispanic"], "PY": ["hispanic"], "ES": ["hispanic"],
    "PT": ["hispanic"],
    "JP": ["japanese"], "KR": ["korean"], "CN": ["chinese"], "TW": ["chinese"],
    "TH": ["chinese"],
    "NL": ["dutch"], "BE": ["dutch"], "DE": ["dutch"], "AT": ["dutch"], "SE": ["dutch"],
    "NO": ["dutch"], "DK": ["dutch"], "FI": ["dutch"],
    "IT": ["italian"], "FR": ["italian"],
    "CZ": ["czech"], "SK": ["czech"],
    "IL": ["hebrew"],
}

PLACE_STARTS = ["Ash", "Bel", "Bram", "Cor", "Dun", "Elm", "Fal", "Glen", "Har", "Ives",
                "Kel", "Lor", "Mar", "Nor", "Oak", "Pell", "Quen", "Rav", "Sel", "Tarn",
                "Ul", "Var", "Wes", "Yor", "Brae", "Cald", "Dray", "Fern", "Gorm", "Holt"]
PLACE_ENDS = ["ford", "haven", "mere", "wick", "ridge", "vale", "port", "bury", "ston",
              "field", "crest", "moor", "holm", "gate", "wood", "brook", "shire", "lake"]


class NamePool:
    """Draws invented names with a fixed generator; never the same full name twice."""

    def __init__(self, rng: random.Random):
        self.rng = rng
        self.used = set()

    def first_name(self, style: str) -> str:
        starts, ends, _, _ = STYLES[style]
        name = self.rng.choice(starts) + self.rng.choice(ends)
        return self._tidy(name)

    def last_name(self, style: str) -> str:
        _, _, starts, ends = STYLES[style]
        return self._tidy(self.rng.choice(starts) + self.rng.choice(ends))

    def person(self, country: str) -> str:
        style = self.rng.choice(COUNTRY_STYLE.get(country, ["anglo"]))
        return self.unique(lambda: f"{self.first_name(style)} {self.last_name(style)}")

    def place(self) -> str:
        return self.unique(lambda: self.rng.choice(PLACE_STARTS) + self.rng.choice(PLACE_ENDS))

    def unique(self, make) -> str:
        for _ in range(1000):
            name = make()
            if name not in self.used:
                self.used.add(name)
                return name
        raise RuntimeError("name pool exhausted")

    @staticmethod
    def _tidy(name: str) -> str:
        # Korean given names are written with a hyphen; everything else as one word.
        if "-" in name:
            head, tail = name.split("-", 1)
            return f"{head}-{tail}"
        return name[0].upper() + name[1:]
