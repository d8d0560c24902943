#pragma once

#include "platform/ui/LayoutUtility.h"

namespace Pellagon::Platform::UI {

// Sizes its own node to what the node's components ask for (a text's drawn size, a group's
// content).
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static void DeclareFields(FieldList& fields);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    void OnEnable() override;
};

constexpr auto EnumNames(ContentSizeFitter::FitMode) {
    using enum ContentSizeFitter::FitMode;
    return std::array{std::pair{Unconstrained, "Unconstrained"}, std::pair{MinSize, "MinSize"},
                      std::pair{PreferredSize, "PreferredSize"}};
}

}  // namespace Pellagon::Platform::UI
