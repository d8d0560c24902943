#pragma once

#include "platform/Scene.h"
#include "platform/ui/UISystem.h"

#include <string>
#include <vector>

namespace Pellagon::Platform::UI {

// What keeps a screen from reading and playing well without art, as the UI would draw it now:
// texts that run past their rectangle, buttons too small for a finger, drawn nodes outside the
// screen's safe area. Only what is active and drawn counts.
class LegibilityReport {
public:
    static constexpr float MinButtonSide = 88;  // canvas units

    enum class Kind { ClippedText, SmallButton, OutsideSafeArea };
    struct Finding {
        Kind kind;
        std::string path;    // the node, from its root
        std::string detail;  // the sizes that broke the rule
    };

    // The findings below root, or in the whole scene when root is null.
    static std::vector<Finding> Check(const UISystem& ui, GameObject* root = nullptr);
    static std::string_view KindName(Kind kind);
};

}  // namespace Pellagon::Platform::UI
