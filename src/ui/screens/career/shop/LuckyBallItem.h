#pragma once

#include "platform/ui/Text.h"
#include "ui/screens/career/shop/ExchangeItem.h"

namespace Pellagon {

// One level of the lucky ball offered while no buff runs: its name, price, rate and rounds.
class LuckyBallItem : public ExchangeItem {
public:
    Platform::UI::Text* effectValueText = nullptr;
    Platform::UI::Text* lastDaysText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfExchange& row);
    void OnClickBtn() override;
};

}  // namespace Pellagon
