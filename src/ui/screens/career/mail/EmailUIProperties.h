#pragma once

#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The mailbox; needSendRequest fetches the list from the server on opening, else the kept mails
// show at once.
class EmailUIProperties : public UIFramework::PanelProperties {
public:
    bool needSendRequest = false;

    EmailUIProperties() = default;
    explicit EmailUIProperties(bool needSendRequest) : needSendRequest(needSendRequest) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        PanelProperties::DeclareFields(fields);
        fields.Add("needSendRequest", &EmailUIProperties::needSendRequest);
    }
};

}  // namespace Pellagon
