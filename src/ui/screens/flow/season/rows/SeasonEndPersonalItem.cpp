/*
 * Fills one ability row of the personal summary: SetData keeps a copy of the row, then writes the
 * name, both levels and the bar to the bound widgets.
 */
#include "ui/screens/flow/season/rows/SeasonEndPersonalItem.h"

#include "foundation/config/extensions/ConfAbilityExtensions.h"
#include "foundation/util/Utility.h"
#include "ui/screens/flow/season/SeasonEndTexts.h"
#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void SeasonEndPersonalItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("bgLightImage", &SeasonEndPersonalItem::bgLightImage)
        .Bind("bgDarkImage", &SeasonEndPersonalItem::bgDarkImage)
        .Bind("abilityNameText", &SeasonEndPersonalItem::abilityNameText)
        .Bind("abilityOldLevelText", &SeasonEndPersonalItem::abilityOldLevelText)
        .Bind("abilityNewLevelText", &SeasonEndPersonalItem::abilityNewLevelText)
        .Bind("progressBg/progressFgImage", &SeasonEndPersonalItem::progressFgImage);
}

void SeasonEndPersonalItem::SetData(int index, const DTOs::SeasonEndPersonalItemDto& row) {
    data = row;
    // Parity alone decides here: index 0 is light and index 1 dark, with no separate look for the
    // role.
    ShowRowBackground(index, *bgLightImage, *bgDarkImage);
    abilityNameText->SetText(ConfAbilityExtensions::Name(row.ConfAbilityEnum));
    // Looked up once and used for both levels, so old and new share the same localised wording.
    const std::string level = UIUtil::Local(SeasonEndTexts::KeyLevelFormat);
    abilityOldLevelText->SetText(Utility::SafeFormat(level, row.OldLevel));
    abilityNewLevelText->SetText(Utility::SafeFormat(level, row.NewLevel));
    // Passed on as it stands; the fraction is worked out before the row gets here, not from the
    // two levels.
    progressFgImage->SetFillAmount(row.ProgressFillAmount);
}

}  // namespace Pellagon
