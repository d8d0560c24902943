/*
 * Fills the personal screen's record in two independent groups, general and contract data, and
 * derives the prestige bar from the stored fan counts.
 */
#include "state/dtos/PersonalUIDto.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"

namespace Pellagon::DTOs {

// The checks run in order and the first that fails logs and returns 0, so at most one error
// appears per call.
float PersonalUIDto::PrestigeProgress() const {
    if (nextLevelLeftFans < 0) {
        BaseDebug::LogError(fmt::format(StateTexts::LogPrestigeFansLeftNegative, nextLevelLeftFans));
        return 0;
    }
    if (ownPrestige <= 0) {
        BaseDebug::LogError(fmt::format(StateTexts::LogPrestigeNoFans, ownPrestige));
        return 0;
    }
    if (nextLevelNeedFans <= 0) {
        BaseDebug::LogError(fmt::format(StateTexts::LogPrestigeNoNeed, nextLevelNeedFans));
        return 0;
    }
    // Both sides are cast so that the fraction survives: 30 over 120 gives 0.25, where whole
    // numbers would give 0.
    return static_cast<float>(nextLevelLeftFans) / static_cast<float>(nextLevelNeedFans);
}

// Stores the values unchecked; PrestigeProgress judges them when it is asked.
void PersonalUIDto::SetGeneralData(std::string prestigeName, int leftFans, int needFans, int prestige,
                                   std::int64_t ownMoney, int weeklyIncome, int weeklyExpense) {
    PrestigeName = std::move(prestigeName);
    nextLevelLeftFans = leftFans;
    nextLevelNeedFans = needFans;
    ownPrestige = prestige;
    OwnMoney = ownMoney;
    WeeklyIncome = weeklyIncome;
    WeeklyExpense = weeklyExpense;
}

// The date is copied, the name is taken over.
void PersonalUIDto::SetContractData(Pellagon::ConfTeamEnum confTeamEnum, std::string teamName,
                                    const Pellagon::Date& enterClubDate, bool isChangeClubLock, int pendingCount) {
    ConfTeamEnum = confTeamEnum;
    TeamName = std::move(teamName);
    EnterClubDate = enterClubDate;
    IsChangeClubLock = isChangeClubLock;
    PendingContracts = pendingCount;
}

}  // namespace Pellagon::DTOs
