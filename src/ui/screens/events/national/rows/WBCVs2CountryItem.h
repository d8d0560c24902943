/*
 * Joins two country items into a pairing and forwards fills and animation to both, the first
 * before the second. It stores no entry itself, so its queries ask the two items, and one positive
 * answer is enough.
 */
#pragma once

#include "platform/Scene.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "ui/screens/events/national/rows/WBCVsCountryItem.h"

namespace Pellagon {

// One WBC pairing: the away side over the home side.
class WBCVs2CountryItem : public Platform::Component {
public:
    WBCVsCountryItem* wBCVsCountryItem1 = nullptr;
    WBCVsCountryItem* wBCVsCountryItem2 = nullptr;

    static void DeclareFields(Platform::FieldList& fields) {
        fields.Add("wBCVsCountryItem1", &WBCVs2CountryItem::wBCVsCountryItem1)
            .Add("wBCVsCountryItem2", &WBCVs2CountryItem::wBCVsCountryItem2);
    }

    // Either pointer may be null on its own; that half then shows its placeholder while the other
    // shows its country.
    void SetData(const DTOs::WBCGroupDataDto* first, const DTOs::WBCGroupDataDto* second) {
        wBCVsCountryItem1->SetData(first);
        wBCVsCountryItem2->SetData(second);
    }
    void PlayScoreAnim() {
        wBCVsCountryItem1->PlayScoreAnim();
        wBCVsCountryItem2->PlayScoreAnim();
    }
    // A 1-0 pairing has a score through its leading side alone; 0-0 has none.
    bool IsHasScore() const { return wBCVsCountryItem1->IsHasScore() || wBCVsCountryItem2->IsHasScore(); }
    bool IsMine() const { return wBCVsCountryItem1->IsMine() || wBCVsCountryItem2->IsMine(); }
};

}  // namespace Pellagon
