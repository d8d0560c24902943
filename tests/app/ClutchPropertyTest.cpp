// Many seeded level games settled through the clutch duel's real buttons, for each duty and way:
// what every one of them leaves in the day's record, the saved career, the cards and the chain.
#include "PopChainFixture.h"
#include "career/popups/GameScore.h"
#include "competitions/CompetitionKinds.h"
#include "state/MatchKinds.h"
#include "foundation/util/RandUtil.h"
#include "sim/GameSim.h"
#include "sim/SimFixtures.h"
#include "sim/Team.h"
#include "support/UnderSanitizer.h"
#include "ui/screens/events/season/ClutchBallUI.h"

namespace Pellagon::Testing {
namespace {

struct ClutchWay {
    const char* name;
    PlayerDuty duty;
    bool own;  // the role's own duel; else the coach's
};

struct Side {
    int score = 0, wins = 0, losses = 0;
};

class ClutchPropertyTest : public PopChainTest, public ::testing::WithParamInterface<ClutchWay> {
protected:
    static constexpr int RoleId = 7;
    static constexpr std::uint32_t RunsPerSeed = 1000;

    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};

    int Cards() { return GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD); }
    void SetCards(int count) {
        if (Cards() > count)
            GameLogic::ItemMgr().ReduceGoods(ConfGoodsEnum::CLUTCH_CARD, Cards() - count, ItemChangeReason::SystemGive, true);
        else if (Cards() < count)
            GameLogic::ItemMgr().AddGoods(ConfGoodsEnum::CLUTCH_CARD, count - Cards(), ItemChangeReason::SystemGive, true);
    }
    bool Pitcher() const { return GetParam().duty == PlayerDuty::PITCHER; }

    // Today's NYY (the role's club, away) at BOS as the seed plays it, among the first runs that
    // end level with the role in the game (nullptr when none of them does); the day's lines are
    // the MPB season's, recorded as the match day records them, so that the saved career holds them.
    std::shared_ptr<BattleResult> PlayDrawnGame(std::uint32_t seed) {
        std::shared_ptr<Sim::GameSim> game;
        for (std::uint32_t run = 0; !game && run < RunsPerSeed; ++run) {
            auto sim = std::make_shared<Sim::GameSim>(seed * 1000 + run);
            sim->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability_, ConfTeamEnum::NYY,
                          false, true, false);
            sim->Run();
            if (sim->IsDraw() && sim->IsUserInGame(RoleId))
                game = sim;
        }
        if (!game)
            return nullptr;
        auto day = std::make_shared<Data::BattleData>();
        day->matchId = EnumValue(ConfMatchEnum::MPB);
        day->stage = 1;
        day->scheduleId = 1003101;
        day->myBattleClubId = ConfTeamEnum::NYY;
        const Sim::Team& away = game->GetAwayTeam();
        const Sim::Team& home = game->GetHomeTeam();
        for (const Sim::Team* side : {&away, &home}) {
            day->_teams.Add(std::make_shared<TeamData>(EnumValue(side->TeamCode())));
            day->SetTeamScoreResult(EnumValue(side->TeamCode()), side->GetInGamePlayersOvr(), day->scheduleId,
                                    side->GetRun(), Sim::MatchResult::Draw, side == &away);
            day->SetHRE(EnumValue(side->TeamCode()), side->GetHit(), side->GetRun(), side->GetError());
        }
        day->SetInningNineScores(EnumValue(away.TeamCode()), away.GetInningNineScores(), away.GetExtraAttempt(),
                                 away.GetExtraScore(), EnumValue(home.TeamCode()), home.GetInningNineScores(),
                                 home.GetExtraAttempt(), home.GetExtraScore());
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->scheduleId = day->scheduleId;
        auto battle = std::make_shared<BattleResult>(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0);
        battle->SetGameSim(game);
        std::shared_ptr<MatchBase> season = StatePorts::MatchKinds.Get()->Make(
            *MatchKinds::KindKey(ConfMatchEnum::MPB, 1), ConfMatchEnum::MPB, 1, EnumValue(ConfDivisionEnum::AL));
        season->TodayBattleResult = battle;
        season->_teamDatas = {Line(*day, ConfTeamEnum::NYY), Line(*day, ConfTeamEnum::BOS)};
        role_->matchData().seasons.Set(ConfMatchEnum::MPB, {season});
        return battle;
    }

    static std::shared_ptr<TeamData> Line(const Data::BattleData& day, ConfTeamEnum club) {
        return day._teams.Find(EnumValue(club));
    }
    static Side SideOf(const TeamData& line) { return {line.CurrentRoundScore, line.gamePlayedWin, line.gamePlayedLose}; }

    // The saved career's season line of the club.
    static std::shared_ptr<TeamData> SavedLine(ConfTeamEnum club) {
        auto saved = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, Data::SaveFiles::Career(RoleId));
        if (!saved)
            return nullptr;
        for (const auto& match : saved->matchData().GetMatchList(ConfMatchEnum::MPB))
            if (auto line = match->GetTeamData(EnumValue(club)))
                return line;
        return nullptr;
    }

    // The line score's runs of one side, the shoot-out's column included.
    static int LineScoreRuns(const TeamData& away, const TeamData& home, bool ofAway) {
        int runs = 0;
        for (const DTOs::AwayHomeValue& inning : GameScore::LineScore(away, home))
            runs += std::max(0, ofAway ? inning.Away : inning.Home);
        return runs;
    }

    // The queue once the chain has moved on from the duel exactly once: up to and past the box score.
    static std::deque<NextPopId> QueueAfterOneStep(std::deque<NextPopId> queue) {
        while (!queue.empty()) {
            const NextPopId id = queue.front();
            queue.pop_front();
            if (RoundController::ScreenOf(id) == "LRegularResultUI")
                break;
        }
        return queue;
    }

    void PressOn(const std::string& widget) { PressAt("ClutchBallUI/" + widget); }
};

TEST_P(ClutchPropertyTest, EverySeededLevelGameEndsOnceWithItsFinalScoreRecordedAndSaved) {
    UseShippedTables();
    summary_->duty = EnumValue(GetParam().duty);
    ability_ = Sim::Testing::MakeAbility(RoleId, Pitcher() ? Sim::Position::SP : Sim::Position::CF, 60);
    FastLink::GameData()->AddSystemFreePitchCardGive();  // the account's free card came long ago
    const int seeds = UnderSanitizer ? 2 : 24;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandUtil::SetSeed(static_cast<std::uint32_t>(seed));
        std::shared_ptr<BattleResult> battle = PlayDrawnGame(static_cast<std::uint32_t>(seed));
        ASSERT_NE(battle, nullptr) << "no level game in " << RunsPerSeed << " runs";
        const int held = seed % 3;
        SetCards(held);
        const Data::BattleData& day = *battle->BattleData;
        const Side away0 = SideOf(*Line(day, ConfTeamEnum::NYY)), home0 = SideOf(*Line(day, ConfTeamEnum::BOS));
        ASSERT_EQ(away0.score, home0.score);
        const std::size_t reports = services_->clutches.size();
        Platform::EngineLog::ClearRecent();

        controller_.CloseAll();
        RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
        engine_.Frame();
        ASSERT_TRUE(IsOpen("ClutchBallUI"));
        const std::deque<NextPopId> queued = RoundController::Instance().PopQueue();
        const bool duel = GetParam().own && held > 0;
        if (GetParam().own) {
            PressOn("selectButtonPanel/IDoBtn");
            EXPECT_EQ(Cards(), held) << "the choice takes nothing";
        }
        if (duel) {
            PressOn(Pitcher() ? "pitchIDoButtonPanel/doPitchedBtn" : "batIDoButtonPanel/doBattedBtn");
            ASSERT_EQ(controller_.GetPanel<ClutchBallUI>()->state, ClutchStepState::ResultShow);
            driver_.Advance(8);
            PressOn("resultButtonPanel/resultNextBtn");
        } else {
            // The coach's way, also for a role that lacked the card for its own duel.
            PressOn("selectButtonPanel/coachDoBtn");
        }

        // The chain moved on once: to the box score, and no further.
        EXPECT_FALSE(IsOpen("ClutchBallUI"));
        EXPECT_TRUE(IsOpen("LRegularResultUI"));
        EXPECT_EQ(RoundController::Instance().PopQueue(), QueueAfterOneStep(queued));
        const auto lines = Platform::EngineLog::RecentLines();
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(ShellTexts::PopStepTakenTwice) != std::string::npos;
        }));

        // The tie ended with one shoot-out inning: the simulation, the day's record, its line
        // score and the saved career all hold the final score, and the winner has the win.
        const TeamData& awayLine = *Line(day, ConfTeamEnum::NYY);
        const TeamData& homeLine = *Line(day, ConfTeamEnum::BOS);
        const Side away = SideOf(awayLine), home = SideOf(homeLine);
        EXPECT_NE(away.score, home.score);
        EXPECT_EQ(away.score, battle->Simulator->GetAwayTeam().GetRun());
        EXPECT_EQ(home.score, battle->Simulator->GetHomeTeam().GetRun());
        for (const auto& [now, before] : {std::pair{away, away0}, std::pair{home, home0}}) {
            EXPECT_GE(now.score - before.score, 0);
            EXPECT_LE(now.score - before.score, 2);
        }
        EXPECT_EQ(awayLine.R, away.score);
        EXPECT_EQ(homeLine.R, home.score);
        EXPECT_EQ(LineScoreRuns(awayLine, homeLine, true), away.score);
        EXPECT_EQ(LineScoreRuns(awayLine, homeLine, false), home.score);
        const bool awayWon = away.score > home.score;
        EXPECT_EQ(std::pair(away.wins, away.losses), std::pair(away0.wins + awayWon, away0.losses + !awayWon));
        EXPECT_EQ(std::pair(home.wins, home.losses), std::pair(home0.wins + !awayWon, home0.losses + awayWon));
        for (const auto& [club, score] : {std::pair{ConfTeamEnum::NYY, away.score}, std::pair{ConfTeamEnum::BOS, home.score}}) {
            std::shared_ptr<TeamData> saved = SavedLine(club);
            ASSERT_NE(saved, nullptr) << EnumToString(club);
            EXPECT_EQ(saved->CurrentRoundScore, score) << EnumToString(club);
        }

        // A card is taken only by a duel that was played; only such a duel is reported, with the
        // tied score and whether the role's club (away) won.
        EXPECT_EQ(Cards(), held - duel);
        EXPECT_GE(Cards(), 0);
        ASSERT_EQ(services_->clutches.size(), reports + duel);
        if (duel) {
            const FakeScreenServices::Clutch& report = services_->clutches.back();
            EXPECT_EQ(std::pair(report.awayScore, report.homeScore), std::pair(away0.score, home0.score));
            EXPECT_EQ(report.duty, EnumValue(GetParam().duty));
            EXPECT_EQ(report.isWin, awayWon);
        }
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(DutiesAndWays, ClutchPropertyTest,
                         ::testing::Values(ClutchWay{"PitcherCoach", PlayerDuty::PITCHER, false},
                                           ClutchWay{"PitcherOwn", PlayerDuty::PITCHER, true},
                                           ClutchWay{"BatterCoach", PlayerDuty::BATTER, false},
                                           ClutchWay{"BatterOwn", PlayerDuty::BATTER, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellagon::Testing
