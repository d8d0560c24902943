/*
 * Turns a label's fields into TextSettings in target pixels, has TextLayout measure or render
 * them, and divides the sizes back into units. Settings does the conversion for layout, Overflow
 * and Draw alike, so at one scale they agree on wrapping and rounding. Layout measures at the
 * camera's scale, while Draw takes the scale from the node's transform and keeps its last
 * rendering to reuse.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

#include <cmath>

namespace Pellagon::Platform::UI {

void Text::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("text", &Text::text_)
        .Add("fontSize", &Text::fontSize)
        .Add("alignment", &Text::alignment)
        .Add("wrap", &Text::wrap)
        .Add("richText", &Text::richText)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("outlineColor", &Text::outlineColor)
        .Add("outlineWidth", &Text::outlineWidth)
        .Add("key", &Text::key);
}

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    if (!IsDestroyed())
        LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

float Text::PixelsPerUnit() {
    return Engine::HasCurrent() ? Canvas::CameraFor(Engine::Current().Screen()).pixelsPerUnit : 1.0f;
}

TextSettings Text::Settings(float pixelsPerUnit, float widthInUnits) const {
    TextSettings settings;
    settings.text = text_;
    settings.richText = richText;
    // A small font at a small scale still gets one pixel: size 28 at 0.01 pixels per unit rounds
    // to 0 and becomes 1.
    settings.pixelSize = std::max(1, int(std::lround(float(fontSize) * pixelsPerUnit)));
    settings.pixelsPerUnit = pixelsPerUnit;
    // A limit of 0 turns wrapping off, so a wrapping label with no width is set unwrapped too.
    settings.maxWidth = wrap ? widthInUnits * pixelsPerUnit : 0;
    settings.alignment = alignment;
    settings.outline = int(std::lround(outlineWidth * pixelsPerUnit));
    settings.outlineColor = outlineColor;
    settings.lineSpacing = lineSpacing;
    return settings;
}

float Text::PreferredWidth() const {
    float ppu = PixelsPerUnit();
    return TextLayout::Measure(Settings(ppu, 0)).width / ppu;
}

float Text::PreferredHeight() const {
    float ppu = PixelsPerUnit();
    // The height follows from the current width, so the rectangle needs its width before this is
    // asked.
    return TextLayout::Measure(Settings(ppu, Rect().Size().x)).height / ppu;
}

Vec2 Text::Overflow() const {
    if (text_.empty())
        return {};
    float ppu = PixelsPerUnit();
    UI::Rect local = Rect().LocalRect();
    TextLayout::Result measured = TextLayout::Measure(Settings(ppu, std::abs(local.width)));
    return {std::max(0.0f, measured.width / ppu - std::abs(local.width)),
            std::max(0.0f, measured.height / ppu - std::abs(local.height))};
}

LayoutSizes Text::LayoutSizesFor(int axis) const {
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), -1};
}

void Text::AddVisualState(FrameSignature& signature) const {
    Graphic::AddVisualState(signature);
    signature.Add(text_).Add(fontSize).Add(alignment).Add(wrap).Add(richText).Add(lineSpacing).Add(outlineWidth);
    signature.Add(outlineColor.r).Add(outlineColor.g).Add(outlineColor.b).Add(outlineColor.a);
}

void Text::Draw(DrawContext& context) {
    UI::Rect local = Rect().LocalRect();
    Affine2 m = context.worldToPixels * Rect().LocalToWorld();
    // The length of (a, b) ignores rotation: a quarter turn at scale 2 still gives 2.
    float ppu = std::hypot(m.a, m.b);
    if (ppu <= 0 || text_.empty())
        return;
    TextSettings settings = Settings(ppu, std::abs(local.width));
    // The label's colour is not part of the settings, so a fade reuses the rendering.
    if (!(settings == drawnSettings_)) {
        TextLayout::Result result = TextLayout::Render(settings);
        drawnSize_ = {result.width, result.height};
        drawn_ = TintedBitmap(std::move(result.bitmap));
        drawnSettings_ = settings;
    }
    float w = drawnSize_.x / ppu, h = drawnSize_.y / ppu;
    // Slack goes by alignment: a text 40 wide in a rectangle 100 wide starts 30 in at factor 0.5.
    float x = local.x + (local.width - w) * AlignmentOnAxis(alignment, 0);
    float top = local.YMax() - (local.height - h) * AlignmentOnAxis(alignment, 1);
    DrawBitmap(context, drawn_, {x, top - h, w, h}, color * stateTint);
}

}  // namespace Pellagon::Platform::UI
