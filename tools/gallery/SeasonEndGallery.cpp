#include "SeasonEndGallery.h"

#include <string>
#include <vector>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "sim/Position.h"
#include "state/ClubData.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/events/season/HonorUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Gallery {
namespace {

template <class Screen>
void ShowChained(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    s.Show<Screen>(PopPanelProperties::Wrap(std::move(record)));
}

std::string DivisionName(int division) {
    const auto row = ConfigManger::Instance().GetConfMatchDivisionById(division);
    return row ? row->Name : std::string();
}

// Entries of that award made from the configured players of the league's clubs, in table order.
std::vector<AwardPlayer> Candidates(ConfMatchEnum league, std::size_t count, AwardTypeEnum type) {
    std::vector<AwardPlayer> entries;
    auto& config = ConfigManger::Instance();
    for (const auto& team : config.GetAllTeams()) {
        if (team->MatchId != EnumValue(league))
            continue;
        const auto club = static_cast<ConfTeamEnum>(team->Id);
        for (const auto& player : config.GetConfPlayerListByTeam(club)) {
            AwardPlayer entry(false, type);
            entry.Name = player->Name;
            entry.teamCode = club;
            entry.Position = EnumValue(EnumTryParse<Sim::Position>(player->Pos).value_or(Sim::Position::SS));
            entry.divisionName = DivisionName(team->Division);
            entry.ConfCountryEnum = ConfCountryEnum::US;
            entries.push_back(entry);
            break;
        }
        if (entries.size() == count)
            break;
    }
    return entries;
}

// The logged-in role as an entry of its own club.
AwardPlayer RoleEntry(AwardTypeEnum type) {
    AwardPlayer entry(true, type);
    const auto summary = FastLink::RoleMiniData();
    entry.Name = summary->name.value_or("");
    entry.teamCode = static_cast<ConfTeamEnum>(summary->clubId);
    entry.Position = summary->position;
    entry.divisionName = DivisionName(summary->Division());
    entry.ConfCountryEnum = ConfCountryEnum::US;
    return entry;
}

}  // namespace

void SeasonEndGallery::ShowPersonal(GalleryStage& s, PlayerDuty duty) {
    s.LoginRole(ConfMatchEnum::MPB, duty);
    ShowChained<SeasonEndPersonalUI>(s, std::make_shared<SeasonEndPersonalUIProperties>(nullptr));
}

void SeasonEndGallery::ShowLeagueSummary(GalleryStage& s, ConfMatchEnum league) {
    s.LoginRole(league, PlayerDuty::BATTER);
    auto champion = std::make_shared<TeamData>(FastLink::RoleMiniData()->clubId);
    champion->gamePlayedWin = 88;
    champion->gamePlayedLose = 52;
    const AwardTypeEnum types[] = {AwardTypeEnum::KingSteal, AwardTypeEnum::KingQuarrin, AwardTypeEnum::KingGoldGlove,
                                   AwardTypeEnum::KingVardel, AwardTypeEnum::KingSelvane};
    std::vector<AwardPlayer> awards{RoleEntry(AwardTypeEnum::KingSilverBat)};
    for (AwardTypeEnum type : types)
        awards.push_back(Candidates(league, 1 + awards.size(), type).back());
    ShowChained<SeasonEndTeamUI>(s, std::make_shared<SeasonEndTeamUIProperties>(league, std::to_string(FastLink::Today().Year()),
                                                                                champion, awards));
}

void SeasonEndGallery::ShowMvp(GalleryStage& s, MvpWinner winner, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    std::vector<AwardPlayer> ballot = Candidates(ConfMatchEnum::MPB, 14, AwardTypeEnum::MVP);
    ballot.insert(ballot.begin() + 4, RoleEntry(AwardTypeEnum::MVP));
    if (winner == MvpWinner::Role)
        ballot[4].SetWinner();
    else if (winner == MvpWinner::Other)
        ballot.back().SetWinner();
    ShowChained<MvpUI>(s, std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, ballot));
    s.Advance(seconds);
}

void SeasonEndGallery::ShowHonorGet(GalleryStage& s) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    ShowChained<HonorGetUI>(s, std::make_shared<HonorGetUIProperties>(std::vector{ConfHonorEnum::SEASON_MVP}));
    s.Advance(1.2);
}

void SeasonEndGallery::ShowHonorTab(GalleryStage& s, bool team) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    s.Show<HonorUI>();
    if (team)
        if (Platform::GameObject* screen = s.ScreenObject("HonorUI"))
            screen->GetComponent<HonorUI>()->toggles[1]->SetIsOn(true);
    s.Advance(1.5);
}

void SeasonEndGallery::ShowClubTarget(GalleryStage& s, ClubTargetUITypeEnum type, bool met) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    Data::RoleData& role = *FastLink::RoleData();
    const int club = FastLink::RoleMiniData()->clubId;
    role.EnterClub(club);
    Data::ClubData& target = *role.GetClubData(club);
    const auto targets = ConfigManger::Instance().GetAllConfClubTargetByMatch(EnumValue(ConfMatchEnum::MPB), 1);
    target.NewTarget(targets.empty() ? 0 : targets.front()->Id);
    if (met)
        target.CompleteTarget();
    ShowChained<ClubTargetUI>(s, std::make_shared<ClubTargetUIProperties>(type));
    s.Advance(1);
}

void SeasonEndGallery::ShowCoachEval(GalleryStage& s) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    const auto club = static_cast<ConfTeamEnum>(FastLink::RoleMiniData()->clubId);
    const auto own = ConfigManger::Instance().GetConfTeamCoachByTeamCode(club);
    const int next = ConfigManger::Instance().ChangeClubCoach(own ? own->Id : 0)->Id;
    ShowChained<CoachEvalUI>(s, std::make_shared<CoachEvalUIProperties>(own ? own->Id : 0, next));
}

}  // namespace Pellagon::Gallery
