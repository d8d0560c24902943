#include "standins/ChainStandIns.h"

#include <optional>
#include <vector>

#include "career/ClutchManager.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfSchedule.h"
#include "sim/GameSim.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::Testing {
namespace {

// Counted before the grant, so that the grant's save of the account keeps the count.
void GiveFreeCardOnce() {
    const std::shared_ptr<GameData> account = FastLink::GameData();
    if (!account || account->SystemFreePitchCardGive > 0)
        return;
    account->AddSystemFreePitchCardGive();
    GameLogic::ItemMgr().AddGoods(ConfGoodsEnum::CLUTCH_CARD, 1, ItemChangeReason::SystemGive, true);
}

void RecordDuel(BattleResult& battle, const Sim::DoClutchResult& duel) {
    Data::BattleData& day = *battle.BattleData;
    const auto [away, home] = day.GetPlayerVsTeamPair(EnumValue(day.myBattleClubId));
    if (!away || !home)
        return;
    ConfRow<ConfSchedule> schedule = ConfigManger::Instance().GetConfScheduleById(day.scheduleId);
    day.UpdateTeamDataAfterClutch(day.matchId, day.stage, schedule ? schedule->Round : 0, away->teamCode,
                                  duel.away.pitcherId, duel.away.hitterId, duel.away.IsHomeRun(), duel.away.score,
                                  duel.away.RunPidList(), home->teamCode, duel.home.pitcherId, duel.home.hitterId,
                                  duel.home.IsHomeRun(), duel.home.score, duel.home.RunPidList());
    battle.SetClutchDone();
}

}  // namespace

void ClutchBallUI::DeclareFields(Platform::FieldList& fields) {
    PopStandIn::DeclareFields(fields);
    fields.Bind("coachBtn", &ClutchBallUI::coachBtn).Bind("ownBtn", &ClutchBallUI::ownBtn);
}

void ClutchBallUI::OnShown() { GiveFreeCardOnce(); }

void ClutchBallUI::AddListeners() {
    PopStandIn::AddListeners();
    coach_ = coachBtn->onClick.Add([this] { Play(false); });
    own_ = ownBtn->onClick.Add([this] { Play(true); });
}

void ClutchBallUI::RemoveListeners() {
    PopStandIn::RemoveListeners();
    coachBtn->onClick.Remove(coach_);
    ownBtn->onClick.Remove(own_);
}

void ClutchBallUI::Play(bool own) {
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
        RecordDuel(battle, *duel);
}

void RegisterChainStandIns() {
    UIController::RegisterScreenType<ClutchBallUI>();
    UIController::RegisterScreenType<HOFUI>();
}

}  // namespace Pellagon::Testing
