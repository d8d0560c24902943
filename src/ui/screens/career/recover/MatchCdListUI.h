#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/recover/MatchCdListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The table of every age's season cool-down, over the cool-down screen.
class MatchCdListUI : public UIFramework::APanelController<> {
public:
    MatchCdListView* matchCdListView = nullptr;
    Platform::UI::Button* closeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void OnClickCloseBtn();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
};

}  // namespace Pellagon
