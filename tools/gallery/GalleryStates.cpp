#include "GalleryStates.h"

#include <fmt/format.h>

#include <memory>

#include "GalleryStage.h"
#include "GalleryTexts.h"
#include "career/DraftManager.h"
#include "career/popups/PopProperties.h"
#include "career/results/DraftResult.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "career/results/OpeningDayResult.h"
#include "foundation/config/ConfigManger.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "state/MatchSchedule.h"
#include "state/TeamVs.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/WBCResultUI.h"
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

// A contract offer of an MPB club to the logged-in role, with its goals, in that state.
std::shared_ptr<Data::ContractData> Offer(ConfTeamEnum club, Data::ContractState state) {
    ConfigManger& config = ConfigManger::Instance();
    ConfRow<ConfContract> row = config.GetConfContractBy(ConfMatchEnum::MPB, 1);
    OrderedMap<int, int> goals;
    for (const auto& goal : config.GetConfPersonalGoalsByMatchId(row->MatchId, PlayerDuty::PITCHER))
        if (goals.size() < 3)
            goals[goal->Id] = 0;
    auto offer = std::make_shared<Data::ContractData>();
    offer->NewContract(row->Id, EnumValue(club), Data::ContractTypeEnum::InvitingContract, Data::ContractState::Pending,
                       FastLink::Today(), row->TermDays, std::move(goals), row->BaseSalary, 30);
    FastLink::RoleData()->AddPendingContract(offer);
    offer->SetState(state);
    return offer;
}

// A draft board of 40, every fifth entry picked, the role's entry last among the picks with pick
// 7 when it was drafted.
void ShowDraftBoard(GalleryStage& s, bool drafted) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    Data::DraftData& draft = FastLink::RoleData()->DraftData;
    draft.IsSignUp = drafted;
    draft.SetDraftOrder(drafted ? 7 : -1);
    const std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR, ConfTeamEnum::LAD};
    std::vector<Data::DraftPlayer> board(40);
    for (std::size_t i = 0; i < board.size(); ++i) {
        board[i].InitData(fmt::format(GalleryTexts::DrafteeName, i + 1), clubs[i % clubs.size()], 20 + int(i % 3), false,
                          1 + int(i % 9));
        if (i % 5 == 0)
            board[i].SetDraftOrder(int(i / 5) + 1);
    }
    if (drafted) {
        board[36].InitData(std::string(GalleryTexts::DraftedRoleName), ConfTeamEnum::NYY, 21, true, 3);
        board[36].SetDraftOrder(7);
    }
    auto result = std::make_shared<DraftResult>(ConfigManger::Instance().GetEventById(1));
    result->SetDraftPlayers(std::move(board));
    ShowChained<DraftUI>(s, std::make_shared<DraftUIProperties>(result));
    s.Advance(60);
}


// A WBC of four groups of five in team order, played up to its stage: 0 groups only, 1 the
// knockouts, 2 the final won.
WBCMatch GalleryWBC(int stage) {
    using enum ConfTeamEnum;
    WBCMatch match(ConfMatchEnum::WBC, 1, 0);
    int team = EnumValue(W_JPN);
    for (int g = 1; g <= WBCMatch::GroupCount; ++g) {
        WBCGroup group;
        std::vector<ConfTeamEnum> teams;
        for (int i = 0; i < WBCGroup::Size; ++i)
            teams.push_back(static_cast<ConfTeamEnum>(team++));
        group.SetTeams(teams);
        group.Group = g;
        for (std::size_t i = 0; i + 1 < teams.size(); ++i)
            group.UpdateWinAndLose(teams[i], teams[i + 1]);
        match.groupList.push_back(group);
    }
    if (stage >= 1)
        match.singleKnockouts = {{WBCVs{W_JPN, W_TPE, 1, 0}, WBCVs{W_CUB, W_DOM, 0, 1}},
                                 {WBCVs{W_USA, W_VEN, 1, 0}, WBCVs{W_NLD, W_ISR, 1, 0}}};
    if (stage >= 2) {
        match.semiFinalVsList = {WBCVs{W_JPN, W_DOM, 1, 0}, WBCVs{W_USA, W_NLD, 1, 0}};
        match.finalVsList = {WBCVs{W_JPN, W_USA, 0, 1}};
    }
    return match;
}

// A CBC after its first group round, or after its final.
CBCMatch GalleryCBC(bool finalPlayed) {
    using enum ConfTeamEnum;
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    const std::vector<std::vector<CBCVS>> rounds = {
        {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 3}},
        {CBCVS{Z_AMERICA, Z_EUROPE, 1, 4}, CBCVS{Z_ASIA, Z_OTHERREGION, 6, 2}},
        {CBCVS{Z_AMERICA, Z_OTHERREGION, 7, 0}, CBCVS{Z_ASIA, Z_EUROPE, 2, 1}}};
    for (int round = 1; round <= 4; ++round) {
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(2001100 + round, Date(2030, 3, 2 * round), Date(2030, 3, 2 * round), MatchScheduleState::INIT);
        match._schedules.push_back(schedule);
    }
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const int round = int(r) + 1;
        std::vector<CBCVS> pairings = rounds[r];
        for (CBCVS& vs : pairings)
            vs.AwayScore = vs.HomeScore = -1;
        match.groupStageVsList.Set(round, pairings);
        if (round > 1 && !finalPlayed)
            continue;
        for (const CBCVS& game : rounds[r]) {
            TeamVs vs(game.AwayTeam, game.HomeTeam, 0, 0);
            vs.SetScore(game.AwayScore, game.HomeScore);
            match.UpdateTeamWinLose(round, &vs, vs.HomeWin, vs.AwayWin, vs.AwayWin, vs.HomeWin);
        }
        match.roundScoreDict.Set(round, rounds[r]);
    }
    if (finalPlayed)
        match.finalVs = CBCVS{Z_AMERICA, Z_ASIA, 4, 3};
    return match;
}

void ShowLetter(GalleryStage& s, ConfMatchEnum matchId, bool open) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    ShowChained<NationalInviteUI>(s, std::make_shared<NationalInviteUIProperties>(matchId));
    if (auto* letter = UIController::Instance().GetPanel<NationalInviteUI>(); letter && open) {
        letter->openLetterBtn->onClick.Raise();
        s.Advance(3);
    }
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

        // The contracts and the draft.
        {"ContractListUI", "offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             Offer(ConfTeamEnum::BOS, Data::ContractState::Pending);
             Offer(ConfTeamEnum::TOR, Data::ContractState::REJECTED);
             s.Show<ContractListUI>();
         }},
        {"ContractSignUI", "offer", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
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
             s.Show<ContractUI>(std::make_shared<ContractUIProperties>(FastLink::RoleData()->CurrentContract, false));
             s.Advance(3);
         }},
        {"ChangeClubUI", "request", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"ChangeClubUI", "refused", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"DraftSignUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<DraftSignUI>(s, std::make_shared<DraftSignUIProperties>());
         }},
        {"DraftTeamSelectUI", "three-clubs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             FastLink::RoleData()->DraftData.SetDraftOrder(5);
             ShowChained<DraftTeamSelectUI>(s, std::make_shared<DraftTeamSelectUIProperties>(
                                                   DraftManager::Instance().GetMiPBTeamCandidates(3)));
             s.Advance(3);
         }},
        {"DraftUI", "picked-end", [](GalleryStage& s) { ShowDraftBoard(s, true); }},
        {"DraftUI", "not-signed-end", [](GalleryStage& s) { ShowDraftBoard(s, false); }},
        // Invitations and national tournaments.
        {"MPBInviteUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             ShowChained<MPBInviteUI>(s, std::make_shared<MPBInviteUIProperties>());
         }},
        {"NationalInviteUI", "cbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, false); }},
        {"NationalInviteUI", "cbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, true); }},
        {"NationalInviteUI", "wbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, false); }},
        {"NationalInviteUI", "wbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, true); }},
        {"WBCResultUI", "groups", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(0)));
         }},
        {"WBCResultUI", "knockouts", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(1)));
         }},
        {"WBCResultUI", "champion", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(2)));
         }},
        {"CBCResultUI", "round-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(false), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
        {"CBCResultUI", "final", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(true), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
    };
    return states;
}

}  // namespace Pellagon::Gallery
