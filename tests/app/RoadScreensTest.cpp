// The road into the game through its screens: loading, role creation, the club and position of a
// new role, the welcome.
#include "app/RoadFixture.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfConst.h"
#include "platform/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/FastLink.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/UIUtil.h"
#include "fakes/ManagerFakes.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Pellagon::Testing {
namespace {

// Leaves StartUI to the tests, because some must clear the configuration flag before the loading
// screen runs its first frame.
class LoadingScreenTest : public RoadTest {
public:
    float Bar() { return driver.Find("LoadingUI/progressPanel/progressSlider")->GetComponent<Platform::UI::Slider>()->Value(); }
    std::string Percent() { return driver.ReadText("LoadingUI/progressPanel/progressText"); }
    bool EnterShown() { return IsOpen("LoadingUI/enterButton"); }
};

TEST_F(LoadingScreenTest, TheBarReachesNinetyAtThreeSecondsAndEnterWaitsForTheConfiguration) {
    loader->ConfigLoadFinish = false;
    StartUI();
    // At the fixture's fixed frame time of 1/60 second, three seconds are 180 frames.
    driver.Advance(3.0);
    EXPECT_NEAR(Bar(), 0.9f, 1e-6f);
    EXPECT_EQ(Percent(), "Loading 90%");
    // Five seconds have now passed with the flag still false, so time alone must not bring up the
    // enter button.
    driver.Advance(2.0);
    EXPECT_FALSE(EnterShown());
    EXPECT_EQ(services->enterButtonShown, 0);

    loader->ConfigLoadFinish = true;
    // The flag is polled, so the screen needs a moment to notice it; 0.3 seconds has to be enough.
    driver.Advance(0.3);
    EXPECT_TRUE(EnterShown());
    // The text is still readable although its panel is hidden by now, as the next check shows.
    EXPECT_EQ(Percent(), "Loading 100%");
    EXPECT_FALSE(IsOpen("LoadingUI/progressPanel"));
    EXPECT_EQ(services->enterButtonShown, 1);
    EXPECT_EQ(services->updateChecks, 1);
}

TEST_F(LoadingScreenTest, ALabelDrawnBeforeTheTableLoadedReadsItOnceTheConfigurationIsReady) {
    loader->ConfigLoadFinish = false;
    StartUI();
    driver.Advance(0.5);
    // What the title shows while the table is still loading: its bare key.
    driver.Find("LoadingUI/titleText")->GetComponent<Platform::UI::Text>()->SetText("game_title");
    loader->ConfigLoadFinish = true;
    driver.Advance(3.5);  // the bar's first stretch, then the poll that sees the flag
    EXPECT_EQ(driver.ReadText("LoadingUI/titleText"), UIUtil::Local("game_title"));
    // If Local merely handed back the key, the check above would pass with the title unchanged.
    // This one rules that out.
    EXPECT_NE(driver.ReadText("LoadingUI/titleText"), "game_title");
}

TEST_F(LoadingScreenTest, AConfigurationStillLoadingAfterThirtySecondsIsLoggedAndToldOnce) {
    loader->ConfigLoadFinish = false;
    StartUI();
    // Taken after the first frame, so that errors logged while starting up do not count.
    const std::uint64_t errors = Platform::EngineLog::ErrorCount();
    // The thirty seconds begin when the bar's three are over, so the limit falls at 33. At 32
    // nothing may be logged yet; the next step reaches 33.5 and must find exactly one error.
    driver.Advance(3.0 + 29.0);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
    driver.Advance(1.5);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(TipShown(ScreenTexts::KeyConfigurationFailed));
    // Empties the recent lines, so that a tip found after the next wait could only be a new one.
    // That wait of 40 seconds is longer than the limit, so a timer that started again would show
    // up.
    Platform::EngineLog::ClearRecent();
    driver.Advance(40);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_FALSE(TipShown(ScreenTexts::KeyConfigurationFailed));
    loader->ConfigLoadFinish = true;  // it still goes on once the configuration is there
    driver.Advance(0.3);
    EXPECT_TRUE(EnterShown());
}

TEST_F(LoadingScreenTest, EnterWithoutNetworkTellsAndStaysThenLeadsANewAccountToCreation) {
    StartUI();
    // The fixture leaves the configuration flag set, so 3.5 seconds cover the bar and the poll
    // that brings up the enter button.
    driver.Advance(3.5);
    Platform::Device::SetNetworkReachableForTest(false);
    Press("LoadingUI/enterButton");
    EXPECT_TRUE(TipShown(ScreenTexts::KeyNoNetwork));
    EXPECT_TRUE(IsOpen("LoadingUI"));
    EXPECT_EQ(services->logins, 0);

    Platform::Device::SetNetworkReachableForTest(true);
    Press("LoadingUI/enterButton");
    EXPECT_FALSE(IsOpen("LoadingUI"));
    ASSERT_TRUE(IsOpen("CreateUI"));
    auto* create = UIController::Instance().GetPanel<CreateUI>();
    EXPECT_EQ(create->properties->lastUIName, "LoadingUI");
    // Enter was pressed twice, but the tap without network stopped before the login, so one is
    // counted.
    EXPECT_EQ(services->logins, 1);
    EXPECT_EQ(services->regionChecks, 1);

    // Creation's return goes back to the loading screen, which offers enter at once.
    Press("CreateUI/returnBtn");
    EXPECT_TRUE(IsOpen("LoadingUI"));
    EXPECT_TRUE(EnterShown());
    // One check for each showing of the loading screen. The press before ran a single frame, so
    // the enter button came back without the bar running again.
    EXPECT_EQ(services->updateChecks, 2);
}

class CreationTest : public RoadTest {
public:
    CreationTest() { StartUI(); }
    // The frame lets the showing finish before the panel is handed out. The controller keeps the
    // panel between showings, so a reference from an earlier call still reads the current screen.
    CreateUI& Open() {
        UIController::Instance().ShowPanel<CreateUI>(std::make_shared<CreateUIProperties>("LoadingUI"));
        engine.Frame();
        return *UIController::Instance().GetPanel<CreateUI>();
    }
    // Gathers all lit rows instead of stopping at the first, so that two countries lit at once
    // fail the comparison. Inactive rows are passed over, whatever their light says.
    static std::vector<int> LitCountries(const CreateUI& screen) {
        std::vector<int> lit;
        for (const SelectCountryItem* row : screen.selectCountryItemList)
            if (row->Object().ActiveSelf() && row->Lit())
                lit.push_back(row->confCountry.Id);
        return lit;
    }
};

TEST_F(CreationTest, TheDevicesCountryIsLitWhenOfferedElseTheUnitedStates) {
    const struct {
        const char* device;
        ConfCountryEnum lit;
    } cases[] = {{"de", ConfCountryEnum::DE}, {"xx", ConfCountryEnum::US}, {"", ConfCountryEnum::US}};
    // The screen is shown again for each case without being closed, so every showing has to read
    // the setting anew. An unknown code and an empty one both end at US.
    for (const auto& c : cases) {
        Platform::Settings::SetString(Platform::Device::kDeviceCountryKey, c.device);
        CreateUI& screen = Open();
        EXPECT_EQ(screen.selectCreateCountryId, c.lit) << c.device;
        EXPECT_EQ(LitCountries(screen), std::vector<int>{EnumValue(c.lit)}) << c.device;
    }
    // Otherwise the last case's empty country would stay in the settings.
    Platform::Settings::DeleteKey(Platform::Device::kDeviceCountryKey);
}

TEST_F(CreationTest, EnterHandsOnTheTrimmedNameAndAShowingResetsEveryChoice) {
    CreateUI& screen = Open();
    const std::string firstName = screen.inputField->GetText();
    EXPECT_FALSE(firstName.empty());
    EXPECT_EQ(screen.selectStartRoleId, 1);
    Press("CreateUI/dutyList/batter/button");
    Press("CreateUI/dutyList/twoWay/button");  // only tells
    EXPECT_TRUE(TipShown(ScreenTexts::KeyTwoWayDuty));
    // The two-way button came after the batter button, so BATTER here proves that the refused
    // choice left the earlier one in place.
    EXPECT_EQ(screen.selectPlayerDuty, PlayerDuty::BATTER);
    // Pressed on the row itself with no frame after it: the choice must be taken within the call.
    screen.selectPlayerItemList[2]->button->Press();
    EXPECT_EQ(screen.selectStartRoleId, screen.selectPlayerItemList[2]->startRoleId);

    screen.inputField->SetText(" Bob ");
    Press("CreateUI/enterBtn");
    EXPECT_FALSE(IsOpen("CreateUI"));
    ASSERT_TRUE(IsOpen("TeamSelectUI"));
    // A reference into the panel's properties, so it is read before the panel is hidden and the
    // creation screen shown again.
    const DTOs::CreateRoleDto& dto = UIController::Instance().GetPanel<TeamSelectUI>()->properties->createRoleDto;
    EXPECT_EQ(dto.name, "Bob");
    EXPECT_EQ(dto.duty, PlayerDuty::BATTER);
    // A batter has no position yet; SelectPosForBatterUI asks for it after the club. A pitcher is
    // handed on with P already set, as the next test shows.
    EXPECT_EQ(dto.pos, Sim::Position::None);
    EXPECT_EQ(dto.enterUiName, "LoadingUI");
    EXPECT_EQ(services->createReports, 1);

    UIController::Instance().HidePanel<TeamSelectUI>();
    // The returned reference is not needed, since screen still refers to the same panel. What
    // follows checks that the duty, the start role, the lit row and the typed name have all gone
    // back.
    Open();
    EXPECT_EQ(screen.selectPlayerDuty, PlayerDuty::PITCHER);
    EXPECT_EQ(screen.selectStartRoleId, 1);
    EXPECT_TRUE(screen.selectPlayerItemList[0]->Lit());
    EXPECT_FALSE(screen.selectPlayerItemList[2]->Lit());
    EXPECT_NE(screen.inputField->GetText(), " Bob ");
}

TEST_F(CreationTest, ABlankNameIsHandedOnEmptyAndAPitcherTakesThePitchingSpot) {
    CreateUI& screen = Open();
    // Trimming leaves nothing of three spaces, and the empty name is passed on instead of being
    // refused. No duty is pressed, so the default PITCHER supplies the position P.
    screen.inputField->SetText("   ");
    Press("CreateUI/enterBtn");
    const DTOs::CreateRoleDto& dto = UIController::Instance().GetPanel<TeamSelectUI>()->properties->createRoleDto;
    EXPECT_EQ(dto.name, "");
    EXPECT_EQ(dto.pos, Sim::Position::P);
}

class NewRoleTest : public RoadTest {
public:
    NewRoleTest() { StartUI(); }
    // Skips the creation screen by building what it would hand on, with the same rule for the
    // position: P for a pitcher, None for a batter. The wait of 0.6 seconds, 36 frames, lets the
    // screen open before a test touches it.
    void OpenClubChoice(PlayerDuty duty) {
        DTOs::CreateRoleDto dto;
        dto.name = "Road";
        dto.startRoleId = 1;
        dto.pos = duty == PlayerDuty::PITCHER ? Sim::Position::P : Sim::Position::None;
        dto.country = ConfCountryEnum::US;
        dto.duty = duty;
        UIController::Instance().ShowPanel<TeamSelectUI>(std::make_shared<TeamSelectUIData>(dto));
        driver.Advance(0.6);
    }
    // Gives 0 when there is no game data, so it can be asked before a role exists.
    static int Roles() { return FastLink::GameData() ? FastLink::GameData()->GetRoleCount() : 0; }
};

TEST_F(NewRoleTest, APitcherUntouchedJoinsTheRostersFirstClubAndIsWelcomedIntoTheHub) {
    OpenClubChoice(PlayerDuty::PITCHER);
    EXPECT_EQ(Roles(), 0);  // nothing is made before enter
    // Raised directly because Press runs a frame after its click. Without a frame in between, the
    // second raise arrives before the screen has had a chance to go away, which is the case that
    // could make two roles.
    auto& enter = UIController::Instance().GetPanel<TeamSelectUI>()->enterBtn->onClick;
    enter.Raise();
    enter.Raise();  // a double tap makes one role
    engine.Frame();
    EXPECT_EQ(Roles(), 1);
    ASSERT_NE(FastLink::RoleMiniData(), nullptr);
    EXPECT_EQ(FastLink::RoleMiniData()->TeamCode(), TeamUtil::Str2TeamEnum(ConfConst::CREATE_TEAMS_ROSTER.front()));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    ASSERT_TRUE(IsOpen("WelcomeUI"));

    // Brackets the typing of the greeting: the close button is still hidden at 2.5 seconds and
    // must take a press at 3.5.
    driver.Advance(2.5);
    EXPECT_FALSE(IsOpen("WelcomeUI/closeBtn"));  // hidden until the greeting is typed
    driver.Advance(1.0);
    Press("WelcomeUI/closeBtn");
    EXPECT_FALSE(IsOpen("WelcomeUI"));
    ASSERT_TRUE(IsOpen("ContractUI"));
    EXPECT_TRUE(UIController::Instance().GetPanel<ContractUI>()->properties->NeedJumpDark);
}

TEST_F(NewRoleTest, AToggledClubIsTheOneJoined) {
    OpenClubChoice(PlayerDuty::PITCHER);
    Press("TeamSelectUI/teamList/team3");
    Press("TeamSelectUI/enterBtn");
    // Rows and codes both count from zero, so team3 stands for the fourth code. A choice other
    // than the first shows that the tap, not the default, decided the club.
    EXPECT_EQ(FastLink::RoleMiniData()->TeamCode(), TeamUtil::Str2TeamEnum(ConfConst::CREATE_TEAMS_ROSTER[3]));
}

TEST_F(NewRoleTest, ABatterChoosesAPositionBeforeTheWelcome) {
    OpenClubChoice(PlayerDuty::BATTER);
    Press("TeamSelectUI/enterBtn");
    ASSERT_TRUE(IsOpen("SelectPosForBatterUI"));
    EXPECT_FALSE(IsOpen("WelcomeUI"));
    auto* screen = UIController::Instance().GetPanel<SelectPosForBatterUI>();
    // The screen opens with one position already selected, so the refusal below can be reached
    // only after that selection is cleared.
    EXPECT_EQ(std::count_if(screen->posItems.begin(), screen->posItems.end(), [](auto* row) { return row->IsSelected(); }), 1);

    screen->ResetPosItemAction();
    Press("SelectPosForBatterUI/confirmBtn");
    EXPECT_TRUE(TipShown(ScreenTexts::KeyChoosePosition));
    EXPECT_TRUE(IsOpen("SelectPosForBatterUI"));

    Press("SelectPosForBatterUI/field/pos6");
    // If a second tap cleared the row as a toggle does, the confirm below would be refused for
    // want of a position.
    Press("SelectPosForBatterUI/field/pos6");  // the selected row again changes nothing
    Press("SelectPosForBatterUI/confirmBtn");
    EXPECT_EQ(FastLink::RoleMiniData()->position, EnumValue(Sim::Position::LF));
    EXPECT_FALSE(IsOpen("SelectPosForBatterUI"));
    EXPECT_TRUE(IsOpen("NavigationUI"));
    EXPECT_TRUE(IsOpen("WelcomeUI"));
}

TEST_F(NewRoleTest, ARosterCodeWithoutAClubIsRefusedWithAnError) {
    OpenClubChoice(PlayerDuty::PITCHER);
    TeamSelectItem& row = *UIController::Instance().GetPanel<TeamSelectUI>()->teamSelectItems.front();
    const std::uint64_t errors = Platform::EngineLog::ErrorCount();
    // A refused code returns false, logs one error and leaves the row's former club alone, so the
    // row still names a club that can be joined.
    EXPECT_FALSE(row.SetData("NO_SUCH_CLUB"));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_EQ(row.Club(), TeamUtil::Str2TeamEnum(ConfConst::CREATE_TEAMS_ROSTER.front()));
}

// A role manager whose creation fails, as a full disk does.
class FailingRoleManager : public FakeRoleManager {
public:
    // Lets the test see whether the screen goes on to log in after the creation has thrown.
    int logins = 0;
    int CreateRole(std::string, int, Sim::Position, ConfCountryEnum, ConfTeamEnum, PlayerDuty) override {
        throw std::runtime_error("disk full");
    }
    void LoginRole(int) override { ++logins; }
};

TEST_F(NewRoleTest, ACreationThatFailsTellsAndShowsTheClubChoiceAgainWithNoRoleLoggedIn) {
    auto failing = std::make_shared<FailingRoleManager>();
    // Put in before the screen opens, so that the enter press reaches the failing manager.
    GameLogic::Substitute<IRoleManager>(failing);
    OpenClubChoice(PlayerDuty::PITCHER);
    const std::uint64_t errors = Platform::EngineLog::ErrorCount();
    Press("TeamSelectUI/enterBtn");
    driver.Advance(0.6);
    // Null takes the substitute out, so the second press below reaches a manager that can make the
    // role. The test's own pointer keeps the failing one alive for the login count.
    GameLogic::Substitute<IRoleManager>(nullptr);
    EXPECT_TRUE(TipShown(ScreenTexts::KeyCreateRoleFailed));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    EXPECT_EQ(failing->logins, 0);
    EXPECT_TRUE(IsOpen("TeamSelectUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));

    Press("TeamSelectUI/enterBtn");  // the choice shown again takes the next tap
    EXPECT_EQ(Roles(), 1);
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

// Searches depth first, testing a node before its children, and returns the first match or null.
// The pointer leads into the given tree, so it holds just as long as the arrays around the node
// are not changed.
nlohmann::json* FindNode(nlohmann::json& node, std::string_view name) {
    if (node.value("name", "") == name)
        return &node;
    if (node.contains("children"))
        for (nlohmann::json& child : node["children"])
            if (nlohmann::json* found = FindNode(child, name))
                return found;
    return nullptr;
}

// The shipped club choice with one row more than the roster has codes: the last row copied under
// the next name.
void ShipClubChoiceWithAnExtraRow(const std::filesystem::path& resources) {
    std::ifstream in(Platform::AppPaths::SourceDir() / "resources/ui/screens/TeamSelectUI.json");
    nlohmann::json layout = nlohmann::json::parse(in);
    nlohmann::json* list = FindNode(layout, "teamList");
    // Ends this helper alone; the calling test goes on with the layout as shipped.
    ASSERT_NE(list, nullptr);
    // Renaming in the dumped text also reaches names nested inside the row, which changing the
    // row's own name would miss.
    std::string row = (*list)["children"].back().dump();
    // Old and new name are both five characters long, and the new one does not contain the old, so
    // a search resumed at the same place finds the next occurrence and the loop ends.
    for (std::size_t at = row.find("team4"); at != std::string::npos; at = row.find("team4", at))
        row.replace(at, 5, "team5");
    (*list)["children"].push_back(nlohmann::json::parse(row));
    const std::filesystem::path screen = resources / "ui/screens/TeamSelectUI.json";
    // Writing through the link would change the shipped layout itself, so the link is removed and
    // a plain file takes its place.
    std::filesystem::remove(screen);  // a link to the shipped one
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache is cleared and the layout read again.
    std::ofstream(screen) << layout.dump();
    Platform::UI::UITemplates::ClearCache();
}

TEST_F(NewRoleTest, MoreRowsThanRosterCodesShowOneRowPerCodeAndTheFirstCodeIsTheClub) {
    // Has to come before the club choice opens, because the rows are built from the layout at that
    // time.
    ShipClubChoiceWithAnExtraRow(resources);
    OpenClubChoice(PlayerDuty::PITCHER);
    auto& screen = *UIController::Instance().GetPanel<TeamSelectUI>();
    // Asserted, because the checks below index the rows by code and take the last one as the
    // extra.
    ASSERT_EQ(screen.teamSelectItems.size(), ConfConst::CREATE_TEAMS_ROSTER.size() + 1);
    EXPECT_FALSE(screen.teamSelectItems.back()->Object().ActiveSelf());
    for (std::size_t i = 0; i < ConfConst::CREATE_TEAMS_ROSTER.size(); ++i)
        EXPECT_TRUE(screen.teamSelectItems[i]->Object().ActiveSelf()) << i;
    Press("TeamSelectUI/enterBtn");
    EXPECT_EQ(FastLink::RoleMiniData()->TeamCode(), TeamUtil::Str2TeamEnum(ConfConst::CREATE_TEAMS_ROSTER.front()));
}

// A restart reads the files the road wrote: the loading screen leads to the selection, which
// enters the same role on the date it was left at.
TEST_F(NewRoleTest, AfterARestartTheSelectionEntersTheSameRoleOnTheSameDate) {
    OpenClubChoice(PlayerDuty::PITCHER);
    Press("TeamSelectUI/enterBtn");
    ASSERT_EQ(Roles(), 1);
    // Copied, like the date below, since the records they come from are destroyed before the
    // comparison.
    const int roleId = FastLink::RoleMiniData()->roleId;
    // Moves the date away from the first day. Without this, a role begun anew could pass the date
    // check.
    GameLogic::RoleMgr().AddGameDay(3);
    RecordUtil::MarkAllDirty();
    const Date left = FastLink::Today();

    // The restart goes from the outside in: screens, then managers, then data. LoadAllData then
    // has nothing but the files in the test's folder to work from.
    UIController::Instance().CloseAll();
    GameUtil::ClearAllManager();
    Data::DataManager::Destroy();
    Data::DataManager::Instance().LoadAllData();
    UIController::Instance().ShowPanel<LoadingUI>();
    driver.Advance(3.5);
    Press("LoadingUI/enterButton");
    // The account holds a role now, so enter leads here and not to CreateUI as it does for a new
    // account.
    ASSERT_TRUE(IsOpen("SelectRoleUI"));
    driver.Advance(1.0);
    Press("SelectRoleUI/enterBtn");
    ASSERT_NE(FastLink::RoleMiniData(), nullptr);
    EXPECT_EQ(FastLink::RoleMiniData()->roleId, roleId);
    EXPECT_EQ(FastLink::Today(), left);
    EXPECT_TRUE(IsOpen("NavigationUI"));
}

}  // namespace
}  // namespace Pellagon::Testing
