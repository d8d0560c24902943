#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "state/EmailData.h"
#include "ui/screens/career/mail/EmailListView.h"
#include "ui/screens/career/mail/EmailUIProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <memory>
#include <vector>

namespace Pellagon {

// The mailbox: fetches the server's mail list, or shows the kept mails at once when a mail panel
// closes. Closing it tells the hub whether unread mail is left. It keeps no mail of its own.
class EmailUI : public UIFramework::APanelController<EmailUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    EmailListView* listView = nullptr;
    Platform::GameObject* loadingAnim = nullptr;
    Platform::GameObject* emptyTip = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void AfterGetEmailListSuccess(const std::vector<EmailData>& mails);
    void AfterGetEmailListFail();
    // The kept mails, as the channel holds them now.
    void ShowKeptMails();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClose();
    void ShowMails(const std::vector<EmailData>& mails);

    Event<>::Handle close_{};
};

}  // namespace Pellagon
