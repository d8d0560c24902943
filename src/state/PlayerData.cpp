#include "state/PlayerData.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "foundation/core/BaseDebug.h"
#include "foundation/rules/RulesTexts.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The innings text as the game rules write it: whole innings, then the thirds or the whole suffix.
std::string InningsText(int innings, int thirds) {
    if (thirds == 0)
        return std::to_string(innings) + std::string(RulesTexts::InningsWholeSuffix);
    return std::to_string(innings) + fmt::format(fmt::runtime(RulesTexts::InningsThirdsFormat), thirds);
}

}  // namespace

void PlayerData::AddShootoutPitcherIp() {
    if (!IPpit || IPpit->empty()) {
        IPpit = InningsText(1, 0);
        return;
    }
    std::string_view text = *IPpit;
    std::size_t point = text.find(StateTexts::InningsThirdsSeparator);
    std::optional<int> innings = WholeNumber(text.substr(0, point));
    std::optional<int> thirds = point == std::string_view::npos ? 0 : WholeNumber(text.substr(point + 1));
    if (!innings || !thirds || *thirds > 2) {
        BaseDebug::LogError(fmt::format(StateTexts::LogInningsUnreadable, *IPpit, playerId));
        return;
    }
    IPpit = InningsText(*innings + 1, *thirds);
}

}  // namespace Pellagon
