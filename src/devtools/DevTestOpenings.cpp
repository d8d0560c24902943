#include "devtools/DevTestOpenings.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "career/results/HonorResult.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "sim/Position.h"
#include "state/HOFManager.h"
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

Record LeagueBanner() {
    static constexpr ConfMatchEnum leagues[] = {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB};
    const ConfMatchEnum league = leagues[Utility::GetRandomInt(0, 2)];
    return std::make_shared<MatchStartBannerUIProperties>(EnumValue(league), Utility::GetRandomInt(1, 2));
}

Record OtherBanner() {
    static constexpr ConfMatchEnum others[] = {ConfMatchEnum::CBC, ConfMatchEnum::WBC, ConfMatchEnum::ALLSTAR};
    return std::make_shared<MatchStartBannerUIProperties>(EnumValue(others[Utility::GetRandomInt(0, 2)]), 1);
}

// Twenty MVP candidates of club 221; player 15 is the user and the winner.
Record AwardPlayers() {
    constexpr ConfTeamEnum club = static_cast<ConfTeamEnum>(221);
    ConfigManger& config = ConfigManger::Instance();
    const ConfRow<ConfTeam> team = config.GetConfTeamByID(club);
    const ConfRow<ConfDivision> division = team ? config.GetConfMatchDivisionById(team->Division) : nullptr;
    if (!division)
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "mvpUIBtn", team ? "ConfDivision" : "ConfTeam",
                                        team ? team->Division : EnumValue(club)));
    std::vector<AwardPlayer> players;
    for (int n = 0; n < 20; ++n) {
        AwardPlayer& player = players.emplace_back(n == 15, AwardTypeEnum::MVP);
        player.Name = std::string(T::AwardPlayerName) + std::to_string(n);
        player.Position = EnumValue(Sim::Position::SP);
        player.teamCode = club;
        player.Age = 24 + n;
        player.divisionName = division ? division->Name : std::string();
        player.ConfCountryEnum = ConfCountryEnum::AR;
        if (n == 15)
            player.SetWinner();
    }
    return std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::move(players));
}

}  // namespace

const std::vector<DevTestOpenings::Opening>& DevTestOpenings::Openings() {
    static const std::vector<Opening> openings = {
        {"startBannerBtnLeague", "MatchStartBannerUI", false, false, &LeagueBanner},
        {"startBannerBtnOthers", "MatchStartBannerUI", false, false, &OtherBanner},
        {"clubTargetBtnStart", "ClubTargetUI", false, false,
         []() -> Record { return std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::Start); }},
        {"clubTargetBtnEnd", "ClubTargetUI", false, false,
         []() -> Record { return std::make_shared<ClubTargetUIProperties>(ClubTargetUITypeEnum::End); }},
        {"openingDayRewardUIBtn", "OpeningDayRewardUI", false, false,
         []() -> Record { return std::make_shared<OpeningDayRewardUIProperties>(); }},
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
        {"retireUIBtn", "RetireUI", true, false, nullptr},
        {"reviewRateUIBtn", "ReviewRateUI", true, false, nullptr},
    };
    return openings;
}

void DevTestOpenings::Open(const Opening& opening) {
    if (opening.crumb)
        CrashLogManager::Instance().LogButtonTrig(T::DevUIName, opening.button);
    const std::string id(opening.screenId);
    if (!UIController::CanOpen(id)) {
        BaseDebug::LogError(fmt::format(T::LogScreenMissing, opening.button, id));
        return;
    }
    UIController& ui = UIController::Instance();
    if (opening.hideFirst)
        ui.HidePanel(std::string(T::DevUIId));
    const auto properties = opening.record ? PopPanelProperties::Wrap(opening.record()) : nullptr;
    if (!ui.OpenPanel(id, properties))
        BaseDebug::LogError(fmt::format(T::LogScreenMissing, opening.button, id));
}

void DevTestOpenings::ShowCBCResultTip() {
    CrashLogManager::Instance().LogButtonTrig(T::DevUIName, "cBCResultUIBtn");
    UIUtil::ShowTip(T::TipCBCResult);
}

}  // namespace Pellagon
