#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "ui/screens/events/national/rows/WBCGroupCountryItem.h"

#include <vector>

namespace Pellagon {

// One WBC group table, its sides ranked by win rate, then wins, then fewer losses.
class WBCGroupItem : public Platform::Component {
public:
    Platform::UI::Text* groupNameText = nullptr;
    std::vector<WBCGroupCountryItem*> countryItems;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

    // Sorts the list in place, best first.
    static void SortGroup(std::vector<DTOs::WBCGroupDataDto>& list);

    // groupIndex from 1; nullptr or an empty list hides every row.
    void SetData(int groupIndex, std::vector<DTOs::WBCGroupDataDto>* list);
    void PlayScoreAnim();
    void ClearScoreAnim();
    bool IsHasScore() const;
    bool IsMine() const;
};

}  // namespace Pellagon
