// What the figure and effect stand-ins look like in the rendered frame.
#include "platform/ui/UITestFixture.h"

#include "platform/effects/FigureTemplates.h"
#include "platform/effects/MaterialTint.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/Shine.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/effects/ToneFilter.h"

#include <string>

namespace Pellagon::Platform::UI::Testing {
namespace {

// Compares channel by channel, so an expected colour can be written without the pixel's top byte.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// Takes the channels from 0xRRGGBB and ignores the byte above: 0xFFE0A030 becomes {224, 160, 48}.
Rgb Split(std::uint32_t pixel) { return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)}; }

class EffectDrawingTest : public UITest {
protected:
    // Templates are kept between calls to Get, so they are cleared on both sides of a test.
    // Otherwise a file read by an earlier test would not log its errors again for the test that
    // counts them.
    EffectDrawingTest() { FigureTemplates::Clear(); }
    ~EffectDrawingTest() override { FigureTemplates::Clear(); }

    // A node of 200x200 at (100, 100) on a fresh canvas.
    GameObject& Node() { return Box(CanvasRoot(), "Node", {100, 100, 200, 200}); }
    Rgb At(float x, float y) { return Split(PixelAt(x, y)); }
    // Pixels of the frame within a canvas rectangle that are not the black background.
    int LitPixels(Rect area) {
        // Renders first, so changes made since the last frame are counted.
        ui.Render();
        int lit = 0;
        // Canvas y grows upwards while frame rows run from the top, so canvas y 0 is row 1439. The
        // mask drops the top byte, which says nothing about the colour.
        for (int y = int(area.y); y < int(area.YMax()); ++y)
            for (int x = int(area.x); x < int(area.XMax()); ++x)
                lit += (ui.Frame().At(x, 1440 - 1 - y) & 0x00FFFFFFu) != 0;
        return lit;
    }
};

TEST_F(EffectDrawingTest, AToneFilterAtOneDrawsGreyPixelsAndAtZeroTheColours) {
    GameObject& node = Node();
    node.AddComponent<Image>().sprite = "Test/circle";  // #e0a030
    ToneFilter& filter = node.AddComponent<ToneFilter>();
    EXPECT_EQ(At(200, 200), (Rgb{0xe0, 0xa0, 0x30}));
    filter.SetToneIntensity(1);
    Rgb grey = At(200, 200);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // The weighted sum is 66.98 + 93.92 + 5.47, about 166.4; the tolerance leaves room for
    // rounding to whole channel values.
    EXPECT_NEAR(grey.r, 0.299 * 0xe0 + 0.587 * 0xa0 + 0.114 * 0x30, 1.5);
    // Half intensity lies midway between colour and grey: red is about (224 + 166) / 2 = 195, blue
    // about (48 + 166) / 2 = 107.
    filter.SetToneIntensity(0.5f);
    Rgb half = At(200, 200);
    EXPECT_NEAR(half.r, (0xe0 + grey.r) / 2.0, 1.5);
    EXPECT_NEAR(half.b, (0x30 + grey.b) / 2.0, 1.5);
    EXPECT_EQ(At(50, 50), (Rgb{0, 0, 0}));  // outside the image nothing is drawn
}

TEST_F(EffectDrawingTest, AMaterialColourIsLaidOverTheGraphicByItsAlpha) {
    GameObject& node = Node();
    node.AddComponent<Image>().color = {1, 1, 1, 1};
    MaterialTint& tint = node.AddComponent<MaterialTint>();
    EXPECT_EQ(At(200, 200), (Rgb{255, 255, 255}));
    // Blue at alpha 0.5 over white halves red to 127.5 and leaves blue at 255, because both layers
    // are full there.
    tint.SetColor("_Color", {0, 0, 1, 0.5f});
    Rgb blue = At(200, 200);
    EXPECT_NEAR(blue.r, 127.5, 1);
    EXPECT_EQ(blue.b, 255);
    // With alpha 0 the tint contributes nothing, so the white comes back exactly.
    tint.SetColor("_Color", {0, 0, 1, 0});
    EXPECT_EQ(At(200, 200), (Rgb{255, 255, 255}));
}

TEST_F(EffectDrawingTest, ParticlesAreDrawnAsDotsOfTheirColoursAndGoAway) {
    GameObject& node = Node();
    ParticleBurst& burst = node.AddComponent<ParticleBurst>();
    // A fixed seed makes every run throw the same dots, and without gravity they keep going the
    // way they were thrown.
    burst.seed = 4;
    burst.count = 12;
    burst.colors = {{0, 1, 0, 1}};
    burst.gravity = 0;
    burst.Play();
    for (int i = 0; i < 6; ++i)
        engine.Frame();
    ui.Render();
    int green = 0, other = 0;
    // Sorts every pixel that is not black. A dot's soft edge over black only darkens the green, so
    // it still has no red or blue and counts as green.
    for (int y = 0; y < 1440; ++y)
        for (int x = 0; x < 720; ++x) {
            Rgb p = Split(ui.Frame().At(x, y));
            if (p == Rgb{0, 0, 0})
                continue;
            (p.r == 0 && p.b == 0 ? green : other) += 1;
        }
    // The bound of 240 pixels is well below the roughly 50 pixels a round 8x8 dot covers times
    // twelve, which leaves room for overlaps.
    EXPECT_GT(green, 12 * 20);  // a dozen round dots of 8x8, some overlapping
    EXPECT_EQ(other, 0);
    // The node spans y 100 to 300 with its centre at 200, so this is its lower half.
    EXPECT_EQ(LitPixels({100, 100, 200, 100}), 0);  // thrown up from the centre
    // With the six frames above this makes 96, or 1.6 s at 60 frames a second, just past the
    // burst's 1.5 s.
    for (int i = 0; i < 90; ++i)
        engine.Frame();
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(LitPixels({0, 0, 720, 1440}), 0);
}

TEST_F(EffectDrawingTest, AShineSweepsABandOfLightAcrossTheGraphicOnly) {
    GameObject& node = Node();
    node.AddComponent<Image>().color = {0.25f, 0.25f, 0.25f, 1};
    Shine& shine = node.AddComponent<Shine>();
    shine.duration = 1;
    shine.loop = false;
    // The unlit colour is read from the frame, so the exact comparisons below do not depend on how
    // 0.25 is rounded.
    const Rgb dark = At(150, 200);
    EXPECT_EQ(At(250, 200), dark);  // not played: no band
    shine.Play();
    // Half of the one-second sweep, which puts the band at x 200. The points at 120 and 280 are 80
    // away and lie outside it.
    for (int i = 0; i < 30; ++i)
        engine.Frame();
    EXPECT_GT(At(200, 200).r, dark.r + 100);  // the band's middle at the middle
    EXPECT_EQ(At(120, 200), dark);
    EXPECT_EQ(At(280, 200), dark);
    // 54 frames in all, 0.9 of the sweep: the band has left the middle and reaches x 290, still
    // inside the right edge at 300.
    for (int i = 0; i < 24; ++i)
        engine.Frame();
    EXPECT_EQ(At(200, 200), dark);  // gone on to the right
    EXPECT_GT(At(290, 200).r, dark.r);
    EXPECT_EQ(At(305, 200), (Rgb{0, 0, 0}));  // never outside the graphic
}

TEST_F(EffectDrawingTest, AFigureBobsWithItsAnimationOverItsName) {
    GameObject& node = Node();
    // The template is passed in directly, so no JSON file is read, and its empty starting
    // animation leaves the figure in the setup pose.
    SkeletonFigure& figure = node.AddComponent<SkeletonFigure>(FigureTemplate{"crowd", {{"idle", 1, true}}, ""});
    // Together these cover the node: the lowest 40 units hold the animation's name, the rest holds
    // the figure.
    const Rect strip{100, 100, 200, 40}, body{100, 140, 200, 160};
    // The top row of the figure's head.
    auto headTop = [&] {
        ui.Render();
        for (int y = 299; y >= 140; --y)
            for (int x = 100; x < 300; ++x)
                if ((ui.Frame().At(x, 1440 - 1 - y) & 0x00FFFFFFu) != 0)
                    return y;
        return -1;
    };
    EXPECT_GT(LitPixels(body), 2000);
    EXPECT_EQ(LitPixels(strip), 0);  // the setup pose names no animation
    int rest = headTop();
    figure.SetAnimation(0, "idle");
    for (int i = 0; i < 30; ++i)
        engine.Frame();  // half a pass: at the top of the bob
    EXPECT_GT(LitPixels(strip), 50);
    EXPECT_GE(headTop(), rest + 8);
    // The second half completes the one-second pass, so the head is back at its resting height,
    // give or take a pixel.
    for (int i = 0; i < 30; ++i)
        engine.Frame();
    EXPECT_LE(headTop(), rest + 1);
}

TEST_F(EffectDrawingTest, FigureTemplatesComeFromJsonAndABadOneLeavesAFigureWithoutAnimations) {
    // The counter is not reset between tests, so only the difference is checked.
    auto errors = EngineLog::ErrorCount();
    // The bad entries are left out one by one; the two good ones are kept in their order.
    const FigureTemplate& crowd = FigureTemplates::Get("crowd");
    ASSERT_EQ(crowd.animations.size(), 2u);
    EXPECT_EQ(crowd.animations[0].name, "idle");
    EXPECT_TRUE(crowd.animations[0].loop);
    EXPECT_EQ(crowd.animations[1].length, 1.2f);
    EXPECT_FALSE(crowd.animations[1].loop);
    EXPECT_EQ(crowd.startingAnimation, "idle");
    EXPECT_EQ(EngineLog::ErrorCount(), errors + 2);  // the two bad entries, named by file and place
    auto lines = EngineLog::RecentLines();
    EXPECT_NE(lines.back().find("resources/figures/crowd.json: animation 3"), std::string::npos) << lines.back();

    // A file that cannot be parsed and one that does not exist end the same way: one log line
    // naming the file, and an empty template instead of a failure.
    for (const char* name : {"torn", "absent"}) {
        EngineLog::ClearRecent();
        EXPECT_TRUE(FigureTemplates::Get(name).animations.empty()) << name;
        ASSERT_EQ(EngineLog::RecentLines().size(), 1u) << name;
        EXPECT_NE(EngineLog::RecentLines()[0].find(std::string("resources/figures/") + name + ".json"),
                  std::string::npos);
    }

    // A figure whose template names one reads it at Awake; one read serves every figure.
    auto figureNamed = [&](const char* name) -> SkeletonFigure& {
        GameObject& node = Node();
        // Awake is held back until this scope ends; without that it would run inside AddComponent,
        // before the figure's name is set.
        Scene::DeferAwake defer(engine.ActiveScene());
        SkeletonFigure& figure = node.AddComponent<SkeletonFigure>();
        figure.figure = name;
        return figure;
    };
    SkeletonFigure& cheering = figureNamed("crowd");
    SkeletonFigure& torn = figureNamed("torn");
    EngineLog::ClearRecent();
    auto warnings = EngineLog::WarningCount();
    bool completed = false;
    // The figure has no "idle", yet SetAnimation still returns an entry. Its completion waits for
    // the next frame, which leaves time to attach the callback, and code waiting for the animation
    // is not left hanging.
    torn.SetAnimation(0, "idle")->onComplete = [&] { completed = true; };
    engine.Frame();
    EXPECT_EQ(cheering.Template().animations.size(), 2u);
    // Nobody set this animation here; it is the template's starting animation.
    EXPECT_EQ(cheering.Current()->Animation(), "idle");
    EXPECT_TRUE(completed);
    EXPECT_EQ(EngineLog::WarningCount(), warnings + 1);
    EXPECT_TRUE(EngineLog::RecentLines().size() == 1 && EngineLog::RecentLines()[0].find("torn") != std::string::npos);
}

TEST_F(EffectDrawingTest, ACopiedRowKeepsItsFigureAndEffectsWithTheirSettings) {
    GameObject& row = Node();
    {
        // The inner scope ends before the copy is made, so the row's figure has its name and its
        // template by then.
        Scene::DeferAwake defer(engine.ActiveScene());
        row.AddComponent<SkeletonFigure>().figure = "crowd";
    }
    row.AddComponent<ToneFilter>().SetToneIntensity(0.75f);
    row.AddComponent<Shine>().width = 0.5f;
    row.AddComponent<ParticleBurst>().dotSize = 3;
    GameObject& copy = engine.ActiveScene().Instantiate(row, row.Parent());
    ASSERT_NE(copy.GetComponent<SkeletonFigure>(), nullptr);
    // The copy reaches the same two animations, so the template survives the copying along with
    // the plain settings.
    EXPECT_EQ(copy.GetComponent<SkeletonFigure>()->Template().animations.size(), 2u);
    EXPECT_EQ(copy.GetComponent<ToneFilter>()->ToneIntensity(), 0.75f);
    EXPECT_EQ(copy.GetComponent<Shine>()->width, 0.5f);
    EXPECT_EQ(copy.GetComponent<ParticleBurst>()->dotSize, 3);
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
