// Templates: building screens and rows, references and bound widgets, and what bad input does.
#include "UITestFixture.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/TemplateRoot.h"

namespace Pellagon::Platform::UI::Testing {
namespace {

using TemplatesTest = UITest;

// All parts must occur in the same error; parts scattered over several errors do not count. An
// empty list of parts matches as soon as there is one error, and a result without errors never
// matches.
bool AnyErrorHas(const UITemplates::Result& result, const std::vector<std::string>& parts) {
    for (const auto& error : result.errors) {
        bool all = true;
        for (const auto& part : parts)
            all = all && error.find(part) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

TEST_F(TemplatesTest, AScreenBuildsItsRowsBindsItsWidgetsAndLocalisesItsKeys) {
    GameObject& screen = Screen("ListScreen");
    auto* controller = screen.GetComponent<TestListController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->title, screen.FindChild("Title")->GetComponent<Text>());
    EXPECT_EQ(controller->scroll, screen.FindChild("Scroll")->GetComponent<ScrollRect>());
    EXPECT_EQ(controller->titleText, "Standings") << "properties fill the controller's fields";
    // Addresses are compared, so the reference must point at the rectangle of this screen's own
    // node, not merely at an equal one.
    EXPECT_EQ(controller->scroll->content, &RectOf(*screen.Find("Scroll/Content")));
    // The brackets come from the fixture's text key handler, so this text proves that the key went
    // through the handler.
    EXPECT_EQ(driver.ReadText("ListScreen/Title"), "[UI_TITLE]");
    EXPECT_EQ(screen.Find("Scroll/Content")->ChildCount(), 14);
    EXPECT_NE(screen.Find("Scroll/Content/row13/goBtn")->GetComponent<Button>(), nullptr);
    // A node inside a row reports the row's template, not the screen that the row sits in.
    EXPECT_EQ(TemplateRoot::IdOf(*screen.Find("Scroll/Content/row3/label")), "TestRow");
    // The root keeps the properties as data too, beside the controller field they filled.
    EXPECT_EQ(screen.GetComponent<TemplateRoot>()->properties.value("title", ""), "Standings");
}

TEST_F(TemplatesTest, AMisspelledWidgetFailsNamingTheScreenAndThePath) {
    // Loaded directly, because the fixture's Screen() fails the test on any error.
    auto result = UITemplates::LoadScreen(engine.ActiveScene(), "Misspelled");
    ASSERT_NE(result.root, nullptr) << "the rest loads";
    EXPECT_TRUE(AnyErrorHas(result, {"Misspelled.json", "bound widget 'Scroll'", "finds no node"}));
    // Exactly one error: the missing widget must not set off further ones, and the rest of the
    // screen loads without complaint.
    EXPECT_EQ(result.errors.size(), 1u);
}

TEST_F(TemplatesTest, ADamagedFileLoadsNothingAndABadFieldKeepsItsDefault) {
    auto damaged = UITemplates::LoadScreen(engine.ActiveScene(), "Damaged");
    EXPECT_EQ(damaged.root, nullptr);
    EXPECT_TRUE(AnyErrorHas(damaged, {"Damaged.json", "not valid JSON"}));
    // No half-built root stays in the scene. This has to be checked before the next load, which
    // does add one.
    EXPECT_TRUE(engine.ActiveScene().Roots().empty());

    // One load reports all the mistakes below, so loading carries on past each bad field,
    // component and reference.
    auto bad = UITemplates::LoadScreen(engine.ActiveScene(), "BadFields");
    ASSERT_NE(bad.root, nullptr);
    EXPECT_TRUE(AnyErrorHas(bad, {"BadFields.json", "icon", "rect has no field 'anchor'"}));
    EXPECT_TRUE(AnyErrorHas(bad, {"icon", "Image.fillAmount", "keeps its default"}));
    EXPECT_TRUE(AnyErrorHas(bad, {"icon", "Image has no field 'colour'"}));
    EXPECT_TRUE(AnyErrorHas(bad, {"icon", "unknown component type 'Blinker'"}));
    EXPECT_TRUE(AnyErrorHas(bad, {"ok", "targetGraphic 'nowhere' finds no node"}));
    Image* icon = bad.root->FindChild("icon")->GetComponent<Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->fillAmount, 1);
    EXPECT_EQ(icon->sprite, "Test/circle") << "the fields after a bad one still load";

    auto missing = UITemplates::LoadScreen(engine.ActiveScene(), "NoSuchScreen");
    // A missing file is reported like a damaged one, by a null root and an error in the result.
    EXPECT_EQ(missing.root, nullptr);
    EXPECT_TRUE(AnyErrorHas(missing, {"NoSuchScreen.json", "no such file"}));
}

TEST_F(TemplatesTest, AClonedRowKeepsItsReferencesInsideTheCopy) {
    auto row = UITemplates::LoadRow(engine.ActiveScene(), "TestRow");
    ASSERT_NE(row.root, nullptr);
    Button& button = *row.root->Find("goBtn")->GetComponent<Button>();
    GameObject& copy = engine.ActiveScene().Instantiate(*row.root);
    Button& copied = *copy.Find("goBtn")->GetComponent<Button>();
    // The copy's button must point at the image inside the copy. If the reference were copied as
    // it stands, tinting one row's button would recolour the other row.
    EXPECT_EQ(copied.targetGraphic, copy.Find("goBtn")->GetComponent<Image>());
    EXPECT_EQ(button.targetGraphic, row.root->Find("goBtn")->GetComponent<Image>());
    copy.Find("label")->GetComponent<Text>()->SetText("copy");
    // Text set on the copy does not reach the original, whose label is still empty.
    EXPECT_EQ(row.root->Find("label")->GetComponent<Text>()->GetText(), "");
}

// The shipped sprite styles give placeholders. The shipped templates name the game's components,
// so the UI layer's tests load them.
TEST(ShippedTemplatesTest, TheShippedStylesGivePlaceholders) {
    // This is a plain TEST without the fixture, so the resources directory is not pointed at the
    // test files and the shipped styles are found.
    EngineLog::SetStderrEnabled(false);
    Engine engine;
    UISystem ui(engine, UISystem::Options{});
    // The count is static and may already include errors from earlier tests, so only the
    // difference counts.
    std::uint64_t errorsBefore = EngineLog::ErrorCount();
    SpriteLibrary::Instance().Reset();
    EXPECT_NE(SpriteLibrary::Instance().Find("Common/panel"), nullptr);
    EXPECT_EQ(EngineLog::ErrorCount(), errorsBefore);
    EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
