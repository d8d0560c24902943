/*
 * Builds the tweens and sequences that screens play on labels, graphics and transforms. Roll-ups
 * and Bezier moves share one pattern: Progress runs from 0 to 1 and each step works out the value
 * afresh from end points captured at the call. The steps hold references to the label or
 * transform, so that element must outlive its tween or have the tween killed first, which the
 * target set on it makes possible.
 */
#include "ui/shell/anim/AnimationExtensions.h"

#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/icons/ImageFont.h"
#include "ui/shell/layout/Extensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;
using Platform::TweenTarget;
using Platform::UI::CanvasGroup;
using Platform::UI::RectOf;
using AE = AnimationExtensions;

namespace {

// The label grows and settles back over this, around a number roll-up.
constexpr float kPopSeconds = 0.2f;

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A progress from 0 to 1 at every start, handed to apply; the last step hands exactly 1.
Platform::Tweener Progress(const TweenTarget& target, std::function<void(float)> apply, float seconds) {
    return TweenEngine::Current().To<float>([] { return 0.0f; }, std::move(apply), 1.0f, seconds).SetTarget(target);
}

// The value on the way from start to end at progress p, exactly end at 1.
template <class T>
double Between(T start, T end, float p) {
    // From 100 to 40 at p = 0.5 this gives 70. The difference is taken in double, so int end
    // points far apart cannot overflow, and an easing that overshoots past 1 still shows the end
    // value.
    return p >= 1 ? static_cast<double>(end) : static_cast<double>(start) + (static_cast<double>(end) - start) * p;
}

std::string Whole(std::int64_t value, std::string_view format) {
    return IsBlank(format) ? std::to_string(value) : Utility::SafeFormat(format, value);
}

// The caller's format receives the number already turned into text, not the float itself, unlike
// Whole, which passes the integer.
std::string Decimal(float value, std::string_view format) {
    std::string text = fmt::format(fmt::runtime(ShellTexts::DecimalDisplayFormat), value);
    return IsBlank(format) ? text : Utility::SafeFormat(format, text);
}

std::vector<Platform::UI::Graphic*> ActiveGraphics(Platform::GameObject& obj) {
    return obj.GetComponentsInChildren<Platform::UI::Graphic>(false);
}

// The whole text must be a plain int: "12" gives 12, while "", "1,234", a leading space or plus
// sign, trailing letters and values beyond int give nothing.
std::optional<int> ReadWhole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

CanvasGroup& AE::CanvasGroupOf(GameObject& obj) {
    if (auto* group = obj.GetComponent<CanvasGroup>())
        return *group;
    return obj.AddComponent<CanvasGroup>();
}

Platform::Tweener AE::DOFade(GameObject& obj, float alphaEnd, float duration) {
    // Retargeted to the transform so that DOKill on the object completes the fade, leaving the
    // group at its end alpha rather than partway.
    return TweenShortcuts::Fade(CanvasGroupOf(obj), std::clamp(alphaEnd, 0.0f, 1.0f), duration).SetTarget(RectOf(obj));
}

Platform::Tweener AE::TweenAlpha(Graphic& graphic, float endAlpha, float duration) {
    return TweenShortcuts::Fade(graphic, endAlpha, duration);
}

void AE::SetAlphaInChildren(GameObject& gameObject, float alpha) {
    for (Graphic* graphic : ActiveGraphics(gameObject)) {
        // A tween still running on the graphic would overwrite the new alpha at its next step.
        TweenEngine::Current().Kill(*graphic);
        Extensions::SetAlpha(*graphic, alpha);
    }
}

std::vector<Platform::Tweener> AE::TweenAlphaInChildren(GameObject& gameObject, float endAlpha, float duration) {
    std::vector<Tweener> tweens;
    for (Graphic* graphic : ActiveGraphics(gameObject)) {
        // Without this, an earlier fade and the new one would both write the same alpha. It stops
        // whatever else runs under the graphic as well.
        TweenEngine::Current().Kill(*graphic);
        tweens.push_back(TweenAlpha(*graphic, endAlpha, duration));
    }
    return tweens;
}

// Two targets are needed because tweens may be registered under the transform or under the object.
// The first group jumps to its end values, the second stops where it stands.
void AE::DOKill(GameObject& obj) {
    TweenEngine::Current().Kill(RectOf(obj), true);
    TweenEngine::Current().Kill(TweenTarget(obj), false);
}

Platform::Tweener AE::DOChangeNumber(Text& txt, int toNum, float duration, int fromNum, std::string_view stringFormat) {
    // Copied into a string because the tween's steps run after this call, when the text behind the
    // view may be gone.
    std::string format(stringFormat);
    return Progress(txt, [&txt, toNum, fromNum, format](float p) {
        // Truncation goes toward zero: from 5 to -5 at p = 0.55 the value is -0.5 and the label
        // shows 0.
        txt.SetText(Whole(static_cast<std::int64_t>(std::trunc(Between(fromNum, toNum, p))), format));
    }, duration);
}

Platform::Tweener AE::DOChangeNumberN0(Text& txt, int toNum, float duration, int fromNum) {
    return DOChangeNumberN0(txt, std::int64_t{toNum}, duration, std::int64_t{fromNum});
}

// A double holds every whole number only up to 2^53, so 9007199254740993 would end as
// 9007199254740992 if it passed through Between. The steps on the way do pass through it and may
// be slightly off for such values.
Platform::Tweener AE::DOChangeNumberN0(Text& txt, std::int64_t toNum, float duration, std::int64_t fromNum) {
    return Progress(txt, [&txt, toNum, fromNum](float p) {
        // A 64-bit end is written from the integer itself, not through a double.
        std::int64_t value = p >= 1 ? toNum : static_cast<std::int64_t>(std::trunc(Between(fromNum, toNum, p)));
        txt.SetText(Utility::ChangeThousandsSeparator(value));
    }, duration);
}

Platform::Tweener AE::DOChangeNumber(Text& txt, float toNum, float duration, float fromNum, std::string_view stringFormat) {
    std::string format(stringFormat);
    return Progress(txt, [&txt, toNum, fromNum, format](float p) {
        // Worked out in double and narrowed to float only for display, so fractions stay visible
        // during the roll-up.
        txt.SetText(Decimal(static_cast<float>(Between(fromNum, toNum, p)), format));
    }, duration);
}

Platform::Tweener AE::DOChangeNumber(ImageFont& txt, float toNum, float duration, float fromNum,
                                     std::string_view stringFormat) {
    std::string format(stringFormat);
    return Progress(txt, [&txt, toNum, fromNum, format](float p) {
        txt.SetText(Decimal(static_cast<float>(Between(fromNum, toNum, p)), format));
    }, duration);
}

Platform::Tweener AE::DOChangeNumber(ImageFont& txt, int toNum, float duration, int fromNum, std::string_view stringFormat) {
    std::string format(stringFormat);
    return Progress(txt, [&txt, toNum, fromNum, format](float p) {
        // Rounds down, not toward zero as the Text overload does: from 5 to -5 at p = 0.55 the
        // value -0.5 shows as -1. The two differ only below zero.
        txt.SetText(Whole(static_cast<std::int64_t>(std::floor(Between(fromNum, toNum, p))), format));
    }, duration);
}

// Lasts duration plus 0.4 s, one pop of 0.2 s on each side of the roll-up. The last step always
// goes to scale 1, whatever scale the label had before, and the sequence carries the label as its
// target so that killing the label's tweens stops all three parts.
Platform::Sequence AE::DOChangeNumberEx(Text& txt, int toNum, float duration, float scaleValue, int fromNum,
                                        std::string_view stringFormat) {
    RectTransform& rect = txt.Rect();
    Sequence sequence = TweenEngine::Current().NewSequence();
    sequence.SetTarget(txt)
        .Append(TweenShortcuts::Scale(rect, scaleValue, kPopSeconds))
        .Append(DOChangeNumber(txt, toNum, duration, fromNum, stringFormat))
        .Append(TweenShortcuts::Scale(rect, 1.0f, kPopSeconds));
    return sequence;
}

Platform::Tweener AE::DOChangeNumber(Text& text, int endNumber, float duration, Ease ease) {
    // Read once, at the call. A label showing "1,234", as grouped digits from DOChangeNumberN0 may
    // look, does not parse and counts from 0.
    int start = ReadWhole(text.GetText()).value_or(0);
    // Replaces text that is not a number before the first step, so the label never shows it beside
    // a running count.
    text.SetText(std::to_string(start));
    return Progress(text, [&text, start, endNumber](float p) {
        text.SetText(std::to_string(static_cast<std::int64_t>(std::floor(Between(start, endNumber, p)))));
    }, duration).SetEase(ease);
}

Platform::Tweener AE::DoHeight(RectTransform& rect, float height, float duration) {
    return TweenEngine::Current()
        .To<float>([&rect] { return rect.Size().y; }, [&rect](float h) { rect.SetSize({rect.Size().x, h}); }, height,
                   duration)
        .SetTarget(rect);
}

Platform::Tweener AE::DoWidth(RectTransform& rect, float width, float duration) {
    return TweenEngine::Current()
        .To<float>([&rect] { return rect.Size().x; }, [&rect](float w) { rect.SetSize({w, rect.Size().y}); }, width,
                   duration)
        .SetTarget(rect);
}

Platform::Tweener AE::DoLocalRotateZ(RectTransform& trans, float rotateZ, float duration) {
    return TweenShortcuts::Rotate(trans, rotateZ, duration);
}

Platform::Tweener AE::DOShake(GameObject& obj) {
    // Loops without end, so whoever starts it must also kill it.
    return TweenShortcuts::ShakePosition(RectOf(obj), 3, {8, 8}, 8, 90, false, true).SetLoops(-1);
}

Platform::Sequence AE::DOWobble(RectTransform& rect, Vector2 distance, int count, float time) {
    // The resting place is read at the call, so a wobble started during another move returns to
    // that passing position.
    Vector2 p = rect.AnchoredPosition();
    Sequence sequence = TweenEngine::Current().NewSequence();
    // With p.x = 10, distance.x = 5 and count 3 the element goes to 15, 5, 15 and then back to 10,
    // taking (count + 1) * time. A count of 0 leaves only the return.
    for (int i = 0; i < count; ++i)
        sequence.Append(TweenShortcuts::AnchorPos(rect, i % 2 == 0 ? p + distance : p - distance, time).SetEase(Ease::Linear));
    sequence.Append(TweenShortcuts::AnchorPos(rect, p, time).SetEase(Ease::Linear));
    return sequence;
}

Platform::Sequence AE::DOSpin(RectTransform& rect, float angle, int count, float time) {
    Sequence sequence = TweenEngine::Current().NewSequence();
    for (int i = 0; i < count; ++i) {
        // Each swing is undone before the next, and the side alternates: angle 10 and count 2 turn
        // by +10, -10, -10, +10. The turns sum to zero and take count * time; a count of 0 gives
        // an empty sequence.
        float first = i % 2 == 0 ? angle : -angle;
        sequence.Append(TweenShortcuts::LocalRotateBy(rect, first, time / 2).SetEase(Ease::Linear))
            .Append(TweenShortcuts::LocalRotateBy(rect, -first, time / 2).SetEase(Ease::Linear));
    }
    return sequence;
}

Platform::Sequence AE::DOTurn(RectTransform& rect, Vector3 side, float duration) {
    Sequence sequence = TweenEngine::Current().NewSequence();
    // A side of (1, 0, 0) gives the scale (-1, 1, 1), so x runs from -1 through 0 to 1 while y and
    // z stay at 1. Being a callback, the mirroring happens when the sequence plays, not when it is
    // built.
    sequence.AppendCallback([&rect, side] { rect.SetLocalScale(Vector3{1, 1, 1} - side * 2.0f); })
        .Append(TweenShortcuts::Scale(rect, Vector3{1, 1, 1}, duration));
    return sequence;
}

Platform::Tweener AE::ScroolToTop(Platform::UI::ScrollRect& rect, float duration) {
    return TweenShortcuts::AnchorPosY(*rect.content, 0, duration);
}

Platform::Tweener AE::ScrollToBottom(Platform::UI::ScrollRect& rect, float duration) {
    // A scroll rect with no viewport set is measured by its own rectangle. The content, in
    // contrast, must be set.
    RectTransform& viewport = rect.viewport != nullptr ? *rect.viewport : RectOf(rect.Object());
    // Content 900 high in a viewport of 600 ends at 300; content 400 high would give -200 and is
    // held at 0.
    float end = std::max(0.0f, rect.content->Size().y - viewport.Size().y);
    return TweenShortcuts::AnchorPosY(*rect.content, end, duration);
}

Platform::Tweener AE::ScrollToX(Platform::UI::ScrollRect& rect, float x, float duration) {
    return TweenShortcuts::ScrollX(rect, x, duration);
}

Platform::Tweener AE::ScrollToY(Platform::UI::ScrollRect& rect, float y, float duration) {
    return TweenShortcuts::ScrollY(rect, y, duration);
}

// The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. The curve starts at p0 and ends
// at p2, and is drawn toward p1 without generally passing through it.
Platform::Vector3 AE::Bezier2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the two control points dominate the
// middle of the path.
Platform::Vector3 AE::Bezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

// Only x and y go through the parent; z is returned as the local value. SetWorldPosition writes z
// back the same way, so the two agree with each other.
Platform::Vector3 AE::WorldPosition(const RectTransform& rect) {
    Vector3 local = rect.LocalPosition();
    RectTransform* parent = rect.ParentRect();
    if (parent == nullptr)
        return local;
    Vector2 world = parent->LocalToWorldPoint({local.x, local.y});
    return {world.x, world.y, local.z};
}

void AE::SetWorldPosition(RectTransform& rect, Vector3 world) {
    RectTransform* parent = rect.ParentRect();
    // Without a parent rectangle, world and local coordinates are taken as the same, matching
    // WorldPosition.
    Vector2 local = parent == nullptr ? Vector2{world.x, world.y} : parent->WorldToLocalPoint({world.x, world.y});
    rect.SetLocalPosition({local.x, local.y, world.z});
}

Platform::Tweener AE::DOBezier2Move(RectTransform& t, Vector3 s, Vector3 c, Vector3 e, float duration, Ease ease) {
    // The conversion to local space is repeated at each step, so the path stays put in the world
    // even when the parent moves meanwhile. The element jumps to s at the start if it stands
    // elsewhere.
    return Progress(t, [&t, s, c, e](float p) { SetWorldPosition(t, Bezier2(s, c, e, p)); }, duration).SetEase(ease);
}

Platform::Tweener AE::DOBezier3Move(RectTransform& t, Vector3 s, Vector3 c1, Vector3 c2, Vector3 e, float duration,
                                    Ease ease) {
    return Progress(t, [&t, s, c1, c2, e](float p) { SetWorldPosition(t, Bezier3(s, c1, c2, e, p)); }, duration)
        .SetEase(ease);
}

Platform::Tweener AE::DOBezier2LocalMove(RectTransform& t, Vector3 s, Vector3 c, Vector3 e, float duration, Ease ease) {
    // Positions are in the parent's space and no conversion is made, so the whole path travels
    // along with a moving parent.
    return Progress(t, [&t, s, c, e](float p) { t.SetLocalPosition(Bezier2(s, c, e, p)); }, duration).SetEase(ease);
}

Platform::Tweener AE::DOBezier3LocalMove(RectTransform& t, Vector3 s, Vector3 c1, Vector3 c2, Vector3 e, float duration,
                                         Ease ease) {
    return Progress(t, [&t, s, c1, c2, e](float p) { t.SetLocalPosition(Bezier3(s, c1, c2, e, p)); }, duration)
        .SetEase(ease);
}

Platform::Tweener AE::DOBezier2Move(RectTransform& t, Vector3 endPos, float duration) {
    Vector3 s = WorldPosition(t);
    // From (0, 0) to (30, 100) x is the nearer axis, so the control point is (0, 100): the element
    // sets off vertically and then bends across. Equal distances take the other branch and set off
    // horizontally.
    bool nearX = std::abs(s.x - endPos.x) < std::abs(s.y - endPos.y);
    Vector3 control = nearX ? Vector3{s.x, endPos.y, 0} : Vector3{endPos.x, s.y, 0};
    return DOBezier2Move(t, s, control, endPos, duration, Ease::InSine);
}

Platform::Tweener AE::DOBezier2LocalMove(RectTransform& t, Vector3 endPos, float duration) {
    Vector3 s = t.LocalPosition();
    // Makes the same choice as the world version, but leaves the control point to the two helpers,
    // which read the local position again. Nothing moves in between, so they start from the same
    // place.
    return std::abs(s.x - endPos.x) < std::abs(s.y - endPos.y) ? DOBezier2LocalMoveNearX(t, endPos, duration)
                                                               : DOBezier2LocalMoveNearY(t, endPos, duration);
}

// Can be called directly to force a vertical start whatever the distances; the control point keeps
// the starting x and takes the end's y.
Platform::Tweener AE::DOBezier2LocalMoveNearX(RectTransform& t, Vector3 endPos, float duration) {
    Vector3 s = t.LocalPosition();
    return DOBezier2LocalMove(t, s, {s.x, endPos.y, 0}, endPos, duration, Ease::InSine);
}

// The counterpart with a horizontal start: from (0, 0) to (100, 30) the control point is (100, 0).
Platform::Tweener AE::DOBezier2LocalMoveNearY(RectTransform& t, Vector3 endPos, float duration) {
    Vector3 s = t.LocalPosition();
    return DOBezier2LocalMove(t, s, {endPos.x, s.y, 0}, endPos, duration, Ease::InSine);
}

}  // namespace Pellagon
