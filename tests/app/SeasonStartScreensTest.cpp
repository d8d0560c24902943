// The screens of the season's start through the chain: banners, opening day and its gift.
#include "PopChainFixture.h"
#include "career/results/LeagueStartResult.h"
#include "career/results/NationalMatchStartResult.h"
#include "career/results/OpeningDayResult.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"

namespace Pellagon::Testing {
namespace {

// The screens of the season's start: the banners, the opening day and its gift.
class SeasonStartTest : public PopChainTest {
protected:
    // The base comes first, as it prepares what the tables and the listener are added to; TearDown
    // goes the other way round.
    void SetUp() override {
        PopChainTest::SetUp();
        UseShippedTables();
        refreshed_ = ActionManager::Main::RefreshMainUI.Add([this] { order_.push_back(Moment("refresh")); });
    }
    void TearDown() override {
        // The listener captures this test, so it must be gone before the fixture is.
        ActionManager::Main::RefreshMainUI.Remove(refreshed_);
        PopChainTest::TearDown();
    }
    // What happened and which screens were open then.
    std::string Moment(const std::string& what) {
        std::string moment = what;
        for (const char* screen : {"MatchStartBannerUI", "OpeningDayUI", "OpeningDayRewardUI", "NavigationUI"})
            if (IsOpen(screen))
                moment += std::string(" ") + screen;
        return moment;
    }
    // The chain's step is only noted, by a counting chain in the port for the rest of the test.
    void NoteSteps(std::function<void()> note) {
        // Fills the port until the fixture is destroyed. From here on the chain does not advance
        // by itself, so a test sees the steps a screen asks for and nothing that would follow
        // them.
        noted_.emplace(UIPorts::PopChain);
        (*noted_)->onStep = std::move(note);
    }
    void NoteSteps() {
        NoteSteps([this] { order_.push_back(Moment("step")); });
    }
    // Opens by name, as the chain does, and accepts a null record, which the test of missing
    // records relies on.
    void Show(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller_.OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
    }
    // Reads each panel's own flag and returns all that are on, so a second panel left showing
    // fails the comparison. The banner must be present, since the lookups are not checked.
    std::vector<std::string> ActivePanels() {
        std::vector<std::string> shown;
        for (const char* panel : {"normalPanel", "cBC", "wBC", "aLLSTAR"})
            if (driver_.Find(std::string("MatchStartBannerUI/banner/") + panel)->ActiveSelf())
                shown.push_back(panel);
        return shown;
    }
    std::string Sprite(const std::string& path) { return driver_.Find(path)->GetComponent<Platform::UI::Image>()->sprite; }
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts) {
        const auto lines = Platform::EngineLog::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return line.find(part) != std::string::npos; });
        });
    }
    bool UIMusicPlays() { return AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]->IsPlaying(); }

    std::vector<std::string> order_;
    Event<>::Handle refreshed_{};
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    ScopedFill<FakeLoadedRole> loaded_{FoundationPorts::LoadedRole};
    // Empty unless NoteSteps was called; tests without it run through the chain the fixture
    // provides.
    std::optional<ScopedFill<FakePopChain>> noted_;
};

TEST_F(SeasonStartTest, EachCompetitionOpensItsOwnBannerPanel) {
    NoteSteps();
    struct Case {
        int matchId, stage;
        const char* panel;
        const char* title;  // the league panel's title sprite
    };
    // The competition picks the panel and, for a league, the first part of the title; the stage
    // picks the ending. So 1002 at stage 2 gives MiPB_title_playoff, and 1003 at stage 1 gives
    // MPB_title_regular.
    for (const Case& c : {Case{2001, 1, "cBC", nullptr}, Case{2002, 1, "wBC", nullptr}, Case{3001, 1, "aLLSTAR", nullptr},
                          Case{1002, 2, "normalPanel", "MiPB_title_playoff"},
                          Case{1003, 1, "normalPanel", "MPB_title_regular"}, Case{1001, 2, "normalPanel", "CLB_title_playoff"}}) {
        Show("MatchStartBannerUI", std::make_shared<MatchStartBannerUIProperties>(c.matchId, c.stage));
        EXPECT_EQ(ActivePanels(), std::vector<std::string>{c.panel}) << c.matchId;
        if (c.title != nullptr) {
            const std::string league = c.title;
            // The part before the first underscore also names the background: MiPB_title_playoff
            // gives MiPB, hence MiPB_bg.
            const std::string shortName = league.substr(0, league.find('_'));
            EXPECT_EQ(Sprite("MatchStartBannerUI/banner/normalPanel/textImage"), "SpriteAtlas/StartBanner/" + league);
            EXPECT_EQ(Sprite("MatchStartBannerUI/banner/normalPanel/bgImage"), "SpriteAtlas/StartBanner/" + shortName + "_bg");
        }
        // Closes the banner so that the next case opens it afresh and cannot inherit a panel.
        controller_.CloseAll();
    }
    EXPECT_TRUE(order_.empty());  // a banner closed from outside steps nothing
}

TEST_F(SeasonStartTest, ALeagueStartBannerClosesByItselfThenStepsTheChainThenRefreshesTheHub) {
    // Two start results fall due together, to show that the league's banner is the one on screen.
    AddResults({DueOf<LeagueStartResult>(ConfEventTypeEnum::LeagueStart, ConfMatchEnum::MPB, 1),
                DueOf<NationalMatchStartResult>(ConfEventTypeEnum::NationalMatchStart, ConfMatchEnum::CBC)});
    const auto errors = Platform::EngineLog::ErrorCount();
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MatchStartBannerUI"));
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"normalPanel"});  // the league's, not the tournament's
    // The banner is still up at 2.5 seconds and has to be gone by 2.65, with no tap in between.
    driver_.Advance(2.5);
    EXPECT_TRUE(IsOpen("MatchStartBannerUI"));
    EXPECT_TRUE(order_.empty());
    driver_.Advance(0.15);
    // The refresh came after the chain had moved on: the hub was already open at that moment and
    // no banner was.
    EXPECT_EQ(order_, std::vector<std::string>{"refresh NavigationUI"});
    EXPECT_FALSE(IsOpen("MatchStartBannerUI"));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(SeasonStartTest, ABannerOfACompetitionWithoutARowWarnsAndTheChainGoesOnAtOnce) {
    NoteSteps();
    const auto warnings = Platform::EngineLog::WarningCount();
    Show("MatchStartBannerUI", std::make_shared<MatchStartBannerUIProperties>(1234, 1));
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(Logged({"ConfMatch", "1234"}));
    // Both notes come within the one frame that Show runs, the step ahead of the refresh. Neither
    // names a screen, since the banner was closed by then and the counting chain does not open the
    // hub.
    EXPECT_EQ(order_, (std::vector<std::string>{"step", "refresh"}));
    EXPECT_FALSE(IsOpen("MatchStartBannerUI"));
}

TEST_F(SeasonStartTest, AChainScreenWithoutItsRecordSaysSoAndTheChainGoesOn) {
    auto items = std::make_shared<FakeItemManager>();
    GameLogic::Substitute<IItemManager>(items);
    NoteSteps();
    for (const char* screen : {"MatchStartBannerUI", "OpeningDayUI", "OpeningDayRewardUI"}) {
        // Each screen gets two bad records: none at all, and one of another screen's type. Both
        // must end in the same way.
        for (std::shared_ptr<const PopProperties> record :
             {std::shared_ptr<const PopProperties>(), std::shared_ptr<const PopProperties>(std::make_shared<MvpUIProperties>(ConfMatchEnum::MPB, std::vector<AwardPlayer>{}))}) {
            // Cleared for every round, so that the step found below belongs to this screen and
            // this record.
            order_.clear();
            const auto errors = Platform::EngineLog::ErrorCount();
            Show(screen, record);
            EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1) << screen;
            EXPECT_TRUE(Logged({screen, "Properties"})) << screen;
            EXPECT_FALSE(IsOpen(screen)) << screen;
            // Asserted, because front() on an empty vector is undefined.
            ASSERT_FALSE(order_.empty()) << screen;
            // Just the first note is compared, as a screen may refresh the hub after its step,
            // which the banner does.
            EXPECT_EQ(order_.front(), "step") << screen;
        }
    }
    GameLogic::Substitute<IItemManager>(nullptr);
    // The reward screen was among those shown, so this proves that it gave nothing away without
    // its record.
    EXPECT_TRUE(items->resources.empty() && items->goods.empty());
}

TEST_F(SeasonStartTest, TheOpeningDaySpeechNamesTheRolesClubOnlyWhenItPlays) {
    // The summary and the loaded role must name the same club, as the speech is about the role's
    // own.
    summary_->clubId = EnumValue(ConfTeamEnum::NYY);
    loaded_->clubId = summary_->clubId;
    const std::string own = OpeningDayUI::Speech(TeamVs(ConfTeamEnum::BOS, ConfTeamEnum::NYY, 0, 0));
    EXPECT_EQ(own, Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyOwnClubSpeech), ConfClubExtensions::FullName(ConfTeamEnum::NYY)));
    // The text holds several speeches divided by '|'. A chosen one is therefore part of the text
    // and has no divider in it.
    const std::string generic = UIUtil::Local(FlowTexts::KeyGenericSpeech);
    // Two ways to the general speech: a game between two other clubs, and no pairing at all.
    for (const std::optional<TeamVs>& pairing : {std::optional<TeamVs>(TeamVs(ConfTeamEnum::BOS, ConfTeamEnum::TOR, 0, 0)), std::optional<TeamVs>()}) {
        const std::string speech = OpeningDayUI::Speech(pairing);
        // Needed because an empty string is found in any text and would pass the last check.
        EXPECT_FALSE(speech.empty());
        EXPECT_EQ(speech.find('|'), std::string::npos);
        EXPECT_NE(generic.find(speech), std::string::npos) << speech;
    }
}

TEST_F(SeasonStartTest, TheOpeningDayShowsThePairingAndItsCloseStopsTheMusicAfterTheStep) {
    // Notes the state of the music instead of the open screens, to fix the order: the chain steps
    // while it still plays, and it stops afterwards.
    NoteSteps([this] { order_.push_back(UIMusicPlays() ? "step, music on" : "step, music off"); });
    summary_->clubId = EnumValue(ConfTeamEnum::NYY);
    loaded_->clubId = summary_->clubId;
    role_->SetOpeningDayMatchup(ConfTeamEnum::BOS, ConfTeamEnum::NYY);
    AddResultOf<OpeningDayResult>(ConfEventTypeEnum::OpeningDay);
    auto result = std::make_shared<OpeningDayResult>(ConfigManger::Instance().GetEventById(1));
    Show("OpeningDayUI", std::make_shared<OpeningDayUIProperties>(result));
    ASSERT_TRUE(IsOpen("OpeningDayUI"));
    EXPECT_TRUE(UIMusicPlays());
    // By now the whole speech must be out. It is compared with its tags stripped, because
    // PlainText gives the text without them.
    driver_.Advance(3.8);
    auto* screen = controller_.GetPanel<OpeningDayUI>();
    EXPECT_EQ(screen->awayNameText->GetText(), ConfClubExtensions::FullName(ConfTeamEnum::BOS));
    EXPECT_EQ(screen->homeNameText->GetText(), ConfClubExtensions::FullName(ConfTeamEnum::NYY));
    EXPECT_EQ(screen->speakText->PlainText(), Platform::UI::TextLayout::StripTags(screen->speakStr));
    // The second tap follows at once, and the single note below shows that it does not step the
    // chain again.
    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("OpeningDayUI/fullScreenNextBtn");
    EXPECT_EQ(order_, std::vector<std::string>{"step, music on"});
    EXPECT_FALSE(UIMusicPlays());
}

TEST_F(SeasonStartTest, ACLBRoleSeesTheCLBYearPanelOnBothOpeningDayScreens) {
    NoteSteps();
    // The two other leagues share the MBP panel, so they guard against the CLB panel being shown
    // for everyone.
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
        summary_->leagueLevel = league;
        const bool clb = league == ConfMatchEnum::CLB;
        for (const char* screen : {"OpeningDayUI", "OpeningDayRewardUI"}) {
            std::shared_ptr<const PopProperties> record;
            // Wrapped in a string_view to compare the characters; two plain pointers would be
            // compared by address.
            if (std::string_view(screen) == "OpeningDayUI")
                record = std::make_shared<OpeningDayUIProperties>(nullptr);
            else
                record = std::make_shared<OpeningDayRewardUIProperties>();
            Show(screen, record);
            const std::string panels = std::string(screen) + "/logoPanel/";
            EXPECT_EQ(driver_.Find(panels + "iconYearPanelCLB")->ActiveSelf(), clb) << screen;
            EXPECT_EQ(driver_.Find(panels + "iconYearPanelMBP")->ActiveSelf(), !clb) << screen;
            // The year comes from the role's own date, and its text object has a different name in
            // each panel.
            EXPECT_EQ(driver_.ReadText(panels + (clb ? "iconYearPanelCLB/yearText2" : "iconYearPanelMBP/yearText1")),
                      std::to_string(role_->today.Year()));
            controller_.CloseAll();
        }
    }
}

// Records what each grant was given for.
class GrantLog : public FakeItemManager {
public:
    std::vector<std::tuple<std::vector<ItemData>, ItemChangeReason, bool>> grants;
    // Notes the grant and then passes it to the base, so the fake's own records are kept as well.
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) override {
        grants.emplace_back(items, reason, save);
        FakeItemManager::AddItem(items, reason, save);
    }
};

TEST_F(SeasonStartTest, TheRewardTapGrantsTheGiftOnceOpensTheRewardWindowAndTheChainGoesOn) {
    auto items = std::make_shared<GrantLog>();
    GameLogic::Substitute<IItemManager>(items);
    AddResultOf<OpeningDayResult>(ConfEventTypeEnum::OpeningDayReward);
    RoundController::Instance().GotoNextRound(ConfMatchEnum::MPB);
    engine_.Frame();
    ASSERT_TRUE(IsOpen("OpeningDayRewardUI"));
    // Read from the shipped table, so the expected gift follows the configuration instead of
    // repeating it here.
    const std::vector<ItemData> gift = ItemData::Parse(ConfMiscRewardEnumExtensions::Rewards(ConfMiscRewardEnum::OPENDING_DAY));
    ASSERT_FALSE(gift.empty());
    EXPECT_EQ(driver_.Find("OpeningDayRewardUI/rewardPanel/rewardItem0")->ActiveSelf(), true);
    // Items count from zero, so the fourth one shows just for a gift of four or more: three leave
    // it hidden.
    EXPECT_EQ(driver_.Find("OpeningDayRewardUI/rewardPanel/rewardItem3")->ActiveSelf(), gift.size() > 3);

    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("OpeningDayRewardUI/fullScreenNextBtn");
    engine_.Frame();
    // Two taps, one grant. Asserted because front() is read next.
    ASSERT_EQ(items->grants.size(), 1u);
    EXPECT_EQ(items->grants.front(), std::make_tuple(gift, ItemChangeReason::OpeningDayReward, true));
    // Pins the number itself, so that inserting a reason ahead of this one in the enum fails here.
    EXPECT_EQ(static_cast<int>(ItemChangeReason::OpeningDayReward), 22);
    EXPECT_FALSE(IsOpen("OpeningDayRewardUI"));
    EXPECT_TRUE(IsOpen("ObtainItemsUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    // The reward window lies over the hub, which is already open, and has to be closed by a tap of
    // its own.
    ASSERT_TRUE(driver_.ClickOn("ObtainItemsUI/Panel/closeBtn").done);
    engine_.Frame();
    engine_.Frame();
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    GameLogic::Substitute<IItemManager>(nullptr);
}

TEST_F(SeasonStartTest, AnUnreadableGiftIsNamedAndNothingIsGrantedButTheChainGoesOn) {
    auto items = std::make_shared<GrantLog>();
    GameLogic::Substitute<IItemManager>(items);
    NoteSteps();
    ConfMiscReward broken;
    broken.Id = EnumValue(ConfMiscRewardEnum::OPENDING_DAY);
    broken.Code = "OPENDING_DAY";
    // The middle part is not a number, so the gift cannot be parsed. The row itself exists, which
    // makes this a different case from a missing one.
    broken.Rewards = "1:x:5";
    // Replaces the shipped table set up by SetUp, leaving this row as the only one.
    UseConfigRows<ConfMiscReward>({broken});
    const auto errors = Platform::EngineLog::ErrorCount();
    Show("OpeningDayRewardUI", std::make_shared<OpeningDayRewardUIProperties>());
    // The error is counted before any tap: the gift is read when the screen is shown.
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(Logged({"ConfMiscReward", "OPENDING_DAY"}));
    driver_.ClickOn("OpeningDayRewardUI/fullScreenNextBtn");
    EXPECT_TRUE(items->grants.empty());
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
    // The note names no screen, so the reward screen had already closed when it stepped the chain.
    EXPECT_EQ(order_, std::vector<std::string>{"step"});
    GameLogic::Substitute<IItemManager>(nullptr);
}

TEST_F(SeasonStartTest, TheDayFortyTwoPictureClosesOnceAndTheChainGoesOn) {
    NoteSteps();
    controller_.ShowPanel<MemorialDayUI>();
    engine_.Frame();
    ASSERT_TRUE(IsOpen("MemorialDayUI"));
    // Both taps go out before the checks; the closing must count once although the area was hit
    // twice.
    for (int tap = 0; tap < 2; ++tap)
        driver_.ClickOn("MemorialDayUI/closeArea");
    // Moment does not list this screen, so the note cannot tell whether it was still open. The
    // next check does that.
    EXPECT_EQ(order_, std::vector<std::string>{"step"});
    EXPECT_FALSE(IsOpen("MemorialDayUI"));
}

}  // namespace
}  // namespace Pellagon::Testing
