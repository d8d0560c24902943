/*
 * Fills the derby screen's data from the rounds and picks out the winner's name.
 */
#include "career/HomeRunUIDto.h"

#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "foundation/core/BaseDebug.h"

namespace Pellagon::DTOs {

void HomeRunUIDto::SetDataScreen1(std::optional<std::vector<std::vector<HomeRunVs>>> rounds) {
    _rounds = std::move(rounds).value_or(std::vector<std::vector<HomeRunVs>>{});
    // Cleared first, so a failed call does not leave the previous derby's winner on the screen.
    Screen1WinnerPlayerName.clear();
    if (_rounds.empty() || _rounds.back().empty() || !_rounds.back().front().GetWinner()) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogDerbyWithoutFinal, _rounds.size()));
        return;
    }
    Screen1WinnerPlayerName = _rounds.back().front().GetWinner()->PlayerName();
}

}  // namespace Pellagon::DTOs
