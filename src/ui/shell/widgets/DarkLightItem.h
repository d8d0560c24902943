#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"

#include <vector>

namespace Pellagon {

// Switches between two lists of objects: the light list shows while lit, the dark one otherwise.
class DarkLightItem : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    std::vector<Platform::GameObject*> darkList;
    std::vector<Platform::GameObject*> LightList;
    bool isLight = false;

    void SetLight(bool light);
    // The dark list first, so an object in both follows the light list.
    void RefreshLight();
};

}  // namespace Pellagon
