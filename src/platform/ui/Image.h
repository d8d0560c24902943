#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/SpriteLibrary.h"

namespace Pellagon::Platform::UI {

// A sprite stretched over the node's rectangle (simple), with its borders kept (sliced), or
// partly drawn (filled). Drawn from a copy made at the size it is drawn at, made again only when
// that size, the sprite or the fill changes, and tinted again only when its tint changes.
class Image : public Graphic, public ILayoutElement, public ITweenFill {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    static void DeclareFields(FieldList& fields);

    std::string sprite;  // by name; empty draws the colour alone
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A pointer on a pixel whose alpha is below it passes through the image.
    float alphaHitTestMinimumThreshold = 0;

    void SetSprite(std::string name);
    float FillAmount() const override { return fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount) override;
    TweenTarget AsTweenTarget() const override { return *this; }
    // The sprite drawn: the named one, the default placeholder for a missing one (warned once per
    // screen and name), none for no name.
    const Sprite* DrawnSprite() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    void AddVisualState(FrameSignature& signature) const override;
    bool IsRaycastLocationValid(Vec2 world) const override;
    LayoutSizes LayoutSizesFor(int axis) const override;

private:
    struct CacheKey {
        const Sprite* sprite = nullptr;
        int width = 0, height = 0;
        Type type = Type::Simple;
        FillMethod method = FillMethod::Horizontal;
        int origin = 0;
        float amount = 1;
        bool clockwise = true;
        friend bool operator==(const CacheKey&, const CacheKey&) = default;
    };
    UI::Rect DrawnRect(const Sprite* drawn) const;
    Bitmap Build(const CacheKey& key, float pixelsPerUnitX, float pixelsPerUnitY) const;
    Bitmap Sliced(const Sprite& drawn, int width, int height, float pixelsPerUnitX, float pixelsPerUnitY) const;
    void ApplyFill(Bitmap& bitmap) const;

    CacheKey cacheKey_;
    TintedBitmap cache_;
};

constexpr auto EnumNames(Image::Type) {
    using enum Image::Type;
    return std::array{std::pair{Simple, "Simple"}, std::pair{Sliced, "Sliced"}, std::pair{Filled, "Filled"}};
}
constexpr auto EnumNames(Image::FillMethod) {
    using enum Image::FillMethod;
    return std::array{std::pair{Horizontal, "Horizontal"}, std::pair{Vertical, "Vertical"},
                      std::pair{Radial360, "Radial360"}};
}

}  // namespace Pellagon::Platform::UI
