#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/dtos/VOSelectRoleItemData.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/shell/list/ISelectRoleItem.h"
#include "ui/shell/widgets/VideoBtn.h"

namespace Pellagon {

// One place of the role selection: a saved role (select it), a free place (make a role there) or
// the locked place (open it with a rewarded video).
class SelectRoleItem : public ISelectRoleItem {
public:
    Platform::UI::Button* selectBtn = nullptr;
    Platform::UI::Button* createRoleBtn = nullptr;
    VideoBtn* createSlotBtn = nullptr;
    Platform::UI::Text* ageText = nullptr;
    PosItem* posItem = nullptr;
    Platform::UI::Image* roleIcon = nullptr;
    Platform::UI::Text* numberText = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::GameObject* retireMark = nullptr;
    Platform::UI::Image* selectBox = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const VOSelectRoleItemData& slot, int selectedRoleId) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectRoleChanged(int roleId);
    void SetLight(bool light);
    void OnClickCreateSlotBtn();

    VOSelectRoleItemData slot_{true, nullptr};
    Platform::Sequence seq_;
    Event<>::Handle select_{}, create_{};
    Event<int>::Handle chosen_{};
};

}  // namespace Pellagon
