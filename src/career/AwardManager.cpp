/*
 * Decides who takes the season MVP and the six season titles, the role competing with configured
 * players. Both MakeMVPPlayers and MakeAllKingPlayers first ask IsAwardBelongToMe whether the
 * role's statistics earn the award, then fill in configured players for the rest. The MVP is a
 * ballot with one winner; the titles are a TitleRace, which draws clubs, then players from each
 * club's pool, until the titles are held or nobody is left to propose. Both calls also grant
 * honours and create messages for the role, so they have effects beyond the list they return and
 * repeating one repeats those effects.
 */
#include "career/AwardManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "career/MessageFactory.h"
#include "state/LoadedRole.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "sim/PlayerGameSim.h"
#include "sim/SimHelper.h"
#include "state/FastLink.h"
#include "state/MatchStage.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/RoleStatData.h"

namespace Pellagon {
namespace {

using Titles = std::vector<AwardTypeEnum>;

// The role's entry counts towards this size, so with the role on the ballot at most 14 configured
// players join it.
constexpr int BallotSize = 15;
// Games played in the year that put the role on a ballot it did not win; a winning role is on it
// regardless.
constexpr int BallotEntryGames = 30;
// The role is season MVP with more game-MVP titles in the year than this.
constexpr int SeasonMvpGameMvps = 9;
// Chance in 100 of the glove, steal and silver-bat titles for a batter whose season shows them.
constexpr int FieldTitleChance = 30;
constexpr int MvpMessageMatchId = EnumValue(ConfMatchEnum::MPB);
constexpr std::size_t TopClubsPerCompetition = 5;
// Rolled for each of the top clubs separately. Five clubs yield one candidate on average at this
// chance and three at the playoff chance.
constexpr float RegularClubChance = 0.2f;
constexpr float PlayoffClubChance = 0.6f;
// The top-up stops once more clubs than this are candidates.
constexpr std::size_t FewestCandidateClubs = 5;

// The order in which each pass of the race offers the titles, and the list that OpenTitles checks
// for completeness.
constexpr std::array<AwardTypeEnum, 6> SeasonTitles{AwardTypeEnum::KingVardel,    AwardTypeEnum::KingQuarrin,
                                                    AwardTypeEnum::KingGoldGlove, AwardTypeEnum::KingSteal,
                                                    AwardTypeEnum::KingSilverBat, AwardTypeEnum::KingSelvane};

constexpr LoadedRole Loaded{"AwardManager"};

std::string RoleName(const Data::RoleMiniData& summary) { return summary.name.value_or(std::string{}); }

// Gives an empty name when the club or its division has no configured row.
std::string DivisionName(ConfTeamEnum team) {
    ConfRow<ConfTeam> club = ConfClubExtensions::Config(team);
    ConfRow<ConfDivision> division = club ? ConfigManger::Instance().GetConfMatchDivisionById(club->Division) : nullptr;
    return division ? division->Name : std::string{};
}

AwardPlayer RoleEntry(const Data::RoleMiniData& summary, AwardTypeEnum type) {
    AwardPlayer entry(true, type);
    entry.Name = RoleName(summary);
    entry.teamCode = summary.TeamCode();
    entry.Age = summary.age;
    entry.Position = summary.position;
    return entry;
}

// A team code that does not parse becomes NONE. The position text must be one that Str2Pos knows,
// since its exception is not caught here.
AwardPlayer PlayerEntry(const ConfPlayer& player, AwardTypeEnum type) {
    AwardPlayer entry(false, type);
    entry.Name = player.Name;
    entry.teamCode = EnumTryParse<ConfTeamEnum>(player.TeamCode).value_or(ConfTeamEnum::NONE);
    entry.Age = player.Age;
    entry.Position = static_cast<int>(Sim::SimHelper::Str2Pos(player.Pos));
    return entry;
}

// Ballot entries carry division and country on top of the common fields; the title holders do
// without them.
AwardPlayer RoleMvpEntry(const Data::RoleMiniData& summary) {
    AwardPlayer entry = RoleEntry(summary, AwardTypeEnum::MVP);
    entry.divisionName = DivisionName(entry.teamCode);
    entry.ConfCountryEnum = summary.country;
    return entry;
}

AwardPlayer CandidateMvpEntry(const ConfPlayer& player) {
    AwardPlayer entry = PlayerEntry(player, AwardTypeEnum::MVP);
    entry.divisionName = DivisionName(entry.teamCode);
    entry.ConfCountryEnum = EnumTryParse<ConfCountryEnum>(player.CountryCode).value_or(ConfCountryEnum{});
    return entry;
}

// Leagues without an MVP achievement of their own give nullopt, and GrantSeasonMvp then skips that
// report.
std::optional<ConfAchvTriggerEnum> LeagueMvpTrigger(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::CLB: return ConfAchvTriggerEnum::CLB_MVP;
        case ConfMatchEnum::MiPB: return ConfAchvTriggerEnum::MiPB_MVP;
        case ConfMatchEnum::MPB: return ConfAchvTriggerEnum::MPB_MVP;
        default: return std::nullopt;
    }
}

// The won ballot's effects. The honours, achievements and messages it changes live in the career
// and account files, so all three files are saved, not the summary alone.
void GrantSeasonMvp(int year, Data::RoleMiniData& summary) {
    const ConfMatchEnum league = summary.leagueLevel;
    // Passes the years since the role entered this league: entered in 2026 and winning in 2028
    // gives 2, and a win in the first year gives 0.
    GameLogic::HonorMgr().GetSeasonMvp(league, year - Loaded.Role("MakeMVPPlayers").GetEnterLeagueYear(league));
    GameLogic::HonorMgr().GetSeasonAwardKing(league, AwardTypeEnum::MVP);
    if (std::optional<ConfAchvTriggerEnum> trigger = LeagueMvpTrigger(league))
        GameLogic::AchvMgr().UpdateProgress(*trigger, 1, true);
    GameLogic::AchvMgr().UpdateProgress(ConfAchvTriggerEnum::WORLD_SERIES_MVP, 1, true);
    MessageFactory::CreateAwardMessage(MvpMessageMatchId, RoleName(summary), AwardTypeEnum::MVP, 1);
    summary.AddSeasonStatData(ConfRoleStatEnum::G_MVP, 1);
    FastLink::MarkAllDirty();
}

// Runs after the role's entry, if there is one, has been placed, because it fills the ballot up to
// its full size. The shuffle makes the choice of players random, and with it the winner that
// MarkCandidateWinner finds at the end.
void AppendMvpCandidates(std::vector<AwardPlayer>& ballot, ConfMatchEnum league) {
    ConfigManger& config = ConfigManger::Instance();
    ConfRows<ConfAwardNpc> candidates = config.GetAllConfMVPNpc(league);
    Utility::Shuffle(candidates);
    for (const ConfRow<ConfAwardNpc>& candidate : candidates) {
        if (ballot.size() >= BallotSize)
            break;
        ConfRow<ConfPlayer> player = config.GetConfPlayerById(candidate->PlayerId);
        if (!player) {
            BaseDebug::LogError(fmt::format(CareerTexts::LogAwardNpcNoPlayer, candidate->Id, candidate->PlayerId));
            // A candidate without a player takes no place on the ballot; the next one is tried
            // instead.
            continue;
        }
        ballot.push_back(CandidateMvpEntry(*player));
    }
}

// The last configured entry wins a ballot the role lost; the role's own entry never does.
AwardPlayer* MarkCandidateWinner(std::vector<AwardPlayer>& ballot, ConfMatchEnum league) {
    auto last = std::find_if(ballot.rbegin(), ballot.rend(), [](const AwardPlayer& entry) { return !entry.IsUser; });
    if (last == ballot.rend()) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogAwardNoMvpCandidates, EnumToString(league)));
        return nullptr;
    }
    last->SetWinner();
    // Points into the ballot, so it holds only until the ballot is reordered or grows.
    return &*last;
}

// The competition's clubs with the most wins, at most `count`; equal wins keep the stored order.
std::vector<ConfTeamEnum> TopClubsByWins(const MatchBase& match, std::size_t count) {
    // Sorts a copy of the list, so the competition keeps its stored order.
    MatchBase::TeamDataList lines = match._teamDatas;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a->gamePlayedWin > b->gamePlayedWin; });
    std::vector<ConfTeamEnum> clubs;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i)
        clubs.push_back(lines[i]->TeamCode());
    return clubs;
}

void TakeWithChance(const Data::MatchData::MatchList& matches, float chance, std::vector<ConfTeamEnum>& taken) {
    for (const auto& match : matches)
        for (ConfTeamEnum club : TopClubsByWins(*match, TopClubsPerCompetition))
            if (RandUtil::Range(0.0f, 1.0f) < chance)
                taken.push_back(club);
}

// The clubs a title holder is drawn from; a club taken in both stages counts twice.
std::vector<ConfTeamEnum> CandidateClubs(ConfMatchEnum league) {
    const Data::MatchData& matches = Loaded.Role("MakeAllKingPlayers").matchData();
    const auto playoffs = matches.GetAllMatchsByStage(league, static_cast<int>(MatchStage::PLAYOFF));
    if (playoffs.empty())
        BaseDebug::LogError(fmt::format(CareerTexts::LogAwardNoPlayoff, EnumToString(league)));
    std::vector<ConfTeamEnum> taken;
    TakeWithChance(matches.GetAllMatchsByStage(league, static_cast<int>(MatchStage::REGULAR)), RegularClubChance,
                   taken);
    TakeWithChance(playoffs, PlayoffClubChance, taken);
    // Tops up from the playoff clubs only, in random order, skipping those already taken. With two
    // candidates so far it adds up to four, stopping at six; without playoffs it adds none.
    for (const auto& playoff : playoffs) {
        MatchBase::TeamDataList lines = playoff->_teamDatas;
        Utility::Shuffle(lines);
        for (const auto& line : lines) {
            if (taken.size() > FewestCandidateClubs)
                return taken;
            if (std::find(taken.begin(), taken.end(), line->TeamCode()) == taken.end())
                taken.push_back(line->TeamCode());
        }
    }
    // Not fatal: the race can still give titles to the role, but no configured player can be
    // proposed.
    if (taken.empty())
        BaseDebug::LogError(fmt::format(CareerTexts::LogAwardNoCandidateClub, EnumToString(league)));
    return taken;
}

// What the glove, steal and silver-bat titles honour in the role's season: games played, stolen
// bases, hits. Their chance is flat, but a season with none of it never takes the title.
int TitleFigure(const Data::RoleStatData& stat, AwardTypeEnum title) {
    switch (title) {
        case AwardTypeEnum::KingGoldGlove: return stat.G();
        case AwardTypeEnum::KingSteal: return stat.SB();
        case AwardTypeEnum::KingSilverBat: return stat.BH();
        default: return 0;
    }
}

bool IsPitcherPosition(Sim::Position pos) { return pos == Sim::Position::SP || pos == Sim::Position::RP; }

// The players a club may propose for a title: the first of the eligible ones by overall rating.
std::vector<int> KingPool(ConfTeamEnum team, AwardTypeEnum title) {
    // Depth is how many players the club may propose, best first: two pitchers for KingVardel,
    // three others for KingQuarrin, eight for the remaining titles. A title not listed here gives
    // an empty pool.
    std::size_t depth = 0;
    bool (*eligible)(Sim::Position) = nullptr;
    switch (title) {
        case AwardTypeEnum::KingVardel:
            depth = 2;
            eligible = IsPitcherPosition;
            break;
        case AwardTypeEnum::KingQuarrin:
            depth = 3;
            eligible = [](Sim::Position pos) { return !IsPitcherPosition(pos); };
            break;
        case AwardTypeEnum::KingGoldGlove:
        case AwardTypeEnum::KingSteal:
        case AwardTypeEnum::KingSilverBat:
            depth = 8;
            eligible = [](Sim::Position pos) { return !IsPitcherPosition(pos); };
            break;
        case AwardTypeEnum::KingSelvane:
            depth = 8;
            eligible = [](Sim::Position) { return true; };
            break;
        default: return {};
    }
    std::vector<std::pair<int, int>> rated;  // overall rating, player id
    for (const ConfRow<ConfPlayer>& player : ConfigManger::Instance().GetConfPlayerListByTeam(team)) {
        // Built only to read the player's position and overall rating.
        Sim::PlayerGameSim sim(*player, 0, 0);
        if (eligible(sim.Pos()))
            rated.emplace_back(sim.Ovr(), player->Id);
    }
    // Equal ratings keep the configured order. With pitchers rated 85, 82 and 82 and a depth of 2,
    // the 85 and the first of the 82s remain.
    std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // A short club is logged but still proposes the players it has.
    if (rated.size() < depth)
        BaseDebug::LogError(fmt::format(CareerTexts::LogAwardClubShort, EnumToString(team), rated.size(),
                                        EnumToString(title), depth));
    std::vector<int> pool;
    for (std::size_t i = 0; i < rated.size() && i < depth; ++i)
        pool.push_back(rated[i].second);
    return pool;
}

// Returns 0 for an empty pool, and callers read 0 as nobody, so 0 cannot serve as a player id.
int DrawFrom(const std::vector<int>& pool) {
    return pool.empty() ? 0 : pool[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(pool.size())))];
}

// One league's title race: who holds what, and each club's pool read once.
class TitleRace {
public:
    // The candidate clubs are drawn once, here, and stay the same for all passes of the race.
    TitleRace(int year, ConfMatchEnum league) : year_(year), league_(league), clubs_(CandidateClubs(league)) {}

    // Each pass offers every open title once. A title can stay open because the draw hit an empty
    // pool or a player who already holds one, so the passes repeat. AnyFillable ends the loop when
    // no untitled player remains for the open titles; without it the loop would never end. The
    // first pass runs unconditionally, which gives the role its chance even when there are no
    // candidate clubs.
    std::vector<AwardPlayer> Run() {
        Titles open;
        do {
            for (AwardTypeEnum title : SeasonTitles)
                if (IsOpen(title))
                    Offer(title);
            open = OpenTitles();
        } while (!open.empty() && AnyFillable(open));
        if (!open.empty())
            BaseDebug::LogError(fmt::format(CareerTexts::LogAwardTitlesOpen, EnumToString(league_), open.size()));
        // Moves the holders out of the object, so a race is meant to be run once.
        return std::move(holders_);
    }

private:
    void Offer(AwardTypeEnum title) {
        // Asked again in every pass while the title is open, so for titles decided by a roll the
        // role rolls again.
        if (AwardManager::Instance().IsAwardBelongToMe(year_, title))
            RoleHolds(title);
        // The index draw below needs at least one club.
        if (clubs_.empty())
            return;
        ConfTeamEnum club = clubs_[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(clubs_.size())))];
        int proposed = DrawFrom(Pool(club, title));
        // IsOpen is tested again because the role may have taken the title a few lines above;
        // without it the title would have two holders. The kings_ test limits a configured player
        // to one title.
        if (proposed != 0 && !kings_.contains(proposed) && IsOpen(title))
            PlayerHolds(proposed, title);
    }

    void RoleHolds(AwardTypeEnum title) {
        Data::RoleMiniData& summary = Loaded.Summary("MakeAllKingPlayers");
        GameLogic::HonorMgr().GetSeasonAwardKing(summary.leagueLevel, title);
        MessageFactory::CreateAwardMessage(EnumValue(league_), RoleName(summary), title, 1);
        holders_.push_back(RoleEntry(summary, title));
    }

    void PlayerHolds(int playerId, AwardTypeEnum title) {
        ConfRow<ConfPlayer> player = ConfigManger::Instance().GetConfPlayerById(playerId);
        // Leaves before kings_ is touched, so the title stays open for a later pass.
        if (!player)
            return;
        kings_.insert(playerId);
        holders_.push_back(PlayerEntry(*player, title));
    }

    bool IsOpen(AwardTypeEnum title) const {
        return std::none_of(holders_.begin(), holders_.end(),
                            [title](const AwardPlayer& holder) { return holder.AwardType == title; });
    }

    // Worked out from holders_ each time, so there is no second record of the open titles to keep
    // in step.
    Titles OpenTitles() const {
        Titles open;
        std::copy_if(SeasonTitles.begin(), SeasonTitles.end(), std::back_inserter(open),
                     [this](AwardTypeEnum title) { return IsOpen(title); });
        return open;
    }

    // Some candidate club can still propose a player who holds no title for one of them.
    bool AnyFillable(const Titles& open) {
        for (AwardTypeEnum title : open)
            for (ConfTeamEnum club : clubs_)
                for (int id : Pool(club, title))
                    if (!kings_.contains(id))
                        return true;
        return false;
    }

    // Rating a club means building a simulation object for each of its players, and AnyFillable
    // may ask for every club and title after each pass, so the result is kept. It also means a
    // short club is logged once per title in a race. Inserting into a std::map leaves existing
    // elements in place, so returned references stay valid for the life of the race.
    const std::vector<int>& Pool(ConfTeamEnum club, AwardTypeEnum title) {
        auto key = std::make_pair(club, title);
        auto found = pools_.find(key);
        if (found == pools_.end())
            found = pools_.emplace(key, KingPool(club, title)).first;
        return found->second;
    }

    int year_;
    ConfMatchEnum league_;
    std::vector<ConfTeamEnum> clubs_;
    std::map<std::pair<ConfTeamEnum, AwardTypeEnum>, std::vector<int>> pools_;
    // Configured players only. The role is not entered here and can hold several titles.
    std::set<int> kings_;
    std::vector<AwardPlayer> holders_;
};

}  // namespace

std::vector<AwardPlayer> AwardManager::MakeMVPPlayers(int year) {
    Data::RoleMiniData& summary = Loaded.Summary("MakeMVPPlayers");
    const ConfMatchEnum league = summary.leagueLevel;
    std::vector<AwardPlayer> ballot;
    // Decided before the ballot is built, since it settles both the role's entry and whether a
    // configured winner is needed.
    const bool won = IsAwardBelongToMe(year, AwardTypeEnum::MVP);
    if (won) {
        ballot.push_back(RoleMvpEntry(summary));
        ballot.back().SetWinner();
        GrantSeasonMvp(year, summary);
    } else if (summary.GetGamePlayed(year) >= BallotEntryGames) {
        // On the ballot but not marked as winner: the role had enough games but not enough
        // game-MVP titles.
        ballot.push_back(RoleMvpEntry(summary));
    }
    AppendMvpCandidates(ballot, league);
    // The message of a lost ballot names its winner, so it waits for the winner.
    if (!won)
        if (const AwardPlayer* winner = MarkCandidateWinner(ballot, league))
            MessageFactory::CreateAwardMessage(MvpMessageMatchId, winner->Name, AwardTypeEnum::MVP, 0);
    // Comes last because until now the order gives the result away: the role's entry is first and
    // a configured winner is last. It also moves the entries, so a winner pointer taken before
    // must not be used afterwards.
    Utility::Shuffle(ballot);
    return ballot;
}

std::vector<AwardPlayer> AwardManager::MakeAllKingPlayers(int year, ConfMatchEnum matchId) {
    return TitleRace(year, matchId).Run();
}

// Answers from the role's statistics of the year. Apart from the MVP, the awards it can grant
// involve a roll, so two calls can disagree and a caller has to keep the answer it acts on. Awards
// without a case, KingSelvane among them, never go to the role.
bool AwardManager::IsAwardBelongToMe(int year, AwardTypeEnum awardType) const {
    const Data::RoleMiniData& summary = Loaded.Summary("IsAwardBelongToMe");
    const bool pitcher = summary.duty == EnumValue(PlayerDuty::PITCHER);
    const bool batter = summary.duty == EnumValue(PlayerDuty::BATTER);
    const Data::RoleStatData stat = summary.GetStatData(year);
    switch (awardType) {
        // The comparison is strict: nine game-MVP titles are not enough, ten are.
        case AwardTypeEnum::MVP: return (pitcher || batter) && stat.GetData(ConfRoleStatEnum::G_SINGLE_MVP) > SeasonMvpGameMvps;
        case AwardTypeEnum::KingVardel: return pitcher && VardelWin(stat);
        case AwardTypeEnum::KingQuarrin: return batter && QuarrinWin(stat);
        case AwardTypeEnum::KingGoldGlove:
        case AwardTypeEnum::KingSteal:
        case AwardTypeEnum::KingSilverBat:
            // The roll runs from 0 to 99, so 0 to 29 succeed. It is made only for a batter whose
            // figure is above 0.
            return batter && TitleFigure(stat, awardType) > 0 && RandUtil::Range(0, 100) < FieldTitleChance;
        default: return false;
    }
}

// Draws from the club's pool without regard to who already holds a title; 0 when the club has
// nobody eligible.
int AwardManager::GetKingFromTeam(ConfTeamEnum teamCode, AwardTypeEnum awardType) const {
    return DrawFrom(KingPool(teamCode, awardType));
}

// Strikeouts weigh 25, wins 40 and the earned-run average 35 of 100 points. With 150 strikeouts, 5
// wins and an average of 2.75 the shares are 0.125, 0.2 and 0.175, a score of about 50. An average
// of 5.5 or more earns nothing.
float AwardManager::VardelScore(const Data::RoleStatData& statData) {
    // Without an out pitched the earned-run average reads 0; it earns nothing then.
    const float eraShare = statData.Outs() > 0 ? std::max(0.0f, 5.5f - statData.Era()) / 5.5f * 0.35f : 0.0f;
    const float score = static_cast<float>(statData.SO()) / 300.0f * 0.25f +
                        static_cast<float>(statData.WinCount()) / 10.0f * 0.4f + eraShare;
    // Only the total is limited, not the single shares: 20 wins count 0.8 and can make up for a
    // weak average.
    return std::clamp(score * 100.0f, 0.0f, 100.0f);
}

// The batting average is doubled, so .500 earns its full 40 points; 30 home runs earn 30, 60 runs
// batted in 20 and 40 runs 10. For .300, 15, 30 and 20 the shares are 0.24, 0.15, 0.1 and 0.05, a
// score of about 54.
float AwardManager::QuarrinScore(const Data::RoleStatData& statData) {
    const float score = 2.0f * statData.AVG() * 0.4f + static_cast<float>(statData.HR()) / 30.0f * 0.3f +
                        static_cast<float>(statData.RBI()) / 60.0f * 0.2f +
                        static_cast<float>(statData.Runs()) / 40.0f * 0.1f;
    return std::clamp(score * 100.0f, 0.0f, 100.0f);
}

// The score works as a chance in 100 against a roll of 0 to 99: a score of 0 never wins and 100
// always does. QuarrinWin follows the same rule.
bool AwardManager::VardelWin(const Data::RoleStatData& statData) {
    return VardelScore(statData) > static_cast<float>(RandUtil::Range(0, 100));
}

bool AwardManager::QuarrinWin(const Data::RoleStatData& statData) {
    return QuarrinScore(statData) > static_cast<float>(RandUtil::Range(0, 100));
}

}  // namespace Pellagon
