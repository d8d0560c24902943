#pragma once

#include "foundation/config/enums/ConfArmorEnum.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace Pellagon {

// An equipment button of the main screen: its piece's icon, and a tap opens that piece's upgrade
// screen (bats and pitch types only from the second league on).
class MainEquipItem : public Platform::Component {
public:
    int armorType = 0;  // a ConfArmorEnum value, set in the template
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Button* btn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    ConfArmorEnum ArmorType() const { return static_cast<ConfArmorEnum>(armorType); }
    // The screen a tap opens now; empty when the tap shows the higher-league tip instead.
    std::string TargetScreen() const;
    // The toolkit's disabled look while that screen cannot open.
    void RefreshGate();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Event<>::Handle click_{};
    bool bound_ = false;
};

}  // namespace Pellagon
