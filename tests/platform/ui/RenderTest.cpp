// Drawing: golden images of the test templates, group alpha, sibling order, sprites and texts.
#include "UITestFixture.h"

#include "platform/AppPaths.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TextLayout.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>

namespace Pellagon::Platform::UI::Testing {
namespace {

using RenderTest = UITest;

// A pixel differs when a channel is more than kChannelTolerance away; an image matches when at
// most kPixelTolerance of its pixels differ (font hinting and rounding of other builds).
constexpr int kChannelTolerance = 24;
// A share of the whole image: a 720x1440 frame may have 5184 differing pixels.
constexpr double kPixelTolerance = 0.005;

// The images are kept in the source tree, so updating them changes the sources and not the build.
std::filesystem::path GoldenDir() { return Platform::AppPaths::SourceDir() / "tests/platform/ui/golden"; }

// Compares the frame with the golden image; on a mismatch saves the frame and a diff (differing
// pixels red) beside the build and says where. PELLAGON_UPDATE_GOLDEN=1 writes the golden image.
::testing::AssertionResult MatchesGolden(const Bitmap& frame, const std::string& name) {
    std::filesystem::path golden = GoldenDir() / (name + ".png");
    // It is enough that the variable exists: even with the value 0 the image is written. Nothing
    // is compared in this mode, so the test passes whatever was drawn.
    if (std::getenv("PELLAGON_UPDATE_GOLDEN") != nullptr) {
        frame.SavePng(golden);
        return ::testing::AssertionSuccess();
    }
    auto expected = Bitmap::LoadPng(golden);
    if (!expected)
        return ::testing::AssertionFailure() << "no golden image " << golden;
    // Checked before the loop, because the loop reads the golden image at the frame's coordinates.
    if (expected->Width() != frame.Width() || expected->Height() != frame.Height())
        return ::testing::AssertionFailure() << "size differs from " << golden;
    Bitmap diff(frame.Width(), frame.Height(), 0xFF000000u);
    std::size_t differing = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            // Pixels are packed with alpha in the top byte. The shifts 0, 8 and 16 compare the
            // three colour channels and leave alpha out.
            std::uint32_t a = frame.At(x, y), b = expected->At(x, y);
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
            // The worst channel decides for the pixel: a difference of 24 still matches, 25 does
            // not.
            if (worst > kChannelTolerance) {
                ++differing;
                diff.At(x, y) = 0xFFFF0000u;
            } else {
                diff.At(x, y) = 0xFF000000u | ((a & 0x00FEFEFEu) >> 1 & 0x007F7F7Fu) >> 1;
            }
        }
    double share = double(differing) / double(frame.Width() * frame.Height());
    if (share <= kPixelTolerance)
        return ::testing::AssertionSuccess();
    // The folder is under the system's temporary directory, and the failure message gives its
    // path.
    std::filesystem::path out = std::filesystem::temp_directory_path() / "pellagon-golden";
    std::filesystem::create_directories(out);
    frame.SavePng(out / (name + ".actual.png"));
    diff.SavePng(out / (name + ".diff.png"));
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (" << share * 100
                                         << "%); actual and diff saved in " << out;
}

TEST_F(RenderTest, TestTemplatesMatchTheirGoldenImages) {
    // One id names both the screen template and its golden image.
    for (const char* id : {"GoldenAnchors", "GoldenText", "GoldenImages"}) {
        GameObject& screen = Screen(id);
        ui.Render();
        EXPECT_TRUE(MatchesGolden(ui.Frame(), id));
        // The screen has to be gone before the next template is drawn, or it would show in that
        // template's image.
        engine.ActiveScene().Destroy(screen);
        engine.Frame();
    }
}

TEST_F(RenderTest, GroupAlphaMultipliesDown) {
    GameObject& root = CanvasRoot();
    GameObject& outer = Box(root, "outer", {0, 0, 200, 200});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Box(outer, "inner", {0, 0, 200, 200});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    inner.AddComponent<Image>();  // white over the black clear colour
    std::uint32_t pixel = PixelAt(100, 100);
    // White at 0.25 over black is 255 * 0.25 = 63.75 in every channel; the tolerance of 1 allows
    // for rounding. The two shifts read red and blue.
    EXPECT_NEAR(int(pixel >> 16 & 255), 64, 1) << "0.5 under 0.5 draws at 0.25";
    EXPECT_NEAR(int(pixel & 255), 64, 1);
}

TEST_F(RenderTest, AFilledImageWithoutASpriteDrawsOnlyItsFill) {
    GameObject& root = CanvasRoot();
    Image& bar = Box(root, "bar", {0, 0, 200, 100}).AddComponent<Image>();
    bar.type = Image::Type::Filled;
    // Half of a 200-unit bar fills x from 0 to 100, so the points at 50 and 150 lie on either side
    // of the edge.
    bar.fillAmount = 0.5f;
    EXPECT_EQ(PixelAt(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(150, 50), 0xFF000000u) << "past the fill the clear colour shows";
}

TEST_F(RenderTest, ANewSiblingIndexChangesWhatIsDrawnOnTop) {
    GameObject& root = CanvasRoot();
    GameObject& red = Box(root, "red", {0, 0, 200, 200});
    red.AddComponent<Image>().color = {1, 0, 0, 1};
    // The boxes share the area from 100 to 200. Green comes later and so covers red there, until
    // red is made the last sibling.
    Box(root, "green", {100, 100, 200, 200}).AddComponent<Image>().color = {0, 1, 0, 1};
    EXPECT_EQ(PixelAt(150, 150), 0xFF00FF00u);
    red.SetAsLastSibling();
    EXPECT_EQ(PixelAt(150, 150), 0xFFFF0000u);
}

TEST_F(RenderTest, AnImageTheMaskHidesDrawsOnceItMovesIntoView) {
    GameObject& root = CanvasRoot();
    GameObject& view = Box(root, "view", {0, 0, 200, 200});
    view.AddComponent<RectMask>();
    GameObject& panel = Box(view, "panel", {300, 0, 100, 100});
    Image& image = panel.AddComponent<Image>();
    image.sprite = "Test/panel";
    image.type = Image::Type::Sliced;
    // The panel starts at x = 300, clear of the mask's 0 to 200. Drawing it once while hidden
    // matters: a wrongly remembered "nothing to draw" would show after the move.
    EXPECT_EQ(PixelAt(350, 50), 0xFF000000u) << "outside the mask nothing is drawn";
    RectOf(panel).SetAnchoredPosition({150, 0});
    // The panel now covers 150 to 250 and the mask ends at 200, so 180 is drawn and 220 is cut
    // off.
    EXPECT_EQ(PixelAt(180, 50), 0xFF3A6EA5u) << "half in view, the inside half is drawn";
    EXPECT_EQ(PixelAt(220, 50), 0xFF000000u) << "and the half outside is not";
}

// An image that counts how often it is drawn.
struct CountedImage : Image {
    int draws = 0;
    // Counts the call and then draws as usual, so one image serves both the count and the pixel
    // checks.
    void Draw(DrawContext& context) override {
        ++draws;
        Image::Draw(context);
    }
};

// Nobody sees a headless frame: frames lay the screen out for the hit test and draw nothing
// until the frame is read, once for all the frames run since.
TEST_F(RenderTest, HeadlessFramesDrawOnlyWhenTheFrameIsRead) {
    GameObject& root = CanvasRoot();
    CountedImage& image = Box(root, "red", {0, 0, 200, 200}).AddComponent<CountedImage>();
    image.color = {1, 0, 0, 1};
    for (int i = 0; i < 5; ++i)
        engine.Frame();
    EXPECT_EQ(image.draws, 0);
    // Bitmap rows count from the top and canvas units from the bottom, so y = 100 is row 1440 - 1
    // - 100 = 1339. Reading the frame is what causes the drawing.
    EXPECT_EQ(ui.Frame().At(100, 1440 - 1 - 100), 0xFFFF0000u);
    EXPECT_EQ(image.draws, 1);
    ui.Frame();
    EXPECT_EQ(image.draws, 1) << "no frame ran since the last drawing";
    engine.Frame();
    // The colour changes after the frame has run and still shows, because the drawing waits for
    // the read. The frame is needed all the same: without one since the last drawing, the old
    // picture is returned.
    image.color = {0, 1, 0, 1};
    EXPECT_EQ(ui.Frame().At(100, 1440 - 1 - 100), 0xFF00FF00u);
    EXPECT_EQ(image.draws, 2);
}

TEST_F(RenderTest, SpritesComeFromFilesThenStylesThenTheDefaultWithOneWarning) {
    Pellagon::Testing::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "ui/sprites/Pack");
    std::filesystem::copy_file(FixtureResources() / "ui/sprites/styles.json", resources.Path() / "ui/sprites/styles.json");
    Bitmap blue(4, 2, 0xFF0000FFu);
    // Width and height differ, so a swapped or default size would be noticed here and in the
    // native size check at the end.
    ASSERT_TRUE(blue.SavePng(resources.Path() / "ui/sprites/Pack/blue.png"));
    ASSERT_TRUE(Bitmap(2, 2, 0xFFFFFFFFu).SavePng(resources.Path() / "ui/sprites/Pack/white.png"));
    AppPaths::SetResourcesDir(resources.Path());
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    // The library is shared by the whole process, so it is reset after the directory changes;
    // otherwise it could answer from what it had loaded before.
    sprites.Reset();

    const Sprite* file = sprites.Find("Pack/blue");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->placeholder);
    EXPECT_EQ(file->bitmap.Width(), 4);
    // No image file of this name was put in the directory, so the sprite is made from a rule in
    // styles.json and marked as a placeholder.
    const Sprite* styled = sprites.Find("Icon/Glove");
    ASSERT_NE(styled, nullptr);
    EXPECT_TRUE(styled->placeholder);
    EXPECT_EQ(sprites.Find("Nothing/matches"), nullptr) << "none, for the caller to report";

    GameObject& root = CanvasRoot();
    for (int i = 0; i < 3; ++i)
        Box(root, "missing" + std::to_string(i), {0, 0, 10, 10}).AddComponent<Image>().sprite = "Nothing/matches";
    // Counted before the render, which is where the missing sprite is looked up for the three
    // images; together they may add one warning.
    std::uint64_t warnings = EngineLog::WarningCount();
    ui.Render();
    EXPECT_EQ(EngineLog::WarningCount(), warnings + 1) << "one warning per screen and name";

    Image& native = Box(root, "native", {0, 0, 10, 10}).AddComponent<Image>();
    native.sprite = "Pack/blue";
    native.SetNativeSize();
    // One sprite pixel becomes one canvas unit, so the 10x10 box shrinks to 4x2.
    EXPECT_EQ(RectOf(native.Object()).Size(), (Vec2{4, 2}));
}

// A labelled placeholder shows its whole name: a goods id, wider than its shape at the usual size,
// leaves the shape's outer columns untouched instead of showing only its middle.
TEST_F(RenderTest, APlaceholdersLabelShrinksToShowTheWholeName) {
    Pellagon::Testing::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "ui/sprites");
    std::ofstream(resources.Path() / "ui/sprites/styles.json")
        << R"({ "rules": [ { "match": "Goods/*", "shape": "rect", "color": "#000000", "size": [80, 80], "label": true } ] })";
    AppPaths::SetResourcesDir(resources.Path());
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    sprites.Reset();
    // A long name that has to shrink and a short one that fits are held to the same checks.
    for (const char* name : {"Goods/600001", "Goods/7"}) {
        const Sprite* icon = sprites.Find(name);
        ASSERT_NE(icon, nullptr) << name;
        int marked = 0;
        for (int y = 0; y < icon->bitmap.Height(); ++y) {
            // The outer columns must keep the plain shape colour. A label too wide for the shape
            // would be cut at both sides and leave marks there.
            for (int x : {0, icon->bitmap.Width() - 1})
                EXPECT_EQ(icon->bitmap.At(x, y), 0xFF000000u) << name << " at " << x << "," << y;
            for (int x = 0; x < icon->bitmap.Width(); ++x)
                marked += icon->bitmap.At(x, y) != 0xFF000000u;
        }
        // Without this count a placeholder with no label at all would pass the column check.
        EXPECT_GT(marked, 0) << name << " shows its label";
    }
}

TEST_F(RenderTest, APlaceholderGlyphThatNoFontDrawsIsAWarningNamingItsStyle) {
    Pellagon::Testing::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "ui/sprites");
    std::ofstream(resources.Path() / "ui/sprites/styles.json") << R"({ "rules": [
        { "match": "Figures/star", "glyph": "\u2605" },
        { "match": "Figures/ball", "glyph": "P\u26be" } ] })";
    AppPaths::SetResourcesDir(resources.Path());
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    sprites.Reset();
    const std::uint64_t warnings = EngineLog::WarningCount();
    ASSERT_NE(sprites.Find("Figures/star"), nullptr);
    EXPECT_EQ(EngineLog::WarningCount(), warnings) << "the main face has the star";
    // Clears the lines so far, so the search below looks at what the ball's lookup wrote.
    EngineLog::ClearRecent();
    ASSERT_NE(sprites.Find("Figures/ball"), nullptr);
    EXPECT_EQ(EngineLog::WarningCount(), warnings + 1);
    const auto lines = EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // The style name and the missing character must stand in the same line; two separate
        // messages would not do.
        return line.find("Figures/ball") != std::string::npos && line.find("U+26BE") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

TEST_F(RenderTest, TextWrapsAtSpacesAndBetweenChineseCharactersAndKnowsItsSize) {
    TextSettings latin{"one two three four", false, 30};
    float oneLine = TextLayout::Measure(latin).height;
    float width = TextLayout::Measure(latin).width;
    // At 60 percent of the full width the text no longer fits on one line but does fit on two.
    latin.maxWidth = width * 0.6f;
    TextLayout::Result wrapped = TextLayout::Measure(latin);
    EXPECT_NEAR(wrapped.height, oneLine * 2, 1) << "two lines";
    EXPECT_LE(wrapped.width, latin.maxWidth);

    TextSettings chinese{"主队第九局获胜", false, 30};
    float chineseWidth = TextLayout::Measure(chinese).width;
    EXPECT_GT(chineseWidth, 0) << "the fallback face draws what DejaVu lacks";
    chinese.maxWidth = chineseWidth / 2;
    // The text has no spaces, so at half its width it can fit only by breaking between characters.
    // The check sets a lower bound, since the fallback face may have taller lines.
    EXPECT_GE(TextLayout::Measure(chinese).height, oneLine * 2 - 1) << "breaks between the characters";

    TextSettings rich{"<b>bold</b> <color=#ff0000>red</color> <size=60>big</size>", true, 30};
    TextSettings plain{"bold red big", true, 30};
    EXPECT_GT(TextLayout::Measure(rich).height, TextLayout::Measure(plain).height) << "a size tag sets its line";
    // #zz is not a colour, so that opening tag stays as text, while the closing tag is still
    // removed.
    EXPECT_EQ(TextLayout::StripTags("<b>a</b><color=#zz>b</color><i>c</i>"), "a<color=#zz>b<i>c</i>")
        << "tags it does not know stay text";

    GameObject& root = CanvasRoot();
    Text& label = Box(root, "label", {0, 0, 100, 50}).AddComponent<Text>();
    label.fontSize = 30;
    label.wrap = false;
    label.SetText("one two three four");
    // The label's box is 100 wide, but with wrapping off its preferred width is that of the whole
    // line, the one measured above.
    EXPECT_NEAR(label.PreferredWidth(), width, 1);
}

// Sizes are remembered: a text measured again with any setting that decides its size changed must
// be measured anew, never answered from the first.
TEST_F(RenderTest, AMeasureChangesWithEachSettingThatDecidesIt) {
    const TextSettings base{"one <size=20>two</size> three", true, 30};
    struct Case {
        const char* field;
        // A plain function pointer is enough because no case captures anything; each changes one
        // field of a copy of the base.
        void (*change)(TextSettings&);
    };
    const Case cases[] = {
        {"text", [](TextSettings& s) { s.text += " four"; }},
        {"richText", [](TextSettings& s) { s.richText = false; }},
        {"pixelSize", [](TextSettings& s) { s.pixelSize = 40; }},
        {"pixelsPerUnit", [](TextSettings& s) { s.pixelsPerUnit = 2; }},
        {"maxWidth", [](TextSettings& s) { s.maxWidth = 60; }},
        {"outline", [](TextSettings& s) { s.outline = 3; }},
        {"lineSpacing", [](TextSettings& s) { s.lineSpacing = 2; }},
    };
    const TextLayout::Result first = TextLayout::Measure(base);
    for (const Case& c : cases) {
        TextSettings changed = base;
        c.change(changed);
        const TextLayout::Result measured = TextLayout::Measure(changed);
        // Either dimension may change: a narrower limit can make a text taller without making it
        // wider, for example.
        EXPECT_TRUE(measured.width != first.width || measured.height != first.height) << c.field;
        // Asking for the base again after the changed text shows that the new entry did not
        // replace the old one.
        const TextLayout::Result again = TextLayout::Measure(base);
        EXPECT_EQ(again.width, first.width) << c.field;
        EXPECT_EQ(again.height, first.height) << c.field;
    }

    FontLibrary& fonts = FontLibrary::Instance();
    // A fixed system path, so the test needs the DejaVu fonts installed there.
    const std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    fonts.SetFiles(bold, bold, {});
    const float boldWidth = TextLayout::Measure(base).width;
    // Empty paths bring back the default fonts, as the last check confirms. This comes before the
    // expectations because the library is shared and a bold face left in place would change later
    // measurements.
    fonts.SetFiles({}, {}, {});
    EXPECT_GT(boldWidth, first.width) << "other font files are measured anew";
    EXPECT_EQ(TextLayout::Measure(base).width, first.width);
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
