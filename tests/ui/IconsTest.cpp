// Icons, quality colours and image fonts on a fixture sprite folder.
#include "ShellTestFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/shell/icons/IconUtil.h"
#include "ui/shell/icons/ImageFont.h"
#include "ui/shell/icons/UIColor.h"

#include <filesystem>

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;
using Platform::UI::SpriteLibrary;

// The sprite library is one instance for the whole process, so both caches are emptied before and
// after each test and no sprite or fallback carries over.
class IconsTest : public ShellTest {
public:
    IconsTest() { ResetSprites(); }
    ~IconsTest() override { ResetSprites(); }

    // Empties the library and IconUtil together. A test that changes the resources folder calls it
    // afterwards, so that sprites loaded from the old folder no longer answer.
    static void ResetSprites() {
        SpriteLibrary::Instance().Reset();
        IconUtil::Reset();
    }
    static const std::string& Name(const Platform::UI::Sprite& sprite) { return sprite.name; }
};

TEST_F(IconsTest, AMissingTeamLogoGivesThePlaceholderAndOneWarningPerCall) {
    EXPECT_EQ(Name(IconUtil::GetTeamLogo(ConfTeamEnum::NYY)), "SpriteAtlas/Team/NYY");
    // The second pass shows that a known miss is not kept silent: it gives the placeholder again
    // and warns again.
    for (int call = 0; call < 2; ++call) {
        auto before = Warnings();
        const auto& logo = IconUtil::GetTeamLogo(ConfTeamEnum::BAL);
        EXPECT_EQ(Name(logo), IconUtil::DirectSpritePath::DEFAULT_ICON);
        EXPECT_TRUE(IconUtil::IsPlaceholder(logo));
        EXPECT_EQ(Warnings(), before + 1);
        EXPECT_TRUE(Logged({"SpriteAtlas/Team", "BAL"}));
    }
}

// Here the whole atlas is absent, not just one sprite in it. The warning still names both the
// atlas and the sprite that was asked for.
TEST_F(IconsTest, AMissingAtlasIsWarnedAboutOnEveryRequestUntilItAppears) {
    for (int call = 0; call < 2; ++call) {
        auto before = Warnings();
        EXPECT_TRUE(IconUtil::IsPlaceholder(IconUtil::GetHonorIcon("gold")));
        EXPECT_EQ(Warnings(), before + 1);
        EXPECT_TRUE(Logged({"SpriteAtlas/Honor", "gold"}));
    }
}

// Flags are named by number. KR finds its own 410, while JP has no flag in this folder and gets
// 840.
TEST_F(IconsTest, ACountryWithoutAFlagGivesTheFlagOf840) {
    EXPECT_EQ(Name(IconUtil::GetCountryIcon(ConfCountryEnum::KR)), "SpriteAtlas/country/410");
    EXPECT_EQ(Name(IconUtil::GetCountryIcon(ConfCountryEnum::JP)), "SpriteAtlas/country/840");
}

TEST_F(IconsTest, WithoutAnyFlagTheCountryFallbackStopsAtThePlaceholder) {
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "pellagon-icons-empty";
    std::filesystem::create_directories(empty);
    // The folder is switched before the reset, so the next look-up reads the empty one.
    Platform::AppPaths::SetResourcesDir(empty);
    ResetSprites();
    auto before = Warnings();
    EXPECT_TRUE(IconUtil::IsPlaceholder(IconUtil::GetCountryIcon(ConfCountryEnum::JP)));
    EXPECT_EQ(Warnings(), before + 2) << "one for 392, one for 840";
    // Here the missing flag is the fallback itself, so the search must end at the placeholder and
    // not ask for 840 over and over.
    EXPECT_TRUE(IconUtil::IsPlaceholder(IconUtil::GetCountryIcon(ConfCountryEnum::US)));
    // Reached even when a check above fails, since EXPECT does not leave the test.
    std::filesystem::remove_all(empty);
}

TEST_F(IconsTest, QualityFramesOutsideOneToFourAreClampedWithAnError) {
    // Tests both sides of each limit: 0 becomes 1 and 5 becomes 4, each with one error, while 1
    // and 4 pass without one.
    for (auto [quality, frame, error] : {std::tuple{0, "quality_1", true}, {1, "quality_1", false},
                                         {4, "quality_4", false}, {5, "quality_4", true}}) {
        auto before = Errors();
        EXPECT_EQ(Name(IconUtil::GetQualityBg(quality)), std::string("SpriteAtlas/GoodsIcon/") + frame) << quality;
        EXPECT_EQ(Errors(), before + (error ? 1 : 0)) << quality;
    }
}

TEST_F(IconsTest, PitchBallRatesFallInBandsOfTen) {
    // Each pair of neighbours marks a limit: 9 is still low and 10 is mid, 29 is high and 30 is
    // top. Negative levels stay in the lowest band, and there is no upper end.
    for (auto [level, rate] : {std::pair{-4, "rate_low"}, {9, "rate_low"}, {10, "rate_mid"}, {19, "rate_mid"},
                               {20, "rate_high"}, {29, "rate_high"}, {30, "rate_top"}, {99, "rate_top"}})
        EXPECT_EQ(Name(IconUtil::GetPitchBallRate(level)), std::string("SpriteAtlas/PitchBall/") + rate) << level;
}

TEST_F(IconsTest, QualityColoursAreClampedIntoZeroToSix) {
    EXPECT_EQ(UIColor::GetColor(-3), UIColor::GetColor(0));
    EXPECT_EQ(UIColor::GetColor(99), UIColor::GetColor(6));
    EXPECT_EQ(UIColor::GetColor(0), Platform::Color::White());
    // Shows that 6 has a colour of its own, so the clamp does not already stop at 5.
    EXPECT_NE(UIColor::GetColor(6), UIColor::GetColor(5));
}

TEST_F(IconsTest, TheShippedStyleTableDrawsEveryKindWithoutAWarning) {
    // Takes the folder override off, so the sprites come from the program's own resources and not
    // from the fixture's folder.
    Platform::AppPaths::SetResourcesDir(std::nullopt);
    ResetSprites();
    auto before = Warnings();
    using I = IconUtil;
    // Keeps pointers to what the getters return, so a sprite fetched early must still be valid
    // after all the later look-ups.
    std::vector<const Platform::UI::Sprite*> drawn = {
        &I::GetTeamLogo(ConfTeamEnum::NYY), &I::GetPlayerPos("SS"), &I::GetStatus(2), &I::GetLeagueNextLogo(1001),
        &I::GetNextLogoOutOfPlayoffs(1001), &I::GetNextPlayoffElimination(1001, 2), &I::GetNextLogoPlayoffs(1001),
        &I::GetMainNextBtn(ConfMatchEnum::WBC), &I::GetMainNextBtn(ConfMatchEnum::CLB), &I::GetMainMsgIcon("mail"),
        &I::GetMainLeagueIcon("CLB"), &I::GetMainArmorIcon(ConfArmorEnum{1}), &I::GetLRegularEndLeagueIcon("MPB"),
        &I::GetMVPLeagueIcon("MPB"), &I::GetRoleIcon("role_1"), &I::GetCountryIcon(ConfCountryEnum::JP),
        &I::GetStartBannerIcon("banner"), &I::GetAchvIcon("achv_1"), &I::GetEquipIcon(ConfArmorEnum{1}, 2),
        &I::GetGoodsIcon(2001), &I::GetResourceIcon(2), &I::GetQualityBg(3), &I::GetPitchBallIcon("FB"),
        &I::GetPitchBallRate(25), &I::GetHonorIcon("mvp"), &I::GetHofIcon("hof"), &I::GetRandomEvtIcon("storm"),
        &I::GetTrainPersonalBg(1), &I::GetTrainPersonalIcon("run"), &I::GetTrainSpecialIcon("gym"),
        &I::GetShopDiamondIcon("pack"), &I::GetPlayStepIcon(Sim::KeyStepType::HomeRun)};
    EXPECT_EQ(Warnings(), before);
    for (const auto* sprite : drawn)
        EXPECT_FALSE(IconUtil::IsPlaceholder(*sprite)) << sprite->name;
    // The two indices follow the order of the list above: the team logo is entry 0 and the flag
    // entry 15. An entry put in before them shifts both. With these resources JP has its own flag,
    // 392.
    EXPECT_EQ(drawn[0]->name, "SpriteAtlas/Team/NYY");
    EXPECT_EQ(drawn[15]->name, "SpriteAtlas/country/392");
}

class ImageFontTest : public IconsTest {
public:
    // Must be declared before font: members are initialised in order of declaration, and font adds
    // its object to this canvas.
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& root = engine.ActiveScene().CreateObject("Canvas");
        root.AddComponent<Platform::UI::Canvas>();
        return root;
    }();
    ImageFont& font = [this]() -> ImageFont& {
        ImageFont& made = canvas.AddChild("number").AddComponent<ImageFont>();
        // Atlas and prefix together form the sprite path, so the character 7 is drawn from
        // SpriteAtlas/ImageFont/Gold/d7.
        made.spriteAtlasName = "Gold";
        made.perfix = "d";
        return made;
    }();
};

TEST_F(ImageFontTest, AShorterTextDeactivatesTheSurplusGlyphAndResizes) {
    font.SetText("12");
    ASSERT_EQ(font.CharImages().size(), 2u);
    // The glyphs are 10 and 12 wide with a gap of 2, which makes 24. The 7 further down stands
    // alone, so no gap is added to its 14.
    EXPECT_EQ(RectOf(font.Object()).Size(), (Platform::UI::Vec2{10 + 2 + 12, 20}));
    font.SetText("7");
    ASSERT_EQ(font.CharImages().size(), 2u) << "glyph objects are reused";
    EXPECT_TRUE(font.CharImages()[0]->Object().ActiveSelf());
    // The second image is switched off and kept for a later, longer text, so the number of images
    // says nothing about the length of the text.
    EXPECT_FALSE(font.CharImages()[1]->Object().ActiveSelf());
    EXPECT_EQ(font.CharImages()[0]->sprite, "SpriteAtlas/ImageFont/Gold/d7");
    EXPECT_EQ(RectOf(font.Object()).Size(), (Platform::UI::Vec2{14, 22}));
}

TEST_F(ImageFontTest, ABlankIsATransparentGapWithoutAWarningAndGlyphsAreLaidOutFromThePivot) {
    auto before = Warnings();
    font.SetText("1 2");
    EXPECT_EQ(Warnings(), before);
    const auto& glyphs = font.CharImages();
    ASSERT_EQ(glyphs.size(), 3u);
    // The blank has an image of its own with alpha 0, so glyph indices still match the characters
    // of the text.
    EXPECT_EQ(glyphs[1]->color.a, 0);
    EXPECT_EQ(glyphs[1]->Rect().Size().x, font.spaceWidth);
    EXPECT_EQ(glyphs[0]->color.a, 1);
    // Glyph, gap, blank, gap, glyph: 36 in all, so the row runs from -18 to 18.
    float width = 10 + 2 + 10 + 2 + 12;
    EXPECT_EQ(RectOf(font.Object()).Size().x, width);
    // Pivot (0.5, 0.5): the row is centred on the element.
    EXPECT_FLOAT_EQ(glyphs[0]->Rect().LocalPosition().x, -width / 2);
    // The 24 is all that stands before the last glyph, 10 + 2 + 10 + 2, which puts its left edge
    // at 6.
    EXPECT_FLOAT_EQ(glyphs[2]->Rect().LocalPosition().x, -width / 2 + 24);
}

TEST_F(ImageFontTest, AMissingGlyphIsABlankWithAWarningNamingAtlasAndSprite) {
    auto before = Warnings();
    font.SetText("9");
    EXPECT_GE(Warnings(), before + 1);
    EXPECT_TRUE(Logged({"SpriteAtlas/ImageFont/Gold", "d9"}));
    // The missing glyph keeps its place in the row but is transparent.
    EXPECT_EQ(font.CharImages()[0]->color.a, 0);
}

TEST_F(ImageFontTest, TheSameTextIsNotDrawnAgainAndABlankTextShowsTheDefault) {
    font.SetText("12");
    // A sprite set by hand serves as a marker: it survives the same text set again, and goes only
    // when RefreshStringImage draws the row anew.
    font.CharImages()[0]->SetSprite("elsewhere");
    font.SetText("12");
    EXPECT_EQ(font.CharImages()[0]->sprite, "elsewhere");
    font.RefreshStringImage(false);
    EXPECT_EQ(font.CharImages()[0]->sprite, "SpriteAtlas/ImageFont/Gold/d1");
    // Spaces alone count as no text and give the default, unlike the space inside "1 2", which is
    // kept as a gap.
    font.SetText("  ");
    EXPECT_EQ(font.text(), "0");
}

}  // namespace
}  // namespace Pellagon::Testing
