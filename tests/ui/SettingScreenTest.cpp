// The settings over the game's hub: the switches and what they store, the language rows, the
// buttons that leave, the typed code, the links and the developer tools' tap pattern.
#include "HubFixture.h"
#include "fakes/CareerFakes.h"
#include "fakes/UIFakes.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/DevData.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/hub/SettingUI.h"
#include "ui/screens/flow/hub/rows/SettingSubTitleItem.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::HubTests {
namespace {

// Stored settings, the audio switches, the language and the tools grant all outlive a single test,
// so SetUp and TearDown bring them back to a known state around each one.
class SettingTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Platform::Settings::DeleteAll();
        AudioManager::Instance().SetSoundSet(true);
        AudioManager::Instance().SetBgmSet(true);
        // Counts language loads. The handler captures this fixture, so its handle is kept for
        // removal in TearDown; left attached, it would write to a destroyed counter.
        languageLoads_ = ActionManager::I18n::OnLoadLanguageI18nFile.Add([this] { ++loads_; });
    }
    void TearDown() override {
        ActionManager::I18n::OnLoadLanguageI18nFile.Remove(languageLoads_);
        // One test switches to zh-TW, and later tests that read labels would otherwise start in
        // that language.
        i18nManager::Instance().SetLanguageType("en");
        Platform::Settings::DeleteAll();
        DevData::toolsGranted = false;  // a grant lasts the process
        HubTest::TearDown();
    }

    // Runs one engine frame before returning the panel. The panel survives hiding, so tests keep
    // using the first reference after later showings.
    SettingUI& ShowSettings() {
        controller_.ShowPanel<SettingUI>();
        engine_.Frame();
        return *controller_.GetPanel<SettingUI>();
    }
    // Whether the tab sound is playing now on the effect pool.
    static bool TabSoundPlaying() {
        for (Platform::AudioChannel* channel : AudioManager::Instance().EffectPool())
            if (channel->IsPlaying() && channel->Clip() && channel->Clip()->Name() == "tab")
                return true;
        return false;
    }
    // Called between taps so that a tab sound still ringing from an earlier tap cannot satisfy the
    // next check.
    static void StopSounds() { AudioManager::Instance().StopAllEffects(); }

    // As members, the fakes are in place before SetUp runs and stay until after TearDown, so the
    // screens find them during the whole test.
    Testing::ScopedFill<Testing::FakeScreenServices> services_{UIPorts::ScreenServices};
    Testing::ScopedFill<Testing::FakeEventLog> events_{CareerPorts::EventLog};
    int loads_ = 0;
    Event<>::Handle languageLoads_{};
};

TEST_F(SettingTest, TheSwitchesStoreTheirStateAndTheTabSoundIsHeardOnlyWithSoundOn) {
    ShowHub();
    SettingUI& settings = ShowSettings();
    // The knob positions come from the panel itself, so moving the switch in the template does not
    // break the test.
    const float on = settings.soundBtn->onPosX, off = settings.soundBtn->offPosX;
    EXPECT_FLOAT_EQ(settings.soundBtn->switchIcon->AnchoredPosition().x, on) << "set without animation";

    Click("SettingUI/Panel/soundRow/soundBtn");
    // Off is stored as -1 and on as 1, so code reading this key must not treat a nonzero value as
    // on.
    EXPECT_EQ(Platform::Settings::GetInt(ShellTexts::SoundSettingKey), -1);
    EXPECT_FALSE(TabSoundPlaying()) << "sound is already off when the tab sound plays";
    // Steps just past the knob animation, because position and colour are compared with their
    // final values.
    driver_.Advance(SwitchItem::KnobSeconds + 0.1);
    EXPECT_FLOAT_EQ(settings.soundBtn->switchIcon->AnchoredPosition().x, off);
    EXPECT_EQ(settings.soundBtn->bg->color, settings.soundBtn->offColor);

    StopSounds();
    // The new state applies before the tab sound is asked for. Switching off is therefore silent,
    // while switching on is already heard.
    Click("SettingUI/Panel/soundRow/soundBtn");
    EXPECT_EQ(Platform::Settings::GetInt(ShellTexts::SoundSettingKey), 1);
    EXPECT_TRUE(TabSoundPlaying());

    StopSounds();
    // Music and effects are separate: turning the music off leaves the tab sound audible.
    Click("SettingUI/Panel/musicRow/musicBtn");
    EXPECT_FALSE(AudioManager::Instance().BgmSet);
    EXPECT_TRUE(TabSoundPlaying());
    controller_.HidePanel<SettingUI>();
    ShowSettings();
    EXPECT_FLOAT_EQ(settings.musicBtn->switchIcon->AnchoredPosition().x, settings.musicBtn->offPosX)
        << "a showing reads the stored switch";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SettingTest, ALanguageRowRelabelsEveryOpenScreenAtOnceAndReactsOncePerTapHoweverOftenShown) {
    ShowHub();
    SettingUI& settings = ShowSettings();
    // The second showing matters. If rows or their tap handlers were added on each showing, the
    // row count would grow or one tap would load the language twice.
    controller_.HidePanel<SettingUI>();
    ShowSettings();
    ASSERT_EQ(settings.langDict.size(), GameConst::LanguageSupportList.size()) << "rows made once";
    // Both labels are read before the tap, one from the settings and one from the hub below, to
    // prove that open screens are relabelled without being shown again.
    const std::string hubLabel = driver_.ReadText("NavigationUI/bar/honorBtn/selBtn/unSelect/Label");
    const std::string title = driver_.ReadText("SettingUI/Panel/titleText");

    Click("SettingUI/Panel/languageContent/zh-TW");
    EXPECT_EQ(loads_, 1) << "one tap, one change";
    EXPECT_EQ(i18nManager::Instance().GetUsingLanguage(), "zh-TW");
    EXPECT_NE(driver_.ReadText("SettingUI/Panel/titleText"), title);
    EXPECT_NE(driver_.ReadText("NavigationUI/bar/honorBtn/selBtn/unSelect/Label"), hubLabel) << "the hub beneath too";
    EXPECT_TRUE(settings.langDict.Find("zh-TW")[0]->selectBox->ActiveSelf());
    EXPECT_FALSE(settings.langDict.Find("en")[0]->selectBox->ActiveSelf());

    // Calls the change directly with the language already in use, bypassing the row, so the load
    // count has to stay at one.
    settings.currentLang = "zh-TW";
    settings.OnChangeLanguage();
    EXPECT_EQ(loads_, 1) << "the language in use changes nothing";
}

TEST_F(SettingTest, BackLeadsToTheLoadingScreenAndChangeRoleToRoleSelection) {
    ShowHub();
    ShowSettings();
    Click("SettingUI/Panel/backBtn");
    EXPECT_TRUE(IsOpen("LoadingUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));
    EXPECT_FALSE(IsOpen("SettingUI"));

    Testing::ScopedFill<Testing::FakeManagerReset> reset{StatePorts::ManagerReset};  // role selection logs out
    // The first half ended on the loading screen. Closing everything gives the second half a fresh
    // hub to leave.
    controller_.CloseAll();
    ShowHub();
    ShowSettings();
    Click("SettingUI/Panel/changeRoleBtn");
    EXPECT_TRUE(IsOpen("SelectRoleUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));
}

TEST_F(SettingTest, TheCodeButtonOnlyLogsTheCodeCutShortAndWithoutControlCharactersAndCloseEmptiesIt) {
    ShowSettings();
    SettingUI& settings = *controller_.GetPanel<SettingUI>();
    // The text has 85 characters. Dropping the line break leaves 84, and the cut at 64 keeps abcd
    // and 60 of the x's.
    settings.redeemInputField->SetText("ab\ncd" + std::string(80, 'x'));
    // The last opened address is remembered so that the check after the tap shows that the button
    // opened no page.
    const auto opened = Platform::Device::LastOpenedUrl();
    Click("SettingUI/Panel/redeemBtn");
    const auto errors = NewErrors();
    EXPECT_TRUE(IsOpen("SettingUI"));
    EXPECT_EQ(Platform::Device::LastOpenedUrl(), opened);
    EXPECT_EQ(NewErrors(), errors);
    EXPECT_EQ(SettingUI::LoggedCode(settings.redeemInputField->GetText()), "abcd" + std::string(60, 'x'));
    // The limit counts characters, not bytes: é takes two bytes in UTF-8 but uses one of the 64
    // places, leaving 63 for the y's. The delete character 0x7F is dropped like other control
    // characters.
    EXPECT_EQ(SettingUI::LoggedCode("é\x7f" + std::string(70, 'y')), "é" + std::string(63, 'y'));

    Click("SettingUI/Panel/closeBtn");
    EXPECT_FALSE(IsOpen("SettingUI"));
    EXPECT_TRUE(settings.redeemInputField->GetText().empty());
}

TEST_F(SettingTest, TheLinksEscapeEachValueAndTheIdIsCopiedWithATip) {
    struct Case {
        std::string text, escaped;
    };
    // The cases cover a space, which becomes %20 and not a plus, the separators that would split a
    // query, a literal plus, a character of two UTF-8 bytes, and the unreserved marks that must
    // stay as they are.
    for (const Case& c : {Case{"a b", "a%20b"}, Case{"x&y=z?", "x%26y%3Dz%3F"}, Case{"1+1", "1%2B1"},
                          Case{"é", "%C3%A9"}, Case{"A-z_0.9~", "A-z_0.9~"}})
        EXPECT_EQ(SettingUI::EscapeURL(c.text), c.escaped) << c.text;

    ShowSettings();
    Click("SettingUI/Panel/feedbackBtn");
    const std::string feedback = Platform::Device::LastOpenedUrl();
    EXPECT_EQ(feedback, SettingUI::FeedbackUrl());
    EXPECT_EQ(feedback.find(' '), std::string::npos);
    // Two ampersands separate three parameters. An unescaped one inside a value would raise the
    // count.
    EXPECT_EQ(std::count(feedback.begin(), feedback.end(), '&'), 2) << "only the address's own separators";

    Click("SettingUI/Panel/emailBg");
    const std::string mail = Platform::Device::LastOpenedUrl();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(mail.rfind("mailto:support@pellagon.example?subject=", 0), 0u) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('\n'), std::string::npos);

    Click("SettingUI/Panel/versionAndIDTextButton");
    // The clipboard must hold the bare id, whereas the label only has to contain it among its
    // other text.
    EXPECT_EQ(Platform::Device::Clipboard(), GameLogic::GameMgr().GetUuid());
    EXPECT_EQ(Tips(), std::vector<std::string>{UIUtil::Local("tip_setting_id_copied")});
    EXPECT_NE(driver_.ReadText("SettingUI/Panel/versionAndIDTextButton/versionAndIDText").find(GameLogic::GameMgr().GetUuid()),
              std::string::npos);
}

TEST_F(SettingTest, TheTapPatternOfOneShowingAsksForTheDeveloperToolsAndOnlyAGrantShowsTheirButton) {
    MainUI& hub = ShowHub();
    SettingUI& settings = ShowSettings();
    // Taps music for each M and sound for any other mark. It stops once the panel is gone, because
    // a completed pattern closes the settings and there is nothing left to tap.
    auto tapPattern = [&](std::string_view pattern) {
        for (const char mark : pattern) {
            if (!IsOpen("SettingUI"))
                return;
            Click(mark == 'M' ? "SettingUI/Panel/musicRow/musicBtn" : "SettingUI/Panel/soundRow/soundBtn");
        }
    };
    const std::string code = settings.tool_command_str;
    // An empty pattern would make size() - 1 wrap around, and the substr call that takes the last
    // mark would throw.
    ASSERT_FALSE(code.empty());

    // All marks but the last go into one showing and the last into the next. Together they
    // complete the pattern, so a check here would mean that taps carry over.
    tapPattern(code.substr(0, code.size() - 1));
    controller_.HidePanel<SettingUI>();
    ShowSettings();
    tapPattern(code.substr(code.size() - 1));
    EXPECT_EQ(services_->permissionChecks, 0) << "the taps of two showings do not add up";

    // Another fresh showing drops the single tap just made, so the full pattern starts from
    // nothing.
    controller_.HidePanel<SettingUI>();
    ShowSettings();
    tapPattern(code);
    EXPECT_EQ(services_->permissionChecks, 1);
    EXPECT_FALSE(IsOpen("SettingUI"));
    EXPECT_FALSE(hub.debugBtn->Object().ActiveSelf()) << "refused";

    // The same pattern now meets a granted permission. The settings closed themselves after the
    // refusal, so no hide is needed before showing them again.
    services_->developer = true;
    ShowSettings();
    tapPattern(code);
    EXPECT_EQ(services_->permissionChecks, 2);
    EXPECT_TRUE(hub.debugBtn->Object().ActiveSelf());
    EXPECT_EQ(Tips().back(), UIUtil::Local("tip_setting_developer_opened"));
}

TEST_F(SettingTest, SectionLinesFillWhatTheTitleLeavesAndALanguageWithoutANameShowsItsCode) {
    ShowSettings();
    auto* title = driver_.Find("SettingUI/Panel/soundTitle")->GetComponent<SettingSubTitleItem>();
    const float box = title->settingSubTitleItem->Size().x;
    title->ChangeLineWidth();
    // Each line gets half of what the text leaves, less the gap. A box of 600 with a text of 200
    // and a gap of 20 would give 180.
    EXPECT_NEAR(title->lineImageLeft->Size().x, (box - title->subTitleText->PreferredWidth()) / 2 - title->space, 0.5);
    // This text is far wider than the box, so the same formula goes negative and the width has to
    // stop at zero.
    title->subTitleText->SetText(std::string(200, 'W'));
    title->ChangeLineWidth();
    EXPECT_FLOAT_EQ(title->lineImageLeft->Size().x, 0);
    EXPECT_FLOAT_EQ(title->lineImageRight->Size().x, 0);

    SettingUI& settings = *controller_.GetPanel<SettingUI>();
    SelectLangItem& row = *settings.langDict.Find("en")[0];
    const auto warnings = Platform::EngineLog::WarningCount();
    // Reuses the English row for a code that has no display name. The code itself becomes the
    // label, and a single warning reports the gap.
    row.SetData("pt-BR", false, settings.languageContent);
    EXPECT_EQ(row.language->GetText(), "pt-BR");
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 1u);
}

}  // namespace
}  // namespace Pellagon::HubTests
