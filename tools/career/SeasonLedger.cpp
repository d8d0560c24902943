/*
 * Keeps the record of one season: which milestones its events reached and how many games of each
 * kind were played. Event results go through Note and finished games through NoteGame, in any
 * order between them, since the two write separate fields. Missing then holds the reached
 * milestones against those that the season's league, age and year call for. Reached milestones
 * form a set, so an event noted twice counts once, while a game noted twice is counted twice.
 */
#include "SeasonLedger.h"

#include "career/results/RegularMatchEndResult.h"
#include "competitions/BattleData.h"
#include "state/MatchStage.h"
#include "state/PlayerData.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon::CareerRun {
namespace {

constexpr int DraftInviteAge = 20;
constexpr int RegularStage = 1;

// The team the role is a member of today, as the tournament that starts today places it.
ConfTeamEnum RoleNationalTeam() {
    // NONE both when there is no role and when the role's join date doesn't count as attended by
    // its today, so a team code on the role alone is not enough.
    auto role = FastLink::RoleData();
    return role && NationalUtil::HasUserAttendedToNational(role->NationalJoinDate, role->today) ? role->NationalTeamCode
                                                                                                : ConfTeamEnum::NONE;
}

}  // namespace

std::string_view MilestoneName(Milestone milestone) {
    switch (milestone) {
    case Milestone::LeagueStart: return "league start";
    case Milestone::HalfEnd: return "half-season end";
    case Milestone::RegularEnd: return "regular-season end";
    case Milestone::PlayoffStart: return "playoffs";
    case Milestone::SeasonSummary: return "season summary";
    case Milestone::PersonSummary: return "personal summary";
    case Milestone::MvpBallot: return "MVP ballot";
    case Milestone::DraftInvite: return "draft invitation";
    case Milestone::DraftDay: return "draft day";
    case Milestone::MPBInvite: return "MPB invitation";
    case Milestone::AllStar: return "All-Star break";
    case Milestone::HallOfFame: return "Hall of Fame";
    case Milestone::NationalStart: return "national tournament";
    }
    // Reached only by a value outside the enumerators above, so the caller still gets printable
    // text.
    return "?";
}

SeasonLedger::SeasonLedger(int year, ConfMatchEnum league, int age, int leagueEntryYear)
    : year_(year), league_(league), age_(age), leagueEntryYear_(leagueEntryYear) {}

void SeasonLedger::Note(const EventResult& result) {
    switch (result.EventType) {
    case ConfEventTypeEnum::LeagueStart:
        // One event type opens both parts of the season, and the stage tells them apart: stage 1
        // is the league start, any other the playoffs. Without its ConfEvent the result marks
        // neither.
        if (result.ConfEvent)
            reached_.insert(result.ConfEvent->Stage == RegularStage ? Milestone::LeagueStart : Milestone::PlayoffStart);
        break;
    case ConfEventTypeEnum::RegularMatchEnd:
        // The flag lives on the derived result, so a result of another class under this event type
        // marks nothing.
        if (const auto* end = dynamic_cast<const RegularMatchEndResult*>(&result))
            reached_.insert(end->IsHalfEnd ? Milestone::HalfEnd : Milestone::RegularEnd);
        break;
    case ConfEventTypeEnum::SeasonTeamSummary: reached_.insert(Milestone::SeasonSummary); break;
    case ConfEventTypeEnum::SeasonPersonSummary: reached_.insert(Milestone::PersonSummary); break;
    case ConfEventTypeEnum::AwardLeagueMVP: reached_.insert(Milestone::MvpBallot); break;
    case ConfEventTypeEnum::DraftInvite: reached_.insert(Milestone::DraftInvite); break;
    case ConfEventTypeEnum::AwardDraft: reached_.insert(Milestone::DraftDay); break;
    case ConfEventTypeEnum::MPBInvite: reached_.insert(Milestone::MPBInvite); break;
    case ConfEventTypeEnum::AllStarBattle: reached_.insert(Milestone::AllStar); break;
    case ConfEventTypeEnum::AwardHOF: reached_.insert(Milestone::HallOfFame); break;
    case ConfEventTypeEnum::NationalMatchStart:
        reached_.insert(Milestone::NationalStart);
        if (result.ConfEvent)
            national_ = static_cast<ConfMatchEnum>(result.ConfEvent->MatchId);
        // Read while the event is noted, because membership is judged by the role's today, which
        // moves on; a later tournament start overwrites it.
        nationalTeam_ = RoleNationalTeam();
        break;
    default: break;
    }
}

void SeasonLedger::NoteGame(const Data::BattleData& game) {
    const auto competition = static_cast<ConfMatchEnum>(game.matchId);
    const bool league = NationalUtil::IsLeagueMatch(competition);
    const bool regular = league && game.stage == static_cast<int>(MatchStage::REGULAR);
    // Counted before the role is looked up, so the club's games include those the role sat out: a
    // regular game of the player's team without a UserPlayer raises clubLeague by one and leaves
    // league as it was.
    if (league && game.IsPlayerTeam())
        ++(regular ? games_.clubLeague : games_.clubPlayoffs);
    const std::shared_ptr<PlayerData> role = game.UserPlayer();
    if (!role)
        return;
    if (regular) {
        ++games_.league;
        games_.roleLeagueWins += role->IsPWin ? 1 : 0;
    } else if (league) {
        ++games_.playoffs;
    } else if (NationalUtil::IsNationalMatch(competition)) {
        ++games_.national;
    } else {
        // Whatever is neither a league nor a national competition lands here, so a new kind of
        // competition would be counted as all-star unless given its own branch.
        ++games_.allStar;
    }
}

// Milestones reached but not expected are ignored, and the result follows the enum's order because
// the expected set is sorted.
std::vector<Milestone> SeasonLedger::Missing() const {
    std::set<Milestone> expected = {Milestone::LeagueStart, Milestone::RegularEnd, Milestone::PlayoffStart,
                                    Milestone::SeasonSummary, Milestone::PersonSummary, Milestone::MvpBallot};
    if (league_ == ConfMatchEnum::CLB) {
        expected.insert(Milestone::DraftDay);
        // Both conditions must hold: a role aged 20 that entered the league in 2024 is not due an
        // invitation in 2024, but is in 2025.
        if (age_ >= DraftInviteAge && year_ > leagueEntryYear_)
            expected.insert(Milestone::DraftInvite);
    }
    if (league_ == ConfMatchEnum::MiPB)
        expected.insert(Milestone::HalfEnd);
    if (league_ == ConfMatchEnum::MPB) {
        expected.insert(Milestone::AllStar);
        expected.insert(Milestone::HallOfFame);
        // True in every even year: 2024 leaves 0 and 2026 leaves 2, while 2025 leaves 1 and
        // expects no tournament.
        if (year_ % 4 == 0 || year_ % 4 == 2)
            expected.insert(Milestone::NationalStart);
    }
    std::vector<Milestone> missing;
    for (Milestone milestone : expected)
        if (!reached_.contains(milestone))
            missing.push_back(milestone);
    return missing;
}

}  // namespace Pellagon::CareerRun
