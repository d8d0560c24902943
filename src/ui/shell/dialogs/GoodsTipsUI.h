#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/shell/dialogs/TipsWindow.h"

namespace Pellagon {

class GoodsTipsUIProperties : public UIFramework::WindowProperties {
public:
    ItemData itemData;

    GoodsTipsUIProperties() = default;
    explicit GoodsTipsUIProperties(ItemData itemData) : itemData(itemData) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
    }
};

// An item's tooltip: its name, how many the role owns and its description.
class GoodsTipsUI : public TipsWindow<GoodsTipsUIProperties, GoodsTipsUI> {
public:
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Image* qualityBgImage = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::RectTransform* havePanel = nullptr;
    Platform::UI::Text* haveTitleText = nullptr;
    Platform::UI::Text* haveNumText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    // The owned count sits right after its localised title.
    void Rebuild() override;
};

}  // namespace Pellagon
