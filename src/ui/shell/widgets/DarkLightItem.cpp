/*
 * Stores the lit flag and passes it on to both object lists; null entries are skipped.
 */
#include "ui/shell/widgets/DarkLightItem.h"

namespace Pellagon {

void DarkLightItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("darkList", &DarkLightItem::darkList).Add("LightList", &DarkLightItem::LightList).Add("isLight", &DarkLightItem::isLight);
}

void DarkLightItem::SetLight(bool light) {
    isLight = light;
    // Refreshes even when the flag is unchanged, so objects switched elsewhere are brought back in
    // line.
    RefreshLight();
}

void DarkLightItem::RefreshLight() {
    for (Platform::GameObject* object : darkList)
        if (object != nullptr)
            object->SetActive(!isLight);
    for (Platform::GameObject* object : LightList)
        if (object != nullptr)
            object->SetActive(isLight);
}

}  // namespace Pellagon
