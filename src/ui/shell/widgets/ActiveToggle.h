#pragma once

#include "platform/Event.h"
#include "platform/FieldList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <any>
#include <string>
#include <vector>

namespace Pellagon {

// A tab toggle that shows one object while off and another while on, and writes one caption into
// several labels. `data` keeps the value the tab stands for, for the owning screen.
class ActiveToggle : public Platform::UI::Toggle {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::GameObject* darkObject = nullptr;   // shown while off
    Platform::GameObject* lightObject = nullptr;  // shown while on
    std::vector<Platform::UI::Text*> textList;
    std::any data;

    void SetText(const std::string& str);
    void ApplyActiveState();
    // The argument is not used: the toggle's own state counts.
    void ApplyActiveState(bool isOn);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::optional<Event<bool>::Handle> listener_;
};

}  // namespace Pellagon
