/*
 * Fills one language row and switches its mark, text colour and toggle together, so that SetSelect
 * leaves the three in agreement. SetData stores the language code, looks up the name to show and
 * ends by calling SetSelect.
 */
#include "ui/shell/widgets/SelectLangItem.h"

#include <fmt/format.h>

#include "foundation/config/GameConst.h"
#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void SelectLangItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("language", &SelectLangItem::language)
        .Add("selectBox", &SelectLangItem::selectBox)
        .Add("normalColor", &SelectLangItem::normalColor)
        .Add("selectColor", &SelectLangItem::selectColor)
        .Add("toggle", &SelectLangItem::toggle);
}

void SelectLangItem::SetData(std::string languageType, bool isSelect, Platform::UI::ToggleGroup* toggleGroup) {
    _languageType = std::move(languageType);
    const std::string* name = GameConst::LanguageTextDict.Find(_languageType);
    // A code absent from the dictionary is logged and then shown itself in place of a name.
    if (name == nullptr)
        BaseDebug::LogWarning(fmt::format(ShellTexts::LanguageNameMissing, _languageType));
    language->SetText(name != nullptr ? *name : _languageType);
    toggle->SetGroup(toggleGroup);
    SetSelect(isSelect);
}

void SelectLangItem::SetSelect(bool isSelect) {
    selectBox->SetActive(isSelect);
    language->SetColor(isSelect ? selectColor : normalColor);
    toggle->SetIsOn(isSelect);
}

void SelectLangItem::OnDisable() {
    // Listeners from any source go, so a row shown again needs its own added anew.
    if (toggle != nullptr)
        toggle->onValueChanged.Clear();
}

}  // namespace Pellagon
