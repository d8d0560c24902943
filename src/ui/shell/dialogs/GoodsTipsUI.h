#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/shell/frame/AWindowController.h"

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
class GoodsTipsUI : public UIFramework::AWindowController<GoodsTipsUIProperties> {
public:
    Platform::UI::Image* bgLayout = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Image* qualityBgImage = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::RectTransform* havePanel = nullptr;
    Platform::UI::Text* haveTitleText = nullptr;
    Platform::UI::Text* haveNumText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::RectTransform* bottomSpace = nullptr;
    Platform::UI::Button* closeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Rebuild();

    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
