#pragma once

#include "foundation/config/records/ConfExchange.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace Pellagon {

// What a sponsor row and a lucky-ball row share: the offer shown, its name and price, a button that
// buys it, and the layout of its texts rebuilt a moment after they change.
class ExchangeItem : public Platform::Component {
public:
    Platform::UI::Button* btn = nullptr;
    Platform::UI::Text* itemName = nullptr;
    Platform::UI::Text* diamondValue = nullptr;
    std::optional<ConfExchange> confData;

    static constexpr float LayoutDelaySeconds = 0.1f;

    static void DeclareFields(Platform::FieldList& fields);

    virtual void OnClickBtn() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Each text, then its parent, in the order given.
    void RebuildLater(std::vector<Platform::UI::Text*> texts);

private:
    Platform::Routine Rebuild(std::vector<Platform::UI::Text*> texts);

    Event<>::Handle click_{};
};

}  // namespace Pellagon
