#include "GalleryStates.h"

#include <memory>

#include "GalleryStage.h"
#include "GalleryTexts.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"

namespace Pellagon::Gallery {
namespace {

// The club choice of a new role of that duty, as role creation hands it on.
std::shared_ptr<TeamSelectUIData> NewRole(PlayerDuty duty) {
    DTOs::CreateRoleDto dto;
    dto.name = std::string(GalleryTexts::RoleName);
    dto.startRoleId = 1;
    dto.pos = duty == PlayerDuty::PITCHER ? Sim::Position::P : Sim::Position::None;
    dto.country = ConfCountryEnum::US;
    dto.duty = duty;
    return std::make_shared<TeamSelectUIData>(dto);
}

// A long localised text, to show how a window takes one.
std::string LongText() { return UIUtil::Local("tip_role_unreadable"); }

}  // namespace

// A screen issue adds its states here: the screen's id, a short state name, and how to reach the
// state from a fresh frame with the configuration ready, no screen shown and no role logged in.
const std::vector<GalleryState>& GalleryStates() {
    static const std::vector<GalleryState> states = {
        {"LoadingUI", "rising", [](GalleryStage& s) { s.OpenLoading(false); s.Advance(1.5); }},
        {"LoadingUI", "ready", [](GalleryStage& s) { s.OpenLoading(true); s.Advance(3.5); }},

        {"CreateUI", "new", [](GalleryStage& s) {
             s.Show<CreateUI>(std::make_shared<CreateUIProperties>("LoadingUI"));
         }},
        {"SelectRoleUI", "several", [](GalleryStage& s) { s.Show<SelectRoleUI>(); }},
        {"SelectRoleUI", "retired", [](GalleryStage& s) {
             s.MarkRetired(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<SelectRoleUI>();
         }},
        {"TeamSelectUI", "pitcher", [](GalleryStage& s) { s.Show<TeamSelectUI>(NewRole(PlayerDuty::PITCHER)); }},
        {"SelectPosForBatterUI", "batter", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             s.Show<SelectPosForBatterUI>();
         }},
        {"WelcomeUI", "greeting", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             WelcomeUI::ShowForCurrentRole();
             s.Advance(WelcomeUI::kCloseShownAt + 1);
         }},
        {"RetireUI", "farewell", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<RetireUI>();
             s.Advance(12);
         }},
        {"ReviewRateUI", "prompt", [](GalleryStage& s) { s.Show<ReviewRateUI>(); }},

        {"ConfirmUI", "content", [](GalleryStage& s) {
             s.Show<ConfirmUI>(std::make_shared<ConfirmUIProperties>(LongText(), false, false, false));
         }},
        {"GoodsTipsUI", "clutch-card", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<GoodsTipsUI>(std::make_shared<GoodsTipsUIProperties>(ItemData(ConfGoodsEnum::CLUTCH_CARD, 1)));
         }},
        {"HelpTipsUI", "help", [](GalleryStage& s) {
             s.Show<HelpTipsUI>(std::make_shared<HelpTipsUIProperties>(UIUtil::Local("game_update_title"), LongText()));
         }},
        {"GameUpdateUI", "soft", [](GalleryStage& s) {
             s.Show<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(1, LongText(), std::string(GalleryTexts::SampleStoreLink)));
         }},
        {"GameUpdateUI", "force", [](GalleryStage& s) {
             s.Show<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, LongText(), std::string(GalleryTexts::SampleStoreLink)));
         }},
        {"ForbidAccountUI", "region", [](GalleryStage& s) {
             s.Show<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true));
         }},
        {"NpcSay", "empty", [](GalleryStage& s) { s.Show<NpcSay>(); }},
    };
    return states;
}

}  // namespace Pellagon::Gallery
