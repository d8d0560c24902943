/*
 * Builds sample records for the season screens and opens those screens on demand from the
 * developer panel. A static table ties a button to a screen id, two flags and an optional builder
 * function; Open takes one row, checks the screen id, runs the builder, wraps its record and
 * passes it to UIController. A builder that cannot go on logs what is absent and returns null, and
 * Open then stops without a second message. Some builders use only literal values, while others
 * read the configuration, the current role or the career managers, so what they show depends on
 * the loaded game.
 */
#include "devtools/DevTestOpenings.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "career/AllStarManager.h"
#include "career/DraftManager.h"
#include "career/results/HonorResult.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTeam.h"
#include "sim/Position.h"
#include "state/FastLink.h"
#include "state/HOFManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon {

namespace T = DevToolsTexts;

namespace {

using Record = std::shared_ptr<const PopProperties>;

// The drawn number indexes the array directly, so its bounds have to change together with the list
// of leagues.
Record LeagueBanner() {
    static constexpr ConfMatchEnum leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};
    const ConfMatchEnum league = leagues[Utility::GetRandomInt(0, 2)];
    return std::make_shared<MatchStartBannerUIProperties>(EnumValue(league), Utility::GetRandomInt(1, 2));
}

// Unlike the league banner, the second argument is fixed at 1 here; only the competition is drawn.
Record OtherBanner() {
    static constexpr ConfMatchEnum others[] = {ConfMatchEnum::CBC, ConfMatchEnum::WBC, ConfMatchEnum::ALLSTAR};
    return std::make_shared<MatchStartBannerUIProperties>(EnumValue(others[Utility::GetRandomInt(0, 2)]), 1);
}

// Twenty MVP candidates of club 221; player 15 is the user and the winner.
Record AwardPlayers() {
    constexpr ConfTeamEnum club = static_cast<ConfTeamEnum>(221);
    ConfigManger& config = ConfigManger::Instance();
    const ConfRow<ConfTeam> team = config.GetConfTeamByID(club);
    // The division is looked up only through a found team, so a null division stands for either
    // row being absent.
    const ConfRow<ConfDivision> division = team ? config.GetConfMatchDivisionById(team->Division) : nullptr;
    // One test covers both failures. With no team the message names ConfTeam and 221; with a team
    // but no division it names ConfDivision and the id the team refers to. The list is still built
    // afterwards, with empty division names.
    if (!division)
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "mvpUIBtn", team ? "ConfDivision" : "ConfTeam",
                                        team ? team->Division : EnumValue(club)));
    std::vector<AwardPlayer> players;
    for (int n = 0; n < 20; ++n) {
        // The reference is good only for this pass, since the next emplace_back may move the
        // vector's storage.
        AwardPlayer& player = players.emplace_back(n == 15, AwardTypeEnum::MVP);
        player.Name = std::string(T::AwardPlayerName) + std::to_string(n);
        player.Position = EnumValue(Sim::Position::SP);
        player.teamCode = club;
        // Ages differ per candidate, from 24 for player 0 to 43 for player 19.
        player.Age = 24 + n;
        player.divisionName = division ? division->Name : std::string();
        player.ConfCountryEnum = ConfCountryEnum::AR;
        // The winner is marked separately from the user flag given to the constructor, so both
        // tests must use the same index to keep them the same player.
        if (n == 15)
            player.SetWinner();
    }
    return std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::move(players));
}


// A plain cast: the code is not looked up in the configuration, so a wrong number is not noticed
// here.
constexpr ConfTeamEnum Club(int code) { return static_cast<ConfTeamEnum>(code); }

// Club 308 beating 325 by 3 to 2 in every pairing of a first round; nothing has ended.
template <typename Cells>
Cells FirstRound(int rows) {
    Cells cells(static_cast<std::size_t>(rows));
    // Neighbouring cells form a pairing: cell 0 is 308 with 3 and won, cell 1 is 325 with 2 and
    // lost, cell 2 is 308 again. An odd row count would leave the last winner without an opponent.
    for (int i = 0; i < rows; ++i) {
        const bool even = i % 2 == 0;
        cells[static_cast<std::size_t>(i)].SetData(false, Club(even ? 308 : 325), even ? 3 : 2, even, false);
    }
    return cells;
}

Record CLBBracket() {
    using Dto = DTOs::CLBPlayoffSpiderUIDto;
    Dto dto;
    // Only the first list carries clubs and scores: 16 cells make eight pairings. The others come
    // from FillListToCount, with counts of 8, 4 and then 2 four times.
    dto.Init(std::string(T::TestYear), FirstRound<Dto::Cells>(16), Dto::FillListToCount(8), Dto::FillListToCount(4),
             Dto::FillListToCount(2), Dto::FillListToCount(2), Dto::FillListToCount(2), Dto::FillListToCount(2));
    return std::make_shared<CLBPlayoffSpiderUIProperties>(std::move(dto));
}

Record MiPBBracket() {
    using Dto = DTOs::MiPBPlayoffSpiderUIDto;
    Dto dto;
    // Eight cells give four pairings in the first round; the lists of 4 and 2 after it get no
    // clubs here.
    dto.Init(std::string(T::TestYear), FirstRound<Dto::Cells>(8), Dto::FillListToCount(4), Dto::FillListToCount(2));
    return std::make_shared<MiPBPlayoffSpiderUIProperties>(std::move(dto));
}

// A side of the top league's bracket; code 0 is an empty side. Scoreless, not won, ended.
DTOs::MPBPlayoffSpiderUIPlayerItemDto Side(int code = 0, int seed = 1, bool mine = false) {
    DTOs::MPBPlayoffSpiderUIPlayerItemDto side;
    // For code 0 SetData is skipped and the side keeps its default state, so seed and mine have no
    // effect on an empty side.
    if (code != 0)
        side.SetData(mine, Club(code), seed, 0, false, true);
    return side;
}

DTOs::MPBPlayoffSpiderUIGroupItemDto Pair(DTOs::MPBPlayoffSpiderUIPlayerItemDto left,
                                          DTOs::MPBPlayoffSpiderUIPlayerItemDto right) {
    DTOs::MPBPlayoffSpiderUIGroupItemDto pair;
    pair.SetData(left, right);
    return pair;
}

// Only seed 1 of the left half's second round is the player's club.
Record MPBBracket() {
    using Groups = DTOs::MPBPlayoffSpiderUIDto::Groups;
    const Groups first{Pair(Side(308, 6), Side(325, 5)), Pair(Side(308, 4), Side(325, 3))};
    const Groups empty{Pair(Side(), Side())};
    DTOs::MPBPlayoffSpiderUIDto dto;
    // Seeds 3 to 6 meet in the first round, while 2 and 1 already stand in the second, each
    // opposite an empty side. Both halves reuse the same first round and differ only in the flag
    // on seed 1, so a change to that shared list shows up twice.
    dto.Init(std::string(T::TestYear), first, Groups{Pair(Side(308, 2), Side()), Pair(Side(), Side(325, 1, true))},
             empty, first, Groups{Pair(Side(308, 2), Side()), Pair(Side(), Side(325, 1))}, empty, empty);
    return std::make_shared<MPBPlayoffSpiderUIProperties>(std::move(dto));
}

// The first configured event of the type; none is an error naming the button.
ConfRow<ConfEvent> EventOf(std::string_view button, ConfEventTypeEnum type) {
    ConfRow<ConfEvent> event = ConfigManger::Instance().GetEventByType(type);
    if (!event)
        BaseDebug::LogError(fmt::format(T::LogMissingRow, button, "ConfEvent", EnumValue(type)));
    // A null row is returned after the error is logged, so callers just return null and add no
    // message of their own.
    return event;
}

Record OpeningDay() {
    // The button name repeats the one in the Openings table and serves only the error text, so a
    // rename has to be made in both places.
    ConfRow<ConfEvent> event = EventOf("openingDayUIBtn", ConfEventTypeEnum::OpeningDay);
    if (!event)
        return nullptr;
    return std::make_shared<OpeningDayUIProperties>(std::make_shared<OpeningDayResult>(std::move(event)));
}

Record AllStarRosters() {
    ConfRow<ConfEvent> event = EventOf("allStarPlayerUIBtn", ConfEventTypeEnum::AllStarMember);
    if (!event)
        return nullptr;
    std::vector<int> al, nl;
    // Both lists are filled through reference parameters, then moved into the result; they should
    // not be read after SetPlayerList.
    AllStarManager::Instance().MakeAllStarMemberList(al, nl);
    auto result = std::make_shared<AllStarResult>(std::move(event));
    result->SetPlayerList(std::move(al), std::move(nl));
    return std::make_shared<AllStarPlayerUIProperties>(result);
}

Record HomeRunDerby() {
    std::vector<std::vector<HomeRunVs>> rounds;
    AllStarManager::Instance().MakeHomeRun(rounds);
    DTOs::HomeRunUIDto dto;
    dto.SetDataScreen1(std::move(rounds));
    return std::make_shared<HomeRunUIProperties>(std::move(dto));
}

// The first club line of the role's first CLB competition is the champion; no awards.
Record SeasonEndTeam() {
    const auto role = FastLink::RoleData();
    // Without a role an empty list stands in, so no role, no CLB competition and a competition
    // without club lines all end in the same error below.
    const auto matches = role ? role->matchData().GetMatchList(ConfMatchEnum::CLB) : Data::MatchData::MatchList{};
    // The emptiness test must come first, because front() on an empty vector is undefined.
    if (matches.empty() || matches.front()->GetTeamDatas().empty()) {
        BaseDebug::LogError(T::LogNoCLBCompetition);
        return nullptr;
    }
    auto result = std::make_shared<SeasonSummaryResult>();
    result->SetChampionAndKings(matches.front()->GetTeamDatas().front(), {});
    return std::make_shared<SeasonEndTeamUIProperties>(result);
}

Record SeasonEndPersonal() {
    DTOs::SeasonEndPersonalUIDto dto;
    dto.SetDataTitle(std::string(T::TestYear));
    dto.SetPersonalPitcher(2.5f, 24, std::string(T::TestInnings), 8, 7, 25, 25, 1.1f, 12);
    dto.SetPersonalBatter(0.658f, 24, 24, 12, 25, 0.325f, 15, 20);
    dto.SetPeakTeams(Date{}, Club(221), Club(221), 1, 2);
    dto.SetPeakPitcher(1, 2.5f, 25, 25, 12);
    dto.SetPeakBatter(10, 0.658f, 25, 0.325f);
    DTOs::SeasonEndPersonalItemDto row;
    row.SetData(ConfAbilityEnum::ARM, 666, 999, 0.7f);
    // The ability list is ten copies of the single row set above.
    dto.SetAbility(666, 999, std::vector<DTOs::SeasonEndPersonalItemDto>(10, row));
    return std::make_shared<SeasonEndPersonalUIProperties>(std::move(dto));
}

Record DraftBoard() {
    // The event is fetched before the board is made, so no players are generated when the
    // configuration lacks it.
    ConfRow<ConfEvent> event = EventOf("draftUIBtn", ConfEventTypeEnum::AwardDraft);
    if (!event)
        return nullptr;
    std::vector<Data::DraftPlayer> board = DraftManager::Instance().MakeDraftPlayerList();
    // The size has to be logged before the board is moved into the result below.
    BaseDebug::Log(fmt::format(T::LogDraftBoard, board.size()));
    auto result = std::make_shared<DraftResult>(std::move(event));
    result->SetDraftPlayers(std::move(board));
    return std::make_shared<DraftUIProperties>(result);
}

// One line-up face-off: the side that bats has ten rows, the other nine; only fight 0 selects.
DTOs::AllStarUIScreen2OneFightDto Fight(int k) {
    auto rows = [k](bool al) {
        // The AL bats in fight 0 and the NL in fight 1. For k = 1, al = true gives false == true,
        // so the AL fields and gets nine rows, while the NL gets ten.
        const bool offense = (k == 0) == al;
        std::vector<DTOs::AllStarUIScreen2PlayerItemDto> players(offense ? 10 : 9);
        for (std::size_t j = 0; j < players.size(); ++j) {
            const int n = static_cast<int>(j);
            // The short circuit means fight 1 makes no random draw and selects nobody.
            const bool selected = k == 0 && Utility::GetRandomBool();
            // Order number and position both come from n + 1, so the batting side's tenth row
            // casts 10 to a Position. The flag after the position is set only on the NL's third
            // row, in both fights.
            players[j].SetData(std::string(al ? T::AllStarALName : T::AllStarNLName) + std::to_string(n), offense,
                               n + 1, static_cast<Sim::Position>(n + 1), !al && n == 2, selected,
                               Club(al ? 221 : 201));
        }
        return players;
    };
    DTOs::AllStarUIScreen2TeamItemDto alSide, nlSide;
    // These flags agree with the batting side worked out in rows only for k of 0 or 1; another k
    // would give the NL ten rows but leave its flag false.
    alSide.SetData(k == 0);
    nlSide.SetData(k == 1);
    DTOs::AllStarUIScreen2OneFightDto fight;
    fight.SetData(alSide, rows(true), nlSide, rows(false));
    return fight;
}

// The role is the MVP of a game the NL wins 5 to 4.
Record AllStarGame() {
    const auto role = FastLink::RoleMiniData();
    if (!role) {
        BaseDebug::LogError(fmt::format(T::LogNoRole, "allStarUIBtn"));
        return nullptr;
    }
    DTOs::AllStarUIDto dto;
    dto.SetDataScreen2({Fight(0), Fight(1)});
    DTOs::AllStarUIScreen3TeamItemDto al, nl;
    al.SetData(4);
    nl.SetData(5);
    DTOs::AllStarUIFlyItemDto mvp;
    // An unset role name becomes an empty string, so only an absent role stops the builder.
    mvp.SetData(role->TeamCode(), role->name.value_or(std::string()), role->Position(), true, false);
    dto.SetDataScreen3(al, nl, mvp);
    return std::make_shared<AllStarUIProperties>(std::move(dto));
}

}  // namespace

const std::vector<DevTestOpenings::Opening>& DevTestOpenings::Openings() {
    // Built once, on the first call, and kept for the rest of the run, so references to its rows
    // stay valid. Rows are filled in the field order of Opening: the two bools are crumb, then
    // hideFirst, and swapping them would still compile. Builders are plain function pointers, so a
    // lambda used here cannot capture anything.
    static const std::vector<Opening> openings = {
        {"cLBPlayoffSpiderUIBtn", "CLBPlayoffSpiderUI", true, false, &CLBBracket},
        {"miPBPlayoffSpiderUIBtn", "MiPBPlayoffSpiderUI", true, false, &MiPBBracket},
        {"mPBPlayoffSpiderUIBtn", "MPBPlayoffSpiderUI", true, false, &MPBBracket},
        {"startBannerBtnLeague", "MatchStartBannerUI", false, false, &LeagueBanner},
        {"startBannerBtnOthers", "MatchStartBannerUI", false, false, &OtherBanner},
        {"clubTargetBtnStart", "ClubTargetUI", false, false,
         []() -> Record { return std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::Start); }},
        {"clubTargetBtnEnd", "ClubTargetUI", false, false,
         []() -> Record { return std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End); }},
        {"openingDayUIBtn", "OpeningDayUI", false, false, &OpeningDay},
        {"openingDayRewardUIBtn", "OpeningDayRewardUI", false, false,
         []() -> Record { return std::make_shared<OpeningDayRewardUIProperties>(); }},
        {"allStarPlayerUIBtn", "AllStarPlayerUI", true, false, &AllStarRosters},
        {"homeRunUIBtn", "HomeRunUI", true, false, &HomeRunDerby},
        {"seasonEndTeamUIBtn", "SeasonEndTeamUI", true, false, &SeasonEndTeam},
        {"seasonEndPersonalUIBtn", "SeasonEndPersonalUI", true, false, &SeasonEndPersonal},
        {"draftUIBtn", "DraftUI", true, false, &DraftBoard},
        {"nationInviteUIBtnCBC", "NationalInviteUI", false, false,
         []() -> Record { return std::make_shared<NationalInviteUIProperties>(ConfMatchEnum::CBC); }},
        {"nationInviteUIBtnWBC", "NationalInviteUI", false, false,
         []() -> Record { return std::make_shared<NationalInviteUIProperties>(ConfMatchEnum::WBC); }},
        {"draftTeamSelectUIBtn", "DraftTeamSelectUI", true, true,
         []() -> Record {
             return std::make_shared<DraftTeamSelectUIProperties>(
                 std::vector<ConfTeamEnum>{static_cast<ConfTeamEnum>(221), static_cast<ConfTeamEnum>(201),
                                           static_cast<ConfTeamEnum>(202)});
         }},
        {"mPBInviteUIBtn", "MPBInviteUI", true, true, []() -> Record { return std::make_shared<MPBInviteUIProperties>(); }},
        {"honorGetUIBtn", "HonorGetUI", true, false,
         []() -> Record {
             return std::make_shared<HonorGetUIProperties>(std::make_shared<HonorResult>(ConfHonorEnum::ALLSTAR_MVP));
         }},
        {"mvpUIBtn", "MvpUI", true, false, &AwardPlayers},
        {"hOFUIBtn", "HOFUI", true, false,
         []() -> Record { return std::make_shared<HOFUIProperties>(HOFManager::Instance().MakeHOF()); }},
        {"allStarUIBtn", "AllStarUI", true, false, &AllStarGame},
        {"retireUIBtn", "RetireUI", true, false, nullptr},
        {"reviewRateUIBtn", "ReviewRateUI", true, false, nullptr},
    };
    return openings;
}

void DevTestOpenings::Open(const Opening& opening) {
    // Logged before any check, so an attempt that fails further down still leaves its breadcrumb.
    if (opening.crumb)
        CrashLogManager::Instance().LogButtonTrig(T::DevUIName, opening.button);
    const std::string id(opening.screenId);
    // Tested before the builder runs, so no manager or configuration work is done for a screen
    // that cannot open.
    if (!UIController::CanOpen(id)) {
        BaseDebug::LogError(fmt::format(T::LogScreenMissing, opening.button, id));
        return;
    }
    // Stays null for rows without a builder, such as retireUIBtn, and is passed to OpenPanel that
    // way.
    std::shared_ptr<UIFramework::IScreenProperties> properties;
    if (opening.record) {
        const Record record = opening.record();
        if (!record)
            return;  // its builder named what was missing
        properties = PopPanelProperties::Wrap(record);
    }
    UIController& ui = UIController::Instance();
    // Hiding waits until the screen id is accepted and the record is built, so an early return
    // above leaves the panel on view.
    if (opening.hideFirst)
        ui.HidePanel(std::string(T::DevUIId));
    if (!ui.OpenPanel(id, properties))
        BaseDebug::LogError(fmt::format(T::LogScreenMissing, opening.button, id));
}

void DevTestOpenings::ShowCBCResultTip() {
    // This button has no row in the Openings table, so its breadcrumb is logged here instead of in
    // Open.
    CrashLogManager::Instance().LogButtonTrig(T::DevUIName, "cBCResultUIBtn");
    UIUtil::ShowTip(T::TipCBCResult);
}

}  // namespace Pellagon
