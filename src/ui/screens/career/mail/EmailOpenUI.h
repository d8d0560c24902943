#pragma once

#include "platform/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/mail/EmailOpenUIProperties.h"
#include "ui/screens/career/mail/EmailRewardListView.h"
#include "ui/shell/frame/APanelController.h"

#include <string_view>
#include <vector>

namespace Pellagon {

// One mail: its text, and its rewards with the claim button of an unread mail or the claimed one
// of a read mail. Closing an unread mail claims it; the mailbox shows again at once.
class EmailOpenUI : public UIFramework::APanelController<EmailOpenUIProperties> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    EmailRewardListView* rewardListView = nullptr;
    Platform::UI::Button* receiveBtn = nullptr;
    Platform::UI::Button* receivedBtn = nullptr;
    Platform::UI::RectTransform* textScrollRect = nullptr;
    int NO_REWARD_CONTENT_HEIGHT = 661;
    int REWARD_CONTENT_HEIGHT = 410;

    static void DeclareFields(Platform::FieldList& fields);

    // The answers of the claim; they need no panel, so a late answer is still granted.
    static void AfterReceiveEmailRewardSuccess(const std::vector<ItemData>& items);
    static void AfterReceiveEmailRewardFail(int mailId);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClose();
    void OnRecive();
    void OnRecived();
    // False for every tap after the first of a showing.
    bool TakeTap(std::string_view button);
    void Close();

    Event<>::Handle close_{};
    Event<>::Handle receive_{};
    Event<>::Handle received_{};
    bool tapped_ = false;
};

}  // namespace Pellagon
