/*
 * Holds what visible elements share: mapping bitmaps into the target, testing against the clip,
 * and drawing with tint and colour effects. Coordinates go from bitmap pixels to the node's space,
 * then to world units, then to target pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/ComponentCast.h"

#include <cmath>

namespace Pellagon::Platform::UI {

void Graphic::DeclareFields(FieldList& fields) {
    fields.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
}

Affine2 Graphic::BitmapToTarget(const DrawContext& context, const Bitmap& bitmap, const UI::Rect& local) const {
    // Bitmap rows run down while local y runs up, hence the negative scale from YMax: row 0 lands
    // on the top edge.
    Affine2 toLocal{local.width / float(bitmap.Width()), 0, 0, -local.height / float(bitmap.Height()), local.x,
                    local.YMax()};
    return context.worldToPixels * Rect().LocalToWorld() * toLocal;
}

bool Graphic::InClip(const DrawContext& context, const UI::Rect& local) const {
    UI::Rect box = (context.worldToPixels * Rect().LocalToWorld()).Bounds(local);
    const PixelRect& clip = context.clip;
    // Strict comparisons: a box that merely touches the clip's edge counts as outside.
    return box.XMax() > float(clip.x) && box.x < float(clip.XMax()) && box.YMax() > float(clip.y) &&
           box.y < float(clip.YMax());
}

PixelRect Graphic::DrawnSize(const DrawContext& context, const Affine2& localToWorld, const UI::Rect& local) {
    Affine2 m = context.worldToPixels * localToWorld;
    // The lengths of the mapped axes give the drawn scale even when the node is rotated, where a
    // bounding box would be too large.
    Vec2 xAxis = m.ApplyVector({1, 0}), yAxis = m.ApplyVector({0, 1});
    int width = int(std::lround(std::hypot(xAxis.x, xAxis.y) * std::abs(local.width)));
    int height = int(std::lround(std::hypot(yAxis.x, yAxis.y) * std::abs(local.height)));
    return {0, 0, width, height};
}

void Graphic::DrawBitmap(DrawContext& context, TintedBitmap& bitmap, const UI::Rect& local, Color tint) const {
    tint.a *= context.alpha;
    if (bitmap.Source().Empty() || tint.a <= 0)
        return;
    context.renderer.Draw(bitmap.Tinted(tint, ColorEffects()), BitmapToTarget(context, bitmap.Source(), local),
                          context.clip);
}

void Graphic::AddVisualState(FrameSignature& signature) const {
    // The effects' matrix is added as well as the tints, since an effect component can change the
    // look while both colours stay the same.
    for (const Color& tint : {color, stateTint})
        signature.Add(tint.r).Add(tint.g).Add(tint.b).Add(tint.a);
    for (float value : ColorEffects().m)
        signature.Add(value);
    const Affine2& world = Rect().LocalToWorld();
    for (float value : {world.a, world.b, world.c, world.d, world.tx, world.ty})
        signature.Add(value);
    const UI::Rect local = Rect().LocalRect();
    signature.Add(local.x).Add(local.y).Add(local.width).Add(local.height);
}

ColorTransform Graphic::ColorEffects() const {
    ColorTransform effects;
    if (!MayHave<IColorEffect>(Object()))
        return effects;
    for (const auto& component : Object().Components()) {
        auto* effect = ComponentCast<IColorEffect>(component.get());
        // Each later effect goes on the left of the product; swapping the operands would change
        // the result. Disabled components are passed over.
        if (effect != nullptr && component->Enabled())
            effects = effect->Effect() * effects;
    }
    return effects;
}

}  // namespace Pellagon::Platform::UI
