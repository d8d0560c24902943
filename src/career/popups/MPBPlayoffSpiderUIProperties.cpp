/*
 * Builds the data of a four-round playoff bracket, with two halves and the final apart. The
 * constructor picks one of three sources: a preview of the first two rounds, the existing playoff,
 * or an empty bracket with a logged error. For a playoff, RoundGroups makes the cells of each
 * round and collects the screen-wide animation flags on the way. CreateFromMatch then sorts the
 * groups into halves and passes everything on in one Init call.
 */
#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "career/popups/PlayoffSpiderData.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/core/BaseDebug.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

using DTOs::MPBPlayoffSpiderUIDto;
using Cell = DTOs::MPBPlayoffSpiderUIPlayerItemDto;
using Group = DTOs::MPBPlayoffSpiderUIGroupItemDto;
using Groups = MPBPlayoffSpiderUIDto::Groups;
using OptGroups = MPBPlayoffSpiderUIDto::OptGroups;

constexpr std::string_view ScreenName = "MPBPlayoffSpiderUI";
constexpr int Rounds = 4;  // the last is the final between the two halves

// The away club alone decides, and any division other than AL counts as right. The final must
// therefore not be sorted this way, as it would land in one of the halves.
bool InLeftHalf(const TeamVs& vs) { return vs.AwayDivision() == EnumValue(ConfDivisionEnum::AL); }

// Seeds 1 and 2 stand in round 2 from the start, so they never come in.
bool WaitsInRoundTwo(int round, int seed) { return round == 2 && (seed == 1 || seed == 2); }

// The list comes into being with its first group, so a half without pairs stays nullopt and does
// not become an empty list.
void Append(OptGroups& list, Group group) {
    if (!list)
        list.emplace();
    list->push_back(std::move(group));
}

// One round's pairs in the half of their away club.
struct Halves {
    OptGroups left, right;
    void Add(const TeamVs& vs, Group group) { Append(InLeftHalf(vs) ? left : right, std::move(group)); }
};

// Cells get club and seed, while score and outcome stay nullopt. A bracket without this round's
// list gives two halves of nullopt.
Halves PreviewRound(const std::optional<TeamUtil::TeamVsList>& pairs) {
    Halves halves;
    for (const TeamVs& vs : pairs.value_or(TeamUtil::TeamVsList{})) {
        Group group;
        group.leftData.SetData(PlayoffSpiderData::IsMine(vs.AwayTeam), vs.AwayTeam, vs.AwaySeed, std::nullopt,
                               std::nullopt, false);
        group.rightData.SetData(PlayoffSpiderData::IsMine(vs.HomeTeam), vs.HomeTeam, vs.HomeSeed, std::nullopt,
                                std::nullopt, false);
        halves.Add(vs, std::move(group));
    }
    return halves;
}

// One object passes through all rounds and its flags are only ever raised, so a single cell or
// group in any round is enough to set one for the whole screen.
struct ScreenFlags {
    bool teamShow = false, darken = false, score = false;
};

// The round's pairs, each cell flagged: a club that has just come in, and the loser of a round
// that has just ended (its winner keeps its colour).
std::optional<std::vector<std::pair<TeamVs, Group>>> RoundGroups(const PlayoffMatch& playoff, int round,
                                                                 ScreenFlags& screen) {
    // Tested first because the next line dereferences the optional list.
    if (!playoff.HasVsTeamsForRound(round))
        return std::nullopt;
    const std::vector<TeamVs> pairs = *playoff.GetVsTeamsForRound(round, false, false);
    const PlayoffRoundFlags flags = PlayoffRoundFlags::Of(playoff, round, pairs);
    std::vector<std::pair<TeamVs, Group>> groups;
    for (const TeamVs& vs : pairs) {
        const std::optional<int> a = playoff.GetBigScore(EnumValue(vs.AwayTeam), round);
        const std::optional<int> h = playoff.GetBigScore(EnumValue(vs.HomeTeam), round);
        Group group;
        // The tuples mirror each other so that one body serves both cells: with big scores of 3
        // and 2, the away cell has 3 as its own and 2 as the other, the home cell the reverse.
        for (auto [cell, club, seed, own, other] : {std::tuple{&group.leftData, vs.AwayTeam, vs.AwaySeed, a, h},
                                                    std::tuple{&group.rightData, vs.HomeTeam, vs.HomeSeed, h, a}}) {
            const std::optional<bool> win = PlayoffRoundFlags::Leads(own, other);
            cell->SetData(PlayoffSpiderData::IsMine(club), club, seed, own, win, flags.ended);
            const bool show = flags.ClubShow(round, club) && !WaitsInRoundTwo(round, seed);
            // An unknown outcome counts as not won, so while Darken holds, a cell without a win
            // value is darkened just like a loser's.
            cell->SetAnim(show, flags.Darken() && !win.value_or(false));
            screen.teamShow |= show;
            screen.darken |= flags.Darken();
        }
        group.SetScoreChangeAnim(flags.ScoreChange());
        screen.score |= flags.ScoreChange();
        groups.emplace_back(vs, std::move(group));
    }
    return groups;
}

}  // namespace

MPBPlayoffSpiderUIProperties::MPBPlayoffSpiderUIProperties(bool isReadyShow) : PlayoffSpiderProperties(isReadyShow) {
    // Decided before any playoff is looked up, so the preview appears even when one already
    // exists.
    if (isReadyShow) {
        mPBPlayoffSpiderUIDto = CreateOnlyReadyShow();
        return;
    }
    if (std::shared_ptr<PlayoffMatch> playoff = TeamUtil::GetPlayoffMatch(ConfMatchEnum::MPB)) {
        mPBPlayoffSpiderUIDto = CreateFromMatch(*playoff);
        return;
    }
    BaseDebug::LogError(fmt::format(CareerTexts::LogPlayoffBracketWithoutPlayoff, ScreenName, "MPB"));
    // Init still runs so that the bracket carries its year, with all seven lists absent.
    mPBPlayoffSpiderUIDto.Init(PlayoffSpiderData::ThisYear(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt);
}

MPBPlayoffSpiderUIDto MPBPlayoffSpiderUIProperties::CreateOnlyReadyShow() {
    const TeamUtil::PlayoffBracket bracket = TeamUtil::GetPlayoffBracket(ConfMatchEnum::MPB);
    Halves first = PreviewRound(bracket.r1List);
    Halves second = PreviewRound(bracket.r2List);
    MPBPlayoffSpiderUIDto dto;
    // The lists go in as left rounds 1 to 3, right rounds 1 to 3, then the final. The preview
    // fills only the first two of each half.
    dto.Init(PlayoffSpiderData::ThisYear(), std::move(first.left), std::move(second.left), std::nullopt,
             std::move(first.right), std::move(second.right), std::nullopt, std::nullopt);
    return dto;
}

MPBPlayoffSpiderUIDto MPBPlayoffSpiderUIProperties::CreateFromMatch(const PlayoffMatch& playoff) {
    ScreenFlags screen;
    // Index 0 is round 1, so the array holds rounds 1 to 3 and round 4 goes to final.
    Halves rounds[Rounds - 1];
    OptGroups final;
    // A round without pairs becomes an empty vector and is passed over. value_or returns that
    // vector by value, so the loop keeps it alive and may move the groups out of it.
    for (int round = 1; round <= Rounds; ++round)
        for (auto& [vs, group] : RoundGroups(playoff, round, screen).value_or(std::vector<std::pair<TeamVs, Group>>{})) {
            if (round == Rounds)
                Append(final, std::move(group));
            else
                rounds[round - 1].Add(vs, std::move(group));
        }
    MPBPlayoffSpiderUIDto dto;
    // Has to follow the loop, as the flags are complete only once the last round has been read.
    dto.SetAnim(screen.teamShow, screen.darken, screen.score);
    dto.Init(PlayoffSpiderData::ThisYear(), std::move(rounds[0].left), std::move(rounds[1].left),
             std::move(rounds[2].left), std::move(rounds[0].right), std::move(rounds[1].right),
             std::move(rounds[2].right), std::move(final));
    return dto;
}

}  // namespace Pellagon
