#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/tween/TweenTarget.h"

// What the tween shortcuts drive. The UI toolkit's widgets implement these; each names the
// target its tweens are registered under (usually the widget itself).
namespace Pellagon::Platform {

// A transform of the 2D scene: local position and scale, rotation about z in degrees (local and
// in the world).
class ITweenTransform {
public:
    virtual ~ITweenTransform() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vector3 position) = 0;
    virtual Vector3 LocalScale() const = 0;
    virtual void SetLocalScale(Vector3 scale) = 0;
    virtual float LocalRotationZ() const = 0;
    virtual void SetLocalRotationZ(float degrees) = 0;
    virtual float RotationZ() const = 0;
    virtual void SetRotationZ(float degrees) = 0;
};

// A rectangle of the UI layout: its anchored position and its size.
class ITweenRect {
public:
    virtual ~ITweenRect() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual Vector2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
    virtual Vector2 Size() const = 0;
    virtual void SetSize(Vector2 size) = 0;
};

// A graphic's colour (images, texts): colour and alpha tweens.
class ITweenGraphic {
public:
    virtual ~ITweenGraphic() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

// The alpha of a group of graphics.
class ITweenCanvasGroup {
public:
    virtual ~ITweenCanvasGroup() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The filled share of an image, 0 to 1.
class ITweenFill {
public:
    virtual ~ITweenFill() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

// The normalised scroll position of a scroll or list view, each axis 0 to 1.
class ITweenScroll {
public:
    virtual ~ITweenScroll() = default;
    virtual TweenTarget AsTweenTarget() const = 0;
    virtual Vector2 NormalizedPosition() const = 0;
    virtual void SetNormalizedPosition(Vector2 position) = 0;
};

}  // namespace Pellagon::Platform
