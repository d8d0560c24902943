#include "GalleryStates.h"

#include "GalleryScenes.h"

#include <iterator>

namespace Pellagon::Gallery {
namespace {

std::vector<GalleryState> Joined(std::vector<std::vector<GalleryState>> areas) {
    std::vector<GalleryState> all;
    for (auto& area : areas)
        all.insert(all.end(), std::make_move_iterator(area.begin()), std::make_move_iterator(area.end()));
    return all;
}

}  // namespace

// A screen issue adds its states here: the screen's id, a short state name, and how to reach the
// state from a fresh frame with the configuration ready, no screen shown and no role logged in.
// The areas' lists live in Gallery<Area>States.cpp, each compiled on its own; the latest career
// screens follow them here.
const std::vector<GalleryState>& GalleryStates() {
    static const std::vector<GalleryState> states = WithDevToolsStates(Joined({
        StartStates(),
        MatchStates(),
        HubStates(),
        CareerStates(),
        {
        // The season-end summaries, the season MVP, the honours, the club target and the coach.
        {"SeasonEndPersonalUI", "pitcher", [](GalleryStage& s) { SeasonEndGallery::ShowPersonal(s, PlayerDuty::PITCHER); }},
        {"SeasonEndPersonalUI", "batter", [](GalleryStage& s) { SeasonEndGallery::ShowPersonal(s, PlayerDuty::BATTER); }},
        {"SeasonEndTeamUI", "clb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::CLB); }},
        {"SeasonEndTeamUI", "mipb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::MiPB); }},
        {"SeasonEndTeamUI", "mpb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::MPB); }},
        {"MvpUI", "first-frame", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Role, 0); }},
        {"MvpUI", "rolling", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Other, 5); }},
        {"MvpUI", "role-won", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Role, 13); }},
        {"MvpUI", "role-lost", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Other, 13); }},
        {"MvpUI", "no-winner", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::None, 13); }},
        {"HonorGetUI", "season-mvp", [](GalleryStage& s) { SeasonEndGallery::ShowHonorGet(s); }},
        {"HonorUI", "personal", [](GalleryStage& s) { SeasonEndGallery::ShowHonorTab(s, false); }},
        {"HonorUI", "team", [](GalleryStage& s) { SeasonEndGallery::ShowHonorTab(s, true); }},
        {"ClubTargetUI", "start", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::Start, false); }},
        {"ClubTargetUI", "met", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::End, true); }},
        {"ClubTargetUI", "missed", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::End, false); }},
        {"CoachEvalUI", "new-coach", [](GalleryStage& s) { SeasonEndGallery::ShowCoachEval(s); }},
        // The shop, the sponsors and the lucky ball, the achievements and the seven-day track.
        {"ShopUI", "clb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<ShopUI>();
         }},
        {"ShopUI", "daily-one-sold-out", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             std::vector<ConfRow<ConfShopDaily>> offers;
             ShopManager::Instance().GetDailyShopItems(offers);
             if (!offers.empty())
                 FastLink::GameData()->AddShopDailyBuyed(offers.front()->Id);
             s.Show<ShopUI>();
         }},
        {"SponsorUI", "offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             s.Show<SponsorUI>();
         }},
        {"LuckyBallUI", "choice", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             s.Show<LuckyBallUI>(std::make_shared<LckyBallUIProperties>(false, nullptr));
         }},
        {"LuckyBallWorkingUI", "level-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             auto level = ConfigManger::Instance().GetConfExchangeById(GameConst::LUCKYBALL_EXCHANGE_IDS[0]);
             GameLogic::ItemMgr().AddItem(ItemData::Parse(level->Reward).front(), ItemChangeReason::BuyExpBuf, false);
             s.Show<LuckyBallWorkingUI>();
         }},
        {"LuckyBallWorkingUI", "top-level", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             auto level = ConfigManger::Instance().GetConfExchangeById(GameConst::LUCKYBALL_EXCHANGE_IDS[2]);
             GameLogic::ItemMgr().AddItem(ItemData::Parse(level->Reward).front(), ItemChangeReason::BuyExpBuf, false);
             s.Show<LuckyBallWorkingUI>();
         }},
        {"Day7PrivilegeUI", "day-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             FastLink::GameData()->day7RewardOpenTime = TimeUtils::GetNowUtcSeconds();
             s.Show<Day7PrivilegeUI>();
         }},
        {"Day7PrivilegeUI", "after-day-7", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             FastLink::GameData()->day7RewardOpenTime = TimeUtils::GetNowUtcSeconds() - 8 * 86'400;
             for (int day : {1, 2, 4})
                 FastLink::GameData()->ClaimDay7Reward(day, true);
             s.Show<Day7PrivilegeUI>();
         }},
        {"RandomChooseUI", "two-choices", [](GalleryStage& s) { ShowRandomEvent(s, PlayerDuty::PITCHER, false); }},
        {"RandomChooseUI", "three-choices", [](GalleryStage& s) { ShowRandomEvent(s, PlayerDuty::BATTER, true); }},
        {"EmailUI", "loading", [](GalleryStage& s) {
             // The list's answer is held, as the main thread holds answers while a round runs.
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             RoundGate::Close();
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(true));
         }},
        {"EmailUI", "one-of-each", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             KeepMails();
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(false));
         }},
        {"EmailUI", "empty", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             EmailManager::Instance().PaserEmailDatas(nlohmann::json::array());
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(false));
         }},
        {"EmailOpenUI", "rewards-unread", [](GalleryStage& s) { ShowMail(s, 0, true); }},
        {"EmailOpenUI", "rewards-read", [](GalleryStage& s) { ShowMail(s, 1, true); }},
        {"EmailOpenUI", "no-rewards", [](GalleryStage& s) { ShowMail(s, 0, false); }},
        {"AchvUI", "collapsed", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             s.Show<AchvUI>();
         }},
        {"AchvUI", "group-open-claimable", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             auto first = ConfigManger::Instance().GetConfAchvById(1);
             GameLogic::AchvMgr().UpdateProgress(static_cast<ConfAchvTriggerEnum>(first->TrigId), first->TrigValue, true);
             s.Show<AchvUI>();
             UIController::Instance().GetPanel<AchvUI>()->achvListView->OnDirectoryFoldOutClicked(0);
             s.Advance(1);
         }},
        },
    }));
    return states;
}

}  // namespace Pellagon::Gallery
