#include "GalleryStates.h"

#include <functional>
#include <memory>

#include "GalleryStage.h"
#include "GalleryTexts.h"
#include "career/popups/PopProperties.h"
#include "career/results/OpeningDayResult.h"
#include "foundation/config/ConfigManger.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/screens/career/create/CreateUI.h"
#include "career/MessageFactory.h"
#include "foundation/core/ActionManager.h"
#include "state/PlayoffMatch.h"
#include "state/RoleMiniData.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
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
#include "ui/shell/dialogs/PopPanelProperties.h"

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

// A screen of the chain after a round, shown with its record as the chain shows it.
template <class Screen>
void ShowChained(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    s.Show<Screen>(PopPanelProperties::Wrap(std::move(record)));
}

// Rewards of count kinds in the reward window, as a grant hands them over; the queue of an earlier
// state's window is dropped first, as the frame it waited on is gone.
void ShowRewards(GalleryStage& s, int count) {
    std::vector<ItemData> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(i % 2 == 0 ? ConfResourceEnum::MONEY : ConfResourceEnum::DIAMOND, 100 * (i + 1));
    UIUtil::ClearAllRewardInQueue();
    UIUtil::ShowRewards(std::move(items));
    s.Advance(1.8);
}

// The opening day of a role of that league, its club playing or not.
void ShowOpeningDay(GalleryStage& s, ConfMatchEnum league, bool ownClub) {
    s.LoginRole(league, PlayerDuty::PITCHER);
    Data::RoleData& role = *FastLink::RoleData();
    const auto club = static_cast<ConfTeamEnum>(FastLink::RoleMiniData()->clubId);
    if (ownClub)
        role.SetOpeningDayMatchup(ConfTeamEnum::BOS == club ? ConfTeamEnum::NYY : ConfTeamEnum::BOS, club);
    auto result = std::make_shared<OpeningDayResult>(ConfigManger::Instance().GetEventById(1));
    ShowChained<OpeningDayUI>(s, std::make_shared<OpeningDayUIProperties>(result));
    s.Advance(4);
}

// The hub as the game shows it, on a tab, for the seeded role of that league and duty after
// change has run on its records.
void ShowHub(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change = {},
             int tab = NavigationUIProperties::MainTab) {
    s.LoginRole(league, duty);
    if (change)
        change(*FastLink::RoleData(), *FastLink::RoleMiniData());
    s.Show<NavigationUI>(std::make_shared<NavigationUIProperties>(tab));
}

// A league's playoff that only tells how far the role's club went.
class DecidedPlayoff : public PlayoffMatch {
public:
    DecidedPlayoff(ConfMatchEnum league, int eliminatedRound) : PlayoffMatch(league, static_cast<int>(MatchStage::PLAYOFF), 0) {
        EliminatedRound = eliminatedRound;
        state = MatchScheduleState::PLAYING;
    }
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};

// The hub of an MPB pitcher whose club is in its playoff (-1), went out in a round or missed it (0).
void ShowPlayoffHub(GalleryStage& s, int eliminatedRound) {
    ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [eliminatedRound](Data::RoleData& role, Data::RoleMiniData&) {
        role.matchData().seasons[ConfMatchEnum::MPB] = {std::make_shared<DecidedPlayoff>(ConfMatchEnum::MPB, eliminatedRound)};
    });
}

// The role's messages in each look: a function message waiting, handled and only read, then
// plain ones.
void AddMessages(int plain) {
    for (MessageState state : {MessageState::WaitingProcess, MessageState::Handled, MessageState::OnlyRead})
        if (auto energy = MessageFactory::CreateMessage<MessageBase>(ConfMainMsgTypeEnum::MSG_ENERGY))
            energy->SetState(state);
    for (int i = 0; i < plain; ++i)
        MessageFactory::CreateTextMessage(UIUtil::Local(i % 2 == 0 ? "main_ticker" : "tip_energy_short"));
}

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
        {"SelectRoleUI", "radar", [](GalleryStage& s) {
             s.Show<SelectRoleUI>();
             if (Platform::GameObject* screen = s.ScreenObject("SelectRoleUI"))
                 screen->GetComponent<SelectRoleUI>()->propertyGraph->DrawPolygon({0.9f, 0.4f, 0.75f, 1, 0.2f, 0.6f}, true);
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

        {"TipsUI", "one", [](GalleryStage& s) { UIUtil::ShowTip(LongText()); s.Advance(0.3); }},
        {"TipsUI", "two", [](GalleryStage& s) {
             UIUtil::ShowTip(LongText());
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
             s.Advance(0.5);
         }},
        {"MatchStartBannerUI", "league", [](GalleryStage& s) {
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
        // The hub: the main screen of each league and duty and in its main conditions, the bar on
        // each tab, and the message rows in each look.
        {"MainUI", "pitcher-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER); }},
        {"MainUI", "injured", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData& role, Data::RoleMiniData& summary) { summary.SetInjuryed(role.today.AddDays(12)); });
         }},
        {"MainUI", "low-energy", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.energy = 30;
                 role.status = 50;
             });
         }},
        {"MainUI", "fatigued", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.Fatigue = 7;
                 for (auto& [type, ability] : role._abilityDic)
                     ability.Level = MainUI::FatigueLevelFrom;  // the panel shows from this average on
             });
         }},
        {"MainUI", "national", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData&, Data::RoleMiniData& summary) { summary.SetMatchId(ConfMatchEnum::WBC); });
         }},
        {"MainUI", "many-messages", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER, [](Data::RoleData&, Data::RoleMiniData&) { AddMessages(9); });
             s.Advance(1);
         }},
        {"MainUI", "playoffs-in", [](GalleryStage& s) { ShowPlayoffHub(s, -1); }},
        {"MainUI", "playoffs-eliminated", [](GalleryStage& s) { ShowPlayoffHub(s, 2); }},
        {"MainUI", "playoffs-out", [](GalleryStage& s) { ShowPlayoffHub(s, 0); }},
        {"NavigationUI", "personal", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 0); }},
        {"NavigationUI", "train", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 1); }},
        {"NavigationUI", "club", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 3); }},
        {"NavigationUI", "honor", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 4); }},
        {"NavigationUI", "dark", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ActionManager::Guide::NeedDarkNav.Raise(true);
         }},
    };
    return states;
}

}  // namespace Pellagon::Gallery
