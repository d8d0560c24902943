#include <fmt/format.h>

#include <string>

#include "career/CareerTexts.h"
#include "career/popups/PlayoffRoundFlags.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/PlayoffMatch.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

using DTOs::MiPBPlayoffSpiderUIDto;
using Cell = DTOs::MiPBPlayoffSpiderUIPlayerItemDto;

constexpr std::string_view ScreenName = "MiPBPlayoffSpiderUI";
constexpr int Rounds = 3;

std::string ThisYear() { return std::to_string(FastLink::Today().Year()); }

MiPBPlayoffSpiderUIDto::OptCells RoundCells(const PlayoffMatch& playoff, int round) {
    if (!playoff.HasVsTeamsForRound(round))
        return std::nullopt;
    const std::vector<TeamVs> pairs = *playoff.GetVsTeamsForRound(round, false, false);
    const PlayoffRoundFlags flags = PlayoffRoundFlags::Of(playoff, round, pairs);
    MiPBPlayoffSpiderUIDto::Cells cells;
    for (const TeamVs& vs : pairs) {
        const std::optional<int> away = playoff.GetBigScore(EnumValue(vs.AwayTeam), round);
        const std::optional<int> home = playoff.GetBigScore(EnumValue(vs.HomeTeam), round);
        for (auto [club, own, other] : {std::tuple{vs.AwayTeam, away, home}, std::tuple{vs.HomeTeam, home, away}}) {
            Cell& cell = cells.emplace_back();
            cell.SetData(ConfClubExtensions::IsMine(club), club, own, PlayoffRoundFlags::Leads(own, other), flags.ended);
            cell.SetAnim(flags.ClubShow(round, club), flags.Darken(), flags.ScoreChange());
        }
    }
    return cells;
}

}  // namespace

MiPBPlayoffSpiderUIProperties::MiPBPlayoffSpiderUIProperties(bool isReadyShow) : PlayoffSpiderProperties(isReadyShow) {
    if (isReadyShow) {
        miPBPlayoffSpiderUIDto = CreateOnlyReadyShow();
        return;
    }
    if (std::shared_ptr<PlayoffMatch> playoff = TeamUtil::GetPlayoffMatch(ConfMatchEnum::MiPB)) {
        miPBPlayoffSpiderUIDto = CreateFromMatch(*playoff);
        return;
    }
    BaseDebug::LogError(fmt::format(CareerTexts::LogPlayoffBracketWithoutPlayoff, ScreenName, "MiPB"));
    miPBPlayoffSpiderUIDto.Init(ThisYear(), std::nullopt, std::nullopt, std::nullopt);
}

MiPBPlayoffSpiderUIDto MiPBPlayoffSpiderUIProperties::CreateOnlyReadyShow() {
    MiPBPlayoffSpiderUIDto dto;
    MiPBPlayoffSpiderUIDto::Cells firstRound;
    for (const TeamVs& vs : TeamUtil::GetPlayoffBracket(ConfMatchEnum::MiPB).r1List.value_or(TeamUtil::TeamVsList{}))
        for (ConfTeamEnum club : {vs.AwayTeam, vs.HomeTeam})
            firstRound.emplace_back().SetData(ConfClubExtensions::IsMine(club), club, std::nullopt, std::nullopt, false);
    // A league without the clubs for a bracket shows the empty one.
    dto.Init(ThisYear(), firstRound.empty() ? std::nullopt : std::optional(std::move(firstRound)), std::nullopt,
             std::nullopt);
    return dto;
}

MiPBPlayoffSpiderUIDto MiPBPlayoffSpiderUIProperties::CreateFromMatch(const PlayoffMatch& playoff) {
    MiPBPlayoffSpiderUIDto::OptCells rounds[Rounds];
    bool teamShow = false, darken = false, score = false;
    for (int round = 1; round <= Rounds; ++round) {
        rounds[round - 1] = RoundCells(playoff, round);
        for (const Cell& cell : rounds[round - 1].value_or(MiPBPlayoffSpiderUIDto::Cells{})) {
            teamShow |= cell.NeedTeamShowAnim();
            darken |= cell.NeedChangeGrayAnim();
            score |= cell.NeedScoreChangeAnim();
        }
    }
    MiPBPlayoffSpiderUIDto dto;
    dto.SetAnim(teamShow, darken, score);
    dto.Init(ThisYear(), std::move(rounds[0]), std::move(rounds[1]), std::move(rounds[2]));
    return dto;
}

}  // namespace Pellagon
