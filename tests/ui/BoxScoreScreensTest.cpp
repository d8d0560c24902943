#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/SimFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/config/ConfTableLoads.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "sim/GameSim.h"
#include "sim/KeyStepStat.h"
#include "sim/Team.h"
#include "foundation/util/Utility.h"
#include "standins/ShownTips.h"
#include "standins/StandInResources.h"
#include "state/rules/RulesFixture.h"
#include "support/BoxScoreGame.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/screens/flow/boxscore/PlayStepUI.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/screens/flow/boxscore/SimDevUI.h"
#include "ui/screens/flow/boxscore/rows/SimDevInningItem.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;
using LRegular::LRegularResultUI;
using LRegular::LRegularResultUIProperties;
using LRegular::LRResultItemType;

// The MPB pitcher 7 ("Rook", NYY) of the rules fixture before the real box-score screens, with
// every table shipped.
class BoxScoreScreensTest : public RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        const Platform::FrameTime next{.frame = Platform::Routine::CurrentFrame() + 1};
        for (const ConfTableLoad& table : ConfTableLoads())
            for (Platform::Routine load = table.load(std::string(table.tableName)); !load.Step(next);) {
            }
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        summary_->name = "Rook";
        summary_->duty = 1;
        GameLogic::Substitute<IRoleManager>(roles_);
        Platform::AppPaths::SetResourcesDir(resources_);
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        Platform::ComponentRegistry::Register<I18n::LocalText>("LocalText");
        textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler(
            [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
        controller_.defaultUISettings = UIFramework::UISettings::Load();
        engine_.Frame();
    }
    void TearDown() override {
        Platform::UI::UITemplates::SetTextKeyHandler(std::move(textKeys_));
        GameLogic::Substitute<IRoleManager>(nullptr);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        fs::remove_all(resources_);
        Platform::EngineLog::SetStderrEnabled(true);
        RoleRulesTest::TearDown();
    }

    std::shared_ptr<BattleResult> Game(std::vector<int> awayInnings, std::vector<int> homeInnings, int homeShootout = 0) {
        const int batter = ConfigManger::Instance().GetConfPlayerListByTeam(ConfTeamEnum::NYY).at(0)->Id;
        const int home = ConfigManger::Instance().GetConfPlayerListByTeam(ConfTeamEnum::BOS).at(0)->Id;
        return MadeUpGame({ConfTeamEnum::NYY, std::move(awayInnings), 0,
                           {{7, 1, Sim::Position::P, true}, {batter, 2, Sim::Position::LF, true}}},
                          {ConfTeamEnum::BOS, std::move(homeInnings), homeShootout,
                           {{home, 1, Sim::Position::P, false}, {home + 1, 2, Sim::Position::C, true}}},
                          ConfTeamEnum::NYY, role_->today);
    }
    LRegularResultUI& Show(std::shared_ptr<const PopProperties> record) {
        controller_.OpenPanel("LRegularResultUI", PopPanelProperties::Wrap(std::move(record)));
        driver_.Advance(EntrySeconds);
        return *controller_.GetPanel<LRegularResultUI>();
    }
    LRegularResultUI& Show(const std::shared_ptr<BattleResult>& game) {
        return Show(std::make_shared<LRegularResultUIProperties>(game));
    }
    bool IsOpen(const std::string& id) {
        Platform::GameObject* found = driver_.Find(id);
        return found != nullptr && found->ActiveSelf();
    }
    void Click(const std::string& path) {
        auto click = driver_.ClickOn(path);
        ASSERT_TRUE(click.done) << click.message;
        engine_.Frame();
    }

    static constexpr double EntrySeconds = 1.5;  // the entry animation has shown every part

    ScopedRole simRole_;
    fs::path resources_ = LinkStandInResources(fs::temp_directory_path() /
                                               ("pellagon-boxscore-" + std::to_string(::getpid())));
    Platform::UI::UITemplates::TextKeyHandler textKeys_;
    std::shared_ptr<FakeRoleManager> roles_ = std::make_shared<FakeRoleManager>();
    ScopedFill<FakePopChain> chain_{UIPorts::PopChain};
    ScopedFill<FakeScreenServices> services_{UIPorts::ScreenServices};
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

std::vector<LRResultItemType> Types(const std::vector<LRegular::LRResultItemData>& rows) {
    std::vector<LRResultItemType> types;
    for (const auto& row : rows)
        types.push_back(row.DataType);
    return types;
}

TEST_F(BoxScoreScreensTest, APitcherOpensOnThePitcherTabEachTeamUnderItsHeaderAndATabAgainBuildsNothing) {
    LRegularResultUI& screen = Show(Game({1, 0}, {0, 0}));
    using T = LRResultItemType;
    EXPECT_TRUE(screen.isPitcherTab);
    EXPECT_TRUE(screen.pitcherTabDarkLightItem->isLight);
    ASSERT_EQ(Types(screen.playerDataList), (std::vector<T>{T::HeaderPitcher, T::PlayerData, T::HeaderPitcher, T::PlayerData}));
    EXPECT_TRUE(screen.playerDataList[1].IsMine && screen.playerDataList[1].IsAway);
    EXPECT_FALSE(screen.playerDataList[3].IsAway);

    Click("LRegularResultUI/tabs/batterTab");
    EXPECT_EQ(Types(screen.playerDataList), (std::vector<T>{T::HeaderBatter, T::PlayerData, T::HeaderBatter, T::PlayerData}));
    EXPECT_FALSE(screen.playerDataList[1].IsMine);
    const auto* built = screen.playerListView->Datas().get();
    Click("LRegularResultUI/tabs/batterTab");
    EXPECT_EQ(screen.playerListView->Datas().get(), built);
}

TEST_F(BoxScoreScreensTest, TheListOpensAtTheRolesRowOrTheHeaderJustAboveIt) {
    auto row = [](bool header, bool mine) {
        auto data = header ? LRegular::LRResultItemData::Header(true, LRResultItemType::HeaderBatter, {}, {})
                           : LRegular::LRResultItemData::Player(true, mine ? 7 : 1, false, "", {}, false, {}, 0, {}, 7);
        return data;
    };
    EXPECT_EQ(LRegularResultUI::ScrollTarget({row(true, false), row(false, false), row(true, false), row(false, true)}), 2);
    EXPECT_EQ(LRegularResultUI::ScrollTarget({row(true, false), row(false, false), row(false, true)}), 2);
    EXPECT_EQ(LRegularResultUI::ScrollTarget({row(true, false), row(false, false)}), 0);
}

TEST_F(BoxScoreScreensTest, ATenthEntryAddsOneLabelledCellThatALaterNineEntryShowingHides) {
    LRegularResultUI& screen = Show(Game({0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 2));
    ASSERT_EQ(screen.lRegularResultUIScoreItemList.size(), 10u);
    const LRegularResultUIScoreItem& extra = *screen.lRegularResultUIScoreItemList[9];
    EXPECT_TRUE(extra.Object().ActiveSelf());
    EXPECT_EQ(extra.indexText->GetText(), UIUtil::Local(BoxScoreTexts::KeyExtraInning));
    EXPECT_EQ(extra.homeScoreText->GetText(), "2");

    Show(Game({0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(screen.lRegularResultUIScoreItemList.size(), 10u);
    EXPECT_FALSE(screen.lRegularResultUIScoreItemList[9]->Object().ActiveSelf());
    EXPECT_EQ(screen.lRegularResultUIScoreItemList[8]->homeScoreText->GetText(),
              UIUtil::Local(BoxScoreTexts::KeyInningPlaceholder));
    EXPECT_EQ(screen.lRegularResultUIScoreItemList[8]->indexText->GetText(), "9");
}

TEST_F(BoxScoreScreensTest, AfterADuelTheScreenEntersWithoutItsFadeAndWithTheOtherItems) {
    auto game = Game({1}, {0});
    LRegularResultUI& normal = Show(game);
    EXPECT_FALSE(normal.windowFX->isNeedJumpDarkFade);
    EXPECT_EQ(normal.windowFX->showItems, normal.showItemsNormal);
    controller_.HidePanel("LRegularResultUI");
    game->SetClutchDone();
    LRegularResultUI& duel = Show(game);
    EXPECT_TRUE(duel.windowFX->isNeedJumpDarkFade);
    EXPECT_EQ(duel.windowFX->showItems, duel.showItemsAfterCluchBall);
}

TEST_F(BoxScoreScreensTest, PlayedOrNotTheExperienceBarOrTheReasonShowsWithItsInset) {
    roles_->freeExp = 30;
    LRegularResultUI& screen = Show(Game({1}, {0}));
    EXPECT_TRUE(screen.expDotsItem->Object().ActiveSelf());
    EXPECT_FALSE(screen.notPlayPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(screen.playersPanel->OffsetMin().y, LRegularResultUI::DefaultBottomSmall);
    EXPECT_EQ(screen.expDotsItem->expText->GetText(), "30");

    auto game = Game({1}, {0});
    game->BattleData->SetAbsenceReason(PlayerAbsenceReason::NotGoodStatus);
    Show(game);
    EXPECT_FALSE(screen.expDotsItem->Object().ActiveSelf());
    EXPECT_TRUE(screen.notPlayPanel->ActiveSelf());
    EXPECT_EQ(screen.notPlayTipText->GetText(), LRegularResultUIProperties::AbsenceText(PlayerAbsenceReason::NotGoodStatus));
    EXPECT_FLOAT_EQ(screen.playersPanel->OffsetMin().y, LRegularResultUI::DefaultBottomBig);
}

TEST_F(BoxScoreScreensTest, EachShowingReportsTheGameOnceAndTheNextButtonMovesTheChainOnce) {
    Show(Game({0, 2}, {1, 0}));
    ASSERT_EQ(services_->matches.size(), 1u);
    EXPECT_EQ(services_->matches[0].league, ConfMatchEnum::MPB);
    EXPECT_EQ(services_->matches[0].year, role_->today.Year());
    EXPECT_TRUE(services_->matches[0].played && services_->matches[0].won);
    auto* next = driver_.Find("LRegularResultUI/nextBtn");
    ASSERT_NE(next, nullptr);
    Click("LRegularResultUI/nextBtn");
    next->GetComponent<Platform::UI::Button>()->onClick.Raise();
    EXPECT_EQ(chain_->steps, 1);
    EXPECT_FALSE(IsOpen("LRegularResultUI"));
    EXPECT_EQ(services_->matches.size(), 1u);
}

TEST_F(BoxScoreScreensTest, WithoutARecordOfItsTypeTheScreenSaysSoHidesAndTheChainGoesOn) {
    const auto errors = Platform::EngineLog::ErrorCount();
    Show(std::make_shared<PopProperties>());
    engine_.Frame();
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_FALSE(IsOpen("LRegularResultUI"));
    EXPECT_EQ(chain_->steps, 1);
}

TEST_F(BoxScoreScreensTest, BothGameButtonsRefuseAGameWithoutItsSimulation) {
    Show(Game({1}, {0}));
    const auto errors = Platform::EngineLog::ErrorCount();
    Click("LRegularResultUI/buttons/playStepBtn");
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_FALSE(IsOpen("PlayStepUI"));
    Click("LRegularResultUI/buttons/playStepMoreDetailBtn");
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 2);
    EXPECT_FALSE(IsOpen("SimDevBattleUI"));
}

// A game the home side leads after the top of the ninth, so that it never bats in the ninth.
std::shared_ptr<Sim::GameSim> HomeLeadsAfterTheTopOfTheNinth() {
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        auto game = std::make_shared<Sim::GameSim>(seed);
        game->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, nullptr, std::nullopt, false, true, false);
        game->Run();
        const auto steps = game->GetKeySteps();
        if (steps.empty() || steps.back().first != 9 || game->GetNowInning() != 9)
            continue;
        const auto& ninth = steps.back().second;
        const bool homeBatted = std::any_of(ninth.begin(), ninth.end(),
                                            [](const auto* step) { return step->half == Sim::InningHalf::Bottom; });
        if (!homeBatted && game->GetHomeTeam().Stat().Item(Sim::TeamStatEnum::pts) >
                               game->GetAwayTeam().Stat().Item(Sim::TeamStatEnum::pts))
            return game;
    }
    return nullptr;
}

TEST_F(BoxScoreScreensTest, KeyPlaysListEachHalfUnderItsHeaderInRecordedOrderAndTheHomeNinthEmpty) {
    auto sim = HomeLeadsAfterTheTopOfTheNinth();
    ASSERT_NE(sim, nullptr);
    const std::vector<PlayStepData> rows = PlayStepUI::Rows(*sim);
    ASSERT_TRUE(rows.back().IsHeaderItem());
    EXPECT_EQ(rows.back().Inning, 9);
    EXPECT_EQ(rows.back().half, Sim::InningHalf::Bottom);
    int headers = 0;
    for (const PlayStepData& row : rows)
        headers += row.IsHeaderItem();
    EXPECT_EQ(headers, 2 * static_cast<int>(sim->GetKeySteps().size()));
    // Within a half the steps keep the order the simulation recorded them in.
    std::vector<int> recorded;
    for (const auto& [inning, steps] : sim->GetKeySteps())
        if (inning == 1)
            for (const auto* step : steps)
                if (step->half == Sim::InningHalf::Top)
                    recorded.push_back(step->index);
    EXPECT_TRUE(std::is_sorted(recorded.begin(), recorded.end()));
    EXPECT_EQ(rows[0].half, Sim::InningHalf::Top);
    EXPECT_EQ(rows[1 + recorded.size()].half, Sim::InningHalf::Bottom);

    auto shown = std::make_shared<PlayStepUIProperties>();
    shown->sim = sim;
    shown->awaryTeamData = SideLine({ConfTeamEnum::NYY, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, {}}, role_->today);
    shown->homeTeamData = SideLine({ConfTeamEnum::BOS, {0, 0, 0, 0, 3, 0, 0, 0}, 0, {}}, role_->today);
    controller_.ShowPanel<PlayStepUI>(shown);
    engine_.Frame();
    auto& screen = *controller_.GetPanel<PlayStepUI>();
    EXPECT_EQ(screen.InningsScoreList.size(), 9u);
    EXPECT_EQ(screen.inningItems[8]->homeScoreText->GetText(), UIUtil::Local(BoxScoreTexts::KeyInningPlaceholder));
    EXPECT_FALSE(screen.inningItems[9]->Object().ActiveSelf());
    EXPECT_EQ(screen.listView->Datas()->size(), rows.size());
    Click("PlayStepUI/closeBtn");
    EXPECT_FALSE(IsOpen("PlayStepUI"));
}

TEST_F(BoxScoreScreensTest, TheCountSwitchesItsFormatAtTwoOuts) {
    for (int outs : {0, 1, 2}) {
        const auto key = outs < 2 ? BoxScoreTexts::KeyCount : BoxScoreTexts::KeyCountTwoOuts;
        EXPECT_EQ(PlayStepItem::CountText(1, 3, outs), Utility::SafeFormat(UIUtil::Local(key), 1, 3, outs));
    }
    EXPECT_NE(PlayStepItem::CountText(1, 3, 1), PlayStepItem::CountText(1, 3, 2));
}

TEST_F(BoxScoreScreensTest, AnInningColumnShowsItsRunsOrPlaceholdersAndATotalColumnTheTotalsItsTitleNames) {
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "SimDevInningItem");
    ASSERT_TRUE(made.errors.empty());
    SimDevInningItem& item = *made.root->GetComponent<SimDevInningItem>();
    const std::string none = UIUtil::Local(BoxScoreTexts::KeyInningPlaceholder);
    const auto column = [](auto set) {
        SimDevInningItemData data;
        data.SetRun(5, 3);
        data.SetHit(9, 7);
        data.SetError(1, 2);
        set(data);
        return data;
    };
    struct Case {
        SimDevInningItemData data;
        std::string title, away, home;
        bool current;
    };
    const std::vector<Case> cases = {
        {column([](auto& d) { d.SetInningTitle(3), d.SetScore(2, 0); }), "3", "2", "0", false},
        {column([](auto& d) { d.SetInningTitle(9), d.SetScore(1, -1), d.SetNowInning(true); }), "9", "1", none, true},
        {column([](auto& d) { d.SetRHETitle("R"); }), "R", "5", "3", false},
        {column([](auto& d) { d.SetRHETitle("H"); }), "H", "9", "7", false},
        {column([](auto& d) { d.SetRHETitle("E"); }), "E", "1", "2", false},
        // Another title keeps the numbers of the column shown before it.
        {column([](auto& d) { d.SetRHETitle("X"); }), "X", "1", "2", false},
    };
    for (const Case& c : cases) {
        item.SetData(0, c.data);
        EXPECT_EQ(item.inningTitleText->GetText(), c.title);
        EXPECT_EQ(item.awayScoreText->GetText(), c.away) << c.title;
        EXPECT_EQ(item.homeScoreText->GetText(), c.home) << c.title;
        EXPECT_EQ(item.bg->Object().ActiveSelf(), c.current) << c.title;
        EXPECT_EQ(item.inningTitleText->fontSize, c.current ? 24 : 18) << c.title;
        EXPECT_EQ(item.homeScoreText->GetColor().g, c.current ? 0.0f : 1.0f) << c.title;
    }
}

std::vector<std::string> Texts(const std::vector<SimDevLoggerItemData>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(row.LogText());
    return texts;
}

std::vector<std::string> InningTexts(const Sim::GameSim& sim, int inning) {
    std::vector<std::string> texts;
    for (const auto& record : sim.GetLogs(inning))
        if (!Sim::LogText(record).empty())
            texts.push_back(Sim::LogText(record));
    return texts;
}

TEST_F(BoxScoreScreensTest, FromTheBoxScoreTheViewListsInningOneTellsTheGameIsOverAndAResetPlaysHalfInnings) {
    auto game = Game({1}, {0});
    game->SetGameSim(HomeLeadsAfterTheTopOfTheNinth());
    Show(game);
    Click("LRegularResultUI/buttons/playStepMoreDetailBtn");
    ASSERT_TRUE(IsOpen("SimDevBattleUI"));
    auto& view = *controller_.GetPanel<SimDevBattleUI>();
    EXPECT_EQ(Texts(view.loggerDatas), InningTexts(*game->Simulator, 1));
    EXPECT_TRUE(view.awayPlayers.empty());
    Click("SimDevBattleUI/controls/startBtn");
    ASSERT_FALSE(ShownTips(driver_).empty());
    EXPECT_EQ(ShownTips(driver_).back(), UIUtil::Local(BoxScoreTexts::KeyGameOver));

    Click("SimDevBattleUI/controls/resetBtn");
    const Sim::GameSim& test = *view.properties->sim;
    EXPECT_NE(&test, game->Simulator.get());
    EXPECT_EQ(view.properties->AwayTeam->TeamCode(), ConfTeamEnum::NYY);
    EXPECT_EQ(view.properties->HomeTeam->TeamCode(), ConfTeamEnum::BAL);
    EXPECT_FALSE(view.awayPlayers.empty());
    EXPECT_TRUE(view.loggerDatas.empty());
    Click("SimDevBattleUI/controls/startBtn");  // the top of the first
    EXPECT_FALSE(test.IsTopInning());
    EXPECT_EQ(Texts(view.loggerDatas), InningTexts(test, 1));
    Click("SimDevBattleUI/controls/startBtn");  // the bottom of the first: the inning shown stays 1
    EXPECT_TRUE(test.IsTopInning());
    EXPECT_EQ(test.GetNowInning(), 2);
    EXPECT_EQ(Texts(view.loggerDatas), InningTexts(test, 1));
    EXPECT_EQ(view.InningsScoreList.size(), 9u);

    Click("SimDevBattleUI/tabs/logTabBtn");
    Click("SimDevBattleUI/logTabContent/inningButtons/allInnings");
    EXPECT_EQ(view.loggerDatas.size(), InningTexts(test, 1).size() + InningTexts(test, 2).size());
    EXPECT_EQ(view.loggerTitleText->GetText(), UIUtil::Local(BoxScoreTexts::KeyAllInnings));
}

TEST_F(BoxScoreScreensTest, TheLineUpSortPutsTheStarterOnTopThenBattingOrderDownThenThoseOutOfTheGame) {
    auto player = [](int id) { return std::make_shared<Sim::PlayerGameSim>(id); };
    const auto starter = player(-9);
    std::vector<SimDevPlayerItemData> rows = {{0, player(-1), false, -1}, {0, player(-2), true, 3}, {0, starter, true, -1},
                                              {0, player(-3), true, 8}, {0, player(-4), false, -1}};
    SimDevBattleUI::SortByInGame(rows, starter);
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row.Player->Pid);
    EXPECT_EQ(ids, (std::vector<int>{-9, -3, -2, -1, -4}));
}

TEST_F(BoxScoreScreensTest, AnUnknownSortKeyAnInningLabelThatIsNoNumberAndAPositionWithoutMarkerAreErrors) {
    auto game = Game({1}, {0});
    game->SetGameSim(HomeLeadsAfterTheTopOfTheNinth());
    controller_.ShowPanel<SimDevBattleUI>(std::make_shared<SimDevBattleUIProperties>(0, game->Simulator, game->BattleData));
    driver_.Advance(0.5);
    auto& view = *controller_.GetPanel<SimDevBattleUI>();
    const auto before = Texts(view.loggerDatas);
    const auto errors = Platform::EngineLog::ErrorCount();
    view.SortBy("by-shoe-size");
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    view.loggerInningBtns[3]->Object().GetComponentInChildren<Platform::UI::Text>()->SetText("third");
    Click("SimDevBattleUI/logTabContent/inningButtons/inning3");
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 2);
    EXPECT_EQ(Texts(view.loggerDatas), before);
    Click("SimDevBattleUI/logTabContent/inningButtons/inning2");
    EXPECT_EQ(Texts(view.loggerDatas), InningTexts(*game->Simulator, 2));

    MatchingArea area({});
    area.SetPlayer(Sim::Position::SP, std::make_shared<Sim::PlayerGameSim>(-1));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 3);
    EXPECT_TRUE(area.playerDataDict.contains(Sim::Position::P));
}

std::vector<int> Chosen(const std::vector<SimDevTeamItemData>& rows) {
    std::vector<int> chosen;
    for (const auto& row : rows)
        if (row.IsSelected)
            chosen.push_back(row.Index);
    return chosen;
}

TEST_F(BoxScoreScreensTest, ThePickerKeepsOneClubAListDropsChoicesOnATabAndStartsOnlyWithTwoClubs) {
    controller_.ShowPanel<SimDevUI>();
    driver_.Advance(0.5);
    auto& picker = *controller_.GetPanel<SimDevUI>();
    EXPECT_EQ(picker.currentType, LeagueType::MPB);
    ASSERT_GE(picker.awayTeams.size(), 3u);
    const auto toggle = [&](const std::string& list, int row) {
        auto* view = list == "away" ? picker.awayTeamListView : picker.homeTeamListView;
        auto* item = static_cast<ItemViewsHolder<SimDevTeamItem, SimDevTeamItemData>*>(view->VisibleHolder(row))->item;
        item->selectBtn->SetIsOn(!item->selectBtn->IsOn());
        engine_.Frame();
    };
    toggle("away", 0);
    toggle("home", 2);
    toggle("away", 1);
    EXPECT_EQ(Chosen(picker.awayTeams), (std::vector<int>{1}));
    EXPECT_EQ(Chosen(picker.homeTeams), (std::vector<int>{2}));
    toggle("away", 1);  // the only choice taken back
    EXPECT_TRUE(Chosen(picker.awayTeams).empty());
    Click("SimDevUI/startSimBtn");
    EXPECT_EQ(ShownTips(driver_).back(), UIUtil::Local(BoxScoreTexts::KeyChooseBothClubs));

    toggle("away", 2);
    Click("SimDevUI/startSimBtn");
    EXPECT_EQ(ShownTips(driver_).back(), UIUtil::Local(BoxScoreTexts::KeyTwoClubs));
    EXPECT_TRUE(IsOpen("SimDevUI"));

    Click("SimDevUI/tabs/mipbTab");
    EXPECT_EQ(picker.currentType, LeagueType::MiPB);
    EXPECT_TRUE(Chosen(picker.awayTeams).empty() && Chosen(picker.homeTeams).empty());
    EXPECT_EQ(picker.awayTeams.front().Team->MatchId, EnumValue(ConfMatchEnum::MiPB));
    toggle("away", 0);
    toggle("home", 1);
    Click("SimDevUI/startSimBtn");
    EXPECT_FALSE(IsOpen("SimDevUI"));
    ASSERT_TRUE(IsOpen("SimDevBattleUI"));
    const auto& shown = *controller_.GetPanel<SimDevBattleUI>()->properties;
    EXPECT_EQ(EnumValue(shown.AwayTeam->TeamCode()), picker.awayTeams[0].Team->Id);
    EXPECT_EQ(EnumValue(shown.HomeTeam->TeamCode()), picker.homeTeams[1].Team->Id);
    EXPECT_FALSE(shown.sim->IsGameOver());
}

}  // namespace
}  // namespace Pellagon::Testing
