/*
 * Draws a sprite, or a plain colour when none is named, stretched, sliced by its borders or partly
 * filled. Draw works out the size in target pixels and has Build make an untinted bitmap of that
 * size, kept until the sprite, size or fill changes; tint and effects are applied when it is
 * drawn. DrawnSprite and DrawnRect also serve pointer hits, so that hits follow the picture as it
 * is placed.
 */
#include "platform/ui/Image.h"

#include "platform/EngineLog.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/TemplateRoot.h"
#include "platform/ui/UITexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Pellagon::Platform::UI {
namespace {

// One pixel of a colour: stretched over the rectangle, it draws as a fill.
Bitmap Uniform(std::uint32_t color) {
    Bitmap pixel(1, 1, color);
    pixel.DetectUniform();
    return pixel;
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

void Image::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("sprite", &Image::sprite)
        .Add("imageType", &Image::type)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void Image::SetSprite(std::string name) {
    // Setting the same name again costs no layout pass; a new sprite may change the preferred size
    // and so asks for one.
    if (name == sprite)
        return;
    sprite = std::move(name);
    LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

// Only this setter limits the field; ApplyFill clamps again for values that reach it another way.
void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Null means that no sprite is named. A name that is not found gives the placeholder instead, so
// callers need no separate case for it.
const Sprite* Image::DrawnSprite() const {
    if (sprite.empty())
        return nullptr;
    if (const Sprite* found = SpriteLibrary::Instance().Find(sprite))
        return found;
    // Shared by all images, so a missing sprite is reported once per screen, though drawing,
    // layout and hit tests all come through here.
    static std::set<std::pair<std::string, std::string>> warned;
    std::string screen = TemplateRoot::IdOf(Object());
    if (warned.emplace(screen, sprite).second)
        EngineLog::Warning(fmt::format("{}: '{}' in '{}' ({})", UITexts::SpriteMissing, sprite, screen, Object().Path()));
    return &SpriteLibrary::Instance().DefaultPlaceholder();
}

void Image::SetNativeSize() {
    const Sprite* drawn = DrawnSprite();
    if (drawn == nullptr)
        return;
    // The anchors are brought together first, so that the size delta stands for the whole size and
    // not for an addition to the anchors' span.
    Rect().SetAnchorMax(Rect().AnchorMin());
    Rect().SetSizeDelta({float(drawn->bitmap.Width()), float(drawn->bitmap.Height())});
}

LayoutSizes Image::LayoutSizesFor(int axis) const {
    const Sprite* drawn = DrawnSprite();
    // A sliced sprite stretches to any size, so its own dimensions set no preference.
    if (drawn == nullptr || type == Type::Sliced)
        return {0, 0, -1};
    return {0, float(axis == 0 ? drawn->bitmap.Width() : drawn->bitmap.Height()), -1};
}

UI::Rect Image::DrawnRect(const Sprite* drawn) const {
    UI::Rect r = Rect().LocalRect();
    if (!preserveAspect || drawn == nullptr || type == Type::Sliced || drawn->bitmap.Empty())
        return r;
    float aspect = float(drawn->bitmap.Width()) / float(drawn->bitmap.Height());
    // The rectangle is wider than the sprite, so the height limits it. A 200 by 100 sprite in 300
    // by 100 is drawn 200 wide, and the spare 100 is shared out by the pivot: 50 on each side at
    // 0.5.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * Rect().Pivot().x, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * Rect().Pivot().y, r.width, h};
}

void Image::AddVisualState(FrameSignature& signature) const {
    Graphic::AddVisualState(signature);
    // The hit test threshold is left out because it changes nothing on screen.
    signature.Add(sprite).Add(type).Add(fillMethod).Add(fillOrigin).Add(fillAmount).Add(fillClockwise).Add(preserveAspect);
}

void Image::Draw(DrawContext& context) {
    const Sprite* drawn = DrawnSprite();
    UI::Rect local = DrawnRect(drawn);
    PixelRect size = DrawnSize(context, Rect().LocalToWorld(), local);
    // What the clip hides (list rows scrolled away) is not built until it shows.
    if (size.Empty() || !InClip(context, local))
        return;
    CacheKey key{drawn, size.width, size.height, type, fillMethod, fillOrigin, fillAmount, fillClockwise};
    // Fill settings count only for a filled image. Fixed values here keep a change to them from
    // rebuilding other types.
    if (type != Type::Filled)
        key.method = FillMethod::Horizontal, key.origin = 0, key.amount = 1, key.clockwise = true;
    // The colour is not part of the key, so a colour tween reuses the bitmap. The empty test
    // covers the first draw.
    if (!(key == cacheKey_) || cache_.Source().Empty()) {
        float pixelsPerUnitX = float(size.width) / std::abs(local.width);
        cache_ = TintedBitmap(Build(key, pixelsPerUnitX, float(size.height) / std::abs(local.height)));
        cacheKey_ = key;
    }
    DrawBitmap(context, cache_, local, color * stateTint);
}

Bitmap Image::Build(const CacheKey& key, float pixelsPerUnitX, float pixelsPerUnitY) const {
    // Without a sprite the image is its colour alone, filled like any other.
    const std::optional<std::uint32_t> uniform =
        key.sprite == nullptr ? std::optional<std::uint32_t>(0xFFFFFFFFu) : key.sprite->bitmap.UniformColor();
    // One pixel is enough here, as drawing stretches it over the rectangle. A filled image needs
    // its full size, because ApplyFill clears single pixels.
    if (uniform && key.type != Type::Filled)
        return Uniform(*uniform);
    Bitmap built;
    if (uniform)
        built = Bitmap(key.width, key.height, *uniform);
    else if (key.type == Type::Sliced)
        built = Sliced(*key.sprite, key.width, key.height, pixelsPerUnitX, pixelsPerUnitY);
    else
        built = key.sprite->bitmap.Resampled({0, 0, key.sprite->bitmap.Width(), key.sprite->bitmap.Height()}, key.width,
                                             key.height);
    if (key.type == Type::Filled)
        ApplyFill(built);
    // Runs after the fill, which may have changed the pixels that the answer depends on.
    built.DetectUniform();
    return built;
}

// Cuts source and target into three by three parts: corners keep their border size, edges stretch
// one way and the middle both ways.
Bitmap Image::Sliced(const Sprite& drawn, int width, int height, float pixelsPerUnitX, float pixelsPerUnitY) const {
    const Bitmap& source = drawn.bitmap;
    // Source edges (left, right across; bottom, top down the rows) and their drawn sizes.
    int sl = drawn.border[0], sb = drawn.border[1], sr = drawn.border[2], st = drawn.border[3];
    float dl = float(sl) * pixelsPerUnitX, dr = float(sr) * pixelsPerUnitX;
    float db = float(sb) * pixelsPerUnitY, dt = float(st) * pixelsPerUnitY;
    // Borders too large for the target shrink in proportion: 30 and 30 in a width of 40 become 20
    // and 20. Otherwise the opposite parts would overlap.
    if (dl + dr > float(width)) {
        float k = float(width) / (dl + dr);
        dl *= k, dr *= k;
    }
    if (db + dt > float(height)) {
        float k = float(height) / (db + dt);
        db *= k, dt *= k;
    }
    int xs[4] = {0, sl, source.Width() - sr, source.Width()};
    // Bitmap rows start at the top, so the top border comes first here, although the border array
    // lists the bottom one before it.
    int ys[4] = {0, st, source.Height() - sb, source.Height()};
    // Far edges are measured back from the full size, so neighbouring parts share a rounded edge
    // and leave no gap.
    int xd[4] = {0, int(std::lround(dl)), width - int(std::lround(dr)), width};
    int yd[4] = {0, int(std::lround(dt)), height - int(std::lround(db)), height};
    Bitmap out(width, height);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            PixelRect from{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            int w = xd[col + 1] - xd[col], h = yd[row + 1] - yd[row];
            // Skips parts with no area, such as the edge of a zero border or a middle squeezed out
            // by the borders.
            if (from.Empty() || w <= 0 || h <= 0)
                continue;
            out.Paste(source.Resampled(from, w, h), xd[col], yd[row]);
        }
    return out;
}

void Image::ApplyFill(Bitmap& bitmap) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    int w = bitmap.Width(), h = bitmap.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Position from the lower-left corner, 0..1.
            float u = (float(x) + 0.5f) / float(w), v = 1 - (float(y) + 0.5f) / float(h);
            bool kept = true;
            // Origin 1 fills from the right, any other value from the left; the vertical case
            // below does the same with top and bottom.
            if (fillMethod == FillMethod::Horizontal)
                kept = (fillOrigin == 1 ? 1 - u : u) < amount;
            else if (fillMethod == FillMethod::Vertical)
                kept = (fillOrigin == 1 ? 1 - v : v) < amount;
            else {
                // Angle from the origin's direction, turning the fill's way, as a fraction of a turn.
                float start = kPi * (-0.5f + 0.5f * float(std::clamp(fillOrigin, 0, 3)));
                // The angle is taken about the centre with y up. Origins 0 to 3 start at the
                // bottom, right, top and left.
                float angle = std::atan2(v - 0.5f, u - 0.5f);
                float turn = fillClockwise ? start - angle : angle - start;
                // The doubled fmod brings negative turns into range. Clockwise from the bottom, a
                // point at the left has -90 - 180 = -270 degrees, which becomes 90, or 0.25 of a
                // turn, so it is kept once the amount exceeds 0.25.
                turn = std::fmod(std::fmod(turn, 2 * kPi) + 2 * kPi, 2 * kPi) / (2 * kPi);
                kept = turn < amount;
            }
            if (!kept)
                bitmap.At(x, y) = 0;
        }
}

bool Image::IsRaycastLocationValid(Vec2 world) const {
    if (!Graphic::IsRaycastLocationValid(world))
        return false;
    const Sprite* drawn = DrawnSprite();
    // With a threshold of zero or less, or no pixels to look at, the whole rectangle takes the
    // hit.
    if (alphaHitTestMinimumThreshold <= 0 || drawn == nullptr || drawn->bitmap.Empty())
        return true;
    UI::Rect r = DrawnRect(drawn);
    Vec2 p = Rect().WorldToLocalPoint(world);
    float u = (p.x - r.x) / r.width, v = 1 - (p.y - r.y) / r.height;
    // With the aspect preserved, the margins beside the sprite lie in the rectangle but outside
    // the picture, and do not count as hits.
    if (u < 0 || v < 0 || u >= 1 || v >= 1)
        return false;
    const Bitmap& b = drawn->bitmap;
    // The source bitmap is sampled, not the drawn one, so tint and fill play no part. The upper
    // limits guard against a product that rounds up to the full width or height.
    std::uint32_t pixel = b.At(std::min(b.Width() - 1, int(u * float(b.Width()))), std::min(b.Height() - 1, int(v * float(b.Height()))));
    // Alpha is the top byte: a threshold of 0.5 rejects 127 (0.498) and accepts 128 (0.502).
    return float(pixel >> 24) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace Pellagon::Platform::UI
