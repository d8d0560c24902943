/*
 * Builds the CLB playoff bracket as a preview of the first round, as the full bracket of the
 * current playoff, or as an empty one after a logged error. For the full bracket, CreateFromMatch
 * reads the rounds and the two losers' pairs, then works out their animation flags, and may fill
 * the final's away slot ahead of time. All these steps raise flags in one shared ScreenFlags, so
 * the flags go to the DTO only after the last of them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "career/CareerTexts.h"
#include "career/popups/PlayoffSpiderData.h"
#include "career/popups/PopProperties.h"
#include "foundation/core/BaseDebug.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

using DTOs::CLBPlayoffSpiderUIDto;
using Cell = DTOs::CLBPlayoffSpiderUIPlayerItemDto;
using Cells = CLBPlayoffSpiderUIDto::Cells;

constexpr std::string_view ScreenName = "CLBPlayoffSpiderUI";
// Round numbers start at 1, while the rounds array starts at 0, so round 4 is kept at index 3.
// Final also serves as the array's size.
constexpr int WinnersFinal = 4;
constexpr int SecondLosers = 5;
constexpr int Final = 6;

// The three screen flags, raised by any cell.
struct ScreenFlags {
    bool teamShow = false, darken = false, score = false;
    // The club flag is passed in separately because a masked cell does not show its club coming
    // in, yet the screen must still know that one did.
    void Take(const Cell& cell, bool unmaskedTeamShow) {
        teamShow |= unmaskedTeamShow;
        darken |= cell.NeedChangeGrayAnim();
        score |= cell.NeedScoreChangeAnim();
    }
};

// Win flags only once both clubs have played: each side leads when its count is the larger.
std::pair<std::optional<bool>, std::optional<bool>> WinFlags(std::optional<int> a, std::optional<int> h) {
    if (!a || !h)
        return {};
    // 2 to 1 gives true and false; 1 to 1 gives false for both, so a level series has no leader.
    return {*a > *h, *h > *a};
}

// Reads one round through PlayoffSpiderData and fills its two cells in place through the pointers
// in the tuples. The result is optional, and a round without cells stays empty in the DTO.
std::optional<Cells> RoundCells(const PlayoffMatch& playoff, int round, ScreenFlags& screen) {
    return PlayoffSpiderData::ReadRound<Cells>(
        playoff, round,
        [&](Cell& away, Cell& home, const TeamVs& vs, std::optional<int> a, std::optional<int> h,
            const PlayoffRoundFlags& flags) {
            const auto [awayWin, homeWin] = WinFlags(a, h);
            for (auto [cell, club, own, win, isAway] :
                 {std::tuple{&away, vs.AwayTeam, a, awayWin, true}, std::tuple{&home, vs.HomeTeam, h, homeWin, false}}) {
                cell->SetData(PlayoffSpiderData::IsMine(club), club, own, win, flags.ended);
                const bool show = flags.ClubShow(round, club);
                // The final's away slot is filled early, from the winners' final.
                const bool masked = round == Final && isAway;
                // An empty win flag does not equal false, so a side is never darkened before both
                // counts exist.
                cell->SetAnim(show && !masked, flags.Darken() && win == false, flags.ScoreChange());
                screen.Take(*cell, show);
            }
        });
}

// Some club of the losers' pair has a win.
bool LosersScored(const Cells& cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [](const Cell& cell) { return cell.TeamCode() != ConfTeamEnum::NONE && cell.TeamScore() > 0; });
}

// Gives nullopt when the round has no losers' pair yet. The counts start empty, and a win needs
// both of them, so a half-filled pair marks no winner.
std::optional<Cells> LosersCells(const PlayoffMatch& playoff, int round) {
    int phase = 0;
    std::optional<int> a, h;
    const std::optional<TeamVs> losers = playoff.GetLosers(round, phase, a, h);
    if (!losers)
        return std::nullopt;
    const bool ended = playoff.IsRoundEnd(round);
    Cells cells(2);
    cells[0].SetData(PlayoffSpiderData::IsMine(losers->AwayTeam), losers->AwayTeam, a, a && h && *a > *h, ended);
    cells[1].SetData(PlayoffSpiderData::IsMine(losers->HomeTeam), losers->HomeTeam, h, a && h && *h > *a, ended);
    return cells;
}

// A losers' pair's flags: its clubs come in until it is scored, its scores pulse until the pair
// after it is scored, and its loser darkens once its round has ended.
void LosersFlags(Cells& cells, bool ended, bool scored, bool nextScored, ScreenFlags& screen) {
    if (cells.size() < 2)
        return;
    // At 1 to 0 the pair's scores pulse; the first win in the pair after it stops that, and the
    // darkening with it.
    const bool score = scored && !nextScored;
    const bool darken = ended && score;
    for (std::size_t i = 0; i < 2; ++i) {
        Cell& cell = cells[i];
        const Cell& other = cells[1 - i];
        const bool show = !ended && !scored && cell.TeamCode() != ConfTeamEnum::NONE;
        // Only the cell with the smaller score darkens, so a level pair darkens neither.
        cell.SetAnim(show, darken && cell.TeamScore() < other.TeamScore(), score);
        screen.Take(cell, show);
    }
    // Raised from the pair's state and not from its cells, so it holds even when the scores are
    // level.
    screen.darken |= darken;
}

// From the winners' final's end until the second losers' pair ends, its winner waits in the
// final's away slot.
void FillFinalEarly(const PlayoffMatch& playoff, const std::optional<Cells>& fourth, std::optional<Cells>& final,
                    bool secondLosersScored, bool finalScored, ScreenFlags& screen) {
    // The slot is filled only between the end of round 4 and the end of round 5, and never over a
    // final that already has a score.
    if (!playoff.IsRoundEnd(WinnersFinal) || playoff.IsRoundEnd(SecondLosers) || finalScored || !fourth)
        return;
    // The search stops at two cells or at the list's end, whichever comes first, so a short list
    // is not overrun.
    const auto winner = std::find_if(fourth->begin(), fourth->begin() + std::min<std::ptrdiff_t>(2, std::ssize(*fourth)),
                                     [](const Cell& cell) { return cell.IsWin(); });
    if (winner == fourth->begin() + std::min<std::ptrdiff_t>(2, std::ssize(*fourth)))
        return;
    // The final may have no cells yet; two are made so that the away slot exists and the home slot
    // stays blank.
    if (!final)
        final = CLBPlayoffSpiderUIDto::FillListToCount(2);
    Cell& slot = (*final)[0];
    // The club arrives without a score, a win or an ended round, since its final has not been
    // played.
    slot.SetData(winner->IsMyTeam(), winner->TeamCode(), std::nullopt, false, false);
    // The club comes in only until the second losers' pair has a win; after that it stays in the
    // slot without the animation.
    const bool show = !secondLosersScored && winner->TeamCode() != ConfTeamEnum::NONE;
    slot.SetAnim(show, false, false);
    screen.teamShow |= show;
}

}  // namespace

// The preview never looks for a playoff, so it works before one exists. If none is found
// otherwise, the bracket gets its year and no rounds.
CLBPlayoffSpiderUIProperties::CLBPlayoffSpiderUIProperties(bool isReadyShow) : PlayoffSpiderProperties(isReadyShow) {
    if (isReadyShow) {
        cLBPlayoffSpiderUIDto = CreateOnlyReadyShow();
        return;
    }
    if (std::shared_ptr<PlayoffMatch> playoff = TeamUtil::GetPlayoffMatch(ConfMatchEnum::CLB)) {
        cLBPlayoffSpiderUIDto = CreateFromMatch(*playoff);
        return;
    }
    BaseDebug::LogError(fmt::format(CareerTexts::LogPlayoffBracketWithoutPlayoff, ScreenName, "CLB"));
    cLBPlayoffSpiderUIDto.Init(PlayoffSpiderData::ThisYear(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt);
}

CLBPlayoffSpiderUIDto CLBPlayoffSpiderUIProperties::CreateOnlyReadyShow() {
    CLBPlayoffSpiderUIDto dto;
    dto.Init(PlayoffSpiderData::ThisYear(), PlayoffSpiderData::PreviewFirstRound<Cells>(ConfMatchEnum::CLB),
             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    return dto;
}

CLBPlayoffSpiderUIDto CLBPlayoffSpiderUIProperties::CreateFromMatch(const PlayoffMatch& playoff) {
    ScreenFlags screen;
    std::optional<Cells> rounds[Final];
    // Round 5 is left out because its pair is read below through LosersCells; index 4 stays empty.
    for (int round : {1, 2, 3, WinnersFinal, Final})
        rounds[round - 1] = RoundCells(playoff, round, screen);
    std::optional<Cells> loser1 = LosersCells(playoff, WinnersFinal);
    std::optional<Cells> loser2 = LosersCells(playoff, SecondLosers);
    const bool loser1Scored = loser1 && LosersScored(*loser1);
    const bool loser2Scored = loser2 && LosersScored(*loser2);
    // Worked out before the flags because the second losers' pair needs it to stop its pulse. A
    // final without pairs counts as unscored.
    const auto finalPairs = playoff.GetVsTeamsForRound(Final, false, true);
    const bool finalScored = finalPairs && PlayoffRoundFlags::AnyScored(playoff, *finalPairs, Final);
    if (loser1)
        LosersFlags(*loser1, playoff.IsRoundEnd(WinnersFinal), loser1Scored, loser2Scored, screen);
    if (loser2)
        LosersFlags(*loser2, playoff.IsRoundEnd(SecondLosers), loser2Scored, finalScored, screen);
    // Must follow the reading of the rounds, since it takes the winner from round 4 and overwrites
    // the final's away cell, and must come before the rounds are moved out below.
    FillFinalEarly(playoff, rounds[WinnersFinal - 1], rounds[Final - 1], loser2Scored, finalScored, screen);

    CLBPlayoffSpiderUIDto dto;
    dto.SetAnim(screen.teamShow, screen.darken, screen.score);
    dto.Init(PlayoffSpiderData::ThisYear(), std::move(rounds[0]), std::move(rounds[1]), std::move(rounds[2]),
             std::move(rounds[WinnersFinal - 1]), std::move(loser1), std::move(loser2), std::move(rounds[Final - 1]));
    return dto;
}

}  // namespace Pellagon
