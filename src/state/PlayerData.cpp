/*
 * Fills one player's line for one game and adds shoot-out innings to it afterwards. Create sets
 * identity and marks, then SetPitcher or SetBatter writes the figures and the PlayerType;
 * AddShootoutPitcherIp later parses the stored innings text, adds one inning and writes it back.
 */
#include "state/PlayerData.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "foundation/core/BaseDebug.h"
#include "state/StateTexts.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

// The whole text must be a number: "6" gives 6, while an empty text, "6a" or "-1" gives nothing.
// The checks on end and sign are needed because from_chars accepts a leading part and a minus
// sign.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

constexpr int OutsPerInning = 3;

// The innings text as the game rules write it.
std::string InningsText(int innings, int thirds) { return GameUtil::Outs2IpFormat(innings * OutsPerInning + thirds); }

}  // namespace

std::shared_ptr<PlayerData> PlayerData::Create(int pid, int teamCode, int playingPos, int, bool isMvp, bool isStarter) {
    auto line = std::make_shared<PlayerData>();
    line->playerId = pid;
    line->teamCode = teamCode;
    line->posInMatch = playingPos;
    line->IsMvp = isMvp;
    line->IsStarter = isStarter;
    return line;
}

void PlayerData::SetPitcher(std::string ip, int h, int r, float er, int bb, int k, float rateScore, bool isPWin,
                            const Date& matchDate) {
    UpdatePitcherData(std::move(ip), h, r);
    ERpit = er;
    BBpit = bb;
    Kpit = k;
    RateScore = rateScore;
    IsPWin = isPWin;
    LastMatchDate = matchDate;
    PlayerType = PitcherLine;
}

// The pitcher's figures and IsPWin stay as they were.
void PlayerData::SetBatter(int h, int bb, int r, int rbi, int hr, int k, float rateScore, const Date& matchDate) {
    Hbat = h;
    BBbat = bb;
    Rbat = r;
    RBIbat = rbi;
    HRbat = hr;
    Kbat = k;
    RateScore = rateScore;
    LastMatchDate = matchDate;
    PlayerType = BatterLine;
}

void PlayerData::UpdatePitcherData(std::string ip, int h, int r) {
    IPpit = std::move(ip);
    Hpit = h;
    Rpit = r;
}

void PlayerData::AddShootoutPitcherIp() {
    if (!IPpit || IPpit->empty()) {
        IPpit = InningsText(1, 0);
        return;
    }
    std::string_view text = *IPpit;
    std::size_t point = text.find(StateTexts::InningsThirdsSeparator);
    std::optional<int> innings = WholeNumber(text.substr(0, point));
    std::optional<int> thirds = point == std::string_view::npos ? 0 : WholeNumber(text.substr(point + 1));
    // Three thirds would be a whole inning, so 2 is the most a text may hold. With 6 innings and 2
    // thirds the new text is made from 7 * 3 + 2 = 23 outs.
    if (!innings || !thirds || *thirds > 2) {
        BaseDebug::LogError(fmt::format(StateTexts::LogInningsUnreadable, *IPpit, playerId));
        return;
    }
    IPpit = InningsText(*innings + 1, *thirds);
}

}  // namespace Pellagon
