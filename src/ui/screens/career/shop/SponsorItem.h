#pragma once

#include "platform/ui/Text.h"
#include "ui/screens/career/shop/ExchangeItem.h"

namespace Pellagon {

// One sponsor offer: its name, its diamond price and what it gives.
class SponsorItem : public ExchangeItem {
public:
    Platform::UI::Text* moneyValue = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfExchange& row);
    void OnClickBtn() override;
};

}  // namespace Pellagon
