#pragma once

#include "platform/Event.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/screens/flow/windows/ObtainItemsUIProperties.h"
#include "ui/shell/anim/screens/ObtainItemsUIAnim.h"
#include "ui/shell/frame/AWindowController.h"

#include <vector>

namespace Pellagon {

// The rewards of one grant, four to a row, at least two rows high. Its close button closes it on
// the next frame and then runs the record's callback, which opens the next queued list.
class ObtainItemsUI : public UIFramework::AWindowController<ObtainItemsUIProperties> {
public:
    static constexpr int Columns = 4;
    static constexpr int MinRows = 2;
    static constexpr float MinHeight = 380;

    Platform::GameObject* itemTemplate = nullptr;  // carries a RewardItem
    Platform::UI::GridLayoutGroup* itemParent = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    ObtainItemsUIAnim* anim = nullptr;
    Platform::UI::ScrollRect* scrollView = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    // The holder's height for that many cells of the grid.
    static float HolderHeight(const Platform::UI::GridLayoutGroup& grid, int count);

    void SetRewards();
    void OnClickCloseBtn();
    void OnDestroy() override;

protected:
    void OnPropertiesSet() override;
    void AfterActive() override { anim->ShowAnim(); }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    RewardItem& Cell(std::size_t index);

    std::vector<RewardItem*> cells_;
    bool closing_ = false;
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
