#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/shop/SponsorItem.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// The sponsors' three offers of money (or a buff) for diamonds.
class SponsorUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    std::vector<SponsorItem*> sponsorItems;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
};

}  // namespace Pellagon
