#pragma once

#include <functional>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One bat kind to choose: its name and the role's level of it; a tap hands the kind to whoever
// set the callback (the bat upgrade, the clutch duel).
class UsedBatTypeItem : public Platform::Component {
public:
    using Callback = std::function<void(ConfArmorEnum)>;

    int batType = 101;  // a ConfArmorEnum bat kind, set in the template
    Platform::UI::Text* batTypeTxt = nullptr;
    Platform::UI::Text* batLevelTxt = nullptr;
    Platform::UI::Image* selectedImg = nullptr;
    Platform::UI::Image* arrowImage = nullptr;  // optional
    Platform::UI::Button* clickBtn = nullptr;
    Callback action;

    static void DeclareFields(Platform::FieldList& fields);

    ConfArmorEnum BatType() const { return static_cast<ConfArmorEnum>(batType); }
    void InitData();
    void RefreshLevel();
    void SetSelected(bool selected);
    void SetClickHandler(Callback callback) { action = std::move(callback); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
};

}  // namespace Pellagon
