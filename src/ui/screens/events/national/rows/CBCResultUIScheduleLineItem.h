/*
 * Shows a round as a date and two game cells, passing every fill, clear and play to the left cell
 * and then the right. It owns no sequence: each cell runs its own, and both start in the same
 * PlayScoreAnim call. The three bound fields must be set before SetData, which uses them untested.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/CBCResultUIDto.h"
#include "ui/screens/events/national/rows/CBCResultUIScheduleItem.h"

namespace Pellagon {

// One CBC group round: its date and its two games.
class CBCResultUIScheduleLineItem : public Platform::Component {
public:
    Platform::UI::Text* dateText = nullptr;
    CBCResultUIScheduleItem* cBCResultUIScheduleItemLeft = nullptr;
    CBCResultUIScheduleItem* cBCResultUIScheduleItemRight = nullptr;
    DTOs::CBCResultUIScheduleLineItemDto data;

    static void DeclareFields(Platform::FieldList& fields) {
        fields.Add("dateText", &CBCResultUIScheduleLineItem::dateText)
            .Add("cBCResultUIScheduleItemLeft", &CBCResultUIScheduleLineItem::cBCResultUIScheduleItemLeft)
            .Add("cBCResultUIScheduleItemRight", &CBCResultUIScheduleLineItem::cBCResultUIScheduleItemRight);
    }
    // Filling leaves a running pulse alone, so a caller that refills a live row resets it through
    // ClearScoreAnim.
    void SetData(const DTOs::CBCResultUIScheduleLineItemDto& line) {
        data = line;
        dateText->SetText(line.Date.ToShortString());
        cBCResultUIScheduleItemLeft->SetData(line.CBCResultUIScheduleItemDtoLeft);
        cBCResultUIScheduleItemRight->SetData(line.CBCResultUIScheduleItemDtoRight);
    }
    void ClearScoreAnim() {
        cBCResultUIScheduleItemLeft->ClearScoreAnim();
        cBCResultUIScheduleItemRight->ClearScoreAnim();
    }
    void PlayScoreAnim() {
        cBCResultUIScheduleItemLeft->PlayScoreAnim();
        cBCResultUIScheduleItemRight->PlayScoreAnim();
    }
};

}  // namespace Pellagon
