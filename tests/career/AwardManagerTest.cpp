/*
 * Checks how the award manager judges a role's season: two score formulas, the chance of a single
 * title, the MVP ballot and the six season titles. A typical test writes season figures into the
 * role's summary, calls the manager, then reads the returned entries together with the recorded
 * honours, messages and log. Many results are drawn at random, so tests repeat the draw and look
 * at which outcomes occur; the fixed seed makes those runs repeatable. Each derived SetUp calls
 * its base first, because it changes the role and configuration made there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/AwardManager.h"
#include "career/MessageFixture.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/util/RandUtil.h"
#include "state/FastLink.h"
#include "state/MatchBase.h"
#include "state/RoleStatData.h"
#include "state/SaveFiles.h"
#include "state/TeamData.h"

namespace Pellagon {
namespace {

using Kind = ConfMainMsgTypeEnum;
using Stat = ConfRoleStatEnum;
using T = AwardTypeEnum;
using Testing::UseConfigRows;

// The map holds one figure per stat, so a stat listed twice in the braces would count only once.
Data::RoleStatData Stats(std::map<Stat, int> values) {
    Data::RoleStatData stat;
    for (const auto& [key, n] : values)
        stat.AddData(key, n);
    return stat;
}

TEST(AwardScoreTest, TheRolesTitleChancesFollowItsSeason) {
    struct Case {
        const char* name;
        float score;
        float expected;
    };
    // The small cases give the rates for the first one: 60 strikeouts earn 5 points and one win
    // earns 4. At those rates 200 strikeouts and 15 wins earn 16.67 + 60, which leaves 21 of the
    // 97.67 for an ERA of 2.2. In the second case 20 earned runs in 27 outs are an ERA of 20, so
    // only the strikeouts count.
    const Case cases[] = {
        // 22 earned runs over 90 innings: 2.2
        {"pitcher 200 SO, 15 W, ERA 2.2",
         AwardManager::VardelScore(Stats({{Stat::P_SO, 200}, {Stat::P_W, 15}, {Stat::P_ER, 22}, {Stat::P_OUTS, 270}})),
         97.67f},
        {"an ERA above 5.5 adds nothing",
         AwardManager::VardelScore(Stats({{Stat::P_SO, 60}, {Stat::P_ER, 20}, {Stat::P_OUTS, 27}})), 5.0f},
        {"no out pitched earns nothing from the ERA", AwardManager::VardelScore(Stats({{Stat::P_W, 1}})), 4.0f},
        {"a great pitcher is capped", AwardManager::VardelScore(Stats({{Stat::P_SO, 900}, {Stat::P_W, 30}})), 100.0f},
        {"batter .300, 30 HR, 60 RBI, 40 runs",
         AwardManager::QuarrinScore(
             Stats({{Stat::B_HITS, 30}, {Stat::B_AB, 100}, {Stat::B_HR, 30}, {Stat::B_RBIS, 60}, {Stat::B_RUN, 40}})),
         84.0f},
        {"a batter without at-bats", AwardManager::QuarrinScore(Stats({})), 0.0f},
    };
    // The tolerance covers expected values written with two decimals, such as 97.67 for 97.666.
    for (const Case& c : cases)
        EXPECT_NEAR(c.score, c.expected, 0.01f) << c.name;
}

// A logged-in batter "Kai" at SS of NYY in MPB on 1 June 2030 (2030 is the season), the award
// messages' templates, and a recording honour manager.
class AwardManagerTest : public Testing::MessageTest {
protected:
    // Keeps the arguments of both honour calls in call order, so a test can check which league and
    // title were reported and also that nothing was.
    struct RecordingHonors : Testing::FakeHonorManager {
        std::vector<std::pair<ConfMatchEnum, int>> seasonMvps;
        std::vector<std::pair<ConfMatchEnum, AwardTypeEnum>> kings;
        void GetSeasonMvp(ConfMatchEnum league, int years) override { seasonMvps.emplace_back(league, years); }
        void GetSeasonAwardKing(ConfMatchEnum league, AwardTypeEnum king) override { kings.emplace_back(league, king); }
    };

    // The seed comes last, so a random draw made by the setup above it cannot shift the sequence
    // that the tests see.
    void SetUp() override {
        MessageTest::SetUp();
        GameLogic::Substitute<IHonorManager>(recorded_);
        // The two templates differ in their first word, so the text of a message alone tells a won
        // award (1) from a lost one (0).
        UseTemplates({Template(Kind::MSG_AWARD, "EQ", 1, "won {name}"), Template(Kind::MSG_AWARD, "EQ", 0, "lost {name}")});
        ConfDivision east = Testing::Division(1, ConfMatchEnum::MPB);
        east.Name = "East";
        UseConfigRows<ConfDivision>({east});
        RandUtil::SetSeed(11);
    }
    // The seed, the honour double and the manager instance are shared by the whole process, so
    // they are given back here before the base fixture takes down the role they worked on.
    void TearDown() override {
        RandUtil::SetSeed(std::nullopt);
        GameLogic::Substitute<IHonorManager>(nullptr);
        AwardManager::Destroy();
        MessageTest::TearDown();
    }

    static AwardManager& Awards() { return AwardManager::Instance(); }
    // Adds to the year's figure and does not replace it: 9 followed by 1 makes 10. A test that
    // needs a clean year assigns the whole year through _seasonStatData.Set first.
    void Set(Stat key, int n) const { summary_->_seasonStatData[Year].AddData(key, n); }
    void Duty(PlayerDuty duty, Sim::Position position) const {
        summary_->duty = EnumValue(duty);
        summary_->position = static_cast<int>(position);
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : Messages())
            texts.push_back(message->Message);
        return texts;
    }

    // All twelve attributes get the same level, so players rank by level whichever attributes a
    // title weighs. The name is "P" and the id, which lets a test recognise a player from an award
    // entry.
    static ConfPlayer Player(int id, ConfTeamEnum team, const char* pos, float level) {
        ConfPlayer row;
        row.Id = id;
        row.TeamCode = EnumToString(team);
        row.CountryCode = "US";
        row.Age = 25;
        row.Pos = pos;
        row.Hgt = "6'0";
        for (float* attribute : {&row.Spd, &row.Hpw, &row.Con, &row.Eye, &row.Gnd, &row.Fly, &row.Thr, &row.Cat,
                                 &row.Ppw, &row.Ctl, &row.Mov, &row.Endu})
            *attribute = level;
        row.Name = "P" + std::to_string(id);
        return row;
    }

    static constexpr int Year = 2030;
    // Shared with the game logic while a test runs, so the fixture can read the recorded calls
    // from the same object.
    std::shared_ptr<RecordingHonors> recorded_ = std::make_shared<RecordingHonors>();
};

// The reach of a title is measured, not read: 200 rolls without a win count as Never, 200 wins as
// Always, anything between as Sometimes. A title with a chance of 5 in 100 would be missed by all
// 200 rolls about once in 28,000 sequences, and the fixed seed keeps the outcome the same from run
// to run.
TEST_F(AwardManagerTest, EachAwardIsOnlyWithinReachOfItsDuty) {
    enum Reach { Never, Always, Sometimes };
    struct Case {
        PlayerDuty duty;
        AwardTypeEnum type;
        Reach reach;
    };
    const Case cases[] = {
        {PlayerDuty::PITCHER, T::KingVardel, Always},    {PlayerDuty::PITCHER, T::KingQuarrin, Never},
        {PlayerDuty::PITCHER, T::KingGoldGlove, Never},  {PlayerDuty::PITCHER, T::KingSteal, Never},
        {PlayerDuty::PITCHER, T::KingSilverBat, Never},  {PlayerDuty::PITCHER, T::KingSelvane, Never},
        {PlayerDuty::BATTER, T::KingVardel, Never},      {PlayerDuty::BATTER, T::KingQuarrin, Always},
        {PlayerDuty::BATTER, T::KingGoldGlove, Sometimes}, {PlayerDuty::BATTER, T::KingSteal, Sometimes},
        {PlayerDuty::BATTER, T::KingSilverBat, Sometimes}, {PlayerDuty::BATTER, T::KingSelvane, Never},
        {PlayerDuty::BATTER, T::ALLSTAR, Never},         {PlayerDuty::BATTER, T::MVPBatter, Never},
        {PlayerDuty::UNKNOWN, T::MVP, Never},
    };
    // A season that maxes out both scores and the MVP test, with what every title honours.
    for (Stat key : {Stat::P_SO, Stat::P_W, Stat::B_HR, Stat::B_RBIS, Stat::B_RUN, Stat::B_SB, Stat::B_HITS,
                     Stat::B_AB, Stat::G_GAMEPLAY})
        Set(key, 1000);
    // Twice the ten game titles that the season MVP needs, so the refusal in the UNKNOWN row comes
    // from the duty and not from a missing figure.
    Set(Stat::G_SINGLE_MVP, 20);
    for (const Case& c : cases) {
        // Only the duty changes between cases; the season figures stay, so a pitcher is refused
        // batting titles even with 1000 home runs.
        summary_->duty = EnumValue(c.duty);
        int wins = 0;
        for (int roll = 0; roll < 200; ++roll)
            wins += Awards().IsAwardBelongToMe(Year, c.type);
        const Reach reach = wins == 0 ? Never : (wins == 200 ? Always : Sometimes);
        EXPECT_EQ(reach, c.reach) << EnumToString(c.duty) << " " << EnumToString(c.type) << ": " << wins << " of 200";
    }
}

// Each of these three titles depends on one figure of the season, and without it the chance must
// be zero, however good the rest is. The second half of each case shows that a figure of one
// already opens the chance.
TEST_F(AwardManagerTest, ABatterNeverTakesAFlatChanceTitleItsSeasonShowsNothingOf) {
    struct Case {
        AwardTypeEnum title;
        Stat figure;
    };
    const Case cases[] = {
        {T::KingGoldGlove, Stat::G_GAMEPLAY}, {T::KingSteal, Stat::B_SB}, {T::KingSilverBat, Stat::B_HITS}};
    Duty(PlayerDuty::BATTER, Sim::Position::SS);
    // The year is emptied for each case, because Set adds and the figures of the case before would
    // otherwise still be there.
    for (const Case& c : cases) {
        // Everything else a strong season holds, this year; the title's own figure only the year before.
        summary_->_seasonStatData.Set(Year, {});
        for (const Case& other : cases)
            if (other.figure != c.figure)
                Set(other.figure, 100);
        Set(Stat::B_AB, 400);
        // A check that read the career total or the wrong year would find these 50 and let the
        // title through.
        summary_->_seasonStatData[Year - 1].AddData(c.figure, 50);
        int wins = 0;
        for (int roll = 0; roll < 200; ++roll)
            wins += Awards().IsAwardBelongToMe(Year, c.title);
        EXPECT_EQ(wins, 0) << EnumToString(c.title) << " without " << EnumToString(c.figure);

        Set(c.figure, 1);
        // The count goes on from the zero just checked, so a win counted here comes from the
        // single unit added above.
        for (int roll = 0; roll < 200; ++roll)
            wins += Awards().IsAwardBelongToMe(Year, c.title);
        EXPECT_GT(wins, 0) << EnumToString(c.title) << " with one " << EnumToString(c.figure);
    }
}

// Nine game titles this year and ten the year before make nineteen, and the award is still
// refused: only the year asked for counts. One more this year makes ten, which is the limit itself
// and enough.
TEST_F(AwardManagerTest, TheSeasonMvpNeedsTenGameMvpTitlesOfTheYear) {
    Set(Stat::G_MVP, 12);  // only this award raises it: it is not the test
    Set(Stat::G_SINGLE_MVP, 9);
    summary_->_seasonStatData[Year - 1].AddData(Stat::G_SINGLE_MVP, 10);
    EXPECT_FALSE(Awards().IsAwardBelongToMe(Year, T::MVP));
    Set(Stat::G_SINGLE_MVP, 1);
    EXPECT_TRUE(Awards().IsAwardBelongToMe(Year, T::MVP));
}

// MPB's twenty configured MVP candidates (ids 101 to 120, of NYY) and one of another league.
class MvpBallotTest : public AwardManagerTest {
protected:
    // Odd numbers become starting pitchers and even ones centre fielders, with the matching award
    // type, so MPB has ten candidates of each kind. Number 21 is listed under MiPB and is there to
    // be left out of the ballot.
    void SetUp() override {
        AwardManagerTest::SetUp();
        UseConfigRows<ConfTeam>({Testing::Club(ConfTeamEnum::NYY, 1, 1, ConfMatchEnum::MPB)});
        std::vector<ConfPlayer> players;
        std::vector<ConfAwardNpc> candidates;
        for (int n = 1; n <= 21; ++n) {
            players.push_back(Player(100 + n, ConfTeamEnum::NYY, n % 2 ? "SP" : "CF", 50));
            ConfAwardNpc row;
            row.Id = n;
            row.PlayerId = 100 + n;
            row.MatchId = EnumValue(n == 21 ? ConfMatchEnum::MiPB : ConfMatchEnum::MPB);
            row.Type = EnumValue(n % 2 ? T::MVPPitcher : T::MVPBatter);
            candidates.push_back(row);
        }
        UseConfigRows<ConfPlayer>(std::move(players));
        UseConfigRows<ConfAwardNpc>(std::move(candidates));
        // Age and country differ from the 25 and "US" of the configured players, so the role's
        // entry can only show these values if it was filled from the summary.
        summary_->age = 27;
        summary_->country = ConfCountryEnum::JP;
        // Entering in 2027 makes 2030 three years later, the number expected in the season MVP
        // honour.
        role_->EnterLeagueYear(ConfMatchEnum::MPB, 2027);
    }

    static int Winners(const std::vector<AwardPlayer>& ballot) {
        return static_cast<int>(std::count_if(ballot.begin(), ballot.end(), [](const auto& e) { return e.IsWinner; }));
    }
    // Returns a pointer into the given ballot, valid as long as that vector lives unchanged, or
    // null if there is no such entry.
    static const AwardPlayer* Find(const std::vector<AwardPlayer>& ballot, bool user) {
        auto found = std::find_if(ballot.begin(), ballot.end(), [user](const auto& e) { return e.IsUser == user; });
        return found == ballot.end() ? nullptr : &*found;
    }
};

TEST_F(MvpBallotTest, TenGameMvpTitlesWinTheBallotWithItsEffectsAndSaveAllThreeFiles) {
    Set(Stat::G_SINGLE_MVP, 10);
    Account().AddRoleId(7);
    // The folder is emptied after the preparation, so a file found later was written by the
    // ballot.
    ClearSaves();

    std::vector<AwardPlayer> ballot = Awards().MakeMVPPlayers(Year);

    // The role takes one of the fifteen places; it does not add a sixteenth.
    ASSERT_EQ(ballot.size(), 15u);
    EXPECT_EQ(Winners(ballot), 1);
    const AwardPlayer* me = Find(ballot, true);
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->IsWinner);
    EXPECT_EQ(me->Name, "Kai");
    EXPECT_EQ(me->teamCode, ConfTeamEnum::NYY);
    EXPECT_EQ(me->Age, 27);
    EXPECT_EQ(me->Position, static_cast<int>(Sim::Position::SS));
    EXPECT_EQ(me->ConfCountryEnum, ConfCountryEnum::JP);
    EXPECT_EQ(recorded_->seasonMvps, (std::vector<std::pair<ConfMatchEnum, int>>{{ConfMatchEnum::MPB, 3}}));
    EXPECT_EQ(recorded_->kings, (std::vector<std::pair<ConfMatchEnum, AwardTypeEnum>>{{ConfMatchEnum::MPB, T::MVP}}));
    // The count is asserted first because the next lines index the calls. Their order is part of
    // the check.
    ASSERT_EQ(achievements_->calls.size(), 2u);
    EXPECT_EQ(achievements_->calls[0].trigger, EnumValue(ConfAchvTriggerEnum::MPB_MVP));
    EXPECT_EQ(achievements_->calls[1].trigger, EnumValue(ConfAchvTriggerEnum::WORLD_SERIES_MVP));
    for (const auto& call : achievements_->calls)
        EXPECT_TRUE(call.delta == 1 && call.saveMax);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"won Kai"});
    // The season held no MVP title before, so the ballot itself must have raised the figure from 0
    // to 1.
    EXPECT_EQ(summary_->GetStatData(Year).MVP(), 1);

    // A quit right after the ballot keeps what it changed.
    for (const std::string& file : {Data::SaveFiles::Career(7), Data::SaveFiles::Summary(7), Data::SaveFiles::Account()})
        EXPECT_TRUE(Saved(file)) << file;
    // Reloading replaces the data manager with one read from disk. The checks below therefore go
    // through FastLink, as summary_ still refers to the data from before.
    ReloadedData().LoadRoleData(7);
    EXPECT_EQ(FastLink::RoleMiniData()->GetStatData(Year).MVP(), 1);
    EXPECT_EQ(FastLink::RoleData()->AllMessage().size(), 1u);
}

// Nine game titles are one short of the win, so both passes lose. With 29 games the role is absent
// and candidates fill all fifteen places; with 30 it takes one of them without winning.
TEST_F(MvpBallotTest, ALostBallotHasTheRoleFromThirtyGamesAndACandidateWins) {
    for (int games : {29, 30}) {
        SCOPED_TRACE(games);
        // Assigning the whole year replaces the figures of the pass before, where Set would add 30
        // games to 29.
        summary_->_seasonStatData.Set(Year, Stats({{Stat::G_GAMEPLAY, games}, {Stat::G_SINGLE_MVP, 9}}));
        // Without this the second pass would also find the first pass's message and fail the
        // comparison of the texts.
        role_->ClearMessage();

        std::vector<AwardPlayer> ballot = Awards().MakeMVPPlayers(Year);

        ASSERT_EQ(ballot.size(), 15u);
        ASSERT_EQ(Winners(ballot), 1);
        const AwardPlayer* me = Find(ballot, true);
        EXPECT_EQ(me != nullptr, games == 30);
        if (me) {
            EXPECT_FALSE(me->IsWinner);
        }
        // The iterator can be used without a check against end, because exactly one winner was
        // asserted above.
        auto winner = std::find_if(ballot.begin(), ballot.end(), [](const auto& e) { return e.IsWinner; });
        EXPECT_FALSE(winner->IsUser);
        EXPECT_EQ(winner->divisionName, "East");
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"lost " + winner->Name});
        for (const AwardPlayer& entry : ballot)
            EXPECT_NE(entry.Name, "P121") << "a candidate of another league";
    }
    EXPECT_TRUE(recorded_->seasonMvps.empty());
    EXPECT_TRUE(achievements_->calls.empty());
    EXPECT_EQ(summary_->GetStatData(Year).MVP(), 0);
}

// With 40 games the role qualifies for the ballot and is its only entry, yet being alone does not
// make it the winner. No result message is made either; the log tells of the empty candidate list.
TEST_F(MvpBallotTest, WithoutCandidatesTheRoleIsNeverMadeTheWinnerOfABallotItLost) {
    UseConfigRows<ConfAwardNpc>({});
    Set(Stat::G_GAMEPLAY, 40);

    std::vector<AwardPlayer> ballot = Awards().MakeMVPPlayers(Year);

    ASSERT_EQ(ballot.size(), 1u);
    EXPECT_FALSE(ballot[0].IsWinner);
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(Logged().find("no MVP candidate of league MPB"), std::string::npos) << Logged();
}

// An MPB season of two divisions (NYY, BOS, TOR and HOU, LAA, SEA) and its playoff of four; every
// club has three pitchers and nine fielders of rising ratings.
class SeasonTitlesTest : public AwardManagerTest {
protected:
    // Standings are written directly into the competitions and no game is played, so the battle
    // step has nothing to do.
    struct Competition : MatchBase {
        void DoBattle(MatchSchedule&) override {}
    };

    void SetUp() override {
        AwardManagerTest::SetUp();
        std::vector<ConfPlayer> players;
        int id = 1000;
        for (ConfTeamEnum club : Clubs) {
            // The id is raised before use, so NYY has 1001 to 1012 and BOS starts at 1013. Levels
            // rise by 5 from 20 to 75, so within a club a higher id is always a better player.
            for (int n = 0; n < 12; ++n)
                players.push_back(Player(++id, club, n < 3 ? (n == 0 ? "RP" : "SP") : "CF", 20.0f + 5.0f * n));
        }
        UseConfigRows<ConfPlayer>(std::move(players));
        AddCompetition(MatchStage::REGULAR, {Clubs[0], Clubs[1], Clubs[2]});
        AddCompetition(MatchStage::REGULAR, {Clubs[3], Clubs[4], Clubs[5]});
        AddCompetition(MatchStage::PLAYOFF, {Clubs[0], Clubs[1], Clubs[3], Clubs[4]});
    }

    // Wins count down from 10 in list order, so the order of the clubs is their standing: NYY 10,
    // BOS 9, TOR 8. Every competition gets its own team lines, and a club's playoff wins stay
    // apart from its division wins.
    void AddCompetition(MatchStage stage, std::vector<ConfTeamEnum> clubs) const {
        auto match = std::make_shared<Competition>();
        match->MatchId = ConfMatchEnum::MPB;
        match->Stage = static_cast<int>(stage);
        int wins = 10;
        for (ConfTeamEnum club : clubs) {
            auto line = std::make_shared<TeamData>(EnumValue(club));
            line->gamePlayedWin = wins--;
            match->_teamDatas.push_back(line);
        }
        role_->matchData().seasons[ConfMatchEnum::MPB].push_back(match);
    }

    // Collects the different ids that 200 draws propose; 0 stands for no player. With eight
    // equally likely players the chance of missing a given one is (7/8) to the power of 200,
    // practically nothing.
    static std::set<int> Drawn(ConfTeamEnum club, AwardTypeEnum title) {
        std::set<int> drawn;
        for (int n = 0; n < 200; ++n)
            drawn.insert(Awards().GetKingFromTeam(club, title));
        return drawn;
    }

    // Indexes 0 to 2 are the first division and 3 to 5 the second. The setup and the last test
    // pick clubs by index, so the order matters.
    static constexpr ConfTeamEnum Clubs[] = {ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR,
                                             ConfTeamEnum::HOU, ConfTeamEnum::LAA, ConfTeamEnum::SEA};
};

// The size of each set shows how deep the title looks: two pitchers, three fielders or eight
// players. Fielder 1004 is the ninth best and is never drawn. MVP is not a title that clubs
// propose for, so it gives 0.
TEST_F(SeasonTitlesTest, AClubProposesOneOfItsBestPlayersForTheTitle) {
    // NYY: pitchers 1001 to 1003, fielders 1004 to 1012, rated in id order.
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::KingVardel), (std::set<int>{1002, 1003}));
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::KingQuarrin), (std::set<int>{1010, 1011, 1012}));
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::KingSteal), (std::set<int>{1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}));
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::KingSelvane), (std::set<int>{1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}));
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::MVP), std::set<int>{0});
}

// One pitcher where two are wanted is still proposed, with a line in the log. The only fielder is
// the only choice for the batting title, and a club without players gives 0.
TEST_F(SeasonTitlesTest, AClubShortOfPlayersProposesWhatItHasAndSaysSo) {
    UseConfigRows<ConfPlayer>({Player(1, ConfTeamEnum::NYY, "SP", 40), Player(2, ConfTeamEnum::NYY, "C", 40)});
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(Awards().GetKingFromTeam(ConfTeamEnum::NYY, T::KingVardel), 1);
    EXPECT_NE(Logged().find("club NYY has 1 player(s) for title KingVardel, 2 wanted"), std::string::npos) << Logged();
    EXPECT_EQ(Drawn(ConfTeamEnum::NYY, T::KingSilverBat), std::set<int>{2});
    EXPECT_EQ(Drawn(ConfTeamEnum::BOS, T::KingSelvane), std::set<int>{0});
}

TEST_F(SeasonTitlesTest, TheRoleTakesNoTitleItsSeasonShowsNothingOf) {
    // A full season of a slugger who never stole a base.
    Duty(PlayerDuty::BATTER, Sim::Position::SS);
    summary_->_seasonStatData.Set(
        Year, Stats({{Stat::G_GAMEPLAY, 140}, {Stat::B_AB, 500}, {Stat::B_HITS, 150}, {Stat::B_HR, 40}}));
    // Titles fall by chance, so one run without a steal title would prove little; forty runs give
    // the role many chances to take it.
    for (int run = 0; run < 40; ++run) {
        for (const AwardPlayer& king : Awards().MakeAllKingPlayers(Year, ConfMatchEnum::MPB)) {
            if (king.IsUser) {
                EXPECT_NE(king.AwardType, T::KingSteal) << "run " << run;
            }
        }
    }
    // The role was in the race: it took some of the titles its season shows.
    EXPECT_FALSE(recorded_->kings.empty());
    for (const auto& [league, title] : recorded_->kings)
        EXPECT_NE(title, T::KingSteal);
}

// Holders must be distinct among the configured players only. The role may hold several titles in
// one run, so its entries skip that check and are tested against its duty instead.
TEST_F(SeasonTitlesTest, SixTitlesGoToDistinctHoldersAndTheRoleOnlyWinsTitlesOfItsDuty) {
    for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER}) {
        // At the rates of the score test, 150 strikeouts and 6 wins make 12.5 + 24 points, so the
        // pitcher neither always wins nor always loses.
        summary_->duty = EnumValue(duty);
        // A strong season: the role often takes the titles within its reach.
        summary_->_seasonStatData.Set(Year, Stats({{Stat::P_SO, 150}, {Stat::P_W, 6}, {Stat::B_HR, 20}}));
        for (int run = 0; run < 30; ++run) {
            std::vector<AwardPlayer> kings = Awards().MakeAllKingPlayers(Year, ConfMatchEnum::MPB);
            ASSERT_EQ(kings.size(), 6u);
            std::set<AwardTypeEnum> titles;
            std::set<std::string> players;
            for (const AwardPlayer& king : kings) {
                titles.insert(king.AwardType);
                if (!king.IsUser) {
                    EXPECT_TRUE(players.insert(king.Name).second) << king.Name << " holds two titles";
                    continue;
                }
                EXPECT_EQ(king.Name, "Kai");
                if (duty == PlayerDuty::PITCHER)
                    EXPECT_EQ(king.AwardType, T::KingVardel);
                else
                    EXPECT_TRUE(king.AwardType != T::KingVardel && king.AwardType != T::KingSelvane)
                        << EnumToString(king.AwardType);
            }
            // Six entries with six different titles mean that no title was given twice or left
            // out.
            EXPECT_EQ(titles.size(), 6u);
        }
    }
    // Each title the role won was recorded for its league, with a message.
    EXPECT_FALSE(recorded_->kings.empty());
    // Messages are not cleared between runs, so both sides are totals over the sixty runs of the
    // two duties.
    EXPECT_EQ(Messages().size(), recorded_->kings.size());
}

TEST_F(SeasonTitlesTest, TitlesNoCandidateClubCanFillStayOpen) {
    Duty(PlayerDuty::PITCHER, Sim::Position::SP);  // with no season it wins nothing
    std::vector<ConfPlayer> pitchers;
    // The index sends n = 0 to 5 to NYY, BOS, HOU, HOU, NYY, BOS. Three playoff clubs get two
    // pitchers each, and LAA has no player at all.
    for (int n = 0; n < 6; ++n)
        pitchers.push_back(Player(n + 1, Clubs[n % 4 == 2 ? 3 : n % 4], "SP", 40.0f + n));
    UseConfigRows<ConfPlayer>(std::move(pitchers));

    std::vector<AwardPlayer> kings = Awards().MakeAllKingPlayers(Year, ConfMatchEnum::MPB);

    // Only the best-pitcher title and the slugger title can be filled by pitchers.
    std::set<AwardTypeEnum> titles;
    // Titles that nobody can fill are missing from the result; there is no entry without a holder.
    // Four of the six are open here, the number the log line gives.
    for (const AwardPlayer& king : kings)
        titles.insert(king.AwardType);
    EXPECT_EQ(titles, (std::set<AwardTypeEnum>{T::KingVardel, T::KingSelvane}));
    EXPECT_NE(Logged().find("can fill 4 open title(s)"), std::string::npos) << Logged();
}

}  // namespace
}  // namespace Pellagon
