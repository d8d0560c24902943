/*
 * Declares a tooltip whose whole content is two strings from its record, with layout and closing
 * left to TipsWindow.
 */
#pragma once

#include "platform/ui/Text.h"
#include "ui/shell/dialogs/TipsWindow.h"

#include <string>

namespace Pellagon {

class HelpTipsUIProperties : public UIFramework::WindowProperties {
public:
    std::string title;
    std::string content;

    HelpTipsUIProperties() = default;
    // Takes both strings by value and moves them in, so a caller passing temporaries pays for no
    // copy.
    HelpTipsUIProperties(std::string title, std::string content) : title(std::move(title)), content(std::move(content)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("title", &HelpTipsUIProperties::title).Add("content", &HelpTipsUIProperties::content);
    }
};

// A help bubble: a title over a text.
class HelpTipsUI : public TipsWindow<HelpTipsUIProperties, HelpTipsUI> {
public:
    // Only the title is added here; the text under it is the base's contentText.
    Platform::UI::Text* titleText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
};

}  // namespace Pellagon
