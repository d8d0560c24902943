/*
 * Shows one country and turns a tap into the shared selectCountry event; the tapped row lights
 * through that event like its neighbours, not directly.
 */
#include "ui/screens/career/create/SelectCountryItem.h"

#include "foundation/core/ActionManager.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

using Choices = ActionManager::CreateUI;

void SelectCountryItem::DeclareFields(Platform::FieldList& fields) {
    CreateChoiceItem::DeclareFields(fields);
    fields.Add("countryImage", &SelectCountryItem::countryImage).Add("countryNameText", &SelectCountryItem::countryNameText);
}

void SelectCountryItem::SetData(const ConfCountry& country, bool isLight) {
    // A copy is kept because a later tap raises the whole record.
    confCountry = country;
    countryImage->SetSprite(IconUtil::GetCountryIcon(static_cast<ConfCountryEnum>(country.Id)).name);
    countryNameText->SetText(country.Name());
    SetLight(isLight);
}

void SelectCountryItem::OnTapped() { Choices::selectCountry.Raise(confCountry); }
void SelectCountryItem::Listen() {
    // Every listening row compares ids, so one event lights the new choice and puts out the old.
    chosen_ = Choices::selectCountry.Add([this](const ConfCountry& chosen) { SetLight(chosen.Id == confCountry.Id); });
}
void SelectCountryItem::Unlisten() {
    Choices::selectCountry.Remove(chosen_);
    HideLight();
}

}  // namespace Pellagon
