#pragma once

#include <fmt/format.h>

#include "career/ClutchManager.h"
#include "career/DraftManager.h"
#include "career/GameLogic.h"
#include "career/MessageFactory.h"
#include "career/RoleDataUtil.h"
#include "career/popups/PopProperties.h"
#include "competitions/NationalManager.h"
#include "standins/PopStandIn.h"
#include "standins/StandInTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfSchedule.h"
#include "sim/GameSim.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIUtil.h"

// Headless stand-ins under the class names of the screens the chain after a round opens. Each
// keeps its record and goes on with the chain when its next button is pressed; those that change
// the career do it as the real screen does.
namespace Pellagon::Testing {

class LRegularResultUI : public PopStandIn<LRegularResultUIProperties> {};
class AllotExpUI : public PopStandIn<PopProperties> {};
class WBCResultUI : public PopStandIn<WBCResultUIProperties> {};
class CBCResultUI : public PopStandIn<CBCResultUIProperties> {};
class LRegularRoundResultUI : public PopStandIn<LRegularRoundResultUIProperties> {};
class LPlayoffRoundResultUI : public PopStandIn<LPlayoffRoundResultUIProperties> {};
class CLBPlayoffSpiderUI : public PopStandIn<CLBPlayoffSpiderUIProperties> {};
class MiPBPlayoffSpiderUI : public PopStandIn<MiPBPlayoffSpiderUIProperties> {};
class MPBPlayoffSpiderUI : public PopStandIn<MPBPlayoffSpiderUIProperties> {};
class LRegularRoundRankUI : public PopStandIn<LRegularRoundRankUIProperties> {};
class LRegularEndCLBUI : public PopStandIn<LRegularEndCLBUIProperties> {};
class LRegularEndMiPBUI : public PopStandIn<LRegularEndMiPBUIProperties> {};
class LRegularEndMPBUI : public PopStandIn<LRegularEndMPBUIProperties> {};
class SeasonEndTeamUI : public PopStandIn<SeasonEndTeamUIProperties> {};
class SeasonEndPersonalUI : public PopStandIn<SeasonEndPersonalUIProperties> {};
class PlayoffPlayerUI : public PopStandIn<PlayoffPlayerUIProperties> {};
class MvpUI : public PopStandIn<MvpUIProperties> {};
class DraftUI : public PopStandIn<DraftUIProperties> {};
class AllStarPlayerUI : public PopStandIn<AllStarPlayerUIProperties> {};
class HomeRunUI : public PopStandIn<HomeRunUIProperties> {};
class AllStarUI : public PopStandIn<AllStarUIProperties> {};
class HOFUI : public PopStandIn<HOFUIProperties> {};
class NavigationUI : public PopStandIn<PopProperties> {};
class TrainSpecialFinishUI : public PopStandIn<VOTrainSpecialFinishData> {};
class HonorGetUI : public PopStandIn<HonorGetUIProperties> {};
class ClubTargetUI : public PopStandIn<ClubTargetUIProperties> {};
class CoachEvalUI : public PopStandIn<CoachEvalUIProperties> {};
class RandomChooseUI : public PopStandIn<RandomChooseUIProperties> {};

// The clutch duel of a level game: played by the coach, or by the role itself for the duel's cost
// (pitching usePitch or batting with useBat); the outcome goes into the day's record and the
// competition. The account's first showing ever gives it one clutch card.
class ClutchBallUI : public PopStandIn<ClutchBallUIProperties> {
public:
    Platform::UI::Button* coachBtn = nullptr;
    Platform::UI::Button* ownBtn = nullptr;
    ConfPitchBallEnum usePitch = ConfPitchBallEnum::SL;
    ConfArmorEnum useBat = ConfArmorEnum::BAT_SPEED;

    static void DeclareFields(Platform::FieldList& fields) {
        PopStandIn::DeclareFields(fields);
        fields.Bind("coachBtn", &ClutchBallUI::coachBtn).Bind("ownBtn", &ClutchBallUI::ownBtn);
    }

protected:
    void OnShown() override { GiveFreeCardOnce(); }
    void AddListeners() override {
        PopStandIn::AddListeners();
        coach_ = coachBtn->onClick.Add([this] { Play(false); });
        own_ = ownBtn->onClick.Add([this] { Play(true); });
    }
    void RemoveListeners() override {
        PopStandIn::RemoveListeners();
        coachBtn->onClick.Remove(coach_);
        ownBtn->onClick.Remove(own_);
    }

private:
    void Play(bool own) {
        if (!record || !record->result || !record->result->Simulator)
            return;
        BattleResult& battle = *record->result;
        Sim::GameSim& sim = *battle.Simulator;
        std::optional<Sim::DoClutchResult> duel;
        if (!own) {
            duel = ClutchManager::Instance().CoachDo(battle, sim);
        } else {
            const std::vector<ItemData> cost = ClutchManager::Instance().GetClutchCostItems();
            for (const ItemData& item : cost)
                if (!GameLogic::ItemMgr().CheckEnough(item)) {
                    UIUtil::ShowTip(GameLogic::ItemMgr().GetLackOfStr(item));
                    return;
                }
            GameLogic::ItemMgr().ReduceItem(cost, ItemChangeReason::ClutchIDo, true);
            duel = FastLink::RoleMiniData()->duty == EnumValue(PlayerDuty::PITCHER)
                       ? ClutchManager::Instance().IDoPitched(battle, sim, usePitch)
                       : ClutchManager::Instance().IDoBatted(battle, sim, useBat);
        }
        if (duel)
            Record(battle, *duel);
    }
    // Counted before the grant, so that the grant's save of the account keeps the count.
    static void GiveFreeCardOnce() {
        const std::shared_ptr<GameData> account = FastLink::GameData();
        if (!account || account->SystemFreePitchCardGive > 0)
            return;
        account->AddSystemFreePitchCardGive();
        GameLogic::ItemMgr().AddGoods(ConfGoodsEnum::CLUTCH_CARD, 1, ItemChangeReason::SystemGive, true);
    }
    static void Record(BattleResult& battle, const Sim::DoClutchResult& duel) {
        Data::BattleData& day = *battle.BattleData;
        const auto [away, home] = day.GetPlayerVsTeamPair(EnumValue(day.myBattleClubId));
        if (!away || !home)
            return;
        ConfRow<ConfSchedule> schedule = ConfigManger::Instance().GetConfScheduleById(day.scheduleId);
        day.UpdateTeamDataAfterClutch(day.matchId, day.stage, schedule ? schedule->Round : 0, away->teamCode,
                                      duel.away.pitcherId, duel.away.hitterId, duel.away.IsHomeRun(),
                                      duel.away.score, duel.away.RunPidList(), home->teamCode, duel.home.pitcherId,
                                      duel.home.hitterId, duel.home.IsHomeRun(), duel.home.score,
                                      duel.home.RunPidList());
        battle.SetClutchDone();
    }

    Event<>::Handle coach_{};
    Event<>::Handle own_{};
};

// Promotes the role into the MPB club paired with its MiPB club when shown.
class MPBInviteUI : public PopStandIn<MPBInviteUIProperties> {
protected:
    void OnShown() override {
        const ConfTeamEnum club = FastLink::RoleMiniData()->TeamCode();
        const ConfTeamEnum paired = ConfigManger::Instance().GetMPBTeamByMiPBTeam(club);
        if (paired == ConfTeamEnum::NONE) {
            BaseDebug::LogError(fmt::format(StandInTexts::NoPairedMPBClub, EnumToString(club)));
            return;
        }
        RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MPB, EnumValue(paired));
    }
};

// Keeps the first candidate as the role's pending MiPB club when shown; its confirm button
// promotes the role into it.
class DraftTeamSelectUI : public PopStandIn<DraftTeamSelectUIProperties> {
public:
    static constexpr std::size_t ClubSlots = 3;
    ConfTeamEnum selectedClubId = ConfTeamEnum::NONE;

    // A club card pressed: the slot's club becomes the pending one.
    void Choose(std::size_t slot) {
        if (!record || slot >= record->teamList.size())
            return;
        selectedClubId = record->teamList[slot];
        FastLink::RoleData()->SetPotentialClub(ConfMatchEnum::MiPB, selectedClubId);
    }

protected:
    void OnShown() override {
        selectedClubId = ConfTeamEnum::NONE;
        const std::size_t offered = record ? record->teamList.size() : 0;
        if (offered < ClubSlots) {
            BaseDebug::LogError(fmt::format(StandInTexts::TooFewCandidates, offered, ClubSlots));
            return;
        }
        selectedClubId = record->teamList.front();
        FastLink::RoleData()->SetPotentialClub(ConfMatchEnum::MiPB, selectedClubId);
        FastLink::SaveAllData();
    }
    void OnNext() override {
        UIController::Instance().HidePanel(ScreenId());
        if (selectedClubId != ConfTeamEnum::NONE)
            RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MiPB, EnumValue(selectedClubId));
        CheckNextPop();
    }
};

// Its accept button closes it, moves the chain on and calls the role up.
class NationalInviteUI : public PopStandIn<NationalInviteUIProperties> {
protected:
    void OnNext() override {
        Close();
        if (!record || !record->result)
            return;
        const ConfMatchEnum matchId = record->result->MatchId();
        UIUtil::ShowTip(fmt::format(StandInTexts::NationalJoining, EnumToString(matchId)));
        if (NationalManager::Instance().JoinNationalMatch(matchId))
            MessageFactory::CreateNationalMessage(0);
        else
            UIUtil::ShowTip(fmt::format(StandInTexts::NationalJoinFailed, EnumToString(matchId)));
    }
};

// Its sign-up button signs the role up for the draft and shows the answer.
class DraftSignUI : public PopStandIn<DraftSignUIProperties> {
public:
    Platform::UI::Button* signBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        PopStandIn::DeclareFields(fields);
        fields.Bind("signBtn", &DraftSignUI::signBtn);
    }

protected:
    void AddListeners() override {
        PopStandIn::AddListeners();
        sign_ = signBtn->onClick.Add([] {
            const DraftError answer = DraftManager::Instance().DraftSign();
            UIUtil::ShowTip(fmt::format(StandInTexts::DraftSignAnswer, static_cast<int>(answer)));
        });
    }
    void RemoveListeners() override {
        PopStandIn::RemoveListeners();
        signBtn->onClick.Remove(sign_);
    }

private:
    Event<>::Handle sign_{};
};

// Makes every stand-in known to the screen templates under its screen id.
inline void RegisterChainStandIns() {
    UIController::RegisterScreenType<ClutchBallUI>();
    UIController::RegisterScreenType<LRegularResultUI>();
    UIController::RegisterScreenType<AllotExpUI>();
    UIController::RegisterScreenType<WBCResultUI>();
    UIController::RegisterScreenType<CBCResultUI>();
    UIController::RegisterScreenType<LRegularRoundResultUI>();
    UIController::RegisterScreenType<LPlayoffRoundResultUI>();
    UIController::RegisterScreenType<CLBPlayoffSpiderUI>();
    UIController::RegisterScreenType<MiPBPlayoffSpiderUI>();
    UIController::RegisterScreenType<MPBPlayoffSpiderUI>();
    UIController::RegisterScreenType<LRegularRoundRankUI>();
    UIController::RegisterScreenType<LRegularEndCLBUI>();
    UIController::RegisterScreenType<LRegularEndMiPBUI>();
    UIController::RegisterScreenType<LRegularEndMPBUI>();
    UIController::RegisterScreenType<SeasonEndTeamUI>();
    UIController::RegisterScreenType<SeasonEndPersonalUI>();
    UIController::RegisterScreenType<PlayoffPlayerUI>();
    UIController::RegisterScreenType<MvpUI>();
    UIController::RegisterScreenType<DraftTeamSelectUI>();
    UIController::RegisterScreenType<DraftUI>();
    UIController::RegisterScreenType<AllStarPlayerUI>();
    UIController::RegisterScreenType<HomeRunUI>();
    UIController::RegisterScreenType<AllStarUI>();
    UIController::RegisterScreenType<HOFUI>();
    UIController::RegisterScreenType<NavigationUI>();
    UIController::RegisterScreenType<TrainSpecialFinishUI>();
    UIController::RegisterScreenType<HonorGetUI>();
    UIController::RegisterScreenType<ClubTargetUI>();
    UIController::RegisterScreenType<DraftSignUI>();
    UIController::RegisterScreenType<CoachEvalUI>();
    UIController::RegisterScreenType<RandomChooseUI>();
    UIController::RegisterScreenType<NationalInviteUI>();
    UIController::RegisterScreenType<MPBInviteUI>();
}

}  // namespace Pellagon::Testing
