// The shared dialogs and what UIUtil opens: confirmations, tips, tooltips, the update and region
// notices, and the reward queue that opens one reward window at a time.
#include "ShellTestFixture.h"

#include "../fakes/ManagerFakes.h"
#include "../fakes/ScopedFill.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/startup/LoadManager.h"
#include "platform/Device.h"
#include "state/StatePorts.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/windows/ObtainItemsUIProperties.h"
#include "ui/screens/flow/windows/SecondaryConfirmUIProperties.h"
#include "ui/screens/flow/windows/TipProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/dialogs/TipLayout.h"

#include <filesystem>

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;
using R = ConfResTypeEnum;

// Stand-ins for the windows of the start-up screens, closed from their button.
template <class Props>
class StandIn : public AWindowController<Props> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    static inline std::vector<std::shared_ptr<Props>> shown;
    static void DeclareFields(Platform::FieldList& fields) {
        AWindowController<Props>::DeclareFields(fields);
        fields.Bind("closeBtn", &StandIn::closeBtn);
    }

protected:
    void OnPropertiesSet() override { shown.push_back(this->properties); }
    void AddListeners() override {
        click_ = closeBtn->onClick.Add([this] {
            auto props = this->properties;
            this->UI_Close();
            if constexpr (requires { props->closeCallback; })
                if (props->closeCallback)
                    props->closeCallback();
        });
    }
    void RemoveListeners() override { closeBtn->onClick.Remove(click_); }

private:
    Event<>::Handle click_{};
};
using ObtainItemsStandIn = StandIn<ObtainItemsUIProperties>;
using TipsStandIn = StandIn<TipProperties>;
using SecondaryConfirmStandIn = StandIn<SecondaryConfirmUIProperties>;

// The shipped dialog templates beside the test frame and stand-ins, in one resources folder of
// links made for the test.
fs::path MergedResources() {
    const fs::path source(PELLAGON_SOURCE_DIR);
    const fs::path merged = fs::temp_directory_path() / ("pellagon-dialogs-" + std::to_string(::getpid()));
    fs::remove_all(merged);
    fs::create_directories(merged / "ui/screens");
    for (const fs::path& folder : {source / "resources/ui/screens", ShellFixtures() / "ui/screens"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::path link = merged / "ui/screens" / entry.path().filename();
            fs::remove(link);
            fs::create_symlink(entry.path(), link);
        }
    for (const char* file : {"ui/UISettings.json", "ui/TestFrame.json"})
        fs::create_symlink(ShellFixtures() / file, merged / file);
    for (const char* folder : {"ui/sprites", "config", "i18n"})
        fs::create_directory_symlink(source / "resources" / folder, merged / folder);
    return merged;
}

class SharedDialogsTest : public ShellTest {
public:
    SharedDialogsTest() {
        Platform::AppPaths::SetResourcesDir(resources);
        Platform::UI::UITemplates::ClearCache();
        RegisterScreenTypes();
        Platform::ComponentRegistry::Register<ObtainItemsStandIn>("ObtainItemsUI");
        Platform::ComponentRegistry::Register<TipsStandIn>("TipsUI");
        Platform::ComponentRegistry::Register<SecondaryConfirmStandIn>("SecondaryConfirmUI");
        ObtainItemsStandIn::shown.clear();
        TipsStandIn::shown.clear();
        SecondaryConfirmStandIn::shown.clear();
        UIUtil::ClearAllRewardInQueue();
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        controller.defaultUISettings = UISettings::Load();
        engine.Frame();
    }
    ~SharedDialogsTest() override {
        UIUtil::ClearAllRewardInQueue();
        IPopUI::nextPopStep = nullptr;
        fs::remove_all(resources);
    }

    bool IsOpen(const std::string& id) {
        GameObject* found = driver.Find(id);
        return found != nullptr && found->ActiveSelf();
    }
    void Click(const std::string& path) {
        engine.Frame();
        auto click = driver.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine.Frame();
    }
    static std::vector<int> ShownRewardIds() {
        std::vector<int> ids;
        for (const auto& props : ObtainItemsStandIn::shown)
            ids.push_back(props->itemDatas.front().Id);
        return ids;
    }

    fs::path resources = MergedResources();
    ScopedFill<FakeItemManager> items{StatePorts::ItemMgr};
    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

TEST_F(SharedDialogsTest, RewardListsOpenOneWindowAtATimeInTheOrderGranted) {
    UIUtil::ShowRewards(std::vector<ItemData>{{R::RESOUCE, 1, 500}});
    UIUtil::ShowRewards("1:2:5");
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 3, 1));
    EXPECT_EQ(ShownRewardIds(), (std::vector<int>{1}));

    // Nothing to show leaves the running queue as it is.
    const auto errors = Errors();
    UIUtil::ShowRewards(std::vector<ItemData>{});
    UIUtil::ShowRewards("1:1");
    EXPECT_EQ(Errors(), errors + 1);  // the bad entry, by the parse
    EXPECT_EQ(ShownRewardIds(), (std::vector<int>{1}));

    Click("ObtainItemsUI/closeBtn");
    EXPECT_EQ(ShownRewardIds(), (std::vector<int>{1, 2}));
    Click("ObtainItemsUI/closeBtn");
    EXPECT_EQ(ShownRewardIds(), (std::vector<int>{1, 2, 3}));
    Click("ObtainItemsUI/closeBtn");
    EXPECT_FALSE(IsOpen("ObtainItemsUI"));
}

TEST_F(SharedDialogsTest, NothingToShowOpensNothingAndCloseAllDropsTheQueue) {
    UIUtil::ShowRewards(std::vector<ItemData>{});
    UIUtil::ShowRewards("1:1");
    EXPECT_TRUE(ObtainItemsStandIn::shown.empty());

    UIUtil::ShowRewards(ItemData(R::RESOUCE, 1, 1));
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 2, 1));
    controller.CloseAll();
    engine.Frame();
    UIUtil::ShowRewards(ItemData(R::RESOUCE, 3, 1));
    EXPECT_EQ(ShownRewardIds(), (std::vector<int>{1, 3}));
}

TEST_F(SharedDialogsTest, AConfirmationContinuesThePopUpChainOnlyWhenAskedTo) {
    int chained = 0;
    IPopUI::nextPopStep = [&] { ++chained; };
    UIUtil::ShowConfirm("Sure?");
    engine.Frame();
    ASSERT_TRUE(IsOpen("ConfirmUI"));
    EXPECT_EQ(driver.Find("ConfirmUI/Panel/contentText")->GetComponent<Platform::UI::Text>()->GetText(), "Sure?");
    EXPECT_FALSE(driver.Find("ConfirmUI/Panel/allResourceItem")->ActiveSelf());
    Click("ConfirmUI/Panel/confirmBtn");
    EXPECT_FALSE(IsOpen("ConfirmUI"));
    EXPECT_EQ(chained, 0);

    controller.OpenWindow<ConfirmUI>(std::make_shared<ConfirmUIProperties>("Next?", true, true, false));
    engine.Frame();
    EXPECT_FALSE(driver.Find("ConfirmUI/Panel/allResourceItem")->ActiveSelf());  // no role is loaded
    Click("ConfirmUI/Panel/closeBtn");
    EXPECT_FALSE(IsOpen("ConfirmUI"));
    EXPECT_EQ(chained, 1);
}

TEST_F(SharedDialogsTest, SecondaryConfirmAndTipPassTheirValuesOn) {
    UIUtil::ShowSecondaryConfirm("T", "C", "Yes", "No");
    ASSERT_EQ(SecondaryConfirmStandIn::shown.size(), 1u);
    const auto& full = *SecondaryConfirmStandIn::shown.back();
    EXPECT_EQ(std::tie(full.title, full.content, full.confirmText, full.cancelText),
              std::tie("T", "C", "Yes", "No"));
    EXPECT_FALSE(full.NeedCheckNextPop || full.needMoney || full.needDiamond);
    Click("SecondaryConfirmUI/closeBtn");

    UIUtil::ShowSecondaryConfirm("Only content");
    ASSERT_EQ(SecondaryConfirmStandIn::shown.size(), 2u);
    const auto& shortForm = *SecondaryConfirmStandIn::shown.back();
    EXPECT_EQ(shortForm.title, UIUtil::Local(ShellTexts::KeyConfirmTitle));
    EXPECT_EQ(shortForm.confirmText, UIUtil::Local(ShellTexts::KeyConfirmButton));
    EXPECT_EQ(shortForm.cancelText, UIUtil::Local(ShellTexts::KeyCancelButton));

    UIUtil::ShowTip("first");
    UIUtil::ShowTip("second");
    ASSERT_EQ(TipsStandIn::shown.size(), 2u);
    EXPECT_EQ(TipsStandIn::shown.back()->message, "second");
    EXPECT_TRUE(Logged({"tip: second"}));
}

TEST_F(SharedDialogsTest, TheUpdateNoticeShowsTheButtonsOfItsLevel) {
    struct Case {
        int level;
        bool pair, single;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}}) {
        controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(c.level, "New!", "https://store/x"));
        engine.Frame();
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/confirmBtn")->ActiveSelf(), c.pair) << c.level;
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/cancelBtn")->ActiveSelf(), c.pair) << c.level;
        EXPECT_EQ(driver.Find("GameUpdateUI/Panel/confirmBtnSingle")->ActiveSelf(), c.single) << c.level;
        Click(c.single ? "GameUpdateUI/Panel/confirmBtnSingle" : "GameUpdateUI/Panel/confirmBtn");
        EXPECT_EQ(Platform::Device::LastOpenedUrl(), "https://store/x");
        EXPECT_TRUE(IsOpen("GameUpdateUI")) << c.level;
        if (c.pair) {
            Click("GameUpdateUI/Panel/cancelBtn");
            EXPECT_FALSE(IsOpen("GameUpdateUI"));
        }
    }
}

TEST_F(SharedDialogsTest, AStoreLinkThatIsNotASecureWebAddressIsNotOpened) {
    controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, "New!", "https://store/first"));
    engine.Frame();
    Click("GameUpdateUI/Panel/confirmBtnSingle");
    for (const char* link : {"file:///etc/passwd", "http://store/plain"}) {
        controller.OpenWindow<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, "New!", link));
        engine.Frame();
        const auto warnings = Warnings();
        Click("GameUpdateUI/Panel/confirmBtnSingle");
        EXPECT_EQ(Platform::Device::LastOpenedUrl(), "https://store/first") << link;
        EXPECT_GT(Warnings(), warnings) << link;
        EXPECT_TRUE(Logged({link, "not opened"})) << link;
    }
    EXPECT_EQ(driver.Find("GameUpdateUI/Panel/desText")->GetComponent<Platform::UI::Text>()->GetText(), "New!");
}

// One button a test: a quit asked for stays asked for.
void ExpectRegionNoticeQuitsFrom(SharedDialogsTest& test, const std::string& button) {
    test.controller.OpenWindow<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true));
    test.engine.Frame();
    EXPECT_FALSE(test.driver.Find("ForbidAccountUI/Panel/txtTip")->GetComponent<Platform::UI::Text>()->GetText().empty());
    EXPECT_FALSE(test.engine.QuitRequested());
    auto click = test.driver.ClickOn("ForbidAccountUI/Panel/" + button);
    ASSERT_TRUE(click.done) << click.message;
    EXPECT_TRUE(test.engine.QuitRequested()) << button;
}

TEST_F(SharedDialogsTest, TheRegionNoticeQuitsFromItsCloseButton) { ExpectRegionNoticeQuitsFrom(*this, "closeBtn"); }
TEST_F(SharedDialogsTest, TheRegionNoticeQuitsFromItsConfirmButton) { ExpectRegionNoticeQuitsFrom(*this, "confirmBtn"); }

TEST_F(SharedDialogsTest, AHelpTipWithABlankTitleShowsTheFallbackAndWarnsOnce) {
    const auto warnings = Warnings();
    UIUtil::ShowHelpTip("  ", "How it works");
    engine.Frame();
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_EQ(driver.Find("HelpTipsUI/bgLayout/titleText")->GetComponent<Platform::UI::Text>()->GetText(),
              ShellTexts::HelpTipFallbackTitle);
    EXPECT_EQ(driver.Find("HelpTipsUI/bgLayout/contentText")->GetComponent<Platform::UI::Text>()->GetText(),
              "How it works");
    Click("HelpTipsUI/closeBtn");
    EXPECT_FALSE(IsOpen("HelpTipsUI"));
}

TEST_F(SharedDialogsTest, TheGoodsTooltipShowsTheItemAndItsSpacerShrinksAsTheTextGrows) {
    const auto warnings = Warnings();
    UIUtil::ShowGoodsTip(std::nullopt);
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_FALSE(IsOpen("GoodsTipsUI"));

    if (ConfigManger::Instance().GetTable<ConfGoods>() == nullptr)
        ConfigManger::Instance().LoadTable<ConfGoods>("ConfGoods");
    const ItemData item(R::GOODS, 300001, 1);
    items->goods[300001] = 7;
    UIUtil::ShowGoodsTip(item);
    engine.Frame();
    ASSERT_TRUE(IsOpen("GoodsTipsUI"));
    auto text = [&](const std::string& path) { return driver.Find("GoodsTipsUI/" + path)->GetComponent<Platform::UI::Text>(); };
    EXPECT_EQ(text("bgLayout/head/nameText")->GetText(), item.GetName());
    EXPECT_EQ(text("bgLayout/head/havePanel/haveNumText")->GetText(), "7");
    EXPECT_EQ(text("bgLayout/contentText")->GetText(), item.GetDesc());

    // The layout pass on the window's own widgets, from one line to more than 90 units of text.
    Platform::UI::Text& content = *text("bgLayout/contentText");
    auto& spacer = Platform::UI::RectOf(*driver.Find("GoodsTipsUI/bgLayout/bottomSpace"));
    auto& background = Platform::UI::RectOf(*driver.Find("GoodsTipsUI/bgLayout"));
    for (const char* description : {"Short.", "one\ntwo\nthree\nfour\nfive"}) {
        content.SetText(description);
        TipLayout::Rebuild(content, spacer, background);
        const float height = content.PreferredHeight();
        EXPECT_FLOAT_EQ(spacer.Size().y, height < 30 ? 80 : 20) << description << " is " << height << " tall";
        EXPECT_TRUE(height < 30 || height >= 90) << height;
    }
    Click("GoodsTipsUI/closeBtn");
    EXPECT_FALSE(IsOpen("GoodsTipsUI"));
}

TEST_F(SharedDialogsTest, TheEmptyPanelShows) {
    controller.ShowPanel<NpcSay>();
    engine.Frame();
    EXPECT_TRUE(IsOpen("NpcSay"));
}

}  // namespace
}  // namespace Pellagon::Testing
