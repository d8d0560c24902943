// The MiPB bracket and the playoff teams, shown with their records and pressed by widget path.
#include "PopChainFixture.h"

#include <cmath>

#include "career/results/PlayoffReadyResult.h"
#include "competitions/CompetitionKinds.h"
#include "state/SavedRoleSource.h"
#include "support/RankedSeasons.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"

namespace Pellagon::Testing {
namespace {

using Cells = DTOs::MiPBPlayoffSpiderUIDto::Cells;
using Row = MiPBPlayoffSpiderUIPlayerItem;
constexpr double kFrame = 1.0 / 60;  // the fixture engine's frame

// One club of a bracket's cell: its series wins (-1 none), its lead, and its part in the animations.
struct Side {
    ConfTeamEnum club;
    // Kept apart from 0: a side at 0 has a score to show, while a negative value reaches the cell
    // as an absent score.
    int score = -1;
    std::optional<bool> win = std::nullopt;
    // Decides, together with win, how the slot looks: an ended series won gives the win colour,
    // and an ended one not won gives the dark cover. A lead in a running series changes neither.
    bool ended = false;
    bool show = false, darken = false, pulse = false;

    Side(ConfTeamEnum club, int score = -1, std::optional<bool> win = std::nullopt, bool ended = false)
        : club(club), score(score), win(win), ended(ended) {}
    // Returns the side itself, so one expression can build and flag it. The reference may point to
    // a temporary, so callers have to copy it within that expression, as push_back and the braced
    // lists do here.
    Side& Animate(bool clubShow, bool darkens, bool pulses) {
        show = clubShow;
        darken = darkens;
        pulse = pulses;
        return *this;
    }
};

// Turns sides into the cells of one round, in slot order, where two neighbours form a pair. The
// first SetData argument, which marks the role's own club, is always false here; a test that needs
// the mark sets that cell again afterwards. The CLB tests pass their own cell list type.
template <class Cells = DTOs::MiPBPlayoffSpiderUIDto::Cells>
Cells Round(const std::vector<Side>& sides) {
    Cells cells;
    for (const Side& side : sides) {
        auto& cell = cells.emplace_back();
        cell.SetData(false, side.club, side.score < 0 ? std::nullopt : std::optional(side.score), side.win, side.ended);
        cell.SetAnim(side.show, side.darken, side.pulse);
    }
    return cells;
}

class PlayoffScreensTest : public PopChainTest {
protected:
    void SetUp() override {
        PopChainTest::SetUp();
        UseShippedTables();
    }
    // Runs one frame after opening, so the panel has its record when the call returns. Tests that
    // use RunTo must call MarkShown right after this, because it takes exactly that one frame off
    // the clock.
    void Show(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller_.OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
    }
    // The round's last day: round 1 ended with its visitors 2-0 up, round 2 just built from them.
    static DTOs::MiPBPlayoffSpiderUIDto EndOfRoundOne() {
        const ConfTeamEnum clubs[] = {ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR, ConfTeamEnum::BAL,
                                      ConfTeamEnum::HOU, ConfTeamEnum::CLE, ConfTeamEnum::DET, ConfTeamEnum::KC};
        // Neighbours play each other and the even index wins, so round 2 takes clubs 0, 2, 4 and
        // 6: NYY, TOR, HOU and DET. Winners in round 1 carry the darken flag as well, yet the
        // cover is expected on losers alone.
        std::vector<Side> first, second;
        for (std::size_t i = 0; i < 8; ++i)
            first.push_back(Side(clubs[i], i % 2 == 0 ? 2 : 0, i % 2 == 0, true).Animate(false, true, true));
        for (std::size_t j = 0; j < 4; ++j)
            second.push_back(Side(clubs[2 * j]).Animate(true, false, false));
        DTOs::MiPBPlayoffSpiderUIDto dto;
        dto.SetAnim(true, true, true);
        dto.Init("2030", Round(first), Round(second), std::nullopt);
        return dto;
    }
    MiPBPlayoffSpiderUI& Bracket() { return *controller_.GetPanel<MiPBPlayoffSpiderUI>(); }
    // Asks for the whole hierarchy, so a widget that is itself active under a hidden panel counts
    // as not shown.
    static bool Shown(const Platform::Component* widget) { return widget->Object().ActiveInHierarchy(); }
    static float Scale(const Row& row) { return Platform::UI::RectOf(row.scoreText->Object()).LocalScale().x; }
    // Needs both halves: the placeholder visible and the club name hidden. During a fade a slot is
    // still undecided until the name takes over, whatever the alpha of its panels.
    static bool Undecided(const Row& row) { return Shown(row.tBDText) && !Shown(row.teamNameText); }
    // Runs frames until that many seconds have passed since the showing.
    void RunTo(double seconds) {
        // The time is absolute, counted from the showing, and not a step to add: RunTo(0.9)
        // followed by RunTo(1.28) runs about 0.38 s more. Whole frames are run, so the clock can
        // end up to about one frame past the request.
        while (engine_.Time() - shownAt_ < seconds)
            engine_.Frame();
    }
    // The showing's sequence starts on the frame after it.
    void MarkShown() { shownAt_ = engine_.Time() - kFrame; }
    void ShowBracket(DTOs::MiPBPlayoffSpiderUIDto dto) {
        Show("MiPBPlayoffSpiderUI", std::make_shared<MiPBPlayoffSpiderUIProperties>(std::move(dto)));
        MarkShown();
    }
    // Puts a fake chain in the port, so that a press is counted and moves no real chain. Calling
    // it again first drops the former fill. Tests call it after the showing they need, and the
    // callback often holds a reference to a local, so it must not run once the test body has
    // ended.
    void NoteSteps(std::function<void()> note) {
        noted_.emplace(UIPorts::PopChain);
        (*noted_)->onStep = std::move(note);
    }
    // All the parts must occur in one and the same line, in whatever order. The recent lines are
    // not cleared between two showings of a test, so a match may stem from an earlier step; tests
    // that care also compare the error or warning count.
    static bool Logged(const std::vector<std::string>& parts) {
        const auto lines = Platform::EngineLog::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; });
        });
    }
    bool UIMusicPlays() { return AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]->IsPlaying(); }

    double shownAt_ = 0;
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    ScopedFill<SavedRoleSource> loaded_{FoundationPorts::LoadedRole};
    ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};
    // Empty until NoteSteps is called, so tests that open a panel through the round controller run
    // on the chain that the base fixture provides.
    std::optional<ScopedFill<FakePopChain>> noted_;
};

// Most checks come in pairs 0.08 s apart, about five frames, placed on both sides of a boundary:
// 1.28 and 1.36 for the end of the pulse, 2.28 and 2.36 for the darkening, 2.48 and 2.56 for the
// empty look. A phase whose length changes by more than a few frames therefore fails here.
TEST_F(PlayoffScreensTest, OnTheHeadlessClockEachPhaseStartsWhereTheOneBeforeEnded) {
    ShowBracket(EndOfRoundOne());
    const Row& winner = *Bracket().r1Items[0];
    const Row& loser = *Bracket().r1Items[1];
    const Row& comer = *Bracket().r2Items[0];
    RunTo(0.75);
    EXPECT_FLOAT_EQ(Scale(winner), 1);
    EXPECT_FLOAT_EQ(loser.darkImage->GetColor().a, 0);
    EXPECT_TRUE(Undecided(comer));
    EXPECT_FLOAT_EQ(comer.normalPanel->alpha, 0);
    RunTo(0.9);
    EXPECT_GT(Scale(winner), 1.5f) << "the score peaks at 0.9 s";
    RunTo(1.28);
    EXPECT_LT(Scale(winner), 1.1f);
    EXPECT_FLOAT_EQ(loser.darkImage->GetColor().a, 0);
    RunTo(1.36);
    EXPECT_FLOAT_EQ(Scale(winner), 1);
    EXPECT_GT(loser.darkImage->GetColor().a, 0) << "the darkening starts when the pulse has ended";
    RunTo(2.28);
    EXPECT_LT(loser.darkImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(comer.tBDPanel->alpha, 1);
    RunTo(2.36);
    EXPECT_FLOAT_EQ(loser.darkImage->GetColor().a, 1);
    EXPECT_LT(comer.tBDPanel->alpha, 1) << "the empty look fades once the darkening is done";
    RunTo(2.48);
    EXPECT_TRUE(Undecided(comer));
    RunTo(2.56);
    EXPECT_FALSE(Undecided(comer)) << "the club is shown once the empty look has faded";
    EXPECT_GT(comer.normalPanel->alpha, 0);
    EXPECT_LT(comer.normalPanel->alpha, 1);
    RunTo(2.75);
    EXPECT_FLOAT_EQ(comer.normalPanel->alpha, 1);
    // The winner was flagged for darkening too, so this also checks that the flag alone brings up
    // no cover.
    EXPECT_TRUE(Shown(winner.scoreText) && !Shown(winner.darkImage));
    EXPECT_TRUE(Shown(loser.darkImage));

    // Without the score and darkening flags the club show starts right after the pause.
    auto onlyShow = EndOfRoundOne();
    // Clears the record's flags and leaves those of the cells, which still ask for a pulse and a
    // cover. The scale of 1 at 0.86 s, when a pulse would be growing, shows that the record's
    // flags have the last word.
    onlyShow.SetAnim(true, false, false);
    // Shown in the panel that is already open, so the row references taken at the top stay in use
    // for the checks below.
    ShowBracket(onlyShow);
    RunTo(0.78);
    EXPECT_FLOAT_EQ(comer.tBDPanel->alpha, 1);
    RunTo(0.86);
    EXPECT_LT(comer.tBDPanel->alpha, 1);
    EXPECT_FLOAT_EQ(Scale(winner), 1);
    RunTo(1.25);
    EXPECT_FLOAT_EQ(comer.normalPanel->alpha, 1);
}

TEST_F(PlayoffScreensTest, AReShowKillsTheRunningAnimationWithoutCompletingIt) {
    ShowBracket(EndOfRoundOne());
    // At 1.5 s the pulse is over, the darkening is about a fifth done and the club show is still
    // to come. Finishing the old sequence on the second showing would leave the loser fully
    // covered and the club named, and the checks below tell that apart from a plain stop and
    // reset.
    RunTo(1.5);
    ShowBracket(EndOfRoundOne());
    const Row& comer = *Bracket().r2Items[0];
    EXPECT_TRUE(Undecided(comer)) << "a completed sequence would have shown the club";
    EXPECT_FLOAT_EQ(Bracket().r1Items[1]->darkImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(Scale(*Bracket().r1Items[0]), 1);
}

TEST_F(PlayoffScreensTest, ASlotShowsItsScoreColourAndCoverAsItsRoundStands) {
    struct Case {
        Side side;
        bool score;  // shown
        bool winColour;
        bool dark;
    };
    // Three rules are crossed here. A score is shown whenever there is one, 0 included; the win
    // colour needs a series both won and ended; the cover needs one ended and not won, for which
    // an unset win counts like a loss. So 2 wins in a running series stay in the plain colour.
    const Case cases[] = {
        {Side(ConfTeamEnum::NYY), false, false, false},
        {Side(ConfTeamEnum::NYY, 0, false), true, false, false},
        {Side(ConfTeamEnum::NYY, 2, true), true, false, false},
        {Side(ConfTeamEnum::NYY, 2, true, true), true, true, false},
        {Side(ConfTeamEnum::NYY, 1, false, true), true, false, true},
        {Side(ConfTeamEnum::NYY, 0, std::nullopt, true), true, false, true},
    };
    std::vector<Side> sides;
    for (const Case& c : cases)
        sides.push_back(c.side);
    DTOs::MiPBPlayoffSpiderUIDto dto;
    // Six cells go to a round of eight rows, so the last two rows are padded, which the check on
    // index 7 relies on.
    dto.Init("2030", Round(sides), std::nullopt, std::nullopt);
    ShowBracket(dto);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Row& row = *Bracket().r1Items[i];
        EXPECT_EQ(Shown(row.scoreText), cases[i].score) << i;
        EXPECT_EQ(row.scoreText->GetColor() == row.winScoreColor, cases[i].winColour) << i;
        EXPECT_EQ(Shown(row.darkImage), cases[i].dark) << i;
    }
    // Slot names count from 0: r1Slot2 holds the third case, whose score is 2.
    EXPECT_EQ(driver_.ReadText("MiPBPlayoffSpiderUI/scrollView/Viewport/content/r1Slot2/normalPanel/scoreText"), "2");
    EXPECT_TRUE(Undecided(*Bracket().r1Items[7]));

    // An absent cell leaves the slot as it was; a club without a row has a placeholder name.
    Row& row = *Bracket().r1Items[0];
    row.SetData(nullptr);
    EXPECT_FALSE(Shown(row.scoreText));
    // The count is taken just before the unknown club, so that exactly one error can be put down
    // to its failed lookup.
    const auto errors = Platform::EngineLog::ErrorCount();
    DTOs::MiPBPlayoffSpiderUIPlayerItemDto unknown;
    unknown.SetData(false, static_cast<ConfTeamEnum>(987654), 1, true, false);
    row.SetData(&unknown);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"ConfTeam", "987654"}));
    EXPECT_EQ(row.teamNameText->GetText(), UIUtil::Local(PlayoffTexts::KeyUnknownClub));
}

TEST_F(PlayoffScreensTest, ARowPastItsListShowsTheEmptyLookWithAWarningNamingTheList) {
    DTOs::MiPBPlayoffSpiderUIDto dto;
    // Two kinds of gap in one record: rounds 1 and 3 have no list at all, and round 2 has three
    // cells for four rows. The count may rise by one only, so an absent list must be padded
    // silently while a short one warns.
    dto.Init("2030", std::nullopt, Round({Side(ConfTeamEnum::NYY), Side(ConfTeamEnum::BOS), Side(ConfTeamEnum::TOR)}), std::nullopt);
    const auto warnings = Platform::EngineLog::WarningCount();
    ShowBracket(dto);
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(Logged({"MiPBPlayoffSpiderUI", "r2Datas", "3 cells for 4 rows"}));
    EXPECT_FALSE(Undecided(*Bracket().r2Items[2]));
    EXPECT_TRUE(Undecided(*Bracket().r2Items[3]));
    EXPECT_TRUE(Undecided(*Bracket().r1Items[0])) << "an absent list is padded";
    int steps = 0;
    NoteSteps([&] { ++steps; });
    Press("MiPBPlayoffSpiderUI");
    EXPECT_EQ(steps, 1);
}

TEST_F(PlayoffScreensTest, ThePreviewShowsItsNoticeAndNextMovesTheChainOnceWithoutWaiting) {
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    // Rank 0 puts the role's club first in its division. The preview record is built from these
    // standings, so they have to be in place before its constructor runs in the next statement.
    RankClubs(*role_, *summary_, ConfMatchEnum::MiPB, 0);
    Show("MiPBPlayoffSpiderUI", std::make_shared<MiPBPlayoffSpiderUIProperties>(true));
    EXPECT_TRUE(Shown(Bracket().onlyShowReadyText));
    EXPECT_EQ(Bracket().titleYearText->GetText(), std::to_string(role_->today.Year()));
    EXPECT_FALSE(Undecided(*Bracket().r1Items[0]));
    EXPECT_FALSE(Shown(Bracket().r1Items[0]->scoreText));
    EXPECT_TRUE(Undecided(*Bracket().r2Items[0]));
    EXPECT_TRUE(Shown(Bracket().r1Items[0]->selfBgImage)) << "the division's first is the role's club";

    // The same panel is shown again with a real record, so the notice of the preview must be taken
    // down and not merely left unset.
    ShowBracket(EndOfRoundOne());
    EXPECT_FALSE(Shown(Bracket().onlyShowReadyText));
    int steps = 0;
    NoteSteps([&] { ++steps; });
    auto click = driver_.ClickOn("MiPBPlayoffSpiderUI/nextBtn");
    ASSERT_TRUE(click.done) << click.message;
    // The result of this second click is ignored, since the panel may already refuse it. The
    // direct Press below goes past the driver, so the single step has to be ensured by the screen
    // itself.
    driver_.ClickOn("MiPBPlayoffSpiderUI/nextBtn");
    Bracket().nextBtn->Press();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(IsOpen("MiPBPlayoffSpiderUI"));
}

TEST_F(PlayoffScreensTest, WithoutARecordTheBracketIsEmptyAndWithAnotherTypeItHides) {
    int steps = 0;
    NoteSteps([&] { ++steps; });
    const auto errors = Platform::EngineLog::ErrorCount();
    // Opened without Show, which would wrap the record; here the panel gets no properties
    // whatever. That is a permitted case, so the error count must stay the same.
    controller_.OpenPanel("MiPBPlayoffSpiderUI", nullptr);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MiPBPlayoffSpiderUI"));
    for (const auto* rows : {&Bracket().r1Items, &Bracket().r2Items, &Bracket().r3Items})
        for (const Row* row : *rows)
            EXPECT_TRUE(Undecided(*row));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
    Press("MiPBPlayoffSpiderUI");
    EXPECT_EQ(steps, 1);

    // A record of a different screen is an error, unlike a missing one. The panel hides itself,
    // and the step count going from 1 to 2 shows that it still moves the chain on, without which
    // the chain would wait for a panel nobody can press.
    Show("MiPBPlayoffSpiderUI", std::make_shared<MPBInviteUIProperties>());
    engine_.Frame();
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"MiPBPlayoffSpiderUI", "another type"}));
    EXPECT_FALSE(IsOpen("MiPBPlayoffSpiderUI"));
    EXPECT_EQ(steps, 2);
}

TEST_F(PlayoffScreensTest, WithoutARunningPlayoffTheChainsRecordGivesAnErrorAndAnEmptyBracket) {
    const auto errors = Platform::EngineLog::ErrorCount();
    // No panel is opened: the constructor itself looks for the running playoff, logs the error and
    // fills in the lists. Their sizes, 8, 4 and 2, match the rows of the bracket, so such a record
    // can be shown without a warning about short lists.
    const MiPBPlayoffSpiderUIProperties record(false);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"MiPBPlayoffSpiderUI", "MiPB"}));
    const auto& dto = record.miPBPlayoffSpiderUIDto;
    EXPECT_EQ(std::make_tuple(dto.r1Datas.size(), dto.r2Datas.size(), dto.r3Datas.size()),
              (std::tuple<std::size_t, std::size_t, std::size_t>{8, 4, 2}));
}

// The playoff teams of a role of the league, its club at that rank of the first division.
class PlayoffTeamsTest : public PlayoffScreensTest {
protected:
    // Goes through the round controller and not through Show, so the chain opens the panel from
    // the stored result. Level, match id, standings and result must all be set before
    // GotoNextRound. The rank counts from 0, and MarkShown fits because exactly one frame follows.
    void OpenTeams(ConfMatchEnum league, std::size_t rank) {
        summary_->leagueLevel = summary_->matchId = league;
        RankClubs(*role_, *summary_, league, rank);
        AddResultOf<PlayoffReadyResult>(ConfEventTypeEnum::LeaguePlayoffReady, league);
        RoundController::Instance().GotoNextRound(league);
        engine_.Frame();
        MarkShown();
    }
    PlayoffPlayerUI& Teams() { return *controller_.GetPanel<PlayoffPlayerUI>(); }
    // Reads the rows in grid order and skips the inactive ones, which are spare rows of the grid.
    // Without an argument it takes the league the role plays in.
    std::vector<ConfTeamEnum> ShownClubs(std::optional<ConfMatchEnum> league = std::nullopt) {
        std::vector<ConfTeamEnum> clubs;
        for (const PlayoffPlayerUIItem* row : Teams().LeagueItems(league.value_or(summary_->leagueLevel)))
            if (row->Object().ActiveSelf())
                clubs.push_back(row->Data.ConfTeamEnum);
        return clubs;
    }
    // Both flags are needed: the background is asked for its own active state, which says nothing
    // about whether its row is in use. The sum reveals two marked rows as well as none.
    int Highlighted() {
        int mine = 0;
        for (const PlayoffPlayerUIItem* row : Teams().LeagueItems(summary_->leagueLevel))
            mine += row->Object().ActiveSelf() && row->selfBgImage->Object().ActiveSelf();
        return mine;
    }
};

TEST_F(PlayoffTeamsTest, EachLeagueListsItsClubsByDivisionAndTheBubbleSaysWhetherTheRolesClubIsAmongThem) {
    struct Case {
        ConfMatchEnum league;
        std::size_t rank;
        std::string_view bubbleKey;
        std::vector<std::size_t> orderInDivision;  // table ranks of the first division's rows
    };
    // Four clubs per division are listed for CLB and MiPB, six for MPB. The order 0, 3, 1, 2 puts
    // first next to fourth and second next to third. The ranks lie at the limits where it matters:
    // 3 is the last place in of four, 5 the last of six, and 6 the first one out.
    const Case cases[] = {
        {ConfMatchEnum::CLB, 1, PlayoffTexts::KeyCLBQualified, {0, 3, 1, 2}},
        {ConfMatchEnum::MiPB, 9, PlayoffTexts::KeyMiPBNotQualified, {0, 3, 1, 2}},
        {ConfMatchEnum::MiPB, 3, PlayoffTexts::KeyMiPBQualified, {0, 3, 1, 2}},
        {ConfMatchEnum::MPB, 5, PlayoffTexts::KeyMPBQualified, {0, 1, 2, 3, 4, 5}},
        {ConfMatchEnum::MPB, 6, PlayoffTexts::KeyMPBNotQualified, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} rank {}", EnumToString(c.league), c.rank));
        // All cases share one role, so the season of the case before must go before the clubs are
        // ranked anew.
        role_->matchData().seasons.clear();
        OpenTeams(c.league, c.rank);
        ASSERT_TRUE(IsOpen("PlayoffPlayerUI"));
        const auto& config = ConfigManger::Instance();
        const auto divisions = config.GetConfMatchDivisions(c.league);
        const std::vector<ConfTeamEnum> shown = ShownClubs();
        ASSERT_EQ(shown.size(), divisions.size() * c.orderInDivision.size());
        const auto firstDivision = config.GetTeamsByDivision(c.league, divisions.front()->Id);
        for (std::size_t i = 0; i < c.orderInDivision.size(); ++i)
            EXPECT_EQ(shown[i], static_cast<ConfTeamEnum>(firstDivision[c.orderInDivision[i]]->Id)) << i;
        if (c.league == ConfMatchEnum::MPB) {
            // Rows 0 to 5 belong to the first division, so row 6 opens the second; seeds counted
            // on through the league would give 7 here.
            EXPECT_EQ(Teams().LeagueItems(c.league)[6]->seedText->GetText(), "1") << "the second division starts again";
        }
        const bool qualified = c.rank < c.orderInDivision.size();
        EXPECT_EQ(Highlighted(), qualified ? 1 : 0);
        // The bubble is read only after the close button is due, when the showing has run through;
        // the same wait makes the click below possible.
        RunTo(Teams().CloseShownAt() + 0.1);
        const std::string bubble = Utility::SafeFormat(UIUtil::Local(c.bubbleKey), role_->today.Year());
        EXPECT_EQ(Teams().bubbleText->GetText(), bubble);
        EXPECT_EQ(driver_.ReadText("PlayoffPlayerUI/topScreen/titleText"),
                  Utility::SafeFormat(UIUtil::Local(PlayoffTexts::KeyTeamsTitle), role_->today.Year(),
                                      EnumToString(c.league), UIUtil::Local(PlayoffTexts::KeyTeamsTitleWord)));
        ASSERT_TRUE(driver_.ClickOn("PlayoffPlayerUI/closeButton").done);
        engine_.Frame();
        EXPECT_FALSE(IsOpen("PlayoffPlayerUI"));
    }
}

TEST_F(PlayoffTeamsTest, TheCloseButtonComesAfterEveryTemplateRowHasUnfoldedAndTheMusicStopsAfterTheStep) {
    OpenTeams(ConfMatchEnum::MiPB, 0);
    // Worked from the size of the list and not from the clubs shown: 2 s, then 0.1 s a row, then
    // 2.5 s. With eight rows that would be 2 + 0.8 + 2.5 = 5.3 s.
    const double closeAt = 2.0 + 0.1 * static_cast<double>(Teams().playoffPlayerUIMiPBItemList.size()) + 2.5;
    EXPECT_NEAR(Teams().CloseShownAt(), closeAt, 1e-5);
    EXPECT_TRUE(UIMusicPlays());
    RunTo(closeAt - 0.05);
    EXPECT_FALSE(Teams().closeButton->Object().ActiveSelf());
    // The driver must refuse a button that is not active yet, so the panel cannot be left early.
    EXPECT_FALSE(driver_.ClickOn("PlayoffPlayerUI/closeButton").done);
    RunTo(closeAt + 0.05);
    EXPECT_TRUE(Teams().closeButton->Object().ActiveSelf());

    std::vector<std::string> order;
    // Looks at the music from inside the step, and the line after the click looks again once the
    // press has returned. Together they fix the order: stopping the music before the step would
    // give "step, music off" first.
    NoteSteps([&] { order.push_back(UIMusicPlays() ? "step, music on" : "step, music off"); });
    ASSERT_TRUE(driver_.ClickOn("PlayoffPlayerUI/closeButton").done);
    order.push_back(UIMusicPlays() ? "music on" : "music off");
    EXPECT_EQ(order, (std::vector<std::string>{"step, music on", "music off"}));
}

TEST_F(PlayoffTeamsTest, WithoutARecordNoRowShowsAndTheLowestLeaguesBubbleSaysNotQualified) {
    controller_.OpenPanel("PlayoffPlayerUI", nullptr);
    engine_.Frame();
    // This panel was opened directly, so the clock has to be marked by hand after its one frame.
    // Even with nothing to list, the timeline must reach the bubble and the close button, or the
    // chain could not go on.
    MarkShown();
    EXPECT_TRUE(ShownClubs(ConfMatchEnum::CLB).empty());
    RunTo(Teams().CloseShownAt() + 0.1);
    EXPECT_EQ(Teams().bubbleText->GetText(), Utility::SafeFormat(UIUtil::Local(PlayoffTexts::KeyCLBNotQualified), 2025));
    int steps = 0;
    NoteSteps([&] { ++steps; });
    ASSERT_TRUE(driver_.ClickOn("PlayoffPlayerUI/closeButton").done);
    EXPECT_EQ(steps, 1);
}

TEST_F(PlayoffTeamsTest, ALeagueOtherThanTheThreeHasNoGridAnEmptyBubbleAndStillItsCloseButton) {
    // A national tournament stands for the leagues the screen has no grid for. None of the three
    // grids may stay active from the prefab or an earlier showing, and the button must still come,
    // as it is the way out.
    summary_->leagueLevel = ConfMatchEnum::WBC;
    Show("PlayoffPlayerUI", std::make_shared<PlayoffPlayerUIProperties>());
    MarkShown();
    for (Platform::UI::RectTransform* grid : {Teams().itemPanelCLB, Teams().itemPanelMiPB, Teams().itemPanelMPB})
        EXPECT_FALSE(grid->Object().ActiveSelf());
    RunTo(Teams().CloseShownAt() + 0.1);
    EXPECT_EQ(Teams().bubbleText->GetText(), "");
    int steps = 0;
    NoteSteps([&] { ++steps; });
    ASSERT_TRUE(driver_.ClickOn("PlayoffPlayerUI/closeButton").done);
    EXPECT_EQ(steps, 1);
}

TEST_F(PlayoffTeamsTest, ADivisionTooSmallForThePlayoffIsAnErrorAndTheChainGoesOn) {
    summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
    // The last argument leaves three clubs in a division, one fewer than the four that the playoff
    // lists. OpenTeams is not used, as it cannot pass that number.
    RankClubs(*role_, *summary_, ConfMatchEnum::MiPB, 0, 3);
    AddResultOf<PlayoffReadyResult>(ConfEventTypeEnum::LeaguePlayoffReady, ConfMatchEnum::MiPB);
    // Taken after the setup and before the round moves on, so the one error counted comes from the
    // chain's attempt to build the panel. The open navigation screen then proves that the chain
    // went past it.
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MiPB);
    engine_.Frame();
    EXPECT_FALSE(IsOpen("PlayoffPlayerUI"));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"PlayoffPlayerUI", "MiPB", "3"}));
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

// The lowest league's bracket on the final's last day: its away club won 4-2 and is champion.
class CLBScreenTest : public PlayoffScreensTest {
protected:
    using CLBCells = DTOs::CLBPlayoffSpiderUIDto::Cells;
    // Only the last list is given, and its first side ends up in r6Items[0]. The champion is not
    // listed on its own: the slot finalItem has to take NYY from the ended pair. The record's show
    // flag is off too, so the champion's fade must not depend on it.
    static DTOs::CLBPlayoffSpiderUIDto FinalsLastDay() {
        DTOs::CLBPlayoffSpiderUIDto dto;
        dto.SetAnim(false, true, true);
        dto.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 Round<CLBCells>({Side(ConfTeamEnum::NYY, 4, true, true).Animate(false, false, true),
                                  Side(ConfTeamEnum::BOS, 2, false, true).Animate(false, true, true)}));
        return dto;
    }
    // Hides the function of the same name in the base, which asks for the MiPB panel; inside these
    // tests the name means the CLB one.
    CLBPlayoffSpiderUI& Bracket() { return *controller_.GetPanel<CLBPlayoffSpiderUI>(); }
    void ShowCLB(DTOs::CLBPlayoffSpiderUIDto dto) {
        Show("CLBPlayoffSpiderUI", std::make_shared<CLBPlayoffSpiderUIProperties>(std::move(dto)));
        MarkShown();
    }
    float CupTurn() { return Bracket().rewardCupImage->Rect().LocalRotationZ(); }
    // Scale of the whole club panel, where Scale() measures the score text alone. The final pulses
    // both, one after the other, and the tests need to tell them apart.
    static float PanelScale(const Row& row) { return Platform::UI::RectOf(row.normalPanel->Object()).LocalScale().x; }
};

TEST_F(CLBScreenTest, OnTheFinalsLastDayTheTitleChangesTheChampionComesInTheFinalPulsesFirstAndTheCupShakesLast) {
    ShowCLB(FinalsLastDay());
    CLBPlayoffSpiderUI& bracket = Bracket();
    EXPECT_TRUE(bracket.finalsTitlePanel->ActiveInHierarchy() && !bracket.normalTitlePanel->ActiveInHierarchy());
    EXPECT_EQ(bracket.finalsYearText->GetText(), "2030");
    const Row& away = *bracket.r6Items[0];
    const Row& champion = *bracket.finalItem;
    EXPECT_TRUE(Undecided(champion)) << "the champion fades in";
    // The horizontal position runs from 0 to 1, so 1 is the far right, where the final stands; 0.5
    // is the middle of the height.
    EXPECT_EQ(bracket.scrollViewItem->NormalizedPosition(), (Platform::UI::Vec2{1, 0.5f})) << "a final with a win opens at the end";
    RunTo(0.95);
    EXPECT_GT(PanelScale(away), 1.2f) << "the final pulses first";
    // The score still at rest while the panel is large shows two separate pulses. At 1.7 s the
    // roles are swapped: panel back at 1, score enlarged.
    EXPECT_FLOAT_EQ(Scale(away), 1);
    RunTo(1.7);
    EXPECT_FLOAT_EQ(PanelScale(away), 1);
    EXPECT_GT(Scale(away), 1.2f) << "then the scores";
    RunTo(3.45);
    EXPECT_FALSE(Undecided(champion));
    EXPECT_EQ(champion.Data.TeamCode(), ConfTeamEnum::NYY);
    EXPECT_FLOAT_EQ(CupTurn(), 0) << "the cup waits for the club show";
    RunTo(3.9);
    EXPECT_NE(CupTurn(), 0) << "and shakes";
    RunTo(5.6);
    EXPECT_NEAR(CupTurn(), 0, 0.01f);
}

TEST_F(CLBScreenTest, TheBackgroundLayerMovesWithTheSlotsAndWithoutAFinalPulseTheCupStaysStill) {
    ShowCLB(FinalsLastDay());
    // The cup is in mid-shake at 3.9 s, as the test above shows, so the 0 read after the next
    // showing can only come from a reset. Running that showing to 4 s passes the same moment, and
    // a cup that still does not turn has not been started.
    RunTo(3.9);
    ShowCLB(DTOs::CLBPlayoffSpiderUIDto{});
    EXPECT_FLOAT_EQ(CupTurn(), 0) << "a new showing resets the cup";
    CLBPlayoffSpiderUI& bracket = Bracket();
    EXPECT_TRUE(bracket.normalTitlePanel->ActiveInHierarchy());
    // Only the slots' scroll view is moved; the background has to follow by itself, in both
    // directions.
    bracket.scrollViewItem->SetNormalizedPosition({0.3f, 0.6f});
    EXPECT_EQ(bracket.scrollViewBg->NormalizedPosition(), bracket.scrollViewItem->NormalizedPosition());
    RunTo(4);
    EXPECT_FLOAT_EQ(CupTurn(), 0);
    int steps = 0;
    NoteSteps([&] { ++steps; });
    Press("CLBPlayoffSpiderUI");
    EXPECT_EQ(steps, 1);
}

TEST_F(CLBScreenTest, AClubOutInRoundOneWhileRoundThreeRunsOpensOnTheRoundThreePairItsPairFed) {
    std::vector<Side> first, second, third;
    // The club followed is at index 5, in pair 2 of round 1 (slots 4 and 5). Pair 2 feeds slot 2
    // of round 2, which is in pair 1, and pair 1 feeds slot 1 of round 3, in pair 0. Hence slots 0
    // and 1 of round 3 are compared below, although the club itself was out after round 1.
    for (int i = 0; i < 16; ++i)
        first.push_back(Side(i == 5 ? ConfTeamEnum::NYY : ConfTeamEnum::BOS, i % 2 == 0 ? 2 : 0, i % 2 == 0, true));
    for (int i = 0; i < 8; ++i)
        second.push_back(Side(ConfTeamEnum::TOR, i % 2 == 0 ? 2 : 0, i % 2 == 0, true));
    for (int i = 0; i < 4; ++i)
        third.push_back(Side(ConfTeamEnum::BAL));
    auto firstRound = Round<CLBCells>(first);
    // Round() marks no cell as the role's own, so this one is set again with the same club, score
    // and result and the mark on. Without it the screen would have no club to look for.
    firstRound[5].SetData(true, ConfTeamEnum::NYY, 0, false, true);
    DTOs::CLBPlayoffSpiderUIDto dto;
    dto.Init("2030", firstRound, Round<CLBCells>(second), Round<CLBCells>(third), std::nullopt, std::nullopt, std::nullopt,
             std::nullopt);
    ShowCLB(dto);
    CLBPlayoffSpiderUI& bracket = Bracket();
    const auto& content = *bracket.scrollViewItem->content;
    // Brings the origin of a row into the space of the scrolled content, so that rows under
    // different parents can be averaged. The view is expected to centre on the midpoint of the
    // pair.
    auto at = [&](const Row& row) { return Utility::ConvertLocalPosition(Platform::UI::RectOf(row.Object()), {0, 0, 0}, content); };
    const auto a = at(*bracket.r3Items[1]), b = at(*bracket.r3Items[0]);
    const auto view = bracket.scrollViewItem->viewport->LocalRect();
    const auto expected = PlayoffSpiderView::NormalizedFor({view.width, view.height},
                                                           {content.LocalRect().width, content.LocalRect().height},
                                                           (a.x + b.x) / 2, (a.y + b.y) / 2);
    EXPECT_NEAR(bracket.scrollViewItem->NormalizedPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(bracket.scrollViewItem->NormalizedPosition().y, expected.y, 1e-4);
    // Guards the comparison above: were the expected value 0, a view that never scrolled would
    // pass as well.
    EXPECT_GT(expected.x, 0) << "round 3 lies to the right of the first view";
    EXPECT_EQ(bracket.scrollViewBg->NormalizedPosition(), bracket.scrollViewItem->NormalizedPosition());
}


// The top league's bracket, shown with ready view data: which half it opens on, how it scrolls to
// the other, and how a slot shows its club.
class MPBScreenTest : public PlayoffScreensTest {
protected:
    using Group = DTOs::MPBPlayoffSpiderUIGroupItemDto;
    using Groups = DTOs::MPBPlayoffSpiderUIDto::Groups;
    using Cell = MPBPlayoffSpiderUIPlayerItem;
    // Cells of this screen take a seed and two animation flags, so the pulse flag of a side has no
    // effect here. A negative score becomes an absent one, as in Round().
    static DTOs::MPBPlayoffSpiderUIPlayerItemDto CellOf(const Side& side, int seed, bool mine) {
        DTOs::MPBPlayoffSpiderUIPlayerItemDto cell;
        cell.SetData(mine, side.club, seed, side.score < 0 ? std::nullopt : std::optional(side.score), side.win, side.ended);
        cell.SetAnim(side.show, side.darken);
        return cell;
    }
    // The away club comes first and can alone be marked as the role's; the home side is always
    // passed as not the role's.
    static Group Pair(const Side& away, int awaySeed, const Side& home, int homeSeed, bool mineAway = false) {
        Group group;
        group.SetData(CellOf(away, awaySeed, mineAway), CellOf(home, homeSeed, false));
        return group;
    }
    // Round 1 under way; the role's club, when in, is the away club of the given half's first pair.
    static DTOs::MPBPlayoffSpiderUIDto RoundOne(std::optional<bool> mineInLeft) {
        // An empty optional equals neither true nor false, so without a value the role's club is
        // marked in neither half; a value marks it in one half only.
        auto half = [&](bool left) {
            return Groups{Pair(Side(ConfTeamEnum::NYY, 1), 3, Side(ConfTeamEnum::BOS, 0), 6, mineInLeft == left),
                          Pair(Side(ConfTeamEnum::TOR, 1), 4, Side(ConfTeamEnum::BAL, 1), 5)};
        };
        // The top two seeds wait in round 2 for an opponent, given as NONE. The seed beside NONE
        // is just a filler.
        auto waiting = Groups{Pair(Side(ConfTeamEnum::HOU), 1, Side(ConfTeamEnum::NONE), 1),
                              Pair(Side(ConfTeamEnum::CLE), 2, Side(ConfTeamEnum::NONE), 1)};
        DTOs::MPBPlayoffSpiderUIDto dto;
        dto.Init("2030", half(true), waiting, std::nullopt, half(false), waiting, std::nullopt, std::nullopt);
        return dto;
    }
    MPBPlayoffSpiderUI& Bracket() { return *controller_.GetPanel<MPBPlayoffSpiderUI>(); }
    void ShowMPB(DTOs::MPBPlayoffSpiderUIDto dto) {
        Show("MPBPlayoffSpiderUI", std::make_shared<MPBPlayoffSpiderUIProperties>(std::move(dto)));
        MarkShown();
    }
    float ScrolledX() { return Bracket().ScrolledTo().x; }
    // A slot has two placeholder texts and either one will do, but the club name must be hidden as
    // well.
    static bool Open(const Cell& cell) {
        return (Shown(cell.tBDText) || Shown(cell.tBDTextEnd)) && !Shown(cell.teamNameText);
    }
    bool TakesTouches() { return Bracket().scrollViewCanvasGroup->blocksRaycasts; }
};

TEST_F(MPBScreenTest, BeforeTheFinalItOpensAwayFromTheRolesHalfScrollsToItInOneSecondAndIgnoresTouchesMeanwhile) {
    struct Case {
        const char* what;
        std::optional<bool> mineInLeft;
        bool startsLeft;
    };
    for (const Case& c : {Case{"role in the NL", false, true}, Case{"role in the AL", true, false},
                          Case{"role in neither half", std::nullopt, false}}) {
        SCOPED_TRACE(c.what);
        ShowMPB(RoundOne(c.mineInLeft));
        MPBPlayoffSpiderUI& bracket = Bracket();
        // The opening half is the one opposite the role's: a club in the right half means starting
        // left and ending right. With the role in neither half the view starts right, just as for
        // a role in the left one.
        const float start = c.startsLeft ? bracket.leftPosX : bracket.rightPosX;
        const float end = c.startsLeft ? bracket.rightPosX : bracket.leftPosX;
        EXPECT_FALSE(bracket.needScrollToMid);
        EXPECT_FLOAT_EQ(ScrolledX(), start);
        EXPECT_FALSE(TakesTouches());
        RunTo(0.75);
        EXPECT_FLOAT_EQ(ScrolledX(), start) << "the first half animates where it opened";
        // The scroll starts at about 0.8 s and takes 1 s, so 1.3 s is near its middle. The
        // distance from both ends shows a gradual movement; a jump would sit on one of them.
        RunTo(1.3);
        EXPECT_GT(std::fabs(ScrolledX() - start), 1);
        EXPECT_GT(std::fabs(ScrolledX() - end), 1);
        EXPECT_FALSE(TakesTouches());
        RunTo(1.9);
        EXPECT_FLOAT_EQ(ScrolledX(), end) << "the other half is reached 1 s after the scroll began";
        EXPECT_TRUE(TakesTouches());
    }
    ShowMPB(RoundOne(false));
    RunTo(0.5);
    int steps = 0;
    NoteSteps([&] { ++steps; });
    Press("MPBPlayoffSpiderUI");
    // Goes straight to the button after the screen has already been left, so a second step would
    // show here.
    Bracket().nextBtn->Press();
    EXPECT_EQ(steps, 1) << "next works during the scroll, once";
    EXPECT_FALSE(IsOpen("MPBPlayoffSpiderUI"));
}

TEST_F(MPBScreenTest, AFinalWithBothClubsOrAnALFinalWithAWinOpensOnTheMiddleAndTakesTouches) {
    const Group full = Pair(Side(ConfTeamEnum::NYY, 0), 1, Side(ConfTeamEnum::LAD, 0), 2);
    const Group alWon = Pair(Side(ConfTeamEnum::NYY, 1), 1, Side(ConfTeamEnum::BOS, 0), 3);
    const Group nlWon = Pair(Side(ConfTeamEnum::LAD, 1), 1, Side(ConfTeamEnum::ATL, 0), 3);
    struct Case {
        const char* what;
        std::optional<Groups> l3, r3, m1;
        bool mid;
    };
    // The two halves are not treated alike: a win in the left half's final opens the middle, while
    // the same win in the right half's does not. With no role club in the record, the last case
    // then falls back to the right half, with touches blocked.
    const Case cases[] = {{"both finalists", std::nullopt, std::nullopt, Groups{full}, true},
                          {"the AL final has a win", Groups{alWon}, std::nullopt, std::nullopt, true},
                          {"only the NL final has a win", std::nullopt, Groups{nlWon}, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DTOs::MPBPlayoffSpiderUIDto dto;
        dto.Init("2030", std::nullopt, std::nullopt, c.l3, std::nullopt, std::nullopt, c.r3, c.m1);
        ShowMPB(dto);
        EXPECT_EQ(Bracket().needScrollToMid, c.mid);
        EXPECT_FLOAT_EQ(ScrolledX(), c.mid ? Bracket().midPosX : Bracket().rightPosX);
        EXPECT_EQ(TakesTouches(), c.mid);
    }
}

TEST_F(MPBScreenTest, APairsScoreNeedsBothClubsPlayedALoserIsGreyOnItsBackgroundAndLargeSlotsShowNoSeed) {
    DTOs::MPBPlayoffSpiderUIDto dto;
    const Group ended = Pair(Side(ConfTeamEnum::NYY, 3, true, true), 3, Side(ConfTeamEnum::BOS, 1, false, true), 6);
    const Group halfPlayed = Pair(Side(ConfTeamEnum::TOR, 0), 4, Side(ConfTeamEnum::BAL), 5);
    const Group final = Pair(Side(ConfTeamEnum::NYY, 1), 1, Side(ConfTeamEnum::LAD, 0), 2);
    // The left half gets its two pairs, the right one a single pair for two rows, and the lists
    // left out are absent. So one warning is expected, and it must name r1groups.
    dto.Init("2030", Groups{ended, halfPlayed}, std::nullopt, std::nullopt, Groups{ended}, std::nullopt, std::nullopt,
             Groups{final});
    const auto warnings = Platform::EngineLog::WarningCount();
    ShowMPB(dto);
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(Logged({"MPBPlayoffSpiderUI", "r1groups", "1 cells for 2 rows"}));
    MPBPlayoffSpiderUI& bracket = Bracket();
    const MPBPlayoffSpiderUIGroupItem& left = *bracket.l1groups[0];
    EXPECT_TRUE(Shown(left.scoreText));
    // The away club's wins come first, 3 and then 1, whichever club leads.
    EXPECT_EQ(left.scoreText->GetText(), Utility::SafeFormat(UIUtil::Local(PlayoffTexts::KeyPairScore), 3, 1));
    EXPECT_FALSE(Shown(bracket.l1groups[1]->scoreText)) << "one club has not played";
    EXPECT_TRUE(Shown(bracket.midScoreBgImage)) << "a finalist has a win";

    const Cell& winner = *left.mPBPlayoffSpiderUIPlayerItemLeft;
    const Cell& loser = *left.mPBPlayoffSpiderUIPlayerItemRight;
    EXPECT_TRUE(Shown(loser.bgImageLose) && !Shown(winner.bgImageLose));
    EXPECT_FLOAT_EQ(loser.teamIconUIEffect->ToneIntensity(), 1);
    EXPECT_FLOAT_EQ(winner.teamIconUIEffect->ToneIntensity(), 0);
    struct Seeded {
        const char* what;
        const Cell* cell;
        bool left, right;
        std::string seed;
    };
    const Cell* big = bracket.m1groups[0]->mPBPlayoffSpiderUIPlayerItemLeft;
    // The seed stands on the side of the slot's half: left panel for the left half, right panel
    // for the right one. The large slot of the final shows neither, so its empty text keeps the
    // loop from reading a seed there.
    for (const Seeded& c : {Seeded{"AL slot", &winner, true, false, "3"},
                            Seeded{"NL slot", bracket.r1groups[0]->mPBPlayoffSpiderUIPlayerItemRight, false, true, "6"},
                            Seeded{"final slot", big, false, false, ""}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cell->seedPanelLeft->ActiveInHierarchy(), c.left);
        EXPECT_EQ(c.cell->seedPanelRight->ActiveInHierarchy(), c.right);
        if (!c.seed.empty()) {
            EXPECT_EQ((c.left ? c.cell->seedTextLeft : c.cell->seedTextRight)->GetText(), c.seed);
        }
    }
    EXPECT_TRUE(Shown(big->nameBgImageEnd) && !Shown(big->nameBgImage));
    const Cell& open = *bracket.r1groups[1]->mPBPlayoffSpiderUIPlayerItemLeft;
    EXPECT_TRUE(Open(open) && !open.seedPanelRight->ActiveInHierarchy())
        << "a row past its list shows the open look";
}

TEST_F(MPBScreenTest, TheRoundsLastDayFadesInTheWinnersOverAPauseAndGreysTheLoserLinearly) {
    DTOs::MPBPlayoffSpiderUIDto dto;
    // The darken flag is on the loser alone and the show flag below on the incoming winner alone.
    // HOU, unflagged, is the control: its name must stand while its opponent is still hidden.
    Group ended = Pair(Side(ConfTeamEnum::NYY, 2, true, true), 3, Side(ConfTeamEnum::BOS, 0, false, true).Animate(false, true, false), 6);
    Group waiting = Pair(Side(ConfTeamEnum::HOU), 1, Side(ConfTeamEnum::NYY).Animate(true, false, false), 3);
    dto.SetAnim(true, true, false);
    dto.Init("2030", Groups{ended, ended}, Groups{waiting, waiting}, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt, std::nullopt);
    ShowMPB(dto);
    const Cell& loser = *Bracket().l1groups[0]->mPBPlayoffSpiderUIPlayerItemRight;
    const Cell& comer = *Bracket().l2groups[0]->mPBPlayoffSpiderUIPlayerItemRight;
    const Cell& seedOne = *Bracket().l2groups[0]->mPBPlayoffSpiderUIPlayerItemLeft;
    // The NL half goes first (role in neither half): 0.8 s pause and its empty phases' pauses.
    const double leftStarts = 0.8 + 0.5 + 0.5 + 1.0;
    RunTo(leftStarts + 0.45);
    EXPECT_FLOAT_EQ(loser.teamIconUIEffect->ToneIntensity(), 0) << "the darkening waits for its pause";
    EXPECT_FALSE(Shown(comer.teamNameText));
    EXPECT_TRUE(Shown(seedOne.teamNameText)) << "seeds 1 and 2 stand from the start";
    RunTo(leftStarts + 1.0);
    EXPECT_NEAR(loser.teamIconUIEffect->ToneIntensity(), 0.5f, 0.05f) << "linear over 1 s";
    RunTo(leftStarts + 1.55);
    EXPECT_FLOAT_EQ(loser.teamIconUIEffect->ToneIntensity(), 1);
    RunTo(leftStarts + 2.5);
    EXPECT_TRUE(Shown(comer.teamNameText));
    EXPECT_FLOAT_EQ(comer.normalPanel->alpha, 1);
}

TEST_F(MPBScreenTest, WithoutARecordTheBracketIsEmptyAndWithoutARunningPlayoffTheRecordLogsAnError) {
    controller_.OpenPanel("MPBPlayoffSpiderUI", nullptr);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MPBPlayoffSpiderUI"));
    // Takes one list from the left half, one from the right and the final, and looks at the away
    // slot of each pair.
    for (const auto* groups : {&Bracket().l1groups, &Bracket().r3groups, &Bracket().m1groups})
        for (const MPBPlayoffSpiderUIGroupItem* group : *groups)
            EXPECT_TRUE(Open(*group->mPBPlayoffSpiderUIPlayerItemLeft));
    const auto errors = Platform::EngineLog::ErrorCount();
    const MPBPlayoffSpiderUIProperties record(false);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"MPBPlayoffSpiderUI", "MPB"}));
    // Even after the error the record holds two pairs for the first round, as many as the bracket
    // has rows, so it can still be shown.
    EXPECT_EQ(record.mPBPlayoffSpiderUIDto.l1groups.size(), 2u);
    Show("MPBPlayoffSpiderUI", std::make_shared<MPBInviteUIProperties>());
    engine_.Frame();
    EXPECT_TRUE(Logged({"MPBPlayoffSpiderUI", "another type"}));
    EXPECT_FALSE(IsOpen("MPBPlayoffSpiderUI"));
}

}  // namespace
}  // namespace Pellagon::Testing
