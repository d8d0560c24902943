#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "fakes/SimFakes.h"
#include "foundation/config/CSVService.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPlayer.h"
#include "platform/AppPaths.h"
#include "sim/PlayerGameSim.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"
#include "support/SeedRandom.h"

namespace Pellagon::Sim::Testing {

// A configured player with every attribute at `value` (so every composite is value / 100).
inline ConfPlayer MakeConfPlayer(int id, std::string pos, float value, std::string hgt = "8'4") {
    ConfPlayer p;
    p.Id = id;
    p.Pos = std::move(pos);
    p.Hgt = std::move(hgt);
    p.Name = fmt::format("P{}", id);
    p.Age = 25;
    p.Spd = p.Hpw = p.Con = p.Eye = p.Gnd = p.Fly = p.Thr = p.Cat = p.Ppw = p.Ctl = p.Mov = p.Endu = value;
    return p;
}

inline PlayerPtr MakePlayer(int id, std::string pos, float value) {
    return std::make_shared<PlayerGameSim>(MakeConfPlayer(id, std::move(pos), value), 0, -1);
}

// Puts rows in place of the club's own rows in the player table (each row's club set to it). The
// configuration caches a club's list at its first query, so this is only for InstallFixtureClubs.
inline void ReplaceClubRows(ConfTeamEnum club, std::vector<ConfPlayer> rows) {
    auto& manager = ConfigManger::Instance();
    if (manager.GetTable<ConfPlayer>() == nullptr)
        manager.LoadTable<ConfPlayer>("ConfPlayer");
    auto& table = *manager.GetTable<ConfPlayer>();
    const std::string code = EnumToString(club);
    std::erase_if(table.GetList(), [&](const auto& row) { return row->TeamCode == code; });
    for (ConfPlayer& row : rows) {
        row.TeamCode = code;
        table.GetList().push_back(std::make_shared<const ConfPlayer>(std::move(row)));
    }
    table.ProcessData();
}

// Two top-league clubs frozen in tests/sim/fixtures, so that their seeded games stay put while the
// shipped ratings are retuned.
inline constexpr ConfTeamEnum FixtureAwayClub = ConfTeamEnum::Z_EUROPE;
inline constexpr ConfTeamEnum FixtureHomeClub = ConfTeamEnum::Z_ASIA;

inline std::string FixturePath(std::string_view name) {
    return Platform::AppPaths::SourceDir().string() + "/tests/sim/fixtures/" + std::string(name);
}

// The smallest clubs: nine players (one short of a designated-hitter side) and those nine with a
// designated hitter more.
inline constexpr ConfTeamEnum NinePlayerClub = ConfTeamEnum::NONE;
inline constexpr ConfTeamEnum TenPlayerClub = ConfTeamEnum::Z_OTHERREGION;
inline constexpr int SmallClubFirstId = 900000;

inline std::vector<ConfPlayer> SmallClubRows(bool withDh) {
    std::vector<ConfPlayer> rows;
    int id = SmallClubFirstId + (withDh ? 100 : 0);
    for (const char* pos : {"SP", "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF"})
        rows.push_back(MakeConfPlayer(id++, pos, 50, "6'0"));
    if (withDh)
        rows.push_back(MakeConfPlayer(id, "DH", 50, "6'0"));
    return rows;
}

// Installed with the table's first load, before any club list is cached.
inline void InstallFixtureClubs() {
    std::ifstream file(FixturePath("FingerprintPlayers.csv"));
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ConfPlayer> away;
    std::vector<ConfPlayer> home;
    for (ConfPlayer& row : CSVService::LoadObjects<ConfPlayer>(text.str(), "FingerprintPlayers.csv"))
        (row.TeamCode == EnumToString(FixtureAwayClub) ? away : home).push_back(std::move(row));
    ReplaceClubRows(FixtureAwayClub, std::move(away));
    ReplaceClubRows(FixtureHomeClub, std::move(home));
    ReplaceClubRows(NinePlayerClub, SmallClubRows(false));
    ReplaceClubRows(TenPlayerClub, SmallClubRows(true));
}

// The shipped player table with the fixture clubs, loaded once per test binary.
inline ConfigTable<ConfPlayer>& ShippedPlayers() {
    static const bool installed = [] {
        InstallFixtureClubs();
        return true;
    }();
    (void)installed;
    return *ConfigManger::Instance().GetTable<ConfPlayer>();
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

// The simulation's doubles, as these tests name them.
using Pellagon::Testing::FakeCareerEffects;
using Pellagon::Testing::FakeRole;
using Pellagon::Testing::ScopedFill;
using Pellagon::Testing::ScopedRole;
using Pellagon::Testing::SeedRandom;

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
