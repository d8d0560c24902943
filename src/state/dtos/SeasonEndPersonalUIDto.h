/*
 * Defines the record behind the season-end summary: flat public figures for pitcher and batter,
 * the best game and the overall rating, plus a private list of ability rows. The producer calls
 * the setters of the groups that apply and the screen then reads the fields. Nothing marks which
 * groups were set, so an untouched figure reads as 0.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/StateTexts.h"

namespace Pellagon::DTOs {

// One ability row of the season-end summary.
struct SeasonEndPersonalItemDto {
    // The field shares its type's name, so the type has to be written with its namespace here and
    // in SetData.
    Pellagon::ConfAbilityEnum ConfAbilityEnum{};
    int OldLevel = 0;
    int NewLevel = 0;
    float ProgressFillAmount = 0;  // 0 to 1

    // The fill is stored as given and not clamped, so the caller must keep it within 0 to 1.
    void SetData(Pellagon::ConfAbilityEnum confAbilityEnum, int oldLevel, int newLevel, float progressFillAmount) {
        ConfAbilityEnum = confAbilityEnum;
        OldLevel = oldLevel;
        NewLevel = newLevel;
        ProgressFillAmount = progressFillAmount;
    }
};

// The role's season-end summary: its season line, its best game and how it grew.
class SeasonEndPersonalUIDto {
public:
    std::string Year{StateTexts::DtoDefaultYear};
    float PersonalPitcherERA = 0;
    int PersonalPitcherMVP = 0;
    // Text, because innings are shown as whole innings and thirds; empty until set.
    std::string PersonalPitcherIP;
    int PersonalPitcherWinCount = 0;
    int PersonalPitcherLoseCount = 0;
    int PersonalPitcherSO = 0;
    int PersonalPitcherBB = 0;
    float PersonalPitcherWHIP = 0;
    float PersonalPitcherH = 0;
    float PersonalBatterAVG = 0;
    int PersonalBatterMVP = 0;
    int PersonalBatterG = 0;
    int PersonalBatterHR = 0;
    int PersonalBatterRBI = 0;
    float PersonalBatterOBP = 0;
    int PersonalBatterSB = 0;
    int PersonalBatterH = 0;
    Date PeakDate;
    // Empty braces give the enumerator of value 0, whichever that is, and not necessarily NONE.
    ConfTeamEnum PeakAwayTeam{};
    int PeakAwayTeamScore = 0;
    ConfTeamEnum PeakHomeTeam{};
    int PeakHomeTeamScore = 0;
    int PeakPitcherER = 0;
    int PeakPitcherSO = 0;
    int PeakPitcherBB = 0;
    int PeakPitcherH = 0;
    int PeakBatterH = 0;
    float PeakBatterAVG = 0;
    int PeakBatterRBI = 0;
    float PeakBatterOBP = 0;
    int OvrOldNum = 0;
    int OvrNewNum = 0;

    // Hands out the list itself, not a copy: references to its rows end when SetAbility replaces
    // it or the record is destroyed.
    const std::vector<SeasonEndPersonalItemDto>& SeasonEndPersonalItemDtoList() const { return _abilities; }

    void SetDataTitle(std::string year) { Year = std::move(year); }
    void SetPersonalPitcher(float era, int mvp, std::string ip, int winCount, int loseCount, int so, int bb, float whip,
                            int hits);
    void SetPersonalBatter(float avg, int mvp, int games, int hr, int rbi, float obp, int sb, int hits);
    // Both teams, then both scores.
    void SetPeakTeams(const Date& peakDate, ConfTeamEnum peakAwayTeam, ConfTeamEnum peakHomeTeam,
                      int peakAwayTeamScore, int peakHomeTeamScore);
    // The record has no best-game ERA: that argument is not kept.
    void SetPeakPitcher(int er, float era, int so, int bb, int hits);
    void SetPeakBatter(int hits, float avg, int rbi, float obp);
    void SetAbility(int ovrOldNum, int ovrNewNum, std::vector<SeasonEndPersonalItemDto> abilities);

private:
    // Private so that it can only be replaced as a whole, through SetAbility.
    std::vector<SeasonEndPersonalItemDto> _abilities;
};

}  // namespace Pellagon::DTOs
