/*
 * Runs the chain of screens after a round. GotoNextRound queues the ids in ascending order, and
 * CheckPopQueue takes them one by one: CheckIfPop decides whether an id is due and has Build make
 * its record, then ShowPopUI opens the screen that ScreenOf names. The loop stops at a screen that
 * has opened and leaves the rest in popQueue for the next call. Records are built when their id
 * comes up, not when the chain starts, so a later one sees what earlier screens changed. Types
 * forced through TrigTimelineForDebug are kept in timelineDebugDict until the chain ends.
 */
#include "career/popups/RoundController.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/ClutchManager.h"
#include "career/GameLogic.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "career/popups/LPlayoffRoundResultUIProperties.h"
#include "career/popups/LRegularEndUIProperties.h"
#include "career/popups/LRegularRoundRankUIProperties.h"
#include "career/popups/LRegularRoundResultUIProperties.h"
#include "career/results/LeagueMVPResult.h"
#include "career/results/LeagueStartResult.h"
#include "career/results/MPBInviteResult.h"
#include "career/results/NationalMatchStartResult.h"
#include "career/results/PlayoffReadyResult.h"
#include "career/results/RandomEventResult.h"
#include "career/results/RegularMatchEndResult.h"
#include "career/results/HOFResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/HOFManager.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/SkillTrainCompleteResult.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {
namespace {

using Type = ConfEventTypeEnum;

// The steps are made on first use and handed out by reference, so that UseSteps can replace them
// for the calls that follow.
std::shared_ptr<PopSteps>& Steps() {
    static std::shared_ptr<PopSteps> steps = PopSteps::Game();
    return steps;
}

// The role's league, which a forced type without a result stands for.
ConfMatchEnum RoleLeague() { return FastLink::RoleMiniData()->leagueLevel; }

Data::MatchData& Matches() { return FastLink::RoleData()->matchData(); }

// Today's game of the role's side (its club, or its national team during a national tournament)
// in the role's current competition.
std::shared_ptr<BattleResult> RoleGame() {
    const auto& summary = *FastLink::RoleMiniData();
    const int side = EnumValue(LoadedRole::PlayerSide(summary.matchId));
    // The first game that fits is taken. Schedules with no result today, with a result of another
    // kind or without BattleData are passed over, and BattleData is tested before the side is
    // looked up.
    for (const auto& match : Matches().GetMatchList(summary.matchId))
        if (auto battle = std::dynamic_pointer_cast<BattleResult>(match->TodayBattleResult);
            battle && battle->BattleData && battle->HasPlayerTeamInBattle(side))
            return battle;
    return nullptr;
}

// The first competition's result of today in the role's league, when it is a regular-season day.
std::shared_ptr<BattleResult> RegularRoundResult() {
    const ConfMatchEnum matchId = FastLink::RoleMiniData()->matchId;
    // During a national tournament the role's current competition is not its league, so there is
    // no league round to report.
    if (NationalUtil::IsNationalMatch(matchId))
        return nullptr;
    auto battle = std::dynamic_pointer_cast<BattleResult>(Matches().GetTeamsResult(matchId));
    // Stage 1 is the regular season here; a playoff day has stage 2 and is left to
    // PlayoffRoundResult.
    if (!battle || !battle->BattleData || battle->BattleData->stage != 1)
        return nullptr;
    return battle;
}

// Today's playoff battle of the role's competition, if that is a league. It serves both the
// round's results (9) and the bracket (10), so the two come due on the same day, results first.
std::shared_ptr<BattleResult> PlayoffRoundResult() {
    auto battle = std::dynamic_pointer_cast<BattleResult>(Matches().GetPlayoffBattle(FastLink::RoleMiniData()->matchId));
    if (!battle || !NationalUtil::IsLeagueMatch(battle->MatchId()))
        return nullptr;
    return battle;
}

// The false asks each bracket for the running playoff instead of the preview. A competition
// without a bracket gives nullptr, which leaves the screen out.
std::shared_ptr<PopProperties> Spider(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::CLB: return std::make_shared<CLBPlayoffSpiderUIProperties>(false);
        case ConfMatchEnum::MiPB: return std::make_shared<MiPBPlayoffSpiderUIProperties>(false);
        case ConfMatchEnum::MPB: return std::make_shared<MPBPlayoffSpiderUIProperties>(false);
        default: return nullptr;
    }
}

// Sorts the caller's list in place and returns a copy, so the day's result stays reordered
// afterwards. Clubs with equal wins keep their order: wins of 70, 82 and 70 become 82, the first
// 70, then the second.
std::vector<TeamRankData> ByWinsMostFirst(std::vector<TeamRankData>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TeamRankData& a, const TeamRankData& b) { return a.Wins > b.Wins; });
    return list;
}

template <class T>
const T* As(const PopProperties* properties) {
    // A null record gives nullptr here, so ScreenOf can ask without testing first.
    return dynamic_cast<const T*>(properties);
}

}  // namespace

// Passing nullptr puts the game's own steps back, so Steps never holds an empty pointer.
void RoundController::UseSteps(std::shared_ptr<PopSteps> steps) { Steps() = steps ? std::move(steps) : PopSteps::Game(); }

void RoundController::GotoNextRound(ConfMatchEnum matchEnum) {
    BaseDebug::Log(fmt::format(CareerTexts::LogPopChainStart, EnumToString(matchEnum)));
    popQueue.clear();
    const auto& ids = GetMatchPopIdList(matchEnum);
    // The ids are copied because CheckPopQueue empties its queue, while the list in matchPopIdDic
    // is kept for the next chain.
    popQueue.assign(ids.begin(), ids.end());
    CheckPopQueue();
}

const std::vector<NextPopId>& RoundController::GetMatchPopIdList(ConfMatchEnum currentMatch) {
    // The list is built only the first time a competition is asked for. It holds the same ids for
    // every competition; whether one is shown is decided later, by CheckIfPop.
    auto [entry, made] = matchPopIdDic.try_emplace(currentMatch);
    if (made) {
        for (const auto& id : EnumEntries<NextPopId>())
            entry->second.push_back(id.value);
        // Sorting by value fixes the order of the screens whatever the order of the enum's
        // entries: ClutchBallUI (3) comes before LgRegularResultUI (4).
        std::sort(entry->second.begin(), entry->second.end());
    }
    return entry->second;
}

// A screen that fails, or whose record fails, is left out: the chain must always reach its end.
void RoundController::CheckPopQueue() {
    while (!popQueue.empty()) {
        const NextPopId popId = popQueue.front();
        // The id leaves the queue before it is tried, so a failing one is not tried again and each
        // pass brings the loop nearer its end.
        popQueue.pop_front();
        std::shared_ptr<PopProperties> properties;
        try {
            if (!CheckIfPop(popId, properties))
                continue;
        } catch (const std::exception& e) {
            // ScreenOf is asked without a record, since building it has just failed; a bracket is
            // then logged under its general name.
            BaseDebug::LogException(std::runtime_error(
                fmt::format(CareerTexts::LogPopRecordFailed, EnumToString(popId), ScreenOf(popId), e.what())));
            continue;
        }
        // True means a screen is open and the chain waits; false goes straight on to the next id.
        if (ShowPopUI(popId, std::move(properties)))
            return;
    }
    BaseDebug::Log(CareerTexts::LogPopChainEnd);
    // Forced types must last through all the calls that make up one chain, so they are dropped
    // only here, once the queue is empty. Clearing them at an earlier return would lose those of
    // later ids.
    timelineDebugDict.clear();
}

bool RoundController::ShowPopUI(NextPopId popId, std::shared_ptr<PopProperties> properties) {
    IPopScreens& screens = *CareerPorts::PopScreens.Get();
    // Closing the open screens is a step and not a screen of its own, so the chain does not wait
    // for it.
    if (popId == NextPopId::CloseAll) {
        screens.CloseAll();
        return false;
    }
    const std::string screen = ScreenOf(popId, properties.get());
    // The name is empty only for a bracket id whose record is none of the three known brackets.
    // Such an id is logged and skipped.
    if (screen.empty()) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogPopSpiderRecordWrong, EnumToString(popId),
                                        properties ? boost::core::demangle(typeid(*properties).name()) : "none"));
        return false;
    }
    BaseDebug::Log(fmt::format(CareerTexts::LogPopShow, EnumToString(popId), screen));
    // The banner is taken before Show because properties is moved away there. It shares ownership,
    // so its match and stage can still be read for the event log afterwards.
    const auto banner = std::dynamic_pointer_cast<const MatchStartBannerUIProperties>(properties);
    if (!screens.Show(screen, popId == NextPopId::ShowMain ? nullptr : std::move(properties))) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogPopOpenFailed, EnumToString(popId), screen));
        return false;
    }
    // The events below are logged only once the screen has opened; a failed opening has returned
    // already.
    if (popId == NextPopId::SeasonEndTeamUI)
        CareerPorts::EventLog.Get()->LogStagePass();
    if (banner)
        CareerPorts::EventLog.Get()->CheckLogAgeSkillOnSeasonStart(banner->matchId, banner->stage);
    // The main screen does not hold the chain up: ids above its 25, such as LgStart (29), are
    // tried at once and open after it.
    return popId != NextPopId::ShowMain;
}

// Maps an id to the name of its screen. Only the bracket id needs the record, because its three
// leagues have separate screens.
std::string RoundController::ScreenOf(NextPopId popId, const PopProperties* properties) {
    switch (popId) {
        case NextPopId::LgRegularResultUI: return "LRegularResultUI";
        case NextPopId::LgPlayoffSpider:
            if (As<CLBPlayoffSpiderUIProperties>(properties)) return "CLBPlayoffSpiderUI";
            if (As<MiPBPlayoffSpiderUIProperties>(properties)) return "MiPBPlayoffSpiderUI";
            if (As<MPBPlayoffSpiderUIProperties>(properties)) return "MPBPlayoffSpiderUI";
            // A missing record still gets a name, which the failure log uses, while a record of a
            // wrong type gets the empty name that ShowPopUI rejects.
            return properties ? "" : "PlayoffSpiderUI";
        case NextPopId::OpeningDay: return "OpeningDayUI";
        case NextPopId::MVP: return "MvpUI";
        case NextPopId::Draft: return "DraftUI";
        case NextPopId::HOF: return "HOFUI";
        case NextPopId::ShowMain: return "NavigationUI";
        // Ids that share a screen are told apart by their record: the banner by its stage, the
        // club target by Start or End.
        case NextPopId::LgPlayoffStart:
        case NextPopId::LgStart: return "MatchStartBannerUI";
        case NextPopId::SpecialTrainComplete: return "TrainCourseFinishUI";
        case NextPopId::LgStartClubTarget:
        case NextPopId::LgEndClubTarget: return "ClubTargetUI";
        case NextPopId::DraftInvite: return "DraftSignUI";
        case NextPopId::RandomChooseEvent: return "RandomChooseUI";
        case NextPopId::NationalInvite: return "NationalInviteUI";
        case NextPopId::MPBInvite: return "MPBInviteUI";
        // Any other id is taken to have the same name as its screen, so a new id that differs from
        // its screen needs a case above.
        default: return std::string(EnumToString(popId));
    }
}

bool RoundController::CheckIfPop(NextPopId popId, std::shared_ptr<PopProperties>& properties) {
    // The result of an earlier call must not remain, as the ids answered below without Build are
    // due with no record.
    properties = nullptr;
    switch (popId) {
        case NextPopId::CloseAll:
        case NextPopId::ShowMain: return true;
        // Due while the role has experience left to spend; at 0 the screen is skipped.
        case NextPopId::AllotExpUI: return GameLogic::RoleMgr().GetFreeExp() > 0;
        default: properties = Build(popId); return properties != nullptr;
    }
}

// The record of a due id; nullptr when it is not due.
std::shared_ptr<PopProperties> RoundController::Build(NextPopId popId) {
    // The date is read anew for each id, and both the season tables and the MVP year are taken
    // from it.
    const Date today = FastLink::Today();
    switch (popId) {
        case NextPopId::OpeningDay: {
            std::shared_ptr<OpeningDayResult> result;
            return _IfPop(Type::OpeningDay, result) ? std::make_shared<OpeningDayUIProperties>(result) : nullptr;
        }
        case NextPopId::ClutchBallUI: {
            auto game = RoleGame();
            // The simulator is tested before it is dereferenced, so a game without one offers no
            // duel.
            if (!game || !game->Simulator || !ClutchManager::Instance().InClutch(*game->Simulator))
                return nullptr;
            return std::make_shared<ClutchBallUIProperties>(game);
        }
        case NextPopId::LgRegularResultUI: {
            // This is the same game as the clutch screen's, but looked up again and read only
            // after that screen has had its turn.
            auto game = RoleGame();
            return game ? std::make_shared<LRegular::LRegularResultUIProperties>(game) : nullptr;
        }
        case NextPopId::WBCResultUI: {
            // A day without a WBC battle gives nullptr, and the screen is left out; the CBC below
            // works alike.
            auto battle = std::dynamic_pointer_cast<BattleResult>(Matches().GetNationalBattle(ConfMatchEnum::WBC));
            return battle ? std::make_shared<WBCResultUIProperties>(battle) : nullptr;
        }
        case NextPopId::CBCResultUI: {
            auto battle = std::dynamic_pointer_cast<BattleResult>(Matches().GetNationalBattle(ConfMatchEnum::CBC));
            return battle ? std::make_shared<CBCResultUIProperties>(battle) : nullptr;
        }
        case NextPopId::LRegularRoundResultUI: {
            auto battle = RegularRoundResult();
            return battle ? std::make_shared<LRegularRoundResultUIProperties>(*battle) : nullptr;
        }
        case NextPopId::LRegularRoundRankUI: {
            auto battle = RegularRoundResult();
            return battle ? std::make_shared<LRegularRoundRankUIProperties>(*battle) : nullptr;
        }
        case NextPopId::LPlayoffRoundResultUI: {
            auto battle = PlayoffRoundResult();
            return battle ? std::make_shared<LPlayoffRoundResultUIProperties>(*battle) : nullptr;
        }
        case NextPopId::LgPlayoffSpider: {
            auto battle = PlayoffRoundResult();
            // A league without a bracket makes Spider return nullptr, which counts as not due.
            return battle ? Spider(battle->MatchId()) : nullptr;
        }
        case NextPopId::LRegularEndCLBUI:
        case NextPopId::LRegularEndMiPBUI:
        case NextPopId::LRegularEndMPBUI: {
            std::shared_ptr<RegularMatchEndResult> end;
            // A forced type without a result shows none of the three screens, because their tables
            // are made from the result's ranking.
            if (!_IfPop(Type::RegularMatchEnd, end) || !end)
                return nullptr;
            // One event serves three ids, each accepting only its own league, so a result opens at
            // most one of them. The CLB ranking is passed on in the order it has, unlike the other
            // two.
            if (popId == NextPopId::LRegularEndCLBUI)
                return end->MatchId == ConfMatchEnum::CLB
                           ? std::make_shared<LRegularEndCLBUIProperties>(today, end->teamRankList)
                           : nullptr;
            if (popId == NextPopId::LRegularEndMiPBUI) {
                // The league is tested before sorting, so another league's ranking is not
                // reordered by this id.
                if (end->MatchId != ConfMatchEnum::MiPB)
                    return nullptr;
                using UIType = LRegularEndMiPBUIProperties::UIType;
                // The end of a half season shows the First form, the other end the Second.
                return std::make_shared<LRegularEndMiPBUIProperties>(today, ByWinsMostFirst(end->teamRankList),
                                                                     end->IsHalfEnd ? UIType::First : UIType::Second);
            }
            return end->MatchId == ConfMatchEnum::MPB
                       ? std::make_shared<LRegularEndMPBUIProperties>(today, ByWinsMostFirst(end->teamRankList))
                       : nullptr;
        }
        case NextPopId::SeasonEndTeamUI: {
            std::shared_ptr<SeasonSummaryResult> result;
            return _IfPop(Type::SeasonTeamSummary, result) ? std::make_shared<SeasonEndTeamUIProperties>(result) : nullptr;
        }
        case NextPopId::SeasonEndPersonalUI: {
            std::shared_ptr<SeasonPersonResult> result;
            return _IfPop(Type::SeasonPersonSummary, result) ? std::make_shared<SeasonEndPersonalUIProperties>(result)
                                                             : nullptr;
        }
        case NextPopId::PlayoffPlayerUI: {
            std::shared_ptr<PlayoffReadyResult> result;
            if (!_IfPop(Type::LeaguePlayoffReady, result))
                return nullptr;
            // The result is used only for its competition, and the role's league stands in when
            // there is none; the record reads its clubs by itself.
            return NationalUtil::IsLeagueMatch(result ? result->MatchId() : RoleLeague())
                       ? std::make_shared<PlayoffPlayerUIProperties>()
                       : nullptr;
        }
        case NextPopId::MVP: {
            std::shared_ptr<LeagueMVPResult> result;
            // This check must come before the ballot: MakeMVPPlayers grants honours and saves, so
            // it may run only when the award is due.
            if (!_IfPop(Type::AwardLeagueMVP, result))
                return nullptr;
            return std::make_shared<MvpUIProperties>(result ? result->MatchId : RoleLeague(),
                                                     Steps()->MakeMVPPlayers(today.Year()));
        }
        case NextPopId::DraftTeamSelectUI: {
            std::shared_ptr<DraftResult> result;
            // Three clubs are asked for, and only when the event is due, as the conditional leaves
            // the other branch unevaluated.
            return _IfPop(Type::DraftLeaguePromote, result)
                       ? std::make_shared<DraftTeamSelectUIProperties>(Steps()->GetMiPBTeamCandidates(3))
                       : nullptr;
        }
        case NextPopId::Draft: {
            std::shared_ptr<DraftResult> result;
            return _IfPop(Type::AwardDraft, result) ? std::make_shared<DraftUIProperties>(result) : nullptr;
        }
        case NextPopId::AllStarPlayerUI: {
            std::shared_ptr<AllStarResult> result;
            return _IfPop(Type::AllStarMember, result) ? std::make_shared<AllStarPlayerUIProperties>(result) : nullptr;
        }
        case NextPopId::HomeRunUI: {
            std::shared_ptr<HomeRunResult> result;
            return _IfPop(Type::HomeRunMatch, result) ? std::make_shared<HomeRunUIProperties>(result) : nullptr;
        }
        case NextPopId::AllStarUI: {
            std::shared_ptr<AllStarResult> result;
            return _IfPop(Type::AllStarBattle, result) ? std::make_shared<AllStarUIProperties>(result) : nullptr;
        }
        case NextPopId::HOF: {
            std::shared_ptr<HOFResult> result;
            if (!_IfPop(Type::AwardHOF, result))
                return nullptr;
            // The inductees come from the day's result; a forced type has none, so the Hall of
            // Fame is made on the spot.
            return std::make_shared<HOFUIProperties>(result ? result->HOFPlayers() : HOFManager::Instance().MakeHOF());
        }
        case NextPopId::OpeningDayRewardUI: {
            std::shared_ptr<OpeningDayResult> result;
            // The result only tells that the reward is due; the record carries no data.
            return _IfPop(Type::OpeningDayReward, result) ? std::make_shared<OpeningDayRewardUIProperties>() : nullptr;
        }
        case NextPopId::LgPlayoffStart: {
            std::shared_ptr<LeagueStartResult> start;
            // LgPlayoffStart and LgStart share the LeagueStart event and divide it by stage: 2 is
            // taken here, 1 there. A missing result passes as the right stage.
            if (!_IfPop(Type::LeagueStart, start) || (start && start->Stage != 2))
                return nullptr;
            return std::make_shared<MatchStartBannerUIProperties>(EnumValue(start ? start->MatchId : RoleLeague()), 2);
        }
        case NextPopId::LgStart: {
            std::shared_ptr<LeagueStartResult> start;
            if (_IfPop(Type::LeagueStart, start)) {
                // A league start of another stage ends the search, and a national start is not
                // looked for. With stage 2 the banner has already had its turn as LgPlayoffStart
                // (27), so this id shows nothing.
                if (start && start->Stage != 1)
                    return nullptr;
                return std::make_shared<MatchStartBannerUIProperties>(EnumValue(start ? start->MatchId : RoleLeague()), 1);
            }
            // Reached only when no league start is due: a national tournament opens with the same
            // banner, also as stage 1.
            std::shared_ptr<NationalMatchStartResult> national;
            if (!_IfPop(Type::NationalMatchStart, national))
                return nullptr;
            return std::make_shared<MatchStartBannerUIProperties>(
                EnumValue(national ? national->MatchId() : RoleLeague()), 1);
        }
        case NextPopId::SpecialTrainComplete: {
            std::shared_ptr<SkillTrainCompleteResult> result;
            if (!_IfPop(Type::SkillTrainComplete, result))
                return nullptr;
            if (!result) {
                BaseDebug::LogWarning(fmt::format(CareerTexts::LogPopForcedWithoutResult,
                                                  EnumToString(Type::SkillTrainComplete), EnumToString(popId)));
                return nullptr;
            }
            return std::make_shared<VOTrainSpecialFinishData>(result->SkillId, result->TotalExp, result->LastLevel,
                                                              result->NowLevel);
        }
        case NextPopId::HonorGetUI: {
            std::shared_ptr<HonorResult> result;
            return _IfPop(Type::HonorGet, result) ? std::make_shared<HonorGetUIProperties>(result) : nullptr;
        }
        case NextPopId::LgStartClubTarget: {
            // Only the event's type matters for both club target ids, so the result is asked for
            // by its base class and not read.
            std::shared_ptr<EventResult> result;
            return _IfPop(Type::ClubTargetStart, result)
                       ? std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::Start)
                       : nullptr;
        }
        case NextPopId::LgEndClubTarget: {
            std::shared_ptr<EventResult> result;
            return _IfPop(Type::ClubTargetEnd, result)
                       ? std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End)
                       : nullptr;
        }
        case NextPopId::DraftInvite: {
            std::shared_ptr<DraftResult> result;
            return _IfPop(Type::DraftInvite, result) ? std::make_shared<DraftSignUIProperties>() : nullptr;
        }
        case NextPopId::CoachEvalUI: {
            std::shared_ptr<CoachEvalResult> result;
            // A missing result is accepted here, as the record then holds 0 for both coaches.
            return _IfPop(Type::CoachEval, result) ? std::make_shared<CoachEvalUIProperties>(result) : nullptr;
        }
        case NextPopId::RandomChooseEvent: {
            std::shared_ptr<RandomEventResult> result;
            if (!_IfPop(Type::RandomEventChoose, result))
                return nullptr;
            // Without a result there is no message to choose on, so a forced type is skipped with
            // a warning.
            if (!result) {
                BaseDebug::LogWarning(fmt::format(CareerTexts::LogPopForcedWithoutResult,
                                                  EnumToString(Type::RandomEventChoose), EnumToString(popId)));
                return nullptr;
            }
            return std::make_shared<RandomChooseUIProperties>(result->RandomMsg);
        }
        case NextPopId::NationalInvite: {
            std::shared_ptr<NationalInviteResult> result;
            // The record copes with a missing result by keeping a zero competition id.
            return _IfPop(Type::NationalInvite, result) ? std::make_shared<NationalInviteUIProperties>(result) : nullptr;
        }
        case NextPopId::MPBInvite: {
            std::shared_ptr<MPBInviteResult> result;
            return _IfPop(Type::MPBInvite, result) ? std::make_shared<MPBInviteUIProperties>() : nullptr;
        }
        // None (0) is queued with the rest and ends here, as not due.
        default: return nullptr;
    }
}

// Replaces the forced types with those of the given timeline rows, turning each row into its
// event's type. It has to run before the chain it is meant for, since the end of a chain clears
// them.
void RoundController::TrigTimelineForDebug(const std::vector<ConfTimeline>& trigTimelineList) {
    timelineDebugDict.clear();
    for (const ConfTimeline& row : trigTimelineList) {
        ConfRow<ConfEvent> event = ConfigManger::Instance().GetEventById(row.EventId);
        // A row whose event is not in the configuration has no type to force; it is logged and the
        // rest still count.
        if (!event) {
            BaseDebug::LogWarning(fmt::format(CareerTexts::LogPopEventMissing, row.EventId, row.Id));
            continue;
        }
        const auto type = static_cast<ConfEventTypeEnum>(event->EventTypeId);
        // A type can be forced once per chain. If two rows lead to events of one type, the first
        // is kept and the second only logged.
        if (timelineDebugDict.contains(type)) {
            BaseDebug::LogWarning(fmt::format(CareerTexts::LogPopForcedTwice, EnumToString(type), row.Id));
            continue;
        }
        timelineDebugDict[type] = row;
    }
}

}  // namespace Pellagon
