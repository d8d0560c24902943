/*
 * Declares a bar button that keeps its two highlight sequences between selections, so that they
 * can be replayed instead of rebuilt.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace Pellagon {

// One button of the hub's bottom bar: the selected one is wider, highlighted and not clickable.
class NavigationBtnItem : public Platform::Component {
public:
    // Both sizes have the height 132, so the highlight grows only sideways, by 200 - 152 = 48.
    static constexpr Platform::UI::Vec2 kSelectedSize{200, 132};
    static constexpr Platform::UI::Vec2 kNormalSize{152, 132};
    static constexpr float kMoveSeconds = 0.3f;

    Platform::GameObject* selectObj = nullptr;
    Platform::GameObject* unSelectObj = nullptr;
    Platform::UI::Image* selImg = nullptr;
    Platform::UI::Button* selBtn = nullptr;
    // Built by the first animated change in its direction; a SetSelect without animation kills
    // both.
    Platform::Sequence selSeq;
    Platform::Sequence unselSeq;

    static void DeclareFields(Platform::FieldList& fields);

    bool IsSelect() const { return _isSelect; }
    // needAnim concerns the highlight image only; selectObj and unSelectObj switch at once either
    // way.
    void SetSelect(bool isSelect, bool needAnim = false);
    void SetBtnXPos(float x, bool needAnim = false);
    void SetBtnWidth(float width, bool needAnim = false);

private:
    void SetHighlight(float alpha, Platform::UI::Vec2 size);
    void AnimateSelect();
    void AnimateDeselect();

    bool _isSelect = false;
};

}  // namespace Pellagon
