#include "career/HomeRunUIDto.h"

#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "foundation/core/BaseDebug.h"

namespace Pellagon::DTOs {

void HomeRunUIDto::SetDataScreen1(std::vector<std::vector<HomeRunVs>> rounds) {
    homeRunVsListList_ = std::move(rounds);
    Screen1WinnerPlayerName.clear();
    if (homeRunVsListList_.empty() || homeRunVsListList_.back().empty()) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogDerbyNoFinal, homeRunVsListList_.size()));
        return;
    }
    const HomeRunVs& deciding = homeRunVsListList_.back().front();
    if (!deciding.Winner) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogDerbyFinalNoWinner, deciding.Round));
        return;
    }
    Screen1WinnerPlayerName = deciding.Winner->PlayerName();
}

}  // namespace Pellagon::DTOs
