// The gallery's states of the first start, the shared dialogs, the season's start, contracts and the draft.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {

// Builds a table that pairs a screen name and a state name with a lambda that brings a
// GalleryStage into that state. Nothing is shown while the table is built: the lambdas capture
// nothing and do their work when called with a stage. Most log in a seeded role if the screen
// needs one, prepare data, open the screen through Show or a helper, and then advance the stage's
// time to the moment wanted. They rely on GalleryStage::Reopen for a fresh frame and restored
// careers, which is why some may delete roles or change role data without undoing it. The two
// loading states make their own frame with OpenLoading.
std::vector<GalleryState> StartStates() {
    // The same screen name may stand in several entries, so the two strings together tell a state
    // apart; keep each pair unique when adding one.
    return {
        {"LoadingUI", "rising", [](GalleryStage& s) { s.OpenLoading(false); s.Advance(1.5); }},
        {"LoadingUI", "ready", [](GalleryStage& s) { s.OpenLoading(true); s.Advance(3.5); }},

        {"CreateUI", "new", [](GalleryStage& s) {
             s.Show<CreateUI>(std::make_shared<CreateUIProperties>("LoadingUI"));
         }},
        {"SelectRoleUI", "several", [](GalleryStage& s) { s.Show<SelectRoleUI>(); }},
        {"SelectRoleUI", "one", [](GalleryStage& s) {
             // Five of the six seeded roles go, from the loaded data as well as the account's
             // list, and the one kept becomes the last played. This has to happen before the
             // screen opens. RestoreCareers brings the deleted roles back from the copied folder.
             s.KeepOnlyRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<SelectRoleUI>();
         }},
        {"SelectRoleUI", "retired", [](GalleryStage& s) {
             // Sets the flag on the role's loaded summary and makes that role the last played, so
             // the screen opens with both already in place.
             s.MarkRetired(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<SelectRoleUI>();
         }},
        {"SelectRoleUI", "radar", [](GalleryStage& s) {
             s.Show<SelectRoleUI>();
             // The graph is reached through the opened screen's object, so Show comes first.
             // ScreenObject gives null when no such screen is registered, and the drawing is then
             // skipped.
             if (Platform::GameObject* screen = s.ScreenObject("SelectRoleUI"))
                 screen->GetComponent<SelectRoleUI>()->propertyGraph->DrawPolygon({0.9f, 0.4f, 0.75f, 1, 0.2f, 0.6f}, true);
         }},
        {"TeamSelectUI", "pitcher", [](GalleryStage& s) { s.Show<TeamSelectUI>(NewRole(PlayerDuty::PITCHER)); }},
        {"SelectPosForBatterUI", "batter", [](GalleryStage& s) {
             // Reopen leaves no role logged in, so a state that needs one starts with LoginRole.
             // It also clears all managers first, so anything a state sets up in them belongs
             // after this call.
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             s.Show<SelectPosForBatterUI>();
         }},
        {"WelcomeUI", "greeting", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             WelcomeUI::ShowForCurrentRole();
             // This state does not go through Show, so no settle time has passed yet; the wait
             // runs to one second beyond kCloseShownAt.
             s.Advance(WelcomeUI::kCloseShownAt + 1);
         }},
        {"RetireUI", "farewell", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<RetireUI>();
             // Adds to the second Show has already advanced, so the picture is taken 13 seconds
             // after opening.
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
             // Differs from the soft state only in the first argument, 2 instead of 1.
             s.Show<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, LongText(), std::string(GalleryTexts::SampleStoreLink)));
         }},
        {"ForbidAccountUI", "region", [](GalleryStage& s) {
             s.Show<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true));
         }},
        {"NpcSay", "empty", [](GalleryStage& s) { s.Show<NpcSay>(); }},

        {"TipsUI", "one", [](GalleryStage& s) { UIUtil::ShowTip(LongText()); s.Advance(0.3); }},
        {"TipsUI", "two", [](GalleryStage& s) {
             UIUtil::ShowTip(LongText());
             // Staggers the two tips: at the end the first is 0.5 seconds old and the second 0.3,
             // the same age as the tip in the single state. Going through Show would add a full
             // second to each.
             s.Advance(0.2);
             UIUtil::ShowTip(UIUtil::Local("tip_no_network"));
             s.Advance(0.3);
         }},
        {"SecondaryConfirmUI", "plain", [](GalleryStage&) { UIUtil::ShowSecondaryConfirm(LongText()); }},
        {"SecondaryConfirmUI", "with-diamonds", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<SecondaryConfirmUI>(std::make_shared<SecondaryConfirmUIProperties>(
                 LongText(), nullptr, nullptr, false, false, true));
         }},
        {"ObtainItemsUI", "one", [](GalleryStage& s) { ShowRewards(s, 1); }},
        {"ObtainItemsUI", "eight", [](GalleryStage& s) { ShowRewards(s, 8); }},
        {"ObtainItemsUI", "twelve", [](GalleryStage& s) { ShowRewards(s, 12); }},
        {"WaitingUI", "waiting", [](GalleryStage& s) {
             s.Show<WaitingUI>(std::make_shared<WatingUIProperties>(-1));
             // With the settle time of Show this makes 1.5 seconds.
             s.Advance(0.5);
         }},
        {"MatchStartBannerUI", "league", [](GalleryStage& s) {
             // The four banner states differ only in the two numbers passed here. A chain still
             // waiting afterwards does not reach the next state, because OpenLoading destroys the
             // RoundController.
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(1001, 1));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "playoffs", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(1002, 2));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "world-cup", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(2001, 1));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "all-star", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(3001, 1));
             s.Advance(1.2);
         }},
        {"OpeningDayUI", "own-club-mpb", [](GalleryStage& s) { ShowOpeningDay(s, ConfMatchEnum::MPB, true); }},
        {"OpeningDayUI", "generic-clb", [](GalleryStage& s) { ShowOpeningDay(s, ConfMatchEnum::CLB, false); }},
        {"OpeningDayRewardUI", "gift", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<OpeningDayRewardUI>(s, std::make_shared<OpeningDayRewardUIProperties>());
             s.Advance(1);
         }},
        {"MemorialDayUI", "picture", [](GalleryStage& s) { s.Show<MemorialDayUI>(); s.Advance(1); }},

        // The contracts and the draft.
        {"ContractListUI", "offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // Offer is given no role, so the login stands before it. One pending and one rejected
             // offer put both contract states into the same list.
             Offer(ConfTeamEnum::BOS, Data::ContractState::Pending);
             Offer(ConfTeamEnum::TOR, Data::ContractState::REJECTED);
             s.Show<ContractListUI>();
         }},
        {"ContractSignUI", "offer", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // The offer is made while the arguments are built, so it exists before the screen
             // opens, and the screen gets that very contract.
             s.Show<ContractSignUI>(std::make_shared<ContractSignUIProperties>(Offer(ConfTeamEnum::BOS, Data::ContractState::Pending)));
             s.Advance(3);
         }},
        {"ContractSignUI", "rejected", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ContractSignUI>(std::make_shared<ContractSignUIProperties>(Offer(ConfTeamEnum::TOR, Data::ContractState::REJECTED)));
             s.Advance(3);
         }},
        {"ContractUI", "running", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             // CurrentContract is read from the logged-in role as the arguments are built, so
             // LoginRole must come first.
             s.Show<ContractUI>(std::make_shared<ContractUIProperties>(FastLink::RoleData()->CurrentContract, false));
             s.Advance(3);
         }},
        {"ChangeClubUI", "request", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"ChangeClubUI", "refused", [](GalleryStage& s) {
             // The league of the role is all that sets this state apart from the request.
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"DraftSignUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<DraftSignUI>(s, std::make_shared<DraftSignUIProperties>());
         }},
        {"DraftTeamSelectUI", "three-clubs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             // Set before the next statement asks DraftManager for its three candidates. The
             // change stays with this state, since RestoreCareers reloads the role data from the
             // untouched copy.
             FastLink::RoleData()->DraftData.SetDraftOrder(5);
             ShowChained<DraftTeamSelectUI>(s, std::make_shared<DraftTeamSelectUIProperties>(
                                                   DraftManager::Instance().GetMiPBTeamCandidates(3)));
             s.Advance(3);
         }},
        {"DraftUI", "picked-end", [](GalleryStage& s) { ShowDraftBoard(s, true); }},
        {"DraftUI", "not-signed-end", [](GalleryStage& s) { ShowDraftBoard(s, false); }},
    };
}

}  // namespace Pellagon::Gallery
