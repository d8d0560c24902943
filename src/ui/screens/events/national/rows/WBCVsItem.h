/*
 * Deals a flat list of entries out to the pairings found among its children, two to each in list
 * order. Awake must have collected the pairings before any other call; until then fills do nothing
 * and queries answer false.
 */
#pragma once

#include "platform/Scene.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "ui/screens/events/national/rows/WBCVs2CountryItem.h"

#include <algorithm>
#include <vector>

namespace Pellagon {

// A knockout or semi-final block: its pairings take the list's entries two by two.
class WBCVsItem : public Platform::Component {
public:
    std::vector<WBCVs2CountryItem*> countryItems;

    static void DeclareFields(Platform::FieldList&) {}
    void Awake() override { countryItems = Object().GetComponentsInChildren<WBCVs2CountryItem>(true); }

    void SetData(const std::vector<DTOs::WBCGroupDataDto>* list) {
        // A null list or an index past the end gives null, which the pairing shows as a
        // placeholder.
        auto entry = [list](std::size_t i) { return list && i < list->size() ? &(*list)[i] : nullptr; };
        // Pairing 1 takes entries 2 and 3; with only three entries its second side stays
        // undecided.
        for (std::size_t j = 0; j < countryItems.size(); ++j)
            countryItems[j]->SetData(entry(2 * j), entry(2 * j + 1));
    }
    void PlayScoreAnim() {
        for (WBCVs2CountryItem* pairing : countryItems)
            pairing->PlayScoreAnim();
    }
    bool IsHasScore() const {
        return std::any_of(countryItems.begin(), countryItems.end(), [](auto* p) { return p->IsHasScore(); });
    }
    bool IsMine() const {
        return std::any_of(countryItems.begin(), countryItems.end(), [](auto* p) { return p->IsMine(); });
    }
};

}  // namespace Pellagon
