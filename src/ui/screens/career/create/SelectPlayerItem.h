#pragma once

#include "foundation/config/records/ConfRoles.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/create/CreateChoiceItem.h"

namespace Pellagon {

// A start template of role creation: its portrait and shirt number; lit while it is the chosen one.
class SelectPlayerItem : public CreateChoiceItem {
public:
    Platform::UI::Image* playerIcon = nullptr;
    Platform::UI::Text* numberText = nullptr;
    ConfRoles confRoles;
    int startRoleId = 0;

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(const ConfRoles& roles, bool isLight);

protected:
    void OnTapped() override;
    void Listen() override;
    void Unlisten() override;

private:
    Event<const ConfRoles&>::Handle chosen_{};
};

}  // namespace Pellagon
