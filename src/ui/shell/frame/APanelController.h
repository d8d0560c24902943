#pragma once

#include "platform/Engine.h"
#include "ui/shell/frame/AUIScreenController.h"

#include <type_traits>

namespace UIFramework {

// The top inset of the safe area in units of the 720-unit-wide design.
float DesignTopOffset();

// A full screen or overlay. Its template decides its para-layer, sibling order and fit area: a
// caller's record keeps only its own fields.
template <class T = PanelProperties>
class APanelController : public AUIScreenController<T>, public IPanelController {
    static_assert(std::is_base_of_v<PanelProperties, T>);

public:
    PanelPriority Priority() const override {
        return this->properties ? this->properties->Priority() : PanelPriority::None;
    }

protected:
    void SetProperties(std::shared_ptr<T> props) override {
        if (!props)
            return;
        if (this->properties) {
            props->SetFitPanel(this->properties->FitPanel());
            props->SetPriority(this->properties->Priority());
            props->SetSibling(this->properties->Sibling());
        }
        this->properties = std::move(props);
    }

    void HierarchyFixOnShow() override {
        if (this->properties && this->properties->Sibling() == PanelSibling::First)
            this->Object().SetAsFirstSibling();
        else
            this->Object().SetAsLastSibling();
    }

    void OnFitScreen() override {
        if (!this->properties || this->properties->FitPanel() == nullptr)
            return;
        RectTransform& area = *this->properties->FitPanel();
        area.SetOffsetMax({area.OffsetMax().x, -DesignTopOffset()});
    }
};

}  // namespace UIFramework
