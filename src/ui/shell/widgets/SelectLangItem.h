#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace Pellagon {

// One language row of the settings screen: the language's own name and a selection mark.
class SelectLangItem : public Platform::Component {
public:
    Platform::UI::Text* language = nullptr;
    Platform::GameObject* selectBox = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color selectColor = Platform::Color::White();
    Platform::UI::Toggle* toggle = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::Toggle* Toggle() const { return toggle; }
    const std::string& LanguageType() const { return _languageType; }

    void SetData(std::string languageType, bool isSelect, Platform::UI::ToggleGroup* toggleGroup);
    void SetSelect(bool isSelect);
    // The settings screen adds its own listeners each time it fills the rows.
    void OnDisable() override;

private:
    std::string _languageType;
};

}  // namespace Pellagon
