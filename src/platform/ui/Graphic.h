#pragma once

#include "platform/tween/TweenTargets.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FrameSignature.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftwareRenderer.h"
#include "platform/ui/TintedBitmap.h"

namespace Pellagon::Platform::UI {

// What a graphic draws with: the target, the map from world units to its pixels, the alpha of
// the canvas groups above it and the clipping of the masks above it.
struct DrawContext {
    SoftwareRenderer& renderer;
    Affine2 worldToPixels;
    float alpha = 1;
    PixelRect clip;
};

// A visible element of a node: a colour (which takes tweens), and whether it takes pointer input.
class Graphic : public Component, public ITweenGraphic {
public:
    static void DeclareFields(FieldList& fields);

    Color color;
    bool raycastTarget = true;
    // Multiplied in by a selectable's state (pressed, disabled); not saved with the template.
    Color stateTint;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    TweenTarget AsTweenTarget() const override { return *this; }

    virtual void Draw(DrawContext& context) = 0;
    // Adds everything that decides how the graphic looks (its place included), so that a frame
    // whose graphics all add the same is known to look as the last one drawn.
    virtual void AddVisualState(FrameSignature& signature) const;
    // Whether a pointer at this world point hits the graphic.
    virtual bool IsRaycastLocationValid(Vec2 world) const { return Rect().ContainsWorldPoint(world); }
    RectTransform& Rect() const { return RectOf(Object()); }

protected:
    // The map from a bitmap's pixels onto a rectangle of the node's space, into the target.
    Affine2 BitmapToTarget(const DrawContext& context, const Bitmap& bitmap, const UI::Rect& local) const;
    // Whether any of a rectangle of the node's space falls within the clip.
    bool InClip(const DrawContext& context, const UI::Rect& local) const;
    // The size in target pixels that a rectangle of the node's space is drawn at.
    static PixelRect DrawnSize(const DrawContext& context, const Affine2& localToWorld, const UI::Rect& local);
    // Draws a bitmap over a rectangle of the node's space, tinted, through the colour effects of
    // the node and under the groups' alpha.
    void DrawBitmap(DrawContext& context, TintedBitmap& bitmap, const UI::Rect& local, Color tint) const;
    // The node's colour effects, in the order of its components.
    ColorTransform ColorEffects() const;
};

}  // namespace Pellagon::Platform::UI
