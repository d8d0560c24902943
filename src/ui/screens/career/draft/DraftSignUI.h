#pragma once

#include "career/DraftError.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <string>

namespace Pellagon {

// The invitation to the draft: sign up, put it off (a waiting message on the hub opens it again),
// or close. Shown by the chain after a round, and from the hub's message without a record. Each
// button acts once per showing, and the chain goes on after it.
class DraftSignUI : public UIFramework::APanelController<PopPanelProperties>, public IPopUI {
public:
    static constexpr int PutOffDays = 15;

    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* signBtn = nullptr;
    Platform::UI::Button* skipBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

    static std::string DraftErrorToLocal(DraftError error);

protected:
    void OnPropertiesSet() override { acted_ = false; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Sound first, then the breadcrumb; false for a tap after the first of a showing.
    bool TakeTap(std::string_view button);
    void OnClickSign();
    void OnClickSkip();
    void OnClickClose();
    void Leave();

    Event<>::Handle close_{};
    Event<>::Handle sign_{};
    Event<>::Handle skip_{};
    bool acted_ = false;
};

}  // namespace Pellagon
