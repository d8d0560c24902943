#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/HOFPlayer.h"

namespace Pellagon {

// One card of the Hall of Fame: flag, year, jersey with its number, and name.
class HofPlayerItem : public Platform::Component {
public:
    Platform::UI::RectTransform* moveNode = nullptr;  // slid up when the card is revealed
    Platform::UI::Image* countryImage = nullptr;
    Platform::UI::Text* yearText = nullptr;
    Platform::UI::Image* jerseyImage = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* numberText = nullptr;
    HOFPlayer Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const HOFPlayer& player);

private:
    void Refresh();
};

}  // namespace Pellagon
