/*
 * Builds tweens on the current engine by pairing a getter and a setter of one scene or UI
 * property. Plain properties go through Value, which interpolates the property itself; turning to
 * an angle, shaking and typing go through Progress, which runs a number from 0 to 1 and lets a
 * callback work out what to write from a StartPoint. Shortcuts for a single axis or for a
 * graphic's alpha read the whole property again on each write and replace only their part of it.
 * The callbacks hold the element by reference, so it must outlive the tween's last read or write.
 */
#include "platform/tween/TweenShortcuts.h"

#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "platform/tween/ShakePattern.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenEngine.h"

#include <cmath>
#include <memory>

namespace Pellagon::Platform {
namespace {

// Degrees to turn from `from` to reach `to` the shorter way, in -180..180.
float ShortestTurn(float from, float to) {
    // std::remainder measures from the nearest multiple of 360: from 350 to 10 the difference is
    // -340, which becomes 20, so the turn crosses 360 instead of going back through 180.
    float turn = std::remainder(to - from, 360.0f);
    // A half turn can come out with either sign. From 180 to 0 gives -180 and is flipped, so half
    // turns go the positive way.
    return turn == -180.0f ? 180.0f : turn;
}

// Runs `read` once, the first time the tween writes, so a progress tween starts from where its
// element is when it starts playing.
template <class T>
class StartPoint {
public:
    // Only stores the reader. Nothing is read while the tween is being built, so changes made to
    // the element before the first write still count.
    explicit StartPoint(std::function<T()> read) : read_(std::move(read)) {}
    const T& Get() {
        // The empty optional means "not read yet", so a start of 0 or an empty string is still
        // read only once. Later calls must not read again, since by then the tween has moved the
        // element itself.
        if (!value_)
            value_ = read_();
        return *value_;
    }

private:
    std::function<T()> read_;
    std::optional<T> value_;
};

// Callers name T themselves, because it cannot be deduced from a lambda through std::function. The
// engine holds the tween, so the returned handle may be dropped.
template <class T>
Tweener Value(const TweenTarget& target, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    return TweenEngine::Current().To(std::move(get), std::move(set), end, seconds).SetTarget(target);
}

}  // namespace

// The default easing applies here too, so `apply` gets eased progress, and an overshooting ease
// can hand it values outside 0..1.
Tweener TweenShortcuts::Progress(const TweenTarget& target, std::function<void(float)> apply, float seconds) {
    return Value<float>(target, [] { return 0.0f; }, std::move(apply), 1.0f, seconds);
}

// Snapping rounds z along with x and y.
Tweener TweenShortcuts::LocalMove(ITweenTransform& t, Vector3 end, float seconds, bool snapping) {
    return Value<Vector3>(t.AsTweenTarget(), [&t] { return t.LocalPosition(); },
                          [&t](Vector3 v) { t.SetLocalPosition(v); }, end, seconds)
        .SetSnapping(snapping);
}

Tweener TweenShortcuts::LocalMoveX(ITweenTransform& t, float end, float seconds, bool snapping) {
    return Value<float>(t.AsTweenTarget(), [&t] { return t.LocalPosition().x; },
                 [&t](float x) {
                     // The position is read afresh, so y and z keep what others wrote since the
                     // last step; LocalMoveX and LocalMoveY can therefore run together on one
                     // transform.
                     Vector3 p = t.LocalPosition();
                     p.x = x;
                     t.SetLocalPosition(p);
                 },
                 end, seconds)
        .SetSnapping(snapping);
}

Tweener TweenShortcuts::LocalMoveY(ITweenTransform& t, float end, float seconds, bool snapping) {
    return Value<float>(t.AsTweenTarget(), [&t] { return t.LocalPosition().y; },
                 [&t](float y) {
                     Vector3 p = t.LocalPosition();
                     p.y = y;
                     t.SetLocalPosition(p);
                 },
                 end, seconds)
        .SetSnapping(snapping);
}

Tweener TweenShortcuts::Scale(ITweenTransform& t, Vector3 end, float seconds) {
    return Value<Vector3>(t.AsTweenTarget(), [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); },
                          end, seconds);
}

// Sets z to the same scale as x and y.
Tweener TweenShortcuts::Scale(ITweenTransform& t, float uniform, float seconds) {
    return Scale(t, Vector3{uniform, uniform, uniform}, seconds);
}

Tweener TweenShortcuts::ScaleX(ITweenTransform& t, float end, float seconds) {
    return Value<float>(t.AsTweenTarget(), [&t] { return t.LocalScale().x; },
                 [&t](float x) {
                     Vector3 s = t.LocalScale();
                     s.x = x;
                     t.SetLocalScale(s);
                 },
                 end, seconds);
}

Tweener TweenShortcuts::ScaleY(ITweenTransform& t, float end, float seconds) {
    return Value<float>(t.AsTweenTarget(), [&t] { return t.LocalScale().y; },
                 [&t](float y) {
                     Vector3 s = t.LocalScale();
                     s.y = y;
                     t.SetLocalScale(s);
                 },
                 end, seconds);
}

// The degrees are added to the start and never wrapped: from 30 by 720 runs to 750, two full
// turns.
Tweener TweenShortcuts::LocalRotateBy(ITweenTransform& t, float degrees, float seconds) {
    return Value<float>(t.AsTweenTarget(), [&t] { return t.LocalRotationZ(); },
                 [&t](float z) { t.SetLocalRotationZ(z); }, degrees, seconds)
        .SetRelative();
}

Tweener TweenShortcuts::Rotate(ITweenTransform& t, float degrees, float seconds) {
    // Shared, so that copies of the callback use one start point, and because Get changes it while
    // a lambda's own captures are const.
    auto from = std::make_shared<StartPoint<float>>([&t] { return t.RotationZ(); });
    return Progress(t.AsTweenTarget(),
                    [&t, from, degrees](float p) {
                        float start = from->Get();
                        // Writes start plus turn, not the wrapped angle: from 350 to 10 it sets
                        // 360 halfway and ends on 370, the same direction as 10.
                        t.SetRotationZ(start + ShortestTurn(start, degrees) * p);
                    },
                    seconds);
}

// Linear easing replaces the default so that the pattern is walked at the pace of time; another
// ease would bunch the shakes together at one end.
Tweener TweenShortcuts::ShakePosition(ITweenTransform& t, float seconds, Vector2 strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut,
                                      std::optional<std::uint32_t> seed) {
    auto pattern =
        std::make_shared<ShakePattern>(seconds, vibrato, randomness, fadeOut, seed.value_or(Random::NewSeed()));
    auto rest = std::make_shared<StartPoint<Vector3>>([&t] { return t.LocalPosition(); });
    return Progress(t.AsTweenTarget(),
                    [&t, pattern, rest, strength, snapping](float p) {
                        Vector2 offset = pattern->At(p);
                        // Each write is the rest position plus a scaled offset, so offsets do not
                        // pile up from step to step. An offset of (0.5, -1) with strength (10, 4)
                        // moves by (5, -4); z stays at rest.
                        Vector3 at = rest->Get() + Vector3{offset.x * strength.x, offset.y * strength.y, 0};
                        // Rounded here and not through SetSnapping, which would round the progress
                        // itself to 0 or 1. The sum is rounded, not the offset: rest 10.4 plus 2.3
                        // gives 13.
                        if (snapping)
                            at = {std::nearbyint(at.x), std::nearbyint(at.y), at.z};
                        t.SetLocalPosition(at);
                    },
                    seconds)
        .SetEase(Ease::Linear);
}

Tweener TweenShortcuts::ShakeRotation(ITweenTransform& t, float seconds, float strength, int vibrato,
                                      float randomness, bool fadeOut, std::optional<std::uint32_t> seed) {
    auto pattern =
        std::make_shared<ShakePattern>(seconds, vibrato, randomness, fadeOut, seed.value_or(Random::NewSeed()));
    auto rest = std::make_shared<StartPoint<float>>([&t] { return t.LocalRotationZ(); });
    return Progress(t.AsTweenTarget(),
                    [&t, pattern, rest, strength](float p) {
                        // Only the pattern's x is used, as a share of the strength in degrees.
                        t.SetLocalRotationZ(rest->Get() + pattern->At(p).x * strength);
                    },
                    seconds)
        .SetEase(Ease::Linear);
}

Tweener TweenShortcuts::AnchorPos(ITweenRect& r, Vector2 end, float seconds, bool snapping) {
    return Value<Vector2>(r.AsTweenTarget(), [&r] { return r.AnchoredPosition(); },
                          [&r](Vector2 v) { r.SetAnchoredPosition(v); }, end, seconds)
        .SetSnapping(snapping);
}

// Like the single-axis moves, takes the other coordinate from the rectangle at each write, so an
// AnchorPosY can run beside it.
Tweener TweenShortcuts::AnchorPosX(ITweenRect& r, float end, float seconds, bool snapping) {
    return Value<float>(r.AsTweenTarget(), [&r] { return r.AnchoredPosition().x; },
                 [&r](float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }, end, seconds)
        .SetSnapping(snapping);
}

Tweener TweenShortcuts::AnchorPosY(ITweenRect& r, float end, float seconds, bool snapping) {
    return Value<float>(r.AsTweenTarget(), [&r] { return r.AnchoredPosition().y; },
                 [&r](float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, end, seconds)
        .SetSnapping(snapping);
}

Tweener TweenShortcuts::Size(ITweenRect& r, Vector2 end, float seconds) {
    return Value<Vector2>(r.AsTweenTarget(), [&r] { return r.Size(); }, [&r](Vector2 v) { r.SetSize(v); }, end,
                          seconds);
}

// Writes alpha as well as the colour, so a Fade running on the same graphic competes with it and
// the later write in a step stands.
Tweener TweenShortcuts::Recolor(ITweenGraphic& g, Color end, float seconds) {
    return Value<Color>(g.AsTweenTarget(), [&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, end,
                        seconds);
}

Tweener TweenShortcuts::Fade(ITweenGraphic& g, float alpha, float seconds) {
    return Value<float>(g.AsTweenTarget(), [&g] { return g.GetColor().a; },
                 [&g](float a) {
                     Color c = g.GetColor();
                     c.a = a;
                     g.SetColor(c);
                 },
                 alpha, seconds);
}

Tweener TweenShortcuts::Fade(ITweenCanvasGroup& group, float alpha, float seconds) {
    return Value<float>(group.AsTweenTarget(), [&group] { return group.Alpha(); },
                        [&group](float a) { group.SetAlpha(a); }, alpha, seconds);
}

// The amount is not clamped here; with an overshooting ease the setter can receive values outside
// 0..1.
Tweener TweenShortcuts::Fill(ITweenFill& image, float amount, float seconds) {
    return Value<float>(image.AsTweenTarget(), [&image] { return image.FillAmount(); },
                 [&image](float f) { image.SetFillAmount(f); }, amount, seconds);
}

Tweener TweenShortcuts::Scroll(ITweenScroll& view, Vector2 normalized, float seconds) {
    return Value<Vector2>(view.AsTweenTarget(), [&view] { return view.NormalizedPosition(); },
                          [&view](Vector2 v) { view.SetNormalizedPosition(v); }, normalized, seconds);
}

Tweener TweenShortcuts::ScrollX(ITweenScroll& view, float normalized, float seconds) {
    return Value<float>(view.AsTweenTarget(), [&view] { return view.NormalizedPosition().x; },
                 [&view](float x) { view.SetNormalizedPosition({x, view.NormalizedPosition().y}); }, normalized,
                 seconds);
}

Tweener TweenShortcuts::ScrollY(ITweenScroll& view, float normalized, float seconds) {
    return Value<float>(view.AsTweenTarget(), [&view] { return view.NormalizedPosition().y; },
                 [&view](float y) { view.SetNormalizedPosition({view.NormalizedPosition().x, y}); }, normalized,
                 seconds);
}

// Each write builds the whole text anew from the kept start text and the end, so it does not
// depend on what the previous step showed.
Tweener TweenShortcuts::TypeText(const TweenTarget& target, std::function<std::string()> getter,
                                 std::function<void(std::string)> setter, std::string end, float seconds,
                                 bool richText) {
    auto start = std::make_shared<StartPoint<std::string>>(std::move(getter));
    return Progress(target,
                    [start, set = std::move(setter), end = std::move(end), richText](float p) {
                        set(TextTyping::Typed(start->Get(), end, p, richText));
                    },
                    seconds);
}

// The label serves as its own target. Its richText flag is copied now, so switching it later does
// not affect a tween already made.
Tweener TweenShortcuts::TypeText(UI::Text& label, std::string end, float seconds) {
    return TypeText(label, [&label] { return label.GetText(); }, [&label](std::string s) { label.SetText(std::move(s)); },
                    std::move(end), seconds, label.richText);
}

}  // namespace Pellagon::Platform
