/*
 * Fills a position badge: the short name goes into the text, and the background, where the
 * template has one, takes one of three template colours.
 */
#include "ui/screens/career/widgets/PosItem.h"

#include "foundation/core/BaseDebug.h"
#include "sim/PositionExtensions.h"
#include "ui/screens/career/CareerScreenTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void PosItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("posText", &PosItem::posText)
        .Add("bgImage", &PosItem::bgImage)
        .Add("pitcherColor", &PosItem::pitcherColor)
        .Add("batterColor", &PosItem::batterColor)
        .Add("unknownColor", &PosItem::unknownColor);
}

void PosItem::SetData(Sim::Position position) {
    // This lookup only tells whether the position is known; the text comes from GetShortName,
    // which is called for unknown values too.
    auto name = Sim::PositionExtensions::FindShortName(position);
    if (!name)
        BaseDebug::LogError(fmt::format(CareerScreenTexts::PosItemUnknown, static_cast<int>(position)));
    posText->SetText(std::string(Sim::PositionExtensions::GetShortName(position)));
    if (bgImage == nullptr)
        return;
    // Unknown is tested first, or such a value would get a pitcher or batter tint.
    if (!name)
        bgImage->SetColor(unknownColor);
    else
        bgImage->SetColor(Sim::IsPitchingPosition(position) ? pitcherColor : batterColor);
}

}  // namespace Pellagon
