#pragma once

#include "platform/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// The badge of a fielding position: its short name over a background tinted by duty.
class PosItem : public IPosItem {
public:
    Platform::UI::Text* posText = nullptr;
    Platform::UI::Image* bgImage = nullptr;  // a template may leave it out
    Platform::Color pitcherColor;
    Platform::Color batterColor;
    Platform::Color unknownColor;

    static void DeclareFields(Platform::FieldList& fields);

    // A value that is no position shows the placeholder text and logs an error naming it.
    void SetData(Sim::Position position) override;
};

}  // namespace Pellagon
