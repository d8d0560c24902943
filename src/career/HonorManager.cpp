/*
 * Turns career events (entering a league, winning a title, taking an award) into honours of the
 * loaded role. The event methods map their arguments to an honour id or to none, and Grant passes
 * an id on to CompleteHonor, which does the counting, the reporting and the pop-up result. The set
 * filled by Initialize is what tells a first win from a repeated one, so Initialize has to run
 * after a role is loaded and before its honours are granted.
 */
#include "career/HonorManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/results/HonorResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/core/BaseDebug.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

using Honor = ConfHonorEnum;
using Maybe = std::optional<ConfHonorEnum>;

constexpr LoadedRole Loaded{"HonorManager"};

// The honours of one game (game and all-star MVP) come as often as the games; every other honour
// names a season and is won at most once in it, by whichever award reaches it first.
constexpr int OneGameAwardType = 3;

PlayerDuty Duty() { return static_cast<PlayerDuty>(Loaded.Summary("duty").duty); }

// A duty that is neither pitcher nor batter gives no honour, which Grant then ignores.
Maybe ByDuty(Honor pitcher, Honor batter) {
    switch (Duty()) {
    case PlayerDuty::PITCHER:
        return pitcher;
    case PlayerDuty::BATTER:
        return batter;
    default:
        return std::nullopt;
    }
}

Maybe PlayerHonor(ConfMatchEnum matchId) {
    switch (matchId) {
    case ConfMatchEnum::CLB:
        return ByDuty(Honor::CLB_PLAYER_PITCHER, Honor::CLB_PLAYER_BATTER);
    case ConfMatchEnum::MiPB:
        return ByDuty(Honor::MiPB_PLAYER_PITCHER, Honor::MiPB_PLAYER_BATTER);
    case ConfMatchEnum::MPB:
        return ByDuty(Honor::MPB_PLAYER_PITCHER, Honor::MPB_PLAYER_BATTER);
    case ConfMatchEnum::CBC:
        return ByDuty(Honor::CBC_PLAYER_PITCHER, Honor::CBC_PLAYER_BATTER);
    case ConfMatchEnum::WBC:
        return ByDuty(Honor::WBC_PLAYER_PITCHER, Honor::WBC_PLAYER_BATTER);
    default:
        return std::nullopt;
    }
}

Maybe ChampionHonor(ConfMatchEnum matchId) {
    switch (matchId) {
    case ConfMatchEnum::CLB:
        return Honor::CLB_CHAMPION;
    case ConfMatchEnum::MiPB:
        return Honor::MiPB_CHAMPION;
    case ConfMatchEnum::MPB:
        return Honor::MPB_CHAMPION;
    case ConfMatchEnum::CBC:
        return Honor::CBC_CHAMPION;
    case ConfMatchEnum::WBC:
        return Honor::WBC_CHAMPION;
    default:
        return std::nullopt;
    }
}

// Some of these honours can also be reached by another method, such as MPB_VARDEL through
// GetSeasonMvp; CompleteHonor's check of the year keeps the second award from counting twice.
Maybe AwardHonor(AwardTypeEnum kingType) {
    switch (kingType) {
    case AwardTypeEnum::MVP:
        return Honor::MATCH_MVP;
    case AwardTypeEnum::KingVardel:
        return Honor::MPB_VARDEL;
    case AwardTypeEnum::KingQuarrin:
        return Honor::MPB_QUARRIN;
    case AwardTypeEnum::KingGoldGlove:
        return Honor::MATCH_GOLDGLOVE;
    case AwardTypeEnum::KingSteal:
        return Honor::MATCH_STEALER;
    case AwardTypeEnum::KingSilverBat:
        return Honor::MATCH_BATTER;
    case AwardTypeEnum::KingSelvane:
        return Honor::MATCH_SELVANE;
    default:
        return std::nullopt;
    }
}

}  // namespace

// The honour depends on the league and the role's duty alone; stage, division and attendance play
// no part.
void GameLogic::HonorManager::EnterLeague(ConfMatchEnum matchId, MatchStage, ConfDivisionEnum, bool) {
    Grant(PlayerHonor(matchId));
}

void GameLogic::HonorManager::GetFinalChampion(ConfMatchEnum matchId, MatchStage) { Grant(ChampionHonor(matchId)); }

// Division titles exist for MPB alone, and a division other than AL or NL grants nothing.
void GameLogic::HonorManager::GetDivChampion(ConfMatchEnum matchId, ConfDivisionEnum div) {
    if (matchId != ConfMatchEnum::MPB)
        return;
    if (div == ConfDivisionEnum::AL)
        Grant(Honor::MPB_AL_CHAMPION);
    else if (div == ConfDivisionEnum::NL)
        Grant(Honor::MPB_NL_CHAMPION);
}

// Zero years in the league means a rookie season, which takes the rookie honour whatever the duty.
// From the second season on, MPB splits by duty: a pitcher gets MPB_VARDEL, anyone else
// MPB_QUARRIN. Leagues other than MPB and CLB grant nothing.
void GameLogic::HonorManager::GetSeasonMvp(ConfMatchEnum matchId, int enterLeagueYears) {
    bool firstYear = enterLeagueYears == 0;
    if (matchId == ConfMatchEnum::MPB)
        Grant(firstYear ? Honor::MPB_ROOKIE
                        : (Duty() == PlayerDuty::PITCHER ? Honor::MPB_VARDEL : Honor::MPB_QUARRIN));
    else if (matchId == ConfMatchEnum::CLB && (firstYear || Duty() == PlayerDuty::BATTER))
        // The later years' honour is the college batting title, which no pitcher takes.
        Grant(firstYear ? Honor::CLB_ROOKIE : Honor::CLB_DHT);
}

void GameLogic::HonorManager::GetSingleMvp() { Grant(Honor::MATCH_MVP); }

void GameLogic::HonorManager::GetSeasonAwardKing(ConfMatchEnum, AwardTypeEnum kingType) { Grant(AwardHonor(kingType)); }

void GameLogic::HonorManager::GetSeasonWKing() { Grant(Honor::SEASON_WINS); }

void GameLogic::HonorManager::GetSeasonRunKing(int runs) {
    // Strictly more than 60: a season of 60 grants nothing, 61 does.
    if (runs > 60)
        Grant(Honor::MATCH_RUN);
}

int GameLogic::HonorManager::GetHonorCount(ConfHonorEnum honorId) {
    return Loaded.Role("GetHonorCount").honorData.GetHonorCount(honorId);
}

bool GameLogic::HonorManager::HasHonor(ConfHonorEnum honorId) { return GetHonorCount(honorId) > 0; }

// Rebuilt from the record at each call, so honours of a role loaded earlier do not count as known
// for this one.
void GameLogic::HonorManager::Initialize() {
    _oldCompleteHonorDict.clear();
    for (ConfHonorEnum id : Loaded.Role("Initialize").honorData.GetAllHonors())
        _oldCompleteHonorDict.insert(id);
}

// The order matters: the year is checked before the win is added, and the count is read after it.
void GameLogic::HonorManager::CompleteHonor(ConfHonorEnum honorId, bool addEventResult) {
    ConfRow<ConfHonor> row = ConfigManger::Instance().GetConfHonorById(honorId);
    if (!row) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogHonorMissing, EnumValue(honorId)));
        return;
    }
    Data::RoleData& role = Loaded.Role("CompleteHonor");
    const int year = role.today.Year();
    // For a season honour a second win in the same year ends here, with no count, log entry or
    // pop-up. A game honour passes each time.
    if (row->AwardType != OneGameAwardType && role.honorData.WonInYear(honorId, year))
        return;
    role.honorData.AddHonor(honorId, year);
    // The insertion succeeds just for an honour not yet known, so the new list and the event log
    // get it once, however often it is won afterwards.
    if (_oldCompleteHonorDict.insert(honorId).second) {
        _newCompletedHonors.push_back(honorId);
        CareerPorts::EventLog.Get()->LogHonor(EnumValue(honorId), role.today.Year());
    }
    // The count already includes this win, so 1 means the role's first. On a third win the count
    // is 3, and a pop-up result is added only if the row's Repeat is 1.
    if (addEventResult && (role.honorData.GetHonorCount(honorId) == 1 || row->Repeat == 1))
        if (auto results = FastLink::Result())
            results->SafeAdd(std::make_shared<HonorResult>(honorId));
}

// Lets the mapping functions answer with no honour, so callers need no check of their own.
void GameLogic::HonorManager::Grant(std::optional<ConfHonorEnum> honorId) {
    if (honorId)
        CompleteHonor(*honorId, true);
}

}  // namespace Pellagon
