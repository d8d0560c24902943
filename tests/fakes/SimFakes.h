#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "fakes/ScopedFill.h"
#include "sim/SimPorts.h"
#include "state/rules/NationalUtil.h"

// Doubles of the simulation's ports.
namespace Pellagon::Testing {

// A role context with a fixed ability factor, fatigue and club; as made, it is no role at all.
struct FakeRole final : Sim::RoleContext {
    float factor = 0;
    float fatigue = 0;
    int club = 0;
    int national = 0;
    bool disallowDraw = false;
    float AbilityToBattleAttrFactor(Sim::SingleAttribute) const override { return factor; }
    float Fatigue() const override { return fatigue; }
    int PlayerSide(int competitionId) const override {
        const auto competition = static_cast<ConfMatchEnum>(competitionId);
        return NationalUtil::IsLeagueMatch(competition) ? club : NationalUtil::IsNationalMatch(competition) ? national : 0;
    }
    bool DisallowMatchDraw() const override { return disallowDraw; }
};

// A FakeRole in the Role port for one test or fixture.
struct ScopedRole : ScopedFill<FakeRole> {
    ScopedRole() : ScopedFill(SimPorts::Role) {}
};

// Counts what a game does to the role's career.
struct FakeCareerEffects final : Sim::CareerEffects {
    std::vector<std::tuple<int, int, bool>> progress;
    int singleMvpHonours = 0, singleMvps = 0, messages = 0;
    std::vector<std::pair<int, int>> seasonStats;
    void UpdateProgress(int triggerId, int deltaValue, bool saveMax) override {
        progress.emplace_back(triggerId, deltaValue, saveMax);
    }
    void GetSingleMvp() override { ++singleMvpHonours; }
    void AddSingleMvp() override { ++singleMvps; }
    void AddSeasonStatData(int statId, int value) override { seasonStats.emplace_back(statId, value); }
    void CreateBattleMvpMessage() override { ++messages; }
};

}  // namespace Pellagon::Testing
