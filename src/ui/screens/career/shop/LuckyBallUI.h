#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/shop/LuckyBallItem.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// The three lucky-ball levels offered while the role has no buff running.
class LuckyBallUI : public UIFramework::APanelController<LckyBallUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    std::vector<LuckyBallItem*> ballItems;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
};

}  // namespace Pellagon
