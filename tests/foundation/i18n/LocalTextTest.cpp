// The localised label: its text, upper case, the label it writes to and language changes.
#include "foundation/i18n/ISettingSubTitleItem.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/i18n/LocalisationFixture.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/core/ActionManager.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

using TextLabel = Platform::UI::Text;

// Counts the layout calls instead of laying anything out, so a test can tell exactly when a label
// has asked the row around it to adjust.
class SubTitleRow : public Platform::Component, public I18n::ISettingSubTitleItem {
public:
    void ChangeLineWidth() override { ++layouts; }
    int layouts = 0;
};

class LocalTextTest : public ::testing::Test {
protected:
    // The order matters: the table has to be on disk before LoadTxtByLanguage reads it, and
    // Initial settles the language first. The fixture's default locale, en_US, makes that English,
    // hence the "Settings" that the tests expect at the start.
    LocalTextTest() {
        fixture_.WriteTable("Key,en,zh-TW,zh-CN\ntitle,Settings,設定,设置\n");
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
    }

    Testing::LocalisationFixture fixture_;
    // Declared after fixture_ and so destroyed before it: the scene and its labels go while the
    // localisation manager still exists.
    Platform::Engine engine_;
};

TEST_F(LocalTextTest, ShowsItsKeyOnThePlainLabelWhenEnabled) {
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    TextLabel& plain = label.AddComponent<TextLabel>();
    // The label is added after the text component it writes to. No frame is run and UpdateText is
    // not called, so adding the component must be enough to show the translation.
    I18n::LocalText& local = label.AddComponent<I18n::LocalText>("title");
    EXPECT_EQ(plain.GetText(), "Settings");
    EXPECT_EQ(local.text(), "Settings");
}

TEST_F(LocalTextTest, UpperCasesWhenAsked) {
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    TextLabel& text = label.AddComponent<TextLabel>();
    label.AddComponent<I18n::LocalText>("title", true);
    EXPECT_EQ(text.GetText(), "SETTINGS");

    // The new text is written by the language change itself, which has to pass through the
    // upper-case step again.
    i18nManager::Instance().SetLanguageType("zh-CN");
    EXPECT_EQ(text.GetText(), "设置") << "upper case leaves other scripts alone, also after a change";
}

TEST_F(LocalTextTest, BlankKeyLeavesTheLabelAsItIs) {
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    TextLabel& plain = label.AddComponent<TextLabel>();
    plain.SetText("kept");
    I18n::LocalText& local = label.AddComponent<I18n::LocalText>(" ");
    // The manager translates a blank key to an empty text, so a refresh that did not check for one
    // would wipe "kept". The explicit call shows that even a direct refresh writes nothing.
    local.UpdateText();
    EXPECT_EQ(plain.GetText(), "kept");
}

TEST_F(LocalTextTest, FollowsLanguageChangesOnlyWhileEnabled) {
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    TextLabel& plain = label.AddComponent<TextLabel>();
    I18n::LocalText& local = label.AddComponent<I18n::LocalText>("title");

    i18nManager::Instance().SetLanguageType("zh-TW");
    EXPECT_EQ(plain.GetText(), "設定");

    local.SetEnabled(false);
    engine_.Frame();
    i18nManager::Instance().SetLanguageType("zh-CN");
    EXPECT_EQ(plain.GetText(), "設定") << "a disabled label does not follow";

    // The language does not change again after this line, so the new text can only come from
    // enabling the label.
    local.SetEnabled(true);
    engine_.Frame();
    EXPECT_EQ(plain.GetText(), "设置") << "it catches up when enabled again";
}

// The label keeps its last translation between showings; each input of that translation still
// reaches it when it is shown again.
TEST_F(LocalTextTest, ShownAgainTranslatesAfreshWhenKeyTableOrManagerChanged) {
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    TextLabel& plain = label.AddComponent<TextLabel>();
    I18n::LocalText& local = label.AddComponent<I18n::LocalText>("title");
    // Hides and shows the object without running a frame, so the refresh has to happen within
    // SetActive itself.
    auto showAgain = [&] {
        label.SetActive(false);
        label.SetActive(true);
        return plain.GetText();
    };
    EXPECT_EQ(showAgain(), "Settings");

    // The key is a plain field and assigning it notifies nobody; the label picks it up at the next
    // showing. "back" has no row in the table, so the key itself is shown.
    local.i18nKeyStr = "back";
    EXPECT_EQ(showAgain(), "back") << "another key";
    local.i18nKeyStr = "title";
    EXPECT_EQ(showAgain(), "Settings");

    // The next Instance() call builds a new manager that has read no table, although the file is
    // still on disk. A label that trusted its kept "Settings" would fail here, since its key has
    // not changed.
    i18nManager::Destroy();
    EXPECT_EQ(showAgain(), "title") << "a manager made afresh, its table not loaded yet";
    fixture_.WriteTable("Key,en\ntitle,Options\n");
    i18nManager::Instance().LoadTxtByLanguage();
    EXPECT_EQ(showAgain(), "Options") << "a table loaded since";
}

TEST_F(LocalTextTest, DestroyedLabelStopsListening) {
    // The event is shared by the whole process, so the count is compared with its value beforehand
    // and not with zero.
    const std::size_t before = ActionManager::I18n::OnLoadLanguageI18nFile.Count();
    Platform::GameObject& label = engine_.ActiveScene().CreateObject("label");
    label.AddComponent<TextLabel>();
    label.AddComponent<I18n::LocalText>("title");
    EXPECT_EQ(ActionManager::I18n::OnLoadLanguageI18nFile.Count(), before + 1);

    engine_.ActiveScene().Destroy(label);
    engine_.Frame();
    EXPECT_EQ(ActionManager::I18n::OnLoadLanguageI18nFile.Count(), before);
    i18nManager::Instance().SetLanguageType("zh-TW");  // must not reach the freed label
}

TEST_F(LocalTextTest, NewTextLetsTheSubTitleRowAroundItLayOut) {
    Platform::GameObject& rowObject = engine_.ActiveScene().CreateObject("row");
    SubTitleRow& row = rowObject.AddComponent<SubTitleRow>();
    Platform::GameObject& label = rowObject.AddChild("text");
    label.AddComponent<TextLabel>();
    I18n::LocalText& local = label.AddComponent<I18n::LocalText>("title");
    // Adding the label already wrote its first text, which is the one layout counted here. The row
    // sits on the parent object, so the label has to look above its own object to find it.
    EXPECT_EQ(row.layouts, 1);
    local.SetText("Longer title");
    EXPECT_EQ(row.layouts, 2);
}

}  // namespace
}  // namespace Pellagon
