#pragma once

#include "foundation/config/records/ConfExchange.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <optional>

namespace Pellagon {

// One sponsor offer: its name, its diamond price and what it gives.
class SponsorItem : public Platform::Component {
public:
    Platform::UI::Button* btn = nullptr;
    Platform::UI::Text* itemName = nullptr;
    Platform::UI::Text* diamondValue = nullptr;
    Platform::UI::Text* moneyValue = nullptr;
    std::optional<ConfExchange> confData;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfExchange& row);
    void OnClickBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine RebuildLater();

    Event<>::Handle click_{};
};

}  // namespace Pellagon
