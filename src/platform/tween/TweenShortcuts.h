#pragma once

#include "platform/tween/TweenTargets.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Pellagon::Platform {

namespace UI {
class Text;
}

// Ready-made tweens of the usual properties on the running engine, each registered under its
// element's target. Ends are absolute; starts are read when the tween starts playing.
class TweenShortcuts {
public:
    static Tweener LocalMove(ITweenTransform& transform, Vector3 end, float seconds, bool snapping = false);
    static Tweener LocalMoveX(ITweenTransform& transform, float end, float seconds, bool snapping = false);
    static Tweener LocalMoveY(ITweenTransform& transform, float end, float seconds, bool snapping = false);
    static Tweener Scale(ITweenTransform& transform, Vector3 end, float seconds);
    static Tweener Scale(ITweenTransform& transform, float uniform, float seconds);
    static Tweener ScaleX(ITweenTransform& transform, float end, float seconds);
    static Tweener ScaleY(ITweenTransform& transform, float end, float seconds);
    // Turns the local rotation about z by `degrees` from where it is, whole turns included.
    static Tweener LocalRotateBy(ITweenTransform& transform, float degrees, float seconds);
    // Turns the world rotation about z to `degrees` the shortest way round.
    static Tweener Rotate(ITweenTransform& transform, float degrees, float seconds);

    // Shakes the local position in the xy plane (strength per axis) or the rotation about z
    // (strength in degrees) and comes back to rest; linear unless eased otherwise. The seed fixes
    // the pattern; without one it is drawn from the engine's random source.
    static Tweener ShakePosition(ITweenTransform& transform, float seconds, Vector2 strength, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true,
                                 std::optional<std::uint32_t> seed = std::nullopt);
    static Tweener ShakeRotation(ITweenTransform& transform, float seconds, float strength, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true,
                                 std::optional<std::uint32_t> seed = std::nullopt);

    static Tweener AnchorPos(ITweenRect& rect, Vector2 end, float seconds, bool snapping = false);
    static Tweener AnchorPosX(ITweenRect& rect, float end, float seconds, bool snapping = false);
    static Tweener AnchorPosY(ITweenRect& rect, float end, float seconds, bool snapping = false);
    static Tweener Size(ITweenRect& rect, Vector2 end, float seconds);

    static Tweener Recolor(ITweenGraphic& graphic, Color end, float seconds);
    // The alpha alone: red, green and blue stay whatever they are on each step.
    static Tweener Fade(ITweenGraphic& graphic, float alpha, float seconds);
    static Tweener Fade(ITweenCanvasGroup& group, float alpha, float seconds);
    static Tweener Fill(ITweenFill& image, float amount, float seconds);
    static Tweener Scroll(ITweenScroll& view, Vector2 normalized, float seconds);
    static Tweener ScrollX(ITweenScroll& view, float normalized, float seconds);
    static Tweener ScrollY(ITweenScroll& view, float normalized, float seconds);

    // Types `end` over the present text, one character after another (see TextTyping).
    static Tweener TypeText(const TweenTarget& target, std::function<std::string()> getter,
                            std::function<void(std::string)> setter, std::string end, float seconds, bool richText);
    static Tweener TypeText(UI::Text& label, std::string end, float seconds);

private:
    // A progress from 0 to 1 handed to `apply`, which reads its starting point on the first call.
    static Tweener Progress(const TweenTarget& target, std::function<void(float)> apply, float seconds);
};

}  // namespace Pellagon::Platform
