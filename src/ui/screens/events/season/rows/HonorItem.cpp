/*
 * Draws one honour from its configuration row and the role's count of it; whether that count is
 * above zero decides light, tone, badge and name colour together.
 */
#include "ui/screens/events/season/rows/HonorItem.h"

#include <string>

#include "career/GameLogic.h"
#include "platform/ui/SpriteLibrary.h"
#include "career/IHonorManager.h"
#include "ui/screens/events/season/SeasonEventTexts.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void HonorItem::DeclareFields(Platform::FieldList& fields) {
    // The path honorIcon is bound twice because the image and its tone filter are two components
    // of one object.
    fields.Bind("topLighting", &HonorItem::topLighting)
        .Bind("honorIcon", &HonorItem::honorIcon)
        .Bind("honorIcon", &HonorItem::honorIconUIEffect)
        .Bind("countBgImage", &HonorItem::countBgImage)
        .Bind("countBgImage/countText", &HonorItem::countText)
        .Bind("honorName", &HonorItem::honorName)
        .Add("getColor", &HonorItem::getColor)
        .Add("unGetColor", &HonorItem::unGetColor);
}

void HonorItem::SetData(const ConfHonor& honor) {
    const int count = GameLogic::HonorMgr().GetHonorCount(static_cast<ConfHonorEnum>(honor.Id));
    const bool won = count > 0;
    topLighting->SetActive(won);
    honorIcon->SetSprite(IconUtil::GetHonorIcon(honor.GainIcon).name);
    // The intensity is that of the grey: a count of 0 gives 1, a count of 3 gives 0 and leaves the
    // icon in colour.
    honorIconUIEffect->SetToneIntensity(won ? 0 : 1);
    countBgImage->SetActive(won);
    // Written for a count of 0 too, as "x0", but the badge is inactive then; 3 reads "x3".
    countText->SetText(std::string(SeasonEventTexts::CountPrefix) + std::to_string(count));
    honorName->SetText(honor.Name());
    honorName->SetColor(won ? getColor : unGetColor);
}

}  // namespace Pellagon
