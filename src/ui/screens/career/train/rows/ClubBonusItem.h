#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Pellagon {

// One pip of the compact bonus row: empty, a club point or a player point.
class ClubBonusPointItem : public Platform::Component {
public:
    Platform::GameObject* emptyPoint = nullptr;
    Platform::GameObject* fixedPoint = nullptr;
    Platform::GameObject* addPoint = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void LightEmpty() { Light(emptyPoint); }
    void LightFixedPoint() { Light(fixedPoint); }
    void LightUserAddPoint() { Light(addPoint); }

private:
    void Light(Platform::GameObject* shown);
};

// A compact club player bonus row: its pips and the buttons that move one free point. It does
// not redraw itself after a press.
class ClubBonusItem : public Platform::Component {
public:
    Platform::UI::Button* addBtn = nullptr;
    Platform::UI::Button* addGrayBtn = nullptr;
    Platform::UI::Button* subBtn = nullptr;
    Platform::UI::Button* subGrayBtn = nullptr;
    Platform::UI::Text* bonusNameText = nullptr;
    std::vector<ClubBonusPointItem*> pointItems;
    ConfRow<ConfClubPlayerBonus> cfg;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(ConfRow<ConfClubPlayerBonus> row);
};

}  // namespace Pellagon
