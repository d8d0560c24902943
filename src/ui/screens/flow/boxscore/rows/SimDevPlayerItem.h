/*
 * Declares the roster row's widgets and the call that fills them from one record. The pointers
 * start out null and SetData writes through them without testing, so they must be assigned before
 * the first record is bound.
 */
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/SimDevPlayerItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A roster row: name, age, position and its icon, rating, line-up place and batting order.
class SimDevPlayerItem : public MyListViewItemBase<SimDevPlayerItemData> {
public:
    Platform::UI::Text* playerNameText = nullptr;
    Platform::UI::Text* posText = nullptr;
    // Shows the player's Ovr() rating.
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Text* ageText = nullptr;
    Platform::UI::Text* lineupPosText = nullptr;
    // Inactive while the player has no line-up position.
    Platform::UI::Text* lineupOrderText = nullptr;
    Platform::UI::Text* battingOrderText = nullptr;
    Platform::GameObject* inGameSprite = nullptr;
    Platform::UI::Image* posImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const SimDevPlayerItemData& data) override;
};

}  // namespace Pellagon
