/*
 * Lays a string out as a row of child images, one per char. SetText stores the text and, on an
 * active component, passes it to RefreshStringImage; OnEnable refreshes too, which covers text set
 * while inactive. A refresh first gives every glyph its sprite and size, then sums the widths,
 * sizes its own rectangle and places the glyphs. The image and rectangle lists grow together and
 * share their indices.
 */
#include "ui/shell/icons/ImageFont.h"

#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon {

using Platform::UI::Image;
using Platform::UI::RectTransform;
using Platform::UI::Vec2;
using Platform::UI::Vec3;

namespace {

// An empty text counts as blank, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void ImageFont::DeclareFields(Platform::FieldList& fields) {
    fields.Add("savedString", &ImageFont::savedString)
        .Add("spriteAtlasName", &ImageFont::spriteAtlasName)
        .Add("perfix", &ImageFont::perfix)
        .Add("spaceWidth", &ImageFont::spaceWidth)
        .Add("charDistanceX", &ImageFont::charDistanceX)
        .Add("raycastTarget", &ImageFont::raycastTarget)
        .Add("maskable", &ImageFont::maskable)
        .Add("color", &ImageFont::color);
}

RectTransform& ImageFont::NowRectTrans() {
    if (_NowRectTrans == nullptr)
        _NowRectTrans = &Platform::UI::RectOf(Object());
    return *_NowRectTrans;
}

void ImageFont::SetText(std::string value) {
    savedString = IsBlank(value) ? std::string(ShellTexts::ImageFontDefaultText) : std::move(value);
    if (!IsActiveAndEnabled())
        return;
    ReplaceAll(savedString, ShellTexts::ImageFontReplaced, ShellTexts::ImageFontReplacement);
    RefreshStringImage(true);
}

// Indices must be asked for in rising order, because a new glyph is appended and must land at the
// index requested.
Image& ImageFont::GlyphAt(std::size_t index) {
    if (index < charImageList.size()) {
        charImageList[index]->Object().SetActive(true);
        return *charImageList[index];
    }
    Platform::GameObject& glyph = Object().AddChild(fmt::format("{}{}", ShellTexts::ImageFontGlyphPrefix, index));
    RectTransform& rect = Platform::UI::RectOf(glyph);
    // The pivot is the middle of the left edge, so a glyph's position is where it starts; the
    // placing in RefreshStringImage relies on this.
    rect.SetPivot({0, 0.5f});
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalRotationZ(0);
    Image& image = glyph.AddComponent<Image>();
    image.raycastTarget = raycastTarget;
    image.color = color;
    charImageList.push_back(&image);
    charRectTransList.push_back(&rect);
    return image;
}

void ImageFont::Draw(Image& glyph, char character, const std::string& atlas) {
    const IconUtil::Sprite* sprite = nullptr;
    std::string name = perfix + character;
    if (character != ' ')
        sprite = &IconUtil::GetPackedIcon(atlas, name);
    bool blank = sprite == nullptr || IconUtil::IsPlaceholder(*sprite) ||
                 sprite->name == atlas + "/" + std::string(ShellTexts::ImageFontEmptyGlyph);
    if (!blank) {
        glyph.SetSprite(sprite->name);
        glyph.SetNativeSize();
        glyph.color.a = 1;
        return;
    }
    // A space is an intended gap and stays silent; other blanks are reported.
    if (character != ' ')
        BaseDebug::LogWarning(fmt::format(ShellTexts::ImageFontMissingGlyph, atlas, name));
    glyph.SetSprite("");
    RectTransform& rect = glyph.Rect();
    // The width is set by hand as there is no sprite to size from, and the height stays as it was.
    rect.SetSize({spaceWidth, rect.Size().y});
    glyph.color.a = 0;
}

void ImageFont::RefreshStringImage(bool ignoreSame) {
    if (IsBlank(savedString))
        savedString = ShellTexts::ImageFontDefaultText;
    // Only the text is compared, so after a change of atlas, prefix or spacing pass false to
    // redraw.
    if (ignoreSame && savedString == oldStr)
        return;
    oldStr = savedString;

    std::string atlas = std::string(ShellTexts::ImageFontAtlasFolder) + spriteAtlasName;
    for (std::size_t i = 0; i < savedString.size(); ++i)
        Draw(GlyphAt(i), savedString[i], atlas);
    for (std::size_t i = savedString.size(); i < charImageList.size(); ++i)
        charImageList[i]->Object().SetActive(false);

    // Widths are valid only after the Draw loop. Three glyphs of 10, 10 and 12 with a spacing of 2
    // make 36; with a pivot x of 0.5 they start at -18, -6 and 6.
    std::size_t count = savedString.size();
    float width = 0;
    for (std::size_t i = 0; i < count; ++i)
        width += charRectTransList[i]->Size().x + (i > 0 ? charDistanceX : 0);
    RectTransform& own = NowRectTrans();
    own.SetSize(count > 0 ? Vec2{width, charRectTransList[0]->Size().y} : Vec2{0, 0});

    Vec2 pivot = own.Pivot();
    float x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Centres the row vertically for any pivot: height 40 and pivot y 0 give 20.
        float y = -(own.Size().y * (pivot.y - 0.5f));
        charRectTransList[i]->SetLocalPosition(Vec3{x - width * pivot.x, y, 0});
        x += charRectTransList[i]->Size().x + charDistanceX;
    }
}

}  // namespace Pellagon
