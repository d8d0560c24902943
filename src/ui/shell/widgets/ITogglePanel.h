#pragma once

#include "foundation/util/OrderedMap.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// A tabbed screen's tab toggles. Each toggle has two looks, DarkBg (off) and LightBg (on), each
// with its caption label Name. The screen keeps the map from tab type to toggle.
class ITogglePanel {
public:
    using ToggleDict = OrderedMap<int, Platform::UI::Toggle*>;

    static constexpr std::string_view TOGGLE_NAME = "Name";
    static constexpr std::string_view DARK_BG = "DarkBg";
    static constexpr std::string_view LIGHT_BG = "LightBg";

    virtual ~ITogglePanel() = default;

    virtual void AddToggleListeners(ToggleDict& toggleDict);
    virtual void RemoveToggleListeners(ToggleDict& toggleDict);
    // Maps tab type i to toggle i while both exist (an entry already there is kept), and captions
    // each of those toggles.
    virtual ToggleDict& InitToggleDict(ToggleDict& toggleDict, const std::vector<Platform::UI::Toggle*>& areaToggles);
    virtual void InitToggleSelect(ToggleDict& toggleDict);

    virtual int GetInitToggleType() = 0;
    virtual std::vector<int> GetEnumValues() = 0;
    virtual std::string GetToggleName(int toggleType) = 0;
    virtual void ChangePanel(int toggleType, bool isInit = false) = 0;

    // Shows the look of the toggle's state; a missing look is logged.
    static void SetToggleLook(Platform::UI::Toggle& toggle, bool isOn);

private:
    static void SetCaption(Platform::UI::Toggle& toggle, const std::string& caption);
    void OnToggle(int toggleType, Platform::UI::Toggle& toggle, bool isOn);
};

}  // namespace Pellagon
