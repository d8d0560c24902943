#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "state/Date.h"
#include "state/StateTexts.h"

namespace Pellagon::DTOs {

// One personal goal row: the goal, how far the role is, and whether its reward was taken.
struct PersonGoalItemDto {
    ConfRow<ConfPersonalGoal> confPersonalGoal;
    int NowProgress = 0;
    bool HasClaimed = false;

    PersonGoalItemDto(ConfRow<ConfPersonalGoal> goal, int nowProgress, bool hasClaimed)
        : confPersonalGoal(std::move(goal)), NowProgress(nowProgress), HasClaimed(hasClaimed) {}
};

// The personal screen: prestige, money, contract and personal goals.
class PersonalUIDto {
public:
    std::string PrestigeName{StateTexts::DtoDefaultText};
    int nextLevelLeftFans = 0;
    int nextLevelNeedFans = 1;  // never 0, so a new record's bar needs no guard against it
    int ownPrestige = 0;
    std::int64_t OwnMoney = 0;
    int WeeklyIncome = 0;
    int WeeklyExpense = 0;
    Pellagon::ConfTeamEnum ConfTeamEnum = Pellagon::ConfTeamEnum::A_ABQ;
    std::string TeamName{StateTexts::DtoDefaultText};
    Pellagon::Date EnterClubDate;
    bool IsChangeClubLock = true;
    int PendingContracts = 0;

    int FansCount() const { return ownPrestige; }
    const std::vector<PersonGoalItemDto>& PersonGoalDataList() const { return _goals; }

    // The fill of the prestige bar; 0 with an error naming the value for negative fans left or no fans.
    float PrestigeProgress() const;

    void SetGeneralData(std::string prestigeName, int leftFans, int needFans, int prestige, std::int64_t ownMoney,
                        int weeklyIncome, int weeklyExpense);
    void SetContractData(Pellagon::ConfTeamEnum confTeamEnum, std::string teamName, const Pellagon::Date& enterClubDate,
                         bool isChangeClubLock, int pendingCount);
    void SetPersonGoalDataList(std::optional<std::vector<PersonGoalItemDto>> goals) {
        _goals = std::move(goals).value_or(std::vector<PersonGoalItemDto>{});
    }

private:
    std::vector<PersonGoalItemDto> _goals;
};

}  // namespace Pellagon::DTOs
