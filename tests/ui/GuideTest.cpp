// The next-button guide step on the hub: started by the contract paper's OK button once the hub's
// component has registered, shown above a darkened hub, and undone by the next button.
#include "ShellTestFixture.h"
#include "career/GameLogic.h"
#include "career/GuideManager.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/screens/GuideHub.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/AppPaths.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "state/RecordUtil.h"
#include "support/TempDir.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/guide/MainUIGuide.h"

#include <filesystem>
#include <fstream>

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::UI::RectOf;

// The test frame, the hub stand-in and the shipped contract paper with its rows, sounds and
// tables; the hub is loaded when first shown.
fs::path GuideResources(const fs::path& root) {
    const fs::path fakes = Platform::AppPaths::SourceDir() / "tests/fakes/screens";
    fs::create_directories(root / "ui/screens");
    fs::create_symlink(ShellFixtures() / "ui/TestFrame.json", root / "ui/TestFrame.json");
    std::ofstream(root / "ui/UISettings.json")
        << R"({ "templateUI": "TestFrame", "screensToRegister": [ "ContractUI" ], "deactivateScreenObjects": true })";
    fs::create_symlink(fakes / "GuideHub.json", root / "ui/screens/GuideHub.json");
    const fs::path shipped = Platform::AppPaths::SourceDir() / "resources";
    fs::create_symlink(shipped / "ui/screens/ContractUI.json", root / "ui/screens/ContractUI.json");
    fs::create_directory_symlink(shipped / "ui/rows", root / "ui/rows");
    fs::create_directory_symlink(shipped / "config", root / "config");
    fs::create_directory_symlink(shipped / "audio", root / "audio");
    return root;
}

// A running contract of a configured row and club, without goals.
std::shared_ptr<Data::ContractData> RunningContract() {
    ConfigManger& config = ConfigManger::Instance();
    config.LoadTable<ConfContract>("ConfContract");
    config.LoadTable<ConfTeam>("ConfTeam");
    config.LoadTable<ConfDivision>("ConfDivision");
    auto contract = std::make_shared<Data::ContractData>();
    contract->CfgId = config.GetTable<ConfContract>()->GetList().front()->Id;
    contract->ClubId = EnumValue(ConfTeamEnum::NYY);
    contract->State = Data::ContractState::RUNNING;
    return contract;
}

class GuideTest : public ShellTest {
public:
    GuideTest() {
        Platform::AppPaths::SetResourcesDir(GuideResources(resources_.Path()));
        Platform::UI::UITemplates::ClearCache();
        UIController::RegisterScreenType<GuideHub>();
        RegisterScreenTypes();
        textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler([](Platform::GameObject&, const std::string&) {});
        Platform::AppPaths::SetDataDir(data_.Path());
        RecordUtil::LocalSaveEnable = true;
        GameConst::DATA_SAVE_IGNORE = false;
        Data::DataManager::Destroy();
        Data::DataManager::Instance().GameData = std::make_shared<GameData>();
        GameLogic::GuideManager::Destroy();
        controller.SetEnabled(false);  // no loading screen: the frame is made here
        controller.uiFrame = &MakeFrame();
        engine.Frame();
        errorsBefore_ = Errors();
    }
    ~GuideTest() override {
        Platform::UI::UITemplates::SetTextKeyHandler(textKeys_);
        ConfigManger::Destroy();
        GameLogic::GuideManager::Destroy();
        Data::DataManager::Destroy();
        Platform::AppPaths::SetDataDir(std::nullopt);
    }

    static GameLogic::GuideManager& Guide() { return GameLogic::GuideManager::Instance(); }
    static int SavedGuideStep() {
        Data::DataManager::Destroy();
        Data::DataManager::Instance().LoadAllData();
        return Data::DataManager::Instance().GameData->starterGuideStep;
    }
    void Click(const std::string& path) {
        engine.Frame();
        auto click = driver.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine.Frame();
    }
    void PressContractOk() {
        controller.ShowPanel<ContractUI>(std::make_shared<ContractUIProperties>(RunningContract(), true));
        Click("ContractUI/paperPanel/okBtn");
    }
    GuideHub& Hub() {
        controller.ShowPanel<GuideHub>();
        return Screen<GuideHub>(*controller.uiFrame, "GuideHub");
    }
    MainUIGuide& Step() { return *driver.Find("GuideHub/MainTab/Guide")->GetComponent<MainUIGuide>(); }
    bool Active(const std::string& path) const { return driver.Find(path)->ActiveInHierarchy(); }

    std::uint64_t NewErrors() const { return Errors() - errorsBefore_; }

    TempDir resources_;
    TempDir data_;
    std::uint64_t errorsBefore_ = 0;
    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    Platform::UI::UITemplates::TextKeyHandler textKeys_;
};

TEST_F(GuideTest, TheContractOkStartsTheStepOnlyOnceTheHubHasRegisteredAndOnlyOnce) {
    PressContractOk();
    EXPECT_FALSE(Guide().IsGuideRunning()) << "no hub yet";
    EXPECT_FALSE(controller.IsPanelShow<ContractUI>());

    Hub();
    PressContractOk();
    ASSERT_TRUE(Guide().IsGuideRunning());
    EXPECT_TRUE(Active("GuideHub/MainTab/Guide"));
    EXPECT_TRUE(Active("GuideHub/Navigation/darkImage"));
    EXPECT_EQ(Step().nextBtn->Object().Parent(), Step().buttonRoot) << "lifted above the overlay";

    driver.Advance(0.5);
    PressContractOk();
    EXPECT_TRUE(Guide().IsGuideRunning());
    EXPECT_FLOAT_EQ(RectOf(Step().guideCircleImage->Object()).LocalScale().x, 0.97f) << "not played again";
    EXPECT_FLOAT_EQ(Step().guideCircleImage->GetColor().a, 1.0f);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(GuideTest, OnTheHeadlessClockTheCircleThenTheHandFadeIn) {
    Hub();
    PressContractOk();
    MainUIGuide& step = Step();
    Platform::Vector3 button = AnimationExtensions::WorldPosition(RectOf(step.nextBtn->Object()));
    Platform::Vector3 hand = AnimationExtensions::WorldPosition(RectOf(*step.handPos));
    EXPECT_NEAR(hand.x, button.x, 1e-3);
    EXPECT_NEAR(hand.y, button.y + MainUIGuide::HandRaise, 1e-3);

    driver.Advance(0.3);
    EXPECT_NEAR(step.guideCircleImage->GetColor().a, 1.0f, 1e-4);
    EXPECT_NEAR(RectOf(step.guideCircleImage->Object()).LocalScale().x, 0.97f, 1e-4);
    EXPECT_LT(step.handImage->GetColor().a, 0.1f);
    driver.Advance(0.7);
    EXPECT_NEAR(step.handImage->GetColor().a, 1.0f, 1e-4);
}

TEST_F(GuideTest, TheNextButtonFinishesTheGuideForGoodAndPutsTheHubBack) {
    GuideHub& hub = Hub();
    Platform::Vector3 before = AnimationExtensions::WorldPosition(RectOf(hub.nextBtn->Object()));
    PressContractOk();
    driver.Advance(1.0);
    Click("GuideHub/MainTab/Guide/buttonRoot/nextBtn");

    EXPECT_EQ(hub.nextPresses, 1) << "the button's own action stays";
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_FALSE(Active("GuideHub/MainTab/Guide"));
    EXPECT_FALSE(Active("GuideHub/Navigation/darkImage"));
    EXPECT_FALSE(Step().guideCircleImage->Object().ActiveSelf());
    EXPECT_EQ(hub.nextBtn->Object().Parent(), Step().nextPanel);
    Platform::Vector3 after = AnimationExtensions::WorldPosition(RectOf(hub.nextBtn->Object()));
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NE(CrashLogManager::Instance().LogList().front().find("nextBtn"), std::string::npos);
    EXPECT_EQ(SavedGuideStep(), GameLogic::GuideManager::MaxStarterGuideStep);

    // A later role's first contract on the same account: the step never returns.
    PressContractOk();
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_FALSE(Active("GuideHub/MainTab/Guide"));
    Click("GuideHub/MainTab/nextPanel/nextBtn");
    EXPECT_EQ(hub.nextPresses, 2);
    EXPECT_EQ(SavedGuideStep(), GameLogic::GuideManager::MaxStarterGuideStep);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(GuideTest, AHubDestroyedWithItsScreenLeavesNoStepToStart) {
    Platform::GameObject* hub = Platform::UI::UITemplates::LoadScreen(engine.ActiveScene(), "GuideHub").root;
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Guide().IsGuideUIReged(GuideType::GuideNextButton));
    engine.ActiveScene().Destroy(*hub);
    engine.Frame();
    EXPECT_FALSE(Guide().IsGuideUIReged(GuideType::GuideNextButton));
    EXPECT_FALSE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
}

}  // namespace
}  // namespace Pellagon::Testing
