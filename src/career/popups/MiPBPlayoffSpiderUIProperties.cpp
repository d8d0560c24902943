/*
 * Builds the view data of the MiPB playoff bracket, either as a preview of round 1 or from the
 * running playoff. The constructor picks the source; for a running playoff CreateFromMatch reads
 * rounds 1 to 3 through RoundCells, with the pairings, wins and flags coming from
 * PlayoffSpiderData. The animation needs of the cells are summed up for the whole bracket before
 * the rounds are moved into it.
 */
#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "career/popups/PlayoffSpiderData.h"
#include "career/popups/PopProperties.h"
#include "foundation/core/BaseDebug.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

using DTOs::MiPBPlayoffSpiderUIDto;
using Cell = DTOs::MiPBPlayoffSpiderUIPlayerItemDto;

constexpr std::string_view ScreenName = "MiPBPlayoffSpiderUI";
constexpr int Rounds = 3;

MiPBPlayoffSpiderUIDto::OptCells RoundCells(const PlayoffMatch& playoff, int round) {
    return PlayoffSpiderData::ReadRound<MiPBPlayoffSpiderUIDto::Cells>(
        playoff, round,
        [round](Cell& away, Cell& home, const TeamVs& vs, std::optional<int> a, std::optional<int> h,
                const PlayoffRoundFlags& flags) {
            // Own and other wins are swapped for the home side, so Leads answers from each side's
            // view: at 2 to 1 the away cell gets true and the home cell false. The cells are held
            // by pointer so that the writes reach the round's list.
            for (auto [cell, club, own, other] : {std::tuple{&away, vs.AwayTeam, a, h}, std::tuple{&home, vs.HomeTeam, h, a}}) {
                cell->SetData(PlayoffSpiderData::IsMine(club), club, own, PlayoffRoundFlags::Leads(own, other), flags.ended);
                cell->SetAnim(flags.ClubShow(round, club), flags.Darken(), flags.ScoreChange());
            }
        });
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
    miPBPlayoffSpiderUIDto.Init(PlayoffSpiderData::ThisYear(), std::nullopt, std::nullopt, std::nullopt);
}

MiPBPlayoffSpiderUIDto MiPBPlayoffSpiderUIProperties::CreateOnlyReadyShow() {
    MiPBPlayoffSpiderUIDto dto;
    dto.Init(PlayoffSpiderData::ThisYear(), PlayoffSpiderData::PreviewFirstRound<MiPBPlayoffSpiderUIDto::Cells>(ConfMatchEnum::MiPB),
             std::nullopt, std::nullopt);
    return dto;
}

MiPBPlayoffSpiderUIDto MiPBPlayoffSpiderUIProperties::CreateFromMatch(const PlayoffMatch& playoff) {
    MiPBPlayoffSpiderUIDto::OptCells rounds[Rounds];
    bool teamShow = false, darken = false, score = false;
    for (int round = 1; round <= Rounds; ++round) {
        rounds[round - 1] = RoundCells(playoff, round);
        // A round without pairings is empty and adds no animation; it must not be dereferenced.
        for (const Cell& cell : rounds[round - 1].value_or(MiPBPlayoffSpiderUIDto::Cells{})) {
            teamShow |= cell.NeedTeamShowAnim();
            darken |= cell.NeedChangeGrayAnim();
            score |= cell.NeedScoreChangeAnim();
        }
    }
    MiPBPlayoffSpiderUIDto dto;
    dto.SetAnim(teamShow, darken, score);
    // The rounds are given away only here, after the loop has read their cells.
    dto.Init(PlayoffSpiderData::ThisYear(), std::move(rounds[0]), std::move(rounds[1]), std::move(rounds[2]));
    return dto;
}

}  // namespace Pellagon
