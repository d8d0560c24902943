// The All-Star rosters, the All-Star game and the home-run derby as the chain after a round shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/popups/PopProperties.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/util/Utility.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/rules/RulesFixture.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;
using Cell = DTOs::AllStarUIScreen2PlayerItemDto;

// The role (7, "Kai", a CF of NYY) and configured players: AL hitters 101.. (C, 1B, ...), AL
// pitchers 121.., NL hitters 201.., NL pitchers 221..; no row for 999.
class AllStarScreensTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        // Some tests provoke errors on purpose; they are still counted and kept in the recent
        // lines that Logged searches. TearDown switches the output back on.
        Platform::EngineLog::SetStderrEnabled(false);
        summary_->name = "Kai";
        // A centre fielder, so the role is listed among the hitters unless a test changes the
        // position before showing a screen.
        summary_->position = EnumValue(Sim::Position::CF);
        std::vector<ConfPlayer> players;
        const char* fielders[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};
        auto add = [&](int id, const char* team, const char* pos) {
            ConfPlayer row;
            row.Id = id;
            row.TeamCode = team;
            row.Pos = pos;
            row.Age = 30;
            row.Name = "P" + std::to_string(id);
            players.push_back(row);
        };
        for (int i = 0; i < 9; ++i) {
            add(101 + i, "BOS", fielders[i]);
            add(201 + i, "LAD", fielders[i]);
        }
        // Seven pitchers a side, one more than the six rows a page has, so that a roster can
        // overflow. They alternate: 121 is SP, 122 RP, 123 SP.
        for (int i = 0; i < 7; ++i) {
            add(121 + i, "BOS", i % 2 ? "RP" : "SP");
            add(221 + i, "SF", i % 2 ? "RP" : "SP");
        }
        UseConfigRows<ConfPlayer>(players);
        // NYY and BOS share one division and LAD and SF another, which is how the made-up players
        // fall into two leagues.
        UseConfigRows<ConfTeam>({Testing::Club(ConfTeamEnum::NYY, 100301), Testing::Club(ConfTeamEnum::BOS, 100301),
                                 Testing::Club(ConfTeamEnum::LAD, 100302), Testing::Club(ConfTeamEnum::SF, 100302)});
        ConfEventType type;
        type.Id = EnumValue(ConfEventTypeEnum::AllStarBattle);
        UseConfigRows<ConfEventType>({type});
        // Result looks this event up by its id 1, so it must be configured before a test builds a
        // result.
        ConfEvent event;
        event.Id = 1;
        event.EventTypeId = type.Id;
        UseConfigRows<ConfEvent>({event});

        // The folder is set before the templates and texts are read, and the cache is cleared so
        // that no template read earlier from another folder is reused.
        Platform::AppPaths::SetResourcesDir(Platform::AppPaths::SourceDir() / "resources");
        Platform::UI::UITemplates::ClearCache();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        RegisterScreenTypes();
        // The handler gives labels with a text key their localised text. The call hands back the
        // previous handler, which is kept for TearDown.
        textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler(
            [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
        engine_.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        // Given to the controller before the frame below runs, since that frame brings up the
        // start-up screen which is then closed.
        controller_.defaultUISettings = UIFramework::UISettings::Load();
        engine_.Frame();
        controller_.CloseAll();  // the start-up screen waits for a configuration these tests do not load
    }
    // The handler, folder and cache are shared by the whole process, so they are put back here for
    // the tests that follow; the base fixture goes last.
    void TearDown() override {
        Platform::UI::UITemplates::SetTextKeyHandler(std::move(textKeys_));
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        Platform::EngineLog::SetStderrEnabled(true);
        RoleRulesTest::TearDown();
    }

    // Consecutive ids: Ids(101, 3) gives 101, 102, 103, and a count of 0 gives an empty list.
    static std::vector<int> Ids(int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(first + i);
        return ids;
    }
    // The score is AL's runs first, then NL's; by default AL wins 3 to 1 and the NL hitter 201 is
    // the MVP.
    static std::shared_ptr<AllStarResult> Result(std::vector<int> al, std::vector<int> nl, std::pair<int, int> score = {3, 1},
                                                 int mvp = 201) {
        auto result = std::make_shared<AllStarResult>(ConfigManger::Instance().GetEventById(1));
        result->SetPlayerList(std::move(al), std::move(nl), score);
        result->SetMvpPlayerId(mvp);
        return result;
    }
    // Full rosters: the role and AL's nine hitters and six pitchers; NL's nine and six.
    static std::shared_ptr<AllStarResult> FullRosters(std::pair<int, int> score, int mvp) {
        // The role's id comes first, which makes 16 ids for AL (ten of them hitters) against 15
        // for NL.
        std::vector<int> al{7};
        for (int id : Ids(101, 9))
            al.push_back(id);
        for (int id : Ids(121, 6))
            al.push_back(id);
        std::vector<int> nl = Ids(201, 9);
        for (int id : Ids(221, 6))
            nl.push_back(id);
        return Result(al, nl, score, mvp);
    }

    template <class Screen>
    Screen& Show(std::shared_ptr<const PopProperties> record) {
        // Opens the screen as the chain does, with the record wrapped, and runs one frame. Showing
        // a type again gives back the same panel object, so references from an earlier showing
        // stay usable.
        controller_.OpenPanel(UIController::ScreenIdOf<Screen>(), PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
        return *controller_.GetPanel<Screen>();
    }
    void Click(const std::string& path) {
        auto click = driver_.ClickOn(path);
        // A failed assertion here leaves this helper only; the test is marked as failed but
        // carries on after the call.
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine_.Frame();
    }
    // Takes a path to a screen or to something on it. A button that is active itself still counts
    // as closed when its screen is hidden.
    bool IsOpen(const std::string& path) {
        Platform::GameObject* found = driver_.Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    static bool UIMusicPlays() {
        return AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]->IsPlaying();
    }
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts) {
        // The parts must stand in one and the same line, in any order.
        const auto lines = Platform::EngineLog::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return line.find(part) != std::string::npos; });
        });
    }
    // Hidden rows are skipped and the names keep the order of the rows. The role's row holds its
    // name in a different label from the others, so IsMe decides which one is read.
    static std::vector<std::string> ShownNames(const std::vector<AllStartPlayerUIItem*>& rows) {
        std::vector<std::string> names;
        for (const AllStartPlayerUIItem* row : rows)
            if (row->Object().ActiveSelf())
                names.push_back((row->data.IsMe ? row->selfPlayerNameText : row->othersPlayerNameText)->GetText());
        return names;
    }
    static HomeRunVs Pairing(int round, std::shared_ptr<HomeRunPlayer> a, std::shared_ptr<HomeRunPlayer> b, bool aWins) {
        HomeRunVs vs;
        vs.Round = round;
        vs.PlayerA = std::move(a);
        vs.PlayerB = std::move(b);
        // Taken from vs, because a and b are empty once moved. The winner is the same object as
        // one of the two players, not a copy.
        vs.Winner = aWins ? vs.PlayerA : vs.PlayerB;
        return vs;
    }

    // The fakes are declared ahead of the engine, so they are in place before it is built and
    // still there while it is destroyed.
    Testing::ScopedFill<Testing::FakePopChain> chain_{UIPorts::PopChain};
    Testing::ScopedFill<Testing::FakeIcons> icons_{FoundationPorts::Icons};
    Platform::UI::UITemplates::TextKeyHandler textKeys_;
    // Each frame counts as 0.02 seconds whatever the machine's speed, so 50 frames make a second
    // and the frame limits in the tests are fixed lengths of time.
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 0.02}};
    // The UI system and the driver hold on to the engine, so they must be declared after it and
    // are destroyed before it.
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    // Only a reference: the component belongs to the object in the engine's scene.
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

TEST_F(AllStarScreensTest, TheRostersShowALThenNLThenMoveTheChainOnceAndStopTheMusic) {
    // Counted from here, because the total also includes errors logged before this test.
    const auto errors = Platform::EngineLog::ErrorCount();
    auto& screen = Show<AllStarPlayerUI>(
        std::make_shared<AllStarPlayerUIProperties>(Result({7, 101, 121}, {201, 999, 202, 221})));
    EXPECT_EQ(std::make_tuple(screen.yearText->GetText(), screen.divisionText->GetText()),
              std::make_tuple(std::string("2030"), std::string("AL")));
    // The single list of ids is split by position: 7 and 101 are hitters, while 121 goes to the
    // pitchers.
    EXPECT_EQ(ShownNames(screen.hitterItemList), (std::vector<std::string>{"Kai", "P101"}));
    EXPECT_EQ(ShownNames(screen.pitcherItemList), (std::vector<std::string>{"P121"}));
    const AllStartPlayerUIItem& role = *screen.hitterItemList[0];
    EXPECT_TRUE(role.selfPanel->ActiveSelf() && !role.othersPanel->ActiveSelf());
    EXPECT_EQ(role.positionText->GetText(), "CF");
    EXPECT_TRUE(!screen.hitterItemList[1]->selfPanel->ActiveSelf() && screen.hitterItemList[1]->othersPanel->ActiveSelf());
    EXPECT_TRUE(UIMusicPlays());
    // The next button acts at once, mid-entrance too.
    Click("AllStarPlayerUI/fullScreenNextBtn");
    EXPECT_EQ(screen.divisionText->GetText(), "NL");
    EXPECT_EQ(ShownNames(screen.hitterItemList), (std::vector<std::string>{"P201", "P202"})) << "999 left out, 202 moves up";
    EXPECT_EQ(ShownNames(screen.pitcherItemList), (std::vector<std::string>{"P221"}));
    EXPECT_EQ(screen.yearText->GetText(), "2030");
    // One error for both pages together, the missing player 999; the AL page adds none.
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"ConfPlayer", "999"}));
    // Turning from AL to NL stays within the screen, so the chain must not move yet.
    EXPECT_EQ(chain_->steps, 0);
    bool musicAtStep = false;
    // Records whether the music plays at the very moment the chain steps, which can't be seen once
    // the click has returned.
    chain_->onStep = [&] { musicAtStep = UIMusicPlays(); };
    Click("AllStarPlayerUI/fullScreenNextBtn");
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(musicAtStep) << "the music stops after the chain's step";
    EXPECT_FALSE(UIMusicPlays());
    EXPECT_FALSE(IsOpen("AllStarPlayerUI"));
    // Raised on the button directly, since the screen is closed and the driver has nothing visible
    // to click.
    screen.fullScreenNextBtn->onClick.Raise();  // a second tap of the same press
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(AllStarScreensTest, APitcherRoleStandsAmongThePitchersAndAnEmptyPitcherListStillPlaysTheEntrance) {
    summary_->position = EnumValue(Sim::Position::SP);
    // NL gets the hitters 201 to 203 and no pitcher, which makes its pitcher list the empty one.
    auto& screen = Show<AllStarPlayerUI>(std::make_shared<AllStarPlayerUIProperties>(Result({7, 101}, Ids(201, 3))));
    EXPECT_EQ(ShownNames(screen.pitcherItemList), (std::vector<std::string>{"Kai"}));
    // The pulse grows and shrinks again, so the greatest height over 150 frames (3 seconds) is
    // kept instead of a reading at one moment.
    float peak = 0;
    for (int frame = 0; frame < 150; ++frame) {
        engine_.Frame();
        peak = std::max(peak, screen.pitcherItemList[0]->Object().GetComponent<Platform::UI::RectTransform>()->LocalScale().y);
    }
    EXPECT_NEAR(peak, AllStartPlayerUIItem::SelfPulseScale, 0.02f) << "the role's row pulses";
    Click("AllStarPlayerUI/fullScreenNextBtn");
    EXPECT_TRUE(ShownNames(screen.pitcherItemList).empty());
    driver_.Advance(2);
    // The button slides in as part of the entrance, so its arrival at 0 shows that an empty
    // pitcher list didn't cut the sequence short.
    const auto& next = *screen.fullScreenNextBtn->Object().GetComponent<Platform::UI::RectTransform>();
    EXPECT_FLOAT_EQ(next.AnchoredPosition().y, 0) << "the whole entrance played";
    for (const AllStartPlayerUIItem* row : screen.hitterItemList)
        if (row->Object().ActiveSelf()) {
            // Rows grow in during the entrance; a shown row must have ended at its full size.
            EXPECT_FLOAT_EQ(row->Object().GetComponent<Platform::UI::RectTransform>()->LocalScale().x, 1);
        }
    // A second showing starts again on AL's page.
    Show<AllStarPlayerUI>(std::make_shared<AllStarPlayerUIProperties>(Result({7, 101}, Ids(201, 3))));
    // The screen was left on NL's page, so AL here proves that the page is reset by a showing.
    EXPECT_EQ(screen.divisionText->GetText(), "AL");
    Click("AllStarPlayerUI/fullScreenNextBtn");
    EXPECT_EQ(screen.divisionText->GetText(), "NL");
    // Both presses turned from AL to NL and neither closed the screen.
    EXPECT_EQ(chain_->steps, 0);
}

TEST_F(AllStarScreensTest, MoreRosterIdsThanRowsAreNotShownWithAWarning) {
    auto& screen = Show<AllStarPlayerUI>(std::make_shared<AllStarPlayerUIProperties>(Result(Ids(121, 7), {})));
    // All rows are in use and one of the seven ids, 121 to 127, has no row.
    EXPECT_EQ(ShownNames(screen.pitcherItemList).size(), screen.pitcherItemList.size());
    EXPECT_TRUE(Logged({"AllStarPlayerUI", "AL page", "7 pitchers", "6 rows"}));
}

// A record from no result (a forced type) plays an empty show whose buttons work; none, or one of
// another type, says so and lets the chain go on.
TEST_F(AllStarScreensTest, EachScreenTakesAForcedRecordAndLeavesOnAWrongOne) {
    struct Case {
        std::string screen, button;
        // The name of the record type the screen expects, which its complaint in the log must
        // contain.
        std::string record;
        std::shared_ptr<const PopProperties> forced;
        // How long the empty show runs before its button appears; 0 for the rosters, whose button
        // works from the start.
        double showSeconds;
    };
    const std::vector<Case> cases{
        {"AllStarPlayerUI", "fullScreenNextBtn", "AllStarPlayerUIProperties", std::make_shared<AllStarPlayerUIProperties>(nullptr), 0},
        {"AllStarUI", "closeButton", "AllStarUIProperties", std::make_shared<AllStarUIProperties>(nullptr), 8},
        {"HomeRunUI", "closeButton", "HomeRunUIProperties", std::make_shared<HomeRunUIProperties>(nullptr), 8},
    };
    for (const Case& c : cases) {
        // Read anew for each screen, because the three share one chain and its count keeps
        // growing.
        const int steps = chain_->steps;
        // A valid record, but of a type that none of the three screens takes. The screen must
        // close itself within two frames and move the chain once.
        controller_.OpenPanel(c.screen, PopPanelProperties::Wrap(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector<AwardPlayer>{})));
        engine_.Frame();
        engine_.Frame();
        EXPECT_FALSE(IsOpen(c.screen)) << c.screen;
        EXPECT_EQ(chain_->steps, steps + 1) << c.screen;
        EXPECT_TRUE(Logged({c.screen, c.record})) << c.screen;

        controller_.OpenPanel(c.screen, PopPanelProperties::Wrap(c.forced));
        engine_.Frame();
        ASSERT_TRUE(IsOpen(c.screen)) << c.screen;
        driver_.Advance(c.showSeconds);
        // The rosters have two pages, so one press turns to NL and the next one closes; the other
        // screens close on the first.
        if (c.screen == "AllStarPlayerUI")
            Click(c.screen + "/" + c.button);
        ASSERT_TRUE(IsOpen(c.screen + "/" + c.button)) << c.screen;
        Click(c.screen + "/" + c.button);
        EXPECT_FALSE(IsOpen(c.screen)) << c.screen;
        // One step from leaving on the wrong record and one from closing the forced show.
        EXPECT_EQ(chain_->steps, steps + 2) << c.screen;
    }
}

TEST_F(AllStarScreensTest, TheGameCountsEachSidesRunsAndShowsTheCloseButtonOnlyAtTheEnd) {
    struct Case {
        std::pair<int, int> score;
        int mvp;
        bool confetti;
    };
    // In the first case the role (7) is the MVP and AL wins 3 to 1, which brings the confetti; in
    // the second AL loses 2 to 5 and the MVP is 201.
    for (const Case& c : {Case{{3, 1}, 7, true}, Case{{2, 5}, 201, false}}) {
        auto& screen = Show<AllStarUI>(std::make_shared<AllStarUIProperties>(FullRosters(c.score, c.mvp)));
        driver_.Advance(15);
        // After 15 seconds the show is still running, so the button must not be there yet.
        EXPECT_FALSE(screen.closeButton->Object().ActiveSelf());
        bool musicAtStep = false;
        chain_->onStep = [&] { musicAtStep = UIMusicPlays(); };
        // Stops at the frame the button appears. The limit of 2000 frames, 40 seconds, keeps a
        // show that never ends from hanging the test.
        for (int frame = 0; frame < 2000 && !screen.closeButton->Object().ActiveSelf(); ++frame)
            engine_.Frame();
        ASSERT_TRUE(IsOpen("AllStarUI/closeButton"));
        driver_.Advance(1);
        // AL is the away side, so the away board ends on the first number of the score and the
        // home board on the second; the closing page repeats both.
        EXPECT_EQ(screen.screen2TeamItemAway->scoreText->GetText(), std::to_string(c.score.first));
        EXPECT_EQ(screen.screen2TeamItemHome->scoreText->GetText(), std::to_string(c.score.second));
        EXPECT_EQ(screen.allStarUIScreen3TeamItemAL->scoreText->GetText(), std::to_string(c.score.first));
        EXPECT_EQ(screen.allStarUIScreen3TeamItemNL->scoreText->GetText(), std::to_string(c.score.second));
        EXPECT_EQ(screen.paperParticle->Object().ActiveSelf(), c.confetti) << c.mvp;
        // Each ball that flew for a run has been handed back to the pool by the end.
        EXPECT_TRUE(screen.ballItemPool.GetOutComponentSet().empty());
        EXPECT_TRUE(UIMusicPlays());
        const int steps = chain_->steps;
        Click("AllStarUI/closeButton");
        // A second press after closing must not move the chain again.
        screen.closeButton->onClick.Raise();
        EXPECT_EQ(chain_->steps, steps + 1);
        EXPECT_TRUE(musicAtStep);
        EXPECT_FALSE(UIMusicPlays());
        // The callback holds a reference to this round's musicAtStep, so it must be dropped before
        // that variable goes out of scope.
        chain_->onStep = nullptr;
    }
}

// A ready record (as the developer panel passes one): AL bats a line-up of n, nobody scoring,
// against NL's nine.
std::shared_ptr<AllStarUIProperties> LineUpOf(std::size_t n) {
    // Builds the screen's data directly instead of from an AllStarResult, so the line-up can have
    // a length that no full roster would give.
    std::vector<Cell> lineUp, defence;
    for (std::size_t i = 0; i < n; ++i) {
        Cell cell;
        // The first call sets the name, position, role flag and club; the second marks the batting
        // side and gives the number that the row shows, from 1.
        cell.SetData("H" + std::to_string(i + 1), Sim::Position::LF, false, ConfTeamEnum::BOS);
        cell.SetData(true, static_cast<int>(i) + 1);
        lineUp.push_back(cell);
    }
    for (int i = 0; i < 9; ++i) {
        Cell cell;
        // Positions are taken by number, 1 to 9, so the nine fielders stand in nine different
        // places.
        cell.SetData("F" + std::to_string(i + 1), static_cast<Sim::Position>(i + 1), false, ConfTeamEnum::LAD);
        cell.SetData(false, i + 1);
        defence.push_back(cell);
    }
    DTOs::AllStarUIScreen2OneFightDto fight;
    DTOs::AllStarUIScreen2TeamItemDto al, nl;
    al.SetData(true);
    // The batting side goes in first, with its line-up, and the fielding side second.
    fight.SetData(al, lineUp, nl, defence);
    DTOs::AllStarUIDto data;
    data.SetDataScreen2({fight});
    return std::make_shared<AllStarUIProperties>(data);
}

TEST_F(AllStarScreensTest, ALineUpShowsFiveHittersAtATimeAndAShortOneOnlyWhatItHas) {
    struct Case {
        std::size_t hitters;
        std::vector<std::string> batches;  // the batting-order numbers of the left rows shown, in turn
    };
    // Eight hitters make a batch of five and one of three, ten make two full ones, and three make
    // a single batch with no empty second one.
    for (const Case& c : {Case{8, {"1 2 3 4 5", "6 7 8"}}, Case{10, {"1 2 3 4 5", "6 7 8 9 10"}}, Case{3, {"1 2 3"}}}) {
        const auto errors = Platform::EngineLog::ErrorCount();
        auto& screen = Show<AllStarUI>(LineUpOf(c.hitters));
        std::vector<std::string> batches;
        // Runs a fixed 1500 frames, 30 seconds, and not just until the expected batches have
        // appeared, so an extra batch would be caught too.
        for (int frame = 0; frame < 1500; ++frame) {
            // Put together anew in each frame from the active rows, for example "6 7 8" for the
            // second batch of eight hitters.
            std::string shown;
            bool grown = false;  // a batch shows once one of its rows has grown in
            for (const AllStarUIScreen2PlayerItem* row : screen.screen2PlayerItemListAway)
                if (row->Object().ActiveSelf()) {
                    shown += (shown.empty() ? "" : " ") + row->positionText->GetText();
                    grown = grown || row->rect->LocalScale().y > 0.99f;
                }
            // A batch is noted once, when it differs from the last one noted; the same rows
            // staying on screen add nothing.
            if (grown && (batches.empty() || batches.back() != shown))
                batches.push_back(shown);
            engine_.Frame();
        }
        EXPECT_EQ(batches, c.batches) << c.hitters;
        std::size_t fielders = 0;
        for (const AllStarUIScreen2PlayerItem* row : screen.screen2PlayerItemListHome)
            fielders += row->Object().ActiveSelf();
        EXPECT_EQ(fielders, 9u);
        EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors) << c.hitters;
    }
}

TEST_F(AllStarScreensTest, AShowingAgainTakesBackEveryBallInTheAir) {
    // Eleven runs, so that balls follow one another closely enough for two to be in the air
    // together.
    auto& screen = Show<AllStarUI>(std::make_shared<AllStarUIProperties>(FullRosters({6, 5}, 201)));
    std::size_t mostOut = 0;
    // Stops as soon as two balls are out, so the second showing below interrupts the first in
    // mid-flight.
    for (int frame = 0; frame < 500 && mostOut < 2; ++frame) {
        engine_.Frame();
        mostOut = std::max(mostOut, screen.ballItemPool.GetOutComponentSet().size());
    }
    EXPECT_GE(mostOut, 2u) << "the next run starts while a ball flies";
    Show<AllStarUI>(std::make_shared<AllStarUIProperties>(FullRosters({1, 2}, 201)));
    // Checked one frame after the second showing: the balls are back in the pool and the count
    // starts from 0 again.
    EXPECT_TRUE(screen.ballItemPool.GetOutComponentSet().empty());
    EXPECT_EQ(screen.screen2TeamItemAway->scoreText->GetText(), "0");
    // Time for the whole second show. Ending on exactly 1 and 2 shows that no ball or run of the
    // interrupted 6 to 5 game was still counted.
    driver_.Advance(45);
    EXPECT_EQ(screen.screen2TeamItemAway->scoreText->GetText(), "1");
    EXPECT_EQ(screen.screen2TeamItemHome->scoreText->GetText(), "2");
}

// Eight entrants; the role (7) tops the totals but loses the final to 101. 102 and 121 tie and
// keep their first-round order.
TEST_F(AllStarScreensTest, TheDerbyRevealsEachRoundThenRanksEveryEntrantAndNamesTheWinner) {
    std::vector<std::shared_ptr<HomeRunPlayer>> p;
    const int ids[] = {7, 101, 102, 103, 104, 105, 106, 121};
    // Matches ids by place: the role has 90, 101 has 80, and both 102 and 121 have 40.
    const int totals[] = {90, 80, 40, 30, 20, 10, 5, 40};
    for (int i = 0; i < 8; ++i) {
        p.push_back(std::make_shared<HomeRunPlayer>(ids[i], i + 1));
        p.back()->TotalHomeRuns = totals[i];
        // The counts by round rise with i, opposite to most of the totals, and don't add up to
        // them: the role's 11 + 12 + 13 is 36, not 90. A ranking made from them would differ from
        // the expected one.
        for (int round = 1; round <= 3; ++round)
            p.back()->HomeRunCountDict[round] = 10 + i + round;
    }
    auto result = std::make_shared<HomeRunResult>(ConfigManger::Instance().GetEventById(1));
    // The winners go on as in a real bracket: 7, 103, 101 and 102 win the first round, 7 and 101
    // the second, and the false in the last pairing gives 101 the final. 121 stands in the first
    // pairing and 102 in the last, which settles their tie.
    result->SetHomeRunBatterList({{Pairing(1, p[0], p[7], true), Pairing(1, p[3], p[4], true), Pairing(1, p[1], p[6], true),
                                   Pairing(1, p[2], p[5], true)},
                                  {Pairing(2, p[0], p[3], true), Pairing(2, p[1], p[2], true)},
                                  {Pairing(3, p[0], p[1], false)}});
    auto& screen = Show<HomeRunUI>(std::make_shared<HomeRunUIProperties>(result));
    std::vector<std::string> titles;
    std::vector<int> revealedPerRound;
    std::set<std::size_t> seen;  // rows holding a pairing of the present round
    for (int frame = 0; frame < 2500 && !screen.closeButton->Object().ActiveSelf(); ++frame) {
        // A new title marks the start of a round, so the number of titles so far is the number of
        // the present round.
        const std::string title = screen.screen1VsGroupTitleText->GetText();
        if (!title.empty() && (titles.empty() || titles.back() != title)) {
            titles.push_back(title);
            revealedPerRound.push_back(0);
            // The rows are used again in the next round, so each may be counted once more.
            seen.clear();
        }
        for (std::size_t j = 0; j < screen.allStarUIScreen1VsLineItemList.size(); ++j) {
            const auto& data = screen.allStarUIScreen1VsLineItemList[j]->Data;
            // Pairings left over from an earlier round have a lower number and are passed over.
            // Before the first title the number is 0, which no pairing has, so back() is not
            // called on an empty list.
            if (data && data->Round == static_cast<int>(titles.size()) && seen.insert(j).second)
                ++revealedPerRound.back();
        }
        engine_.Frame();
    }
    ASSERT_TRUE(screen.closeButton->Object().ActiveSelf());
    EXPECT_EQ(titles, (std::vector<std::string>{Utility::SafeFormat(UIUtil::Local("homerun_round_title"), 1),
                                                Utility::SafeFormat(UIUtil::Local("homerun_round_title"), 2),
                                                Utility::SafeFormat(UIUtil::Local("homerun_round_title"), 3)}));
    // Eight entrants make four pairings, then two, then the final.
    EXPECT_EQ(revealedPerRound, (std::vector<int>{4, 2, 1}));
    EXPECT_FALSE(screen.fightSkeleton->Object().ActiveSelf());
    std::vector<std::string> ranking;
    for (const AllStarUIScreen1RankItem* row : screen.allStarUIScreen1RankItemList)
        ranking.push_back(row->rankNumText->GetText() + " " + row->teamNameText->GetText());
    // Ordered by the totals. 121 and 102 both have 40, and 121 comes first because its first-round
    // pairing came earlier.
    EXPECT_EQ(ranking, (std::vector<std::string>{"1 Kai", "2 P101", "3 P121", "4 P102", "5 P103", "6 P104", "7 P105",
                                                 "8 P106"}));
    // The confetti follows the ranking and not the final, which the role lost.
    EXPECT_TRUE(screen.paperParticle->Object().ActiveSelf()) << "the role tops the ranking";
    // The bubble names the winner of the final, who is second in the ranking.
    EXPECT_EQ(screen.bubbleText->GetText(), Utility::SafeFormat(UIUtil::Local("homerun_winner"), "P101"));
    // Checked separately, because a text without a place for the name would make both sides of the
    // comparison above equal and still pass.
    EXPECT_NE(screen.bubbleText->GetText().find("P101"), std::string::npos);
    bool musicAtStep = false;
    chain_->onStep = [&] { musicAtStep = UIMusicPlays(); };
    Click("HomeRunUI/closeButton");
    // A repeated press after closing; the chain must have moved once in total.
    screen.closeButton->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_TRUE(musicAtStep);
    EXPECT_FALSE(UIMusicPlays());
}

TEST_F(AllStarScreensTest, ADerbyWithoutRoundsShowsAnEmptyRankingAndTheBubblesFormatWithNoName) {
    // With no result there are no entrants, so the ranking rows and the confetti stay hidden, but
    // the button must still appear for the chain to go on.
    auto& screen = Show<HomeRunUI>(std::make_shared<HomeRunUIProperties>(nullptr));
    driver_.Advance(8);
    ASSERT_TRUE(IsOpen("HomeRunUI/closeButton"));
    for (const AllStarUIScreen1RankItem* row : screen.allStarUIScreen1RankItemList)
        EXPECT_FALSE(row->Object().ActiveSelf());
    EXPECT_FALSE(screen.paperParticle->Object().ActiveSelf());
    // The winner's text is still formatted, with an empty name, so the bubble must not show a raw
    // placeholder.
    EXPECT_EQ(screen.bubbleText->GetText(), Utility::SafeFormat(UIUtil::Local("homerun_winner"), ""));
}

}  // namespace
}  // namespace Pellagon
