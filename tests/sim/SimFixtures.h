#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPlayer.h"
#include "sim/PlayerGameSim.h"
#include "sim/RoleContext.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"

namespace Pellagon::Sim::Testing {

// The shipped player table, loaded once per test binary.
inline ConfigTable<ConfPlayer>& ShippedPlayers() {
    auto& manager = ConfigManger::Instance();
    if (manager.GetTable<ConfPlayer>() == nullptr)
        manager.LoadTable<ConfPlayer>("ConfPlayer");
    return *manager.GetTable<ConfPlayer>();
}

// A configured player with every attribute at `value` (so every composite is value / 100).
inline ConfPlayer MakeConfPlayer(int id, std::string pos, float value, std::string hgt = "8'4") {
    ConfPlayer p;
    p.Id = id;
    p.Pos = std::move(pos);
    p.Hgt = std::move(hgt);
    p.Name = "P" + std::to_string(id);
    p.Age = 25;
    p.Spd = p.Hpw = p.Con = p.Eye = p.Gnd = p.Fly = p.Thr = p.Cat = p.Ppw = p.Ctl = p.Mov = p.Endu = value;
    return p;
}

inline PlayerPtr MakePlayer(int id, std::string pos, float value) {
    return std::make_shared<PlayerGameSim>(MakeConfPlayer(id, std::move(pos), value), 0, -1);
}

// Adds rows for a fixture club to the shipped player table (the club must have no shipped rows).
inline void AddClubRows(const std::vector<ConfPlayer>& rows) {
    auto& table = ShippedPlayers();
    for (const ConfPlayer& row : rows)
        table.GetList().push_back(std::make_shared<const ConfPlayer>(row));
    table.ProcessData();
}

// The play-step table replaced by the given rows.
inline void SetPlayStepRows(const std::vector<ConfPlayStep>& rows) {
    auto& manager = ConfigManger::Instance();
    if (manager.GetTable<ConfPlayStep>() == nullptr)
        manager.LoadTable<ConfPlayStep>("ConfPlayStep");
    auto& table = *manager.GetTable<ConfPlayStep>();
    table.ClearData();
    for (const ConfPlayStep& row : rows)
        table.GetList().push_back(std::make_shared<const ConfPlayStep>(row));
    table.ProcessData();
}

// A role context with a fixed ability factor, fatigue and club; installed for one test.
struct FakeRole final : RoleContext {
    float factor = 0;
    float fatigue = 0;
    int club = 0;
    int national = 0;
    bool disallowDraw = false;
    float AbilityToBattleAttrFactor(SingleAttribute) const override { return factor; }
    float Fatigue() const override { return fatigue; }
    int ClubId() const override { return club; }
    int NationalTeamId() const override { return national; }
    bool DisallowMatchDraw() const override { return disallowDraw; }
};

struct ScopedRole {
    std::shared_ptr<FakeRole> role = std::make_shared<FakeRole>();
    ScopedRole() { RoleContext::Install(role); }
    ~ScopedRole() { RoleContext::Install(nullptr); }
};

// The role's battle ability with a fixed condition.
inline BattleAbility MakeAbility(int pid, Position pos, float value, int status = 100, bool injured = false) {
    BattleAbility ability;
    ability.Name = "Role";
    ability.Pid = pid;
    ability.Age = 18;
    ability.Position = pos;
    ability.Spd = ability.Hpw = ability.Con = ability.Eye = ability.Gnd = ability.Fly = ability.Thr = ability.Cat =
        ability.Ppw = ability.Ctl = ability.Mov = ability.Endu = value;
    ability.CurrentHp = 200;
    ability.MaxHp = 200;
    ability.SetConditionSource([status] { return status; }, [injured] { return injured; });
    return ability;
}

}  // namespace Pellagon::Sim::Testing
