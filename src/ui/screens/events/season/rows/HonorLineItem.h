#pragma once

#include <vector>

#include "platform/FieldList.h"
#include "ui/screens/events/season/rows/HonorItem.h"
#include "ui/shell/list/IHonorLineItem.h"

namespace Pellagon {

// One line of the honour room: its slots take the line's honours in order, the rest hide.
class HonorLineItem : public IHonorLineItem {
public:
    std::vector<HonorItem*> honorItemList;

    static void DeclareFields(Platform::FieldList& fields) { fields.Add("honorItemList", &HonorLineItem::honorItemList); }

    void SetData(const ConfRows<ConfHonor>& honors) override {
        for (std::size_t i = 0; i < honorItemList.size(); ++i) {
            honorItemList[i]->Object().SetActive(i < honors.size());
            if (i < honors.size())
                honorItemList[i]->SetData(*honors[i]);
        }
    }
};

}  // namespace Pellagon
