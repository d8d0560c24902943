// The shared list rows on their shipped templates, stepped on a headless clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../fakes/FoundationFakes.h"
#include "career/PlayoffPlayerUIDto.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/records/ConfPlayer.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/rules/RulesFixture.h"
#include "ui/shell/frame/UISettings.h"
#include "ui/shell/rows/AllStarUIScreen1VsLineItem.h"
#include "ui/shell/rows/AllStarUIScreen2PlayerItem.h"
#include "ui/shell/rows/ClutchBallUIResultPanelInfoItem.h"
#include "ui/shell/rows/DraftUIFlyItem.h"
#include "ui/shell/rows/DraftUIScreenItem.h"
#include "ui/shell/rows/PlayoffPlayerUIItem.h"

namespace Pellagon {
namespace {

using Platform::GameObject;
using Platform::UI::RectOf;
using Testing::UseConfigRows;

// The role (id 7, club NYY) is loaded; player 12 is another derby entrant.
class SharedRowsTest : public Testing::RoleRulesTest {
protected:
    // Shared by the engine's fixed step and by Run, so a time in seconds maps to a whole number of
    // frames.
    static constexpr double kFrame = 0.01;

    void SetUp() override {
        // The base sets up the role first, as the rows compare their data with it. Shell
        // components must be registered before a template that uses them is loaded.
        RoleRulesTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::UI::UITemplates::ClearCache();
        UIFramework::RegisterShellComponents();
        canvas_ = &engine_.ActiveScene().CreateObject("Canvas");
        canvas_->AddComponent<Platform::UI::Canvas>();
        ConfPlayer player;
        player.Id = 12;
        player.Name = "Cole";
        player.TeamCode = "BOS";
        // The derby line shows entrants by name and club, so player 12 needs a config row, and
        // both clubs used in these tests need theirs.
        UseConfigRows<ConfPlayer>({player});
        UseConfigRows<ConfTeam>({Testing::Club(ConfTeamEnum::NYY, 1), Testing::Club(ConfTeamEnum::BOS, 1)});
    }
    void TearDown() override {
        Platform::UI::UITemplates::ClearCache();
        Platform::EngineLog::SetStderrEnabled(true);
        // Undone in reverse: the base goes last, mirroring SetUp.
        RoleRulesTest::TearDown();
    }

    // Returns a reference to a row that the scene keeps. The template check is an EXPECT because a
    // fatal gtest assertion cannot be used in a function that returns a value.
    template <class Row>
    Row& Load(const std::string& id) {
        auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), id, canvas_);
        EXPECT_TRUE(made.errors.empty()) << id;
        return *made.root->GetComponent<Row>();
    }
    // Rounds to the nearest frame because the quotient may fall just below a whole number, where
    // truncation would drop a frame. Run(0.3) steps 30 frames.
    void Run(double seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
            engine_.Frame();
    }
    static float X(Platform::UI::RectTransform& rect) { return rect.AnchoredPosition().x; }

    // Declared before the UI system, which takes the engine by reference and so has to be built
    // after it and destroyed before it.
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = kFrame}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    GameObject* canvas_ = nullptr;
    Testing::ScopedFill<Testing::FakeIcons> icons_{FoundationPorts::Icons};
};

TEST_F(SharedRowsTest, ADerbyWinnerNeverShowsItsLoseMarkAndTheLosersFadesInAfterTheScore) {
    summary_->SetName("Ada Role");
    HomeRunVs vs;
    vs.PlayerA = std::make_shared<HomeRunPlayer>(12, 1);
    vs.PlayerB = std::make_shared<HomeRunPlayer>(7, 8);
    // Home runs are keyed by round, and Round is set to 2 below, so the line shows 9 against 4.
    // PlayerA is the winner and takes the left side; the role, id 7, is the loser on the right.
    vs.PlayerA->HomeRunCountDict[2] = 9;
    vs.PlayerB->HomeRunCountDict[2] = 4;
    vs.Winner = vs.PlayerA;
    vs.Round = 2;
    auto& line = Load<AllStarUIScreen1VsLineItem>("AllStarUIScreen1VsLineItem");
    line.SetData(vs);
    auto& winner = *line.allStarUIScreen1VsPlayerItemLeft;
    auto& loser = *line.allStarUIScreen1VsPlayerItemRight;
    EXPECT_EQ(std::make_tuple(X(*winner.allStarUIScreen1VsPlayerItem), X(*loser.allStarUIScreen1VsPlayerItem)),
              std::make_tuple(-173.0f, 173.0f));
    // The score starts as an invisible question mark, so the result is not given away before
    // ChangeToShowScore.
    EXPECT_EQ(std::make_tuple(winner.hRNumText->GetText(), winner.hRNumText->color.a), std::make_tuple(std::string("?"), 0.0f));
    EXPECT_EQ(std::make_tuple(loser.teamNameText->GetText(), loser.teamNameText->color.Hex()),
              std::make_tuple(std::string("Ada Role"), loser.mineColor.Hex()));
    EXPECT_EQ(winner.teamNameText->color.Hex(), winner.othersColor.Hex());
    EXPECT_FALSE(winner.loseImage->Object().ActiveSelf());
    // The loser's mark is already active but fully transparent, which lets it fade in later. The
    // winner's mark is inactive, so no fade could bring it up.
    EXPECT_TRUE(loser.loseImage->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(loser.loseImage->color.a, 0);
    EXPECT_FLOAT_EQ(RectOf(line.vsImage->Object()).LocalScale().x, 0);

    line.ChangeToShowScore();
    // The steps add up to checks at 0.1, 0.5 and 1.0 s. At the first the left player has moved
    // from -173 to about -145; at the last both are back at rest, the count is done and the mark
    // is fully visible.
    Run(0.1);
    EXPECT_NEAR(X(*winner.allStarUIScreen1VsPlayerItem), -145, 6) << "bumped inward";
    Run(0.4);
    EXPECT_FLOAT_EQ(loser.loseImage->color.a, 0) << "the lose mark waits for the count";
    Run(0.5);
    EXPECT_FLOAT_EQ(loser.loseImage->color.a, 1);
    EXPECT_FALSE(winner.loseImage->Object().ActiveSelf());
    EXPECT_EQ(std::make_tuple(winner.hRNumText->GetText(), loser.hRNumText->GetText()), std::make_tuple(std::string("9"), std::string("4")));
    EXPECT_EQ(std::make_tuple(X(*winner.allStarUIScreen1VsPlayerItem), X(*loser.allStarUIScreen1VsPlayerItem)),
              std::make_tuple(-173.0f, 173.0f));
    EXPECT_FLOAT_EQ(RectOf(line.vsImage->Object()).LocalScale().x, 0.45f);
}

TEST_F(SharedRowsTest, AClutchLineShowsOneResultPictureAndTheScoreOnlyAboveZero) {
    auto& row = Load<ClutchBallUIResultPanelInfoItem>("ClutchBallUIResultPanelInfoItem");
    struct Case {
        int score;
        bool scoreShown, single, homeRun, strikeOut;
    };
    // The picture follows the exact score: 1 is a single, 2 a home run, and 0 and 3 show the
    // strike-out. The number has its own rule, any score above zero. One row serves all four
    // cases, so SetData must also switch the previous picture off.
    for (Case c : {Case{0, false, false, false, true}, Case{1, true, true, false, false}, Case{2, true, false, true, false},
                   Case{3, true, false, false, true}}) {
        row.SetData(ConfTeamEnum::NYY, "Pitcher", "Batter", false, true, c.score);
        EXPECT_EQ(std::make_tuple(row.scoreLayout->ActiveSelf(), row.singleImage->ActiveSelf(),
                                  row.homeRunImage->ActiveSelf(), row.strikeOutImage->ActiveSelf()),
                  std::make_tuple(c.scoreShown, c.single, c.homeRun, c.strikeOut))
            << "score " << c.score;
    }
    // The row still holds the last case, score 3, and a shown score carries a plus sign.
    EXPECT_EQ(row.scoreText->GetText(), "+3");
    // The flags passed were false for the pitcher and true for the batter, so the batter's name
    // gets the own-side colour.
    EXPECT_EQ(std::make_tuple(row.batterName->color.Hex(), row.pitcherName->color.Hex()),
              std::make_tuple(row.nameColorSelf.Hex(), row.nameColorOther.Hex()));
}

TEST_F(SharedRowsTest, TheRolesOwnDraftPickSlidesInAndStaysEveryOtherSlidesOnOut) {
    for (bool isUser : {true, false}) {
        auto& row = Load<DraftUIFlyItem>("DraftUIFlyItem");
        Data::DraftPlayer pick;
        pick.InitData("Ada", ConfTeamEnum::BOS, 21, isUser, 3);
        pick.SetDraftOrder(5);
        row.SetData(pick);
        EXPECT_EQ(row.numText->GetText(), "5");
        DraftUIFlyItem* ended = nullptr;
        // The callback gets the row that finished. It is expected for both kinds of pick,
        // including the one that stays on screen.
        row.DoFly([&ended](DraftUIFlyItem& done) { ended = &done; });
        // DoFly places the row at its start, 720, before any frame has run.
        EXPECT_FLOAT_EQ(X(*row.draftUIFlyItem), 720);
        // Both picks have reached the centre at 1.4 s. By 2.6 s the role's own is still at 0 and
        // the other has gone on to -720.
        Run(1.4);
        EXPECT_NEAR(X(*row.draftUIFlyItem), 0, 1) << isUser;
        Run(1.2);
        EXPECT_FLOAT_EQ(X(*row.draftUIFlyItem), isUser ? 0 : -720) << isUser;
        EXPECT_EQ(ended, &row) << isUser;

        // Hides the row and puts it back at 720, ready for another flight.
        row.ClearAnim();
        EXPECT_FALSE(row.Object().ActiveSelf());
        EXPECT_FLOAT_EQ(X(*row.draftUIFlyItem), 720);
    }
}

TEST_F(SharedRowsTest, ABoardRowPopsItsMarkOnlyForAPickedPlayer) {
    auto& row = Load<DraftUIScreenItem>("DraftUIScreenItem");
    Data::DraftPlayer player;
    player.InitData("Ada", ConfTeamEnum::BOS, 21, true, 3);
    row.SetData(6, player);
    // The index counts from zero and the label from one, padded to two digits: 6 becomes "07".
    EXPECT_EQ(row.numText->GetText(), "07");
    EXPECT_TRUE(row.selfNameText->Object().ActiveSelf() && row.selfBgImage->Object().ActiveSelf());
    EXPECT_FALSE(row.othersNameText->Object().ActiveSelf() || row.othersBgImage->Object().ActiveSelf());
    // The player has no draft order yet, so the request to play the mark is ignored.
    row.PlaySelect();
    Run(0.3);
    EXPECT_FALSE(row.selectImage->Object().ActiveSelf()) << "no draft order, no reaction";

    // Zero is a real draft order, not a sign for "none", so this player counts as picked.
    player.SetDraftOrder(0);
    row.SetData(6, player);
    row.PlaySelect();
    auto& mark = RectOf(row.selectImage->Object());
    EXPECT_TRUE(row.selectImage->Object().ActiveSelf());
    // The pop starts transparent and enlarged at 1.2, and within 0.3 s ends opaque at scale 1. The
    // tuples compare exactly, so the animation must land on its end values and not just near them.
    EXPECT_EQ(std::make_tuple(row.selectImage->color.a, mark.LocalScale().x), std::make_tuple(0.0f, 1.2f));
    Run(0.3);
    EXPECT_EQ(std::make_tuple(row.selectImage->color.a, mark.LocalScale().x), std::make_tuple(1.0f, 1.0f));
    row.SetNoSelect();
    EXPECT_FALSE(row.selectImage->Object().ActiveSelf());
}

TEST_F(SharedRowsTest, ALineUpCellShowsTheBattingOrderWhenBattingAndThePositionWhenFielding) {
    auto& cell = Load<AllStarUIScreen2PlayerItem>("AllStarUIScreen2PlayerItem");
    DTOs::AllStarUIScreen2PlayerItemDto dto;
    dto.SetData("Ada", true, 4, Sim::Position::SS, false, true, ConfTeamEnum::BOS);
    cell.SetData(dto);
    EXPECT_EQ(cell.positionText->GetText(), "4");
    EXPECT_FALSE(cell.selectImage->ActiveSelf());
    // Switches the flag and keeps the order at 4, so the change to "SS" comes from the flag alone.
    // The short overload leaves the position given earlier in place.
    dto.SetData(false, 4);
    cell.SetData(dto);
    EXPECT_EQ(cell.positionText->GetText(), "SS");
}

TEST_F(SharedRowsTest, APlayoffLineSkipsTheWidgetsItsTemplateLeavesOut) {
    GameObject& object = canvas_->AddChild("line");
    auto& line = object.AddComponent<PlayoffPlayerUIItem>();
    // Just this widget is set on the hand-built line. The other widget pointers stay null, and
    // SetData has to pass over them.
    line.seedText = &object.AddChild("seed").AddComponent<Platform::UI::Text>();
    // A colour set by hand, so a match shows that the role's own club, NYY, picked the self
    // colour.
    line.selfColor = {0, 1, 0, 1};
    DTOs::PlayoffPlayerUIItemDto dto;
    dto.SetData(ConfTeamEnum::NYY, 80, 62, 2);
    line.SetData(dto);
    EXPECT_EQ(std::make_tuple(line.seedText->GetText(), line.seedText->color.Hex()), std::make_tuple(std::string("2"), line.selfColor.Hex()));

    auto& shipped = Load<PlayoffPlayerUIItem>("PlayoffPlayerUIItem");
    // A club other than the role's: the shipped row hides the own-club background and uses the
    // others' seed colour.
    dto.SetData(ConfTeamEnum::BOS, 80, 62, 3);
    shipped.SetData(dto);
    EXPECT_EQ(shipped.winLoseText->GetText(), "80-62");
    EXPECT_FALSE(shipped.selfBgImage->Object().ActiveSelf());
    EXPECT_EQ(shipped.seedText->color.Hex(), shipped.othersColorSeed.Hex());
}

TEST_F(SharedRowsTest, ARowTemplateWithoutARequiredWidgetNamesTheRowAndThePath) {
    // LoadRow is called directly because the Load helper expects a template without errors.
    Platform::AppPaths::SetResourcesDir(Platform::AppPaths::SourceDir() / "tests/ui/resources");
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "DraftRowWithoutSelfName", canvas_);
    // Put back before the assertions, since a failing ASSERT_EQ returns at once and would leave
    // later tests reading the wrong folder.
    Platform::AppPaths::SetResourcesDir(std::nullopt);
    ASSERT_EQ(made.errors.size(), 1u);
    EXPECT_NE(made.errors[0].find("DraftRowWithoutSelfName.json"), std::string::npos) << made.errors[0];
    EXPECT_NE(made.errors[0].find("bound widget 'selfNameText' finds no node"), std::string::npos) << made.errors[0];
}

}  // namespace
}  // namespace Pellagon
