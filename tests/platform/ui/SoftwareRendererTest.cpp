// The renderer's own blending: every path (four pixels at a time, the row's tail, mirrored, fill,
// tinted) gives what straight alpha over the target gives, within rounding.
#include "platform/ui/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pellagon::Platform::UI::Testing {
namespace {

// Opaque, with a different value in each colour channel, so swapped channels show up in the
// comparisons.
constexpr std::uint32_t kBackground = 0xFF2050A0u;

// Straight-alpha src under a tint, over an opaque dst.
std::uint32_t Expected(std::uint32_t src, Color tint, std::uint32_t dst) {
    // Worked example: 0x8000FF00 untinted has a = 128/255, about 0.502. Green is 255 * 0.502 + 80
    // * 0.498 = 168, red 32 * 0.498 = 16 and blue 160 * 0.498 = 80, so the result is 0xFF10A850.
    float a = float(src >> 24) / 255 * tint.a;
    // Blue comes first because the loop starts at shift 0, and the lowest byte of a pixel is blue.
    float tints[3] = {tint.b, tint.g, tint.r};
    std::uint32_t out = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        int shift = i * 8;
        float c = float(src >> shift & 255) * tints[i] * a + float(dst >> shift & 255) * (1 - a);
        out |= std::uint32_t(std::lround(c)) << shift;
    }
    return out;
}

::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int x) {
    // All four bytes are compared, alpha included. Two steps of slack per channel absorb the
    // rounding of premultiplying and then blending. The casts to int keep a negative difference
    // from wrapping.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int(actual >> shift & 255) - int(expected >> shift & 255)) > 2)
            return ::testing::AssertionFailure() << std::hex << "pixel " << std::dec << x << ": 0x" << std::hex
                                                 << actual << " for 0x" << expected;
    return ::testing::AssertionSuccess();
}

TEST(SoftwareRendererTest, EveryPathBlendsStraightAlphaOverTheTarget) {
    // Eleven pixels: two blocks of four and a tail of three, each mixing opaque, clear and partly
    // covered pixels; one block wholly opaque and one wholly clear.
    const std::uint32_t row[11] = {0xFFFF0000u, 0x00FFFFFFu, 0x8000FF00u, 0x400000FFu, 0xFF102030u, 0xFFFFFFFFu,
                                   0xFF00FF00u, 0xFF808080u, 0x00000000u, 0xC0FF8000u, 0x01FFFFFFu};
    Bitmap source(11, 2);
    for (int x = 0; x < 11; ++x) {
        source.At(x, 0) = row[x];
        source.At(x, 1) = x < 4 ? 0u : row[x];  // a clear block
    }
    struct Case {
        const char* name;
        Color tint;
        bool mirrored;
    };
    for (const Case& c : {Case{"plain", {1, 1, 1, 1}, false}, Case{"tinted", {1, 0.5f, 0.25f, 0.6f}, false},
                          Case{"mirrored", {1, 1, 1, 1}, true}, Case{"tinted mirrored", {0.3f, 1, 0.7f, 0.9f}, true}}) {
        SCOPED_TRACE(c.name);
        // The target is one column wider than the source on each side, so a path that writes a
        // pixel too far changes column 0 or 12.
        SoftwareRenderer renderer(13, 2);
        renderer.Clear(kBackground);
        Bitmap tinted = SoftwareRenderer::Premultiplied(source, c.tint);
        Affine2 at = c.mirrored ? Affine2{-1, 0, 0, 1, 12, 0} : Affine2::Translate({1, 0});
        renderer.Draw(tinted, at, {0, 0, 13, 2});
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(renderer.Target().At(0, y), kBackground) << "outside the source";
            EXPECT_EQ(renderer.Target().At(12, y), kBackground) << "outside the source";
            for (int x = 0; x < 11; ++x) {
                // Mirroring maps x to 12 - x, so source pixel x, which spans x to x + 1, covers 11
                // - x to 12 - x. Pixel 0 lands in column 11 and pixel 10 in column 1.
                int column = c.mirrored ? 11 - x : 1 + x;
                EXPECT_TRUE(Near(renderer.Target().At(column, y), Expected(source.At(x, y), c.tint, kBackground), x));
            }
        }
    }
}

TEST(SoftwareRendererTest, FillsBlendAndOpaquePixelsStayExact) {
    Bitmap half(1, 1, 0x80FFFFFFu);
    half.DetectUniform();
    SoftwareRenderer renderer(9, 1);
    renderer.Clear(kBackground);
    // The horizontal scale of 7 spreads the single pixel over columns 1 to 7, a block of four and
    // a tail of three, and leaves columns 0 and 8 untouched.
    renderer.Draw(SoftwareRenderer::Premultiplied(half, {1, 1, 1, 1}), Affine2{7, 0, 0, 1, 1, 0}, {0, 0, 9, 1});
    EXPECT_EQ(renderer.Target().At(0, 0), kBackground);
    EXPECT_EQ(renderer.Target().At(8, 0), kBackground);
    for (int x = 1; x < 8; ++x)
        EXPECT_TRUE(Near(renderer.Target().At(x, 0), Expected(0x80FFFFFFu, {1, 1, 1, 1}, kBackground), x));

    Bitmap opaque(5, 1, 0xFF123456u);
    // There is no Clear in between: columns 2 to 6 still hold the blended fill, and at full alpha
    // none of it may show through.
    renderer.Draw(SoftwareRenderer::Premultiplied(opaque, {1, 1, 1, 1}), Affine2::Translate({2, 0}), {0, 0, 9, 1});
    for (int x = 2; x < 7; ++x)
        EXPECT_EQ(renderer.Target().At(x, 0), 0xFF123456u) << "an opaque pixel replaces the target exactly";
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
