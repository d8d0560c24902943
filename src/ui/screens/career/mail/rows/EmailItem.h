#pragma once

#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/EmailData.h"

#include <optional>

namespace Pellagon {

// One row of the mailbox: send date, title, the days the mail stays and one of four icons by its
// read state and rewards. A tap opens the mail in place of the mailbox.
class EmailItem : public Platform::Component {
public:
    Platform::GameObject* giftIcon = nullptr;
    Platform::GameObject* giftOpenIcon = nullptr;
    Platform::GameObject* textIcon = nullptr;
    Platform::GameObject* textOpenIcon = nullptr;
    Platform::UI::Text* emailDate = nullptr;
    Platform::UI::Text* emailDesc = nullptr;
    Platform::UI::Text* expirationDate = nullptr;
    Platform::UI::Button* itemBtn = nullptr;
    Platform::Color afterReadColor = Platform::Color::White();
    Platform::Color beforeReadDateColor = Platform::Color::White();
    Platform::Color beforeReadDescColor = Platform::Color::White();
    std::optional<EmailData> emailData;

    static void DeclareFields(Platform::FieldList& fields);
    // Whole days from sending to expiry, rounded up; 0 when the expiry is not after the sending.
    static int ValidDays(const EmailData& mail);

    void SetData(const EmailData& mail);
    void OnClickItemBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
};

}  // namespace Pellagon
