/*
 * Builds one side of a game from its club's depth charts and then tracks who is playing, who bats
 * and who may come in. The constructor picks the starting pitcher, places the lineup and fills the
 * roster, then derives the lookups by position and batting order from the id map. That map is the
 * master record: substitution changes it and rebuilds the lookups afterwards. Relief and injury
 * choices read the roster and pass over players who have entered the game, while score queries
 * read the club's statistics.
 */
#include "sim/Team.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "sim/DepthGen.h"
#include "sim/SimConstants.h"
#include "sim/SimHelper.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"

namespace Pellagon::Sim {
namespace {

using K = PlayerCompositeAttribute;

// The cutoff lies between 59 and 60: 59 gives 0.59 and counts as bad, while 60 gives 0.6f, which
// widens to slightly more than the double 0.6 and so does not.
bool IsBadStatus(int status) {
    float x = static_cast<float>(status) / 100.0f;
    return static_cast<double>(x) < 0.6;
}

// Whether the role may start as pitcher: injured, else a bad condition half of the time, else yes.
PlayerAbsenceReason CheckPlayerOccupySP(bool injury, int status) {
    if (injury)
        return PlayerAbsenceReason::Injured;
    // The random draw is made only for a bad status, so a role in good condition uses up no random
    // number here.
    if (IsBadStatus(status) && RandUtil::Range(0, 100) < 50)
        return PlayerAbsenceReason::NotGoodStatus;
    return PlayerAbsenceReason::None;
}

// Searches the half-open range [from, to), cut to the list size, so a range that begins past the
// end gives nullptr. With a limit of 30, a fatigue of exactly 30 passes only when strictlyBelow is
// false.
PlayerPtr FirstHealthy(const std::vector<PlayerPtr>& pitchers, std::size_t from, std::size_t to, float maxFatigue,
                       bool strictlyBelow) {
    for (std::size_t i = from; i < std::min(to, pitchers.size()); ++i) {
        const PlayerGameSim& p = *pitchers[i];
        float fatigue = p.pitcherFatigue();
        bool rested = strictlyBelow ? fatigue < maxFatigue : fatigue <= maxFatigue;
        if (!p.IsInjured() && rested)
            return pitchers[i];
    }
    return nullptr;
}

// Squaring favours the better pitchers: values 2 and 1 weigh about 4.01 and 1.01, roughly four to
// one. The added 0.01 keeps a pitcher of value 0 selectable and the sum of weights above zero.
float Weight(const AvailablePitcher& a) { return static_cast<float>(a.pitchingValue * a.pitchingValue + 0.01); }

PlayerPtr WeightedPick(const std::vector<AvailablePitcher>& candidates) {
    if (candidates.empty())
        return nullptr;
    std::vector<float> weights;
    weights.reserve(candidates.size());
    for (const AvailablePitcher& a : candidates)
        weights.push_back(Weight(a));
    // The candidate holds a pointer to a roster entry, so the shared pointer is copied out before
    // it is returned.
    const PlayerPtr* picked = SimHelper::choice(candidates, weights).p;
    return picked != nullptr ? *picked : nullptr;
}

template <typename Pred>
std::vector<AvailablePitcher> Filter(const std::vector<AvailablePitcher>& list, Pred pred) {
    std::vector<AvailablePitcher> out;
    out.reserve(list.size());
    for (const AvailablePitcher& a : list)
        if (pred(a))
            out.push_back(a);
    return out;
}

bool IsFieldPosition(Position pos) {
    switch (pos) {
    case Position::DH: case Position::C: case Position::_1B: case Position::_2B: case Position::_3B:
    case Position::SS: case Position::LF: case Position::CF: case Position::RF: return true;
    default: return false;
    }
}

}  // namespace

Team::Team(ConfTeamEnum teamCode, bool dH, bool allStar, bool playoffGame, BattleAbility* myAbility)
    : playoffs(playoffGame), allStarGame(allStar), dh(dH), t(teamCode, myAbility != nullptr ? myAbility->Pid : -1) {
    // InitDepth is called in the body, not the initializer list, because it reads t, which is
    // declared last and so is constructed last. It also fills the id map that RebuildIndexes
    // needs.
    depth = InitDepth(myAbility);
    RebuildIndexes();
}

// Fatigue and the pc count are added before the stamina lookup, so 20 fatigue with a count of 15
// is rated like 35 fatigue with a count of 0.
double Team::PitchingValue(const PlayerGameSim& p) {
    float stamina = SimHelper::staminaFactor(p.pitcherFatigue() + static_cast<float>(p.stat.Item(TeamStatEnum::pc)),
                                             p.Composite(K::WorkhorsePitcher));
    return static_cast<double>(stamina * p.Composite(K::Pitcher));
}

// Besides returning the roster, this puts the starters into the id map and the history, and may
// set an absence reason on the role. The pitcher must be settled first, because the lineup needs
// him and the batter list depends on who is already in the game.
Depth Team::InitDepth(BattleAbility* myAbility) {
    Depth roster;
    const bool rolePitches = myAbility != nullptr && myAbility->IsPitcher();
    const bool roleInjured = myAbility != nullptr && myAbility->IsInjured();

    // The role goes in front of the chart's pitchers and is not counted towards the limit below.
    // Being first, he is also the match the search by Pid finds.
    if (rolePitches && !roleInjured)
        roster.pitchers.push_back(std::make_shared<PlayerGameSim>(*myAbility));
    int healthy = 0;
    for (const PlayerPtr& p : t.depth.Item(DepthChartType::P)) {
        roster.pitchers.push_back(p);
        // Injured pitchers are listed but not counted. With a limit of 3, a chart of healthy,
        // injured, healthy, healthy yields four entries.
        if (!p->IsInjured() && ++healthy == SimConstants::NUM_ACTIVE_PITCHERS)
            break;
    }

    PlayerPtr starter;
    if (rolePitches) {
        PlayerAbsenceReason reason = CheckPlayerOccupySP(roleInjured, myAbility->Status());
        if (reason == PlayerAbsenceReason::None) {
            auto found = std::find_if(roster.pitchers.begin(), roster.pitchers.end(),
                                      [&](const PlayerPtr& p) { return p->Pid == myAbility->Pid; });
            if (found != roster.pitchers.end())
                starter = *found;
            else
                reason = PlayerAbsenceReason::NotFound;
        }
        // This comes before the general search for a starter, so that search cannot choose the
        // absent role.
        if (!starter) {
            myAbility->SetAbsenceReason(reason);
            // A role recorded absent sits the game out: he neither starts nor comes in later.
            std::erase_if(roster.pitchers, [&](const PlayerPtr& p) { return p->IsUserPlayer; });
        }
    } else if (myAbility != nullptr && roleInjured) {
        myAbility->SetAbsenceReason(PlayerAbsenceReason::Injured);
    }
    if (!starter)
        starter = GetStartingPitcher(roster.pitchers, allStarGame, false);
    // Reached when the pitcher list is empty or holds nobody healthy; a side cannot be built
    // without a pitcher.
    if (!starter)
        throw std::runtime_error(std::string(SimTexts::NoStartingPitcher) + EnumToString(t.teamCode));
    starter->stat.SetGsPit();

    // The role is handed on as a batter only when he is healthy and not a pitcher; otherwise the
    // chart's lineup stands unchanged.
    GenerateStartingPlayers(starter, !rolePitches && !roleInjured ? myAbility : nullptr);
    RuleChecker::CheckDuplicatePosition(t.teamCode, _playersInGameDict);
    RuleChecker::CheckBattingOrder(t.teamCode, _playersInGameDict);

    for (const auto& [id, player] : _playersInGameDict)
        if (!playersInGameHistory.contains(id))
            playersInGameHistory.Set(id, player);

    if (myAbility != nullptr && !rolePitches && !roleInjured)
        roster.batters.push_back(std::make_shared<PlayerGameSim>(*myAbility));
    const auto& fielders = t.depth.Item(dh ? DepthChartType::D : DepthChartType::DP);
    // Fielders already in the game are added first and without a limit, so the cap on active
    // batters can shut out only bench players. The second pass fills the remaining places with
    // healthy ones in chart order.
    for (const PlayerPtr& p : fielders)
        if (HasPlayerInGame(p->Pid))
            roster.batters.push_back(p);
    for (const PlayerPtr& p : fielders) {
        if (roster.batters.size() >= static_cast<std::size_t>(SimConstants::NUM_ACTIVE_BATTERS))
            break;
        if (!HasPlayerInGame(p->Pid) && !p->IsInjured())
            roster.batters.push_back(p);
    }

    for (auto& [id, player] : _playersInGameDict)
        player.playerSim->SetStarter();
    RuleChecker::CheckPitchersAndBattersDuplicate(roster.pitchers, roster.batters);
    return roster;
}

// Falls back in steps from rested to tired. Outside the playoffs, fatigue 0 is sought in the
// rotation, then after the closer, and only then is up to 30 accepted in the same order. A later
// pitcher at 0 therefore beats a rotation pitcher at 10. In the playoffs the first step already
// takes a rotation pitcher below 30. An all-star game simply uses the front of the list.
PlayerPtr Team::GetStartingPitcher(const std::vector<PlayerPtr>& pitchers, bool allStarGame, bool playoffs) {
    if (allStarGame && !pitchers.empty())
        return pitchers.front();
    constexpr auto rotation = static_cast<std::size_t>(SimConstants::NUM_STARTING_PITCHERS);
    constexpr auto afterCloser = static_cast<std::size_t>(SimConstants::CLOSER_INDEX + 1);
    const std::size_t end = pitchers.size();
    PlayerPtr pick = playoffs ? FirstHealthy(pitchers, 0, rotation, 30, true) : FirstHealthy(pitchers, 0, rotation, 0, false);
    if (!pick)
        pick = FirstHealthy(pitchers, afterCloser, end, 0, false);
    if (!pick)
        pick = FirstHealthy(pitchers, 0, rotation, 30, false);
    if (!pick)
        pick = FirstHealthy(pitchers, afterCloser, end, 30, false);
    if (pick)
        return pick;
    // Nobody met the fatigue limits, so any uninjured pitcher may be drawn, including the closer,
    // whom the ranges after him leave out.
    std::vector<PlayerPtr> healthy;
    for (const PlayerPtr& p : pitchers)
        if (!p->IsInjured())
            healthy.push_back(p);
    if (healthy.empty()) {
        BaseDebug::LogError(std::string(SimTexts::NoHealthyPitcher));
        return nullptr;
    }
    return SimHelper::choice(healthy);
}

// Keeps each Pid in the game at most once by throwing on a second entry. A battingOrder of -1
// marks a pitcher who does not bat.
void Team::PutInGame(const PlayerPtr& player, int battingOrder, Position pos) {
    if (_playersInGameDict.contains(player->Pid))
        throw std::runtime_error(fmt::format(SimTexts::PlayerTwiceInGame, EnumToString(t.teamCode), player->Name,
                                             player->Pid));
    _playersInGameDict.Set(player->Pid, PlayerInGame(player, battingOrder, pos));
}

void Team::GenerateStartingPlayers(const PlayerPtr& starter, const BattleAbility* myBatter) {
    const auto& lineup = t.depth.Item(dh ? DepthChartType::L : DepthChartType::LP);
    int pitcherSlot = -1;
    // An entry with Pid -1 is the placeholder for the pitcher's turn at bat; without one
    // pitcherSlot stays -1.
    for (std::size_t i = 0; i < lineup.size(); ++i)
        if (lineup[i]->Pid == -1) {
            pitcherSlot = static_cast<int>(i);
            break;
        }
    PutInGame(starter, pitcherSlot, Position::P);

    const auto& fielders = t.depth.Item(DepthChartType::DP);
    const int n = dh ? 9 : 8;
    for (int i = 0; i < n; ++i) {
        // Steps over the pitcher's turn. With pitcherSlot 5 and no designated hitter, i from 0 to
        // 7 maps to 0-4 and 6-8, leaving 5 to the pitcher.
        int index = pitcherSlot >= 0 && i >= pitcherSlot ? i + 1 : i;
        if (index >= static_cast<int>(lineup.size()) || lineup[static_cast<std::size_t>(index)]->Pid == -1) {
            BaseDebug::LogError(fmt::format(SimTexts::LineupEntryMissing, EnumToString(t.teamCode), index));
            continue;
        }
        PlayerPtr entry = lineup[static_cast<std::size_t>(index)];
        Position pos = entry->LineupPos;
        if (!dh) {
            // Without the designated hitter a batter plays the field slot he holds in the chart.
            auto slot = std::find(fielders.begin(), fielders.end(), entry) - fielders.begin();
            // The place in the DP chart doubles as the index into DEF_POSITIONS. The search
            // compares shared pointers, so both charts must hold the same object for a player. An
            // index past the table gives None, which is logged below, though the player is still
            // placed.
            pos = slot < static_cast<std::ptrdiff_t>(DepthGen::DEF_POSITIONS.size())
                      ? DepthGen::DEF_POSITIONS[static_cast<std::size_t>(slot)]
                      : Position::None;
        }
        // The role takes over both the fielding position and the batting turn. If he plays SS and
        // the chart's shortstop is at index 2, the role bats third.
        if (myBatter != nullptr && pos == myBatter->Position) {
            BaseDebug::Log(fmt::format(SimTexts::RoleTakesPlace, myBatter->Name, EnumToString(pos)));
            entry = std::make_shared<PlayerGameSim>(*myBatter);
        } else if (pos == Position::P) {
            BaseDebug::LogError(fmt::format(SimTexts::LineupPitcherAsBatter, EnumToString(t.teamCode), entry->Name));
        } else if (!IsFieldPosition(pos)) {
            BaseDebug::LogError(fmt::format(SimTexts::LineupBadPosition, EnumToString(t.teamCode), entry->Name,
                                            EnumToString(pos)));
        }
        PutInGame(entry, index, pos);
    }
}

// Slots are overwritten, never cleared. This works for a substitution because the newcomer
// inherits the position and batting order of the player he replaces. The slots hold copies of the
// PlayerInGame records, so a change to the map is not seen through them until this runs again.
void Team::RebuildIndexes() {
    for (auto& [id, player] : _playersInGameDict) {
        _playersInGameByPos[static_cast<std::size_t>(PositionIndex(player.PlayingPosition))] = player;
        if (player.battingOrder >= 0 && player.battingOrder < 9)
            playersInGameByBattingOrder[static_cast<std::size_t>(player.battingOrder)] = player;
        else if (player.PlayingPosition != Position::P)
            BaseDebug::LogError(fmt::format(SimTexts::NoBattingOrder, player.playerSim->Name, id));
        // Numbers start at 0, since subIndex begins at -1, and continue across substitutions; a
        // player who has already entered keeps his number.
        if (!player.playerSim->HasEnteredGame())
            player.playerSim->SetSubIndex(++subIndex);
    }
}

std::vector<PlayerPtr> Team::GetAllPlayersInGameHistory() const {
    std::vector<PlayerPtr> players;
    players.reserve(playersInGameHistory.size());
    for (const auto& [id, player] : playersInGameHistory)
        players.push_back(player.playerSim);
    return players;
}

std::vector<Position> Team::AllPositions() const {
    std::vector<Position> positions;
    // The Sim:: qualifier is needed because this method's own name hides the namespace's list.
    for (Position pos : Sim::AllPositions)
        if (_playersInGameByPos[static_cast<std::size_t>(PositionIndex(pos))])
            positions.push_back(pos);
    return positions;
}

// Only players now in the game are searched, so a starter who has been taken out is not returned.
PlayerPtr Team::GetStartingPitcher() const {
    for (const auto& [id, player] : _playersInGameDict)
        if (player.playerSim->Pos() == Position::SP)
            return player.playerSim;
    return nullptr;
}

// AdvanceToNextBatter must run first. atBat starts at -1, which the cast turns into a huge index,
// and at() then throws out_of_range, the same type thrown for an empty slot.
const PlayerInGame& Team::GetBatter() const {
    const auto& slot = playersInGameByBattingOrder.at(static_cast<std::size_t>(atBat));
    if (!slot)
        throw std::out_of_range(fmt::format(SimTexts::EmptyBattingSlot, EnumToString(t.teamCode), atBat));
    return *slot;
}

const PlayerInGame& Team::GetOnDeck() const {
    // Wraps from 8 to 0. Before the first advance, -1 also gives 0, the leadoff batter.
    int next = (atBat + 1) % 9;
    const auto& slot = playersInGameByBattingOrder.at(static_cast<std::size_t>(next));
    if (!slot)
        throw std::out_of_range(fmt::format(SimTexts::EmptyBattingSlot, EnumToString(t.teamCode), next));
    return *slot;
}

// Each result points into depth.pitchers, so it is valid only while that vector is unchanged. The
// index is the place in the full roster, not in the result, which lets the closer still be
// recognised after filtering.
std::vector<AvailablePitcher> Team::GetAvailablePitchers(int numStartingPitchers) const {
    std::vector<AvailablePitcher> available;
    available.reserve(depth.pitchers.size());
    for (std::size_t i = 0; i < depth.pitchers.size(); ++i) {
        const PlayerPtr& p = depth.pitchers[i];
        if (!p->HasEnteredGame())
            available.push_back({static_cast<int>(i) < numStartingPitchers, &p, static_cast<int>(i), PitchingValue(*p)});
    }
    return available;
}

PlayerPtr Team::GetBestReliefPitcher(bool closerSituation) const {
    int n = SimConstants::NUM_STARTERS;
    // In the playoffs four pitchers are held as starters if the first three are all uninjured;
    // otherwise the usual number applies.
    if (playoffs && depth.pitchers.size() >= 3 &&
        std::none_of(depth.pitchers.begin(), depth.pitchers.begin() + 3, [](const PlayerPtr& p) { return p->IsInjured(); }))
        n = 4;
    std::vector<AvailablePitcher> avail = GetAvailablePitchers(n);
    std::vector<AvailablePitcher> healthy = Filter(avail, [](const AvailablePitcher& a) { return !(*a.p)->IsInjured(); });

    if (allStarGame && !healthy.empty())
        return *healthy.front().p;

    // The closer is the healthy pitcher at CLOSER_INDEX, else the first healthy non-starter, else
    // a weighted pick among the healthy starters. With nobody healthy, one of the remaining
    // pitchers is drawn at random.
    PlayerPtr closer;
    for (const AvailablePitcher& a : healthy)
        if (a.index == SimConstants::CLOSER_INDEX) {
            closer = *a.p;
            break;
        }
    if (!closer)
        for (const AvailablePitcher& a : healthy)
            if (!a.starter) {
                closer = *a.p;
                break;
            }
    if (!closer && !healthy.empty())
        closer = WeightedPick(healthy);
    if (!closer && healthy.empty() && !avail.empty())
        closer = *SimHelper::choice(avail).p;

    if (closerSituation && closer)
        return closer;

    // Outside a closing situation, all healthy pitchers who are SP or RP by original position
    // compete, starters and closer included. The steps below are reached only when there are none.
    auto pitchers = Filter(healthy, [](const AvailablePitcher& a) {
        return (*a.p)->OriginalPos() == Position::SP || (*a.p)->OriginalPos() == Position::RP;
    });
    if (!pitchers.empty())
        return WeightedPick(pitchers);

    // Drawn once, before filtering, so a single decision holds for the whole list; the closer is
    // left out when the draw falls below 0.9.
    bool skipCloser = SimHelper::rand() < 0.9f;
    auto relievers = Filter(healthy, [&](const AvailablePitcher& a) { return !a.starter && !(skipCloser && *a.p == closer); });
    if (!relievers.empty())
        return WeightedPick(relievers);

    if (!avail.empty())
        return WeightedPick(avail);

    // With every pitcher used, a batter who has not entered must pitch. The result is nullptr if
    // none is left.
    std::vector<AvailablePitcher> batters;
    for (std::size_t i = 0; i < depth.batters.size(); ++i) {
        const PlayerPtr& p = depth.batters[i];
        if (!p->HasEnteredGame())
            batters.push_back({false, &p, static_cast<int>(i), PitchingValue(*p)});
    }
    return WeightedPick(batters);
}

// The strict comparison gives a tie to the batter listed earlier. Returns nullptr when every
// batter has entered.
PlayerPtr Team::GetInjuryReplacement(Position pos) const {
    PlayerPtr best;
    for (const PlayerPtr& p : depth.batters)
        if (!p->HasEnteredGame() && (!best || p->OvrAt(pos) > best->OvrAt(pos)))
            best = p;
    return best;
}

void Team::substitution(const PlayerInGame& off, const PlayerPtr& on, SubReason /*reason*/) {
    PlayerInGame offCopy = off;  // off may live in the maps changed below
    // The newcomer must have a different Pid from the player going off, because the erase below
    // would otherwise remove him again.
    _playersInGameDict.Set(on->Pid, PlayerInGame(on, offCopy.battingOrder, offCopy.PlayingPosition));
    if (!playersInGameHistory.contains(on->Pid))
        playersInGameHistory.Set(on->Pid, *_playersInGameDict.Find(on->Pid));
    // Erased before the rebuild; if both were still in the map, the player going off could
    // overwrite the newcomer in the shared slots.
    _playersInGameDict.erase(offCopy.playerSim->Pid);
    RebuildIndexes();
}

int Team::GetRun() const { return t.stat.Item(TeamStatEnum::pts) + t.stat.Item(TeamStatEnum::sPts); }
int Team::GetHit() const { return t.stat.Item(TeamStatEnum::h); }
int Team::GetError() const { return t.stat.SumOverPositions(TeamStatEnum::e); }
int Team::GetExtraScore() const { return t.stat.Item(TeamStatEnum::sPts); }
int Team::GetExtraAttempt() const { return t.stat.Item(TeamStatEnum::sAtt); }

int Team::GetInningPts(int inning) const {
    if (inning < 1 || inning > 9)
        BaseDebug::LogWarning(fmt::format(SimTexts::InningOutOfRange, inning));
    // Innings count from 1. In a game with ten innings recorded, inning 10 logs a warning but
    // still returns its score; inning 11 returns 0.
    if (inning < 1 || inning > GetInningCount())
        return 0;
    return t.stat.PtsQtrs()[static_cast<std::size_t>(inning - 1)];
}

// Averages everyone who has appeared, including players since replaced. The empty check avoids a
// division by zero.
float Team::GetInGamePlayersOvr() const {
    if (playersInGameHistory.empty())
        return 0;
    float sum = 0;
    for (const auto& [id, player] : playersInGameHistory)
        sum += static_cast<float>(player.playerSim->Ovr());
    return sum / static_cast<float>(playersInGameHistory.size());
}

std::vector<PlayerPtr> Team::GetRoster() const {
    std::vector<PlayerPtr> roster;
    for (const auto& [id, player] : _playersInGameDict)
        roster.push_back(player.playerSim);
    // Players now in the game come first, then unlisted pitchers and batters in roster order.
    // Entries are compared by shared pointer, not by Pid.
    auto appendMissing = [&](const std::vector<PlayerPtr>& list) {
        for (const PlayerPtr& p : list)
            if (std::find(roster.begin(), roster.end(), p) == roster.end())
                roster.push_back(p);
    };
    appendMissing(depth.pitchers);
    appendMissing(depth.batters);
    return roster;
}

PlayerPtr Team::SelectClutchBatterInGame() const {
    PlayerPtr best;
    float bestScore = 0;
    for (const auto& [id, player] : _playersInGameDict) {
        if (player.IsPitcher())
            continue;
        float score = player.playerSim->Composite(K::PowerHitter) + player.playerSim->Composite(K::ContactHitter);
        // Testing best first lets the opening candidate win at any score, even 0; later ones need
        // a strictly higher score.
        if (!best || score > bestScore) {
            best = player.playerSim;
            bestScore = score;
        }
    }
    return best;
}

// Judges by playing role in the game, so a batter sent in to pitch is considered here. Returns
// nullptr if nobody is pitching.
PlayerPtr Team::SelectClutchPitcherInGame() const {
    PlayerPtr best;
    float bestScore = 0;
    for (const auto& [id, player] : _playersInGameDict) {
        if (!player.IsPitcher())
            continue;
        float score = player.playerSim->Composite(K::Pitcher) + player.playerSim->Composite(K::ControlPitcher);
        if (!best || score > bestScore) {
            best = player.playerSim;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace Pellagon::Sim
