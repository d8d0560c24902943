#pragma once

#include "platform/Scene.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Pellagon {

class ImageFont;

// The animation vocabulary of the screens: fades, number roll-ups, size, rotation and scroll
// tweens, wobbles and Bezier moves. Each tween is registered under the target that screens kill
// to stop it: the object's transform for group-alpha fades, the label for roll-ups.
class AnimationExtensions {
public:
    using GameObject = Platform::GameObject;
    using Graphic = Platform::UI::Graphic;
    using RectTransform = Platform::UI::RectTransform;
    using Text = Platform::UI::Text;
    using Tweener = Platform::Tweener;
    using Sequence = Platform::Sequence;
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;
    using Ease = Platform::Ease;

    // Group alpha, to alphaEnd kept within 0..1; a canvas group is added when missing.
    static Tweener DOFade(GameObject& obj, float alphaEnd, float duration);
    static Tweener DOFade(RectTransform& trans, float alphaEnd, float duration) { return DOFade(trans.Object(), alphaEnd, duration); }
    // The object's canvas group, added when it has none.
    static Platform::UI::CanvasGroup& CanvasGroupOf(GameObject& obj);
    // A graphic's own alpha, not clamped.
    static Tweener TweenAlpha(Graphic& graphic, float endAlpha, float duration);
    // Every active graphic on the object and below it: its tweens killed, its alpha set (clamped).
    static void SetAlphaInChildren(GameObject& gameObject, float alpha);
    // The same with a tween each, in hierarchy order.
    static std::vector<Tweener> TweenAlphaInChildren(GameObject& gameObject, float endAlpha, float duration);
    // Completes the tweens of the object's transform, then stops those of the object itself.
    static void DOKill(GameObject& obj);

    // Roll-ups written on every step; each ends on exactly its end number.
    static Tweener DOChangeNumber(Text& txt, int toNum, float duration, int fromNum = 0, std::string_view stringFormat = "");
    static Tweener DOChangeNumberN0(Text& txt, int toNum, float duration, int fromNum = 0);
    static Tweener DOChangeNumberN0(Text& txt, std::int64_t toNum, float duration, std::int64_t fromNum = 0);
    static Tweener DOChangeNumber(Text& txt, float toNum, float duration, float fromNum = 0, std::string_view stringFormat = "");
    static Tweener DOChangeNumber(ImageFont& txt, float toNum, float duration, float fromNum = 0, std::string_view stringFormat = "");
    static Tweener DOChangeNumber(ImageFont& txt, int toNum, float duration, int fromNum = 0, std::string_view stringFormat = "");
    // Grows the label to scaleValue, rolls the number, and shrinks it back: a sequence under the label.
    static Sequence DOChangeNumberEx(Text& txt, int toNum, float duration, float scaleValue, int fromNum = 0,
                                     std::string_view stringFormat = "");
    // From the number the label shows (0 when it shows none), rewritten at once.
    static Tweener DOChangeNumber(Text& text, int endNumber, float duration, Ease ease);

    static Tweener DoHeight(RectTransform& rect, float height, float duration);
    static Tweener DoWidth(RectTransform& rect, float width, float duration);
    // The world rotation about z, the shortest way.
    static Tweener DoLocalRotateZ(RectTransform& trans, float rotateZ, float duration);
    // Shakes the object's position for 3 s, again and again.
    static Tweener DOShake(GameObject& obj);
    static Sequence DOWobble(RectTransform& rect, Vector2 distance, int count, float time);
    static Sequence DOSpin(RectTransform& rect, float angle, int count, float time);
    // Mirrored by side at once, then unfolded to scale 1.
    static Sequence DOTurn(RectTransform& rect, Vector3 side, float duration);

    static Tweener ScroolToTop(Platform::UI::ScrollRect& rect, float duration);
    // The content's end at the viewport's; content shorter than its viewport goes to 0.
    static Tweener ScrollToBottom(Platform::UI::ScrollRect& rect, float duration);
    static Tweener ScrollToX(Platform::UI::ScrollRect& rect, float x, float duration);
    static Tweener ScrollToY(Platform::UI::ScrollRect& rect, float y, float duration);

    static Vector3 Bezier2(Vector3 startPos, Vector3 controlPos, Vector3 endPos, float progress);
    static Vector3 Bezier3(Vector3 startPos, Vector3 controlPos1, Vector3 controlPos2, Vector3 endPos, float progress);
    static Tweener DOBezier2Move(RectTransform& transform, Vector3 startPos, Vector3 controlPos, Vector3 endPos,
                                 float duration, Ease ease = Ease::InSine);
    static Tweener DOBezier3Move(RectTransform& transform, Vector3 startPos, Vector3 controlPos1, Vector3 controlPos2,
                                 Vector3 endPos, float duration, Ease ease = Ease::InSine);
    static Tweener DOBezier2LocalMove(RectTransform& transform, Vector3 startPos, Vector3 controlPos, Vector3 endPos,
                                      float duration, Ease ease = Ease::InSine);
    static Tweener DOBezier3LocalMove(RectTransform& transform, Vector3 startPos, Vector3 controlPos1,
                                      Vector3 controlPos2, Vector3 endPos, float duration, Ease ease = Ease::InSine);
    // From the present position, bending along the longer axis first.
    static Tweener DOBezier2Move(RectTransform& transform, Vector3 endPos, float duration);
    static Tweener DOBezier2LocalMove(RectTransform& transform, Vector3 endPos, float duration);
    static Tweener DOBezier2LocalMoveNearX(RectTransform& transform, Vector3 endPos, float duration);
    static Tweener DOBezier2LocalMoveNearY(RectTransform& transform, Vector3 endPos, float duration);

    // The world position of the element's pivot, and set through its parent.
    static Vector3 WorldPosition(const RectTransform& rect);
    static void SetWorldPosition(RectTransform& rect, Vector3 world);
};

}  // namespace Pellagon
