#pragma once

#include "foundation/config/enums/ConfArmorEnum.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// A piece of equipment's icon: quality frame, icon and level, or the locked look of a bat the role
// cannot use yet. A tap opens the piece's upgrade or says why it cannot.
class EquipItem : public Platform::Component {
public:
    Platform::UI::Button* normalPanel = nullptr;
    Platform::UI::Image* qualityImage = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* levelLabel = nullptr;
    Platform::UI::Button* lockBatPanel = nullptr;
    bool isAutoUpData = true;
    int level = -1;
    int armorId = 2;  // a ConfArmorEnum value, from the template or SetData

    static void DeclareFields(Platform::FieldList& fields);

    ConfArmorEnum ArmorId() const { return static_cast<ConfArmorEnum>(armorId); }
    bool IsBat() const;
    void SetData(ConfArmorEnum kind, int shownLevel);
    void RefreshInfo();
    bool GetIsLock() const;
    void SetLock();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickNormal();
    void OnClickLocked();

    Event<>::Handle normal_{};
    Event<>::Handle locked_{};
    Event<>::Handle levelChange_{};
    bool listening_ = false;
    bool following_ = false;
};

}  // namespace Pellagon
