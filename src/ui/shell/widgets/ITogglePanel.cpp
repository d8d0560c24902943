/*
 * Connects a map of tab toggles to the screen's ChangePanel. InitToggleDict fills the map,
 * InitToggleSelect sets the first tab, and AddToggleListeners makes later changes arrive in
 * OnToggle. The map belongs to the screen and is passed to each step.
 */
#include "ui/shell/widgets/ITogglePanel.h"

#include "foundation/core/BaseDebug.h"
#include "platform/ui/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void ITogglePanel::AddToggleListeners(ToggleDict& toggleDict) {
    for (auto& [type, toggle] : toggleDict) {
        // Copied out of the map entry because the lambda outlives this loop. It also captures
        // this, so the panel must outlive the listeners or remove them first.
        const int tabType = type;
        Platform::UI::Toggle* target = toggle;
        toggle->onValueChanged.Add([this, tabType, target](bool isOn) { OnToggle(tabType, *target, isOn); });
    }
}

void ITogglePanel::RemoveToggleListeners(ToggleDict& toggleDict) {
    // Empties the whole event, including listeners that were added elsewhere.
    for (auto& [type, toggle] : toggleDict)
        toggle->onValueChanged.Clear();
}

ITogglePanel::ToggleDict& ITogglePanel::InitToggleDict(ToggleDict& toggleDict,
                                                        const std::vector<Platform::UI::Toggle*>& areaToggles) {
    const std::vector<int> types = GetEnumValues();
    for (std::size_t i = 0; i < types.size() && i < areaToggles.size(); ++i) {
        if (!toggleDict.contains(types[i]))
            toggleDict[types[i]] = areaToggles[i];
        SetCaption(*areaToggles[i], GetToggleName(types[i]));
    }
    return toggleDict;
}

void ITogglePanel::InitToggleSelect(ToggleDict& toggleDict) {
    const int initial = GetInitToggleType();
    for (auto& [type, toggle] : toggleDict) {
        // Set without notification, so preparing the tabs neither plays the click sound nor calls
        // ChangePanel once per toggle. The look therefore has to be set by hand, and ChangePanel
        // is called once below with isInit true.
        toggle->SetIsOnWithoutNotify(type == initial);
        SetToggleLook(*toggle, type == initial);
    }
    ChangePanel(initial, true);
}

void ITogglePanel::SetToggleLook(Platform::UI::Toggle& toggle, bool isOn) {
    for (auto [child, shown] : {std::pair{DARK_BG, !isOn}, std::pair{LIGHT_BG, isOn}}) {
        Platform::GameObject* look = toggle.Object().FindChild(child);
        if (look == nullptr) {
            BaseDebug::LogError(fmt::format(ShellTexts::ToggleMissingChild, toggle.Object().Name(), child));
            // The dark look is handled first, so a missing one leaves the light look as it was.
            return;
        }
        look->SetActive(shown);
    }
}

void ITogglePanel::SetCaption(Platform::UI::Toggle& toggle, const std::string& caption) {
    for (std::string_view look : {DARK_BG, LIGHT_BG}) {
        const std::string path = fmt::format("{}/{}", look, TOGGLE_NAME);
        Platform::GameObject* child = toggle.Object().Find(path);
        auto* label = child != nullptr ? child->GetComponent<Platform::UI::Text>() : nullptr;
        if (label == nullptr) {
            BaseDebug::LogError(fmt::format(ShellTexts::ToggleMissingCaption, toggle.Object().Name(), path));
            return;
        }
        label->SetText(caption);
    }
}

void ITogglePanel::OnToggle(int toggleType, Platform::UI::Toggle& toggle, bool isOn) {
    AudioManager::Instance().PlayDefaultClickBtn();
    SetToggleLook(toggle, isOn);
    // A toggle going off only changes its look; the panel is changed by the one going on.
    if (isOn)
        ChangePanel(toggleType, false);
}

}  // namespace Pellagon
