#pragma once

#include "foundation/util/OrderedMap.h"

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The app's constants. Encoded amounts are in the encoded-number form (DecodeUtil) made with the
// key of resources/settings.json.
class GameConst {
public:
    GameConst() = delete;

    static constexpr int EQUIP_MAX_LEVEL = 40;
    static constexpr int BAT_MAX_LEVEL = 30;
    static constexpr int EXP_TIMES = 4;
    static constexpr int MAX_ROLE_SLOT = 25;        // roles kept side by side
    static constexpr int DAYS_PER_NEXT_ROUND = 7;   // days of an ordinary round
    static constexpr int SCORE_RATE_MAX = 100;
    static constexpr int TALENT_MAX_POINT = 8;
    static constexpr int BOX_ID = 1;                // the box the shop sells

    // The chance of a ball by the count: strikes, then balls.
    static inline const std::map<int, std::map<int, float>> BALL_PROB_BY_COUNT{
        {0, {{0, 0.58f}, {1, 0.53f}, {2, 0.48f}, {3, 0.18f}}},
        {1, {{0, 0.63f}, {1, 0.58f}, {2, 0.53f}, {3, 0.28f}}},
        {2, {{0, 0.68f}, {1, 0.63f}, {2, 0.58f}, {3, 0.38f}}},
    };

    // The supported languages: the default first, then traditional and simplified Chinese.
    static inline const std::vector<std::string> LanguageSupportList{"en", "zh-TW", "zh-CN"};
    // How each supported language is named in the settings screen's language list.
    static inline const OrderedMap<std::string, std::string> LanguageTextDict{
        {"en", "English"}, {"zh-TW", "繁體中文"}, {"zh-CN", "简体中文"}};

    // While set, the role's saves are skipped (a developer switch).
    static inline std::atomic<bool> DATA_SAVE_IGNORE{false};

    static constexpr std::array<int, 6> DIAMOND_ITEM_IDS{1, 2, 3, 4, 5, 6};   // ConfShop offers of the diamond shop
    static constexpr std::array<int, 3> SPONSOR_EXCHANGE_IDS{1001, 1002, 1003};    // ConfExchange rows
    static constexpr std::array<int, 3> LUCKYBALL_EXCHANGE_IDS{2001, 2002, 2003};  // ConfExchange rows, lowest level first

    // Encoded 1: diamonds per minute of season cool-down cleared.
    static constexpr std::string_view SEASONCD_DIAMOND = "NzgxMDM1MDg=";
    // Encoded 200: the highest price of clearing a season cool-down.
    static constexpr std::string_view SEASONCD_DIAMOND_MAX = "NzgxMDMzMjU=";
    // Encoded 200: the diamonds of halving a running special training, the cool-down's top price.
    static constexpr std::string_view SPECIAL_TRAIN_SPEEDUP_DIAMOND = SEASONCD_DIAMOND_MAX;
};

}  // namespace Pellagon
