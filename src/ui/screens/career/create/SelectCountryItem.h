#pragma once

#include "foundation/config/records/ConfCountry.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/create/CreateChoiceItem.h"

namespace Pellagon {

// A country of role creation: its flag and name; lit while it is the chosen one.
class SelectCountryItem : public CreateChoiceItem {
public:
    Platform::UI::Image* countryImage = nullptr;
    Platform::UI::Text* countryNameText = nullptr;
    ConfCountry confCountry;

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(const ConfCountry& country, bool isLight);

protected:
    void OnTapped() override;
    void Listen() override;
    void Unlisten() override;

private:
    Event<const ConfCountry&>::Handle chosen_{};
};

}  // namespace Pellagon
