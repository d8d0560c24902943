/*
 * Sizes the two lines beside a settings title from the title's preferred width, doing nothing
 * while one of the four objects is unset.
 */
#include "ui/screens/flow/hub/rows/SettingSubTitleItem.h"

#include "foundation/util/Utility.h"

namespace Pellagon {

void SettingSubTitleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("settingSubTitleItem", &SettingSubTitleItem::settingSubTitleItem)
        .Add("lineImageLeft", &SettingSubTitleItem::lineImageLeft)
        .Add("lineImageRight", &SettingSubTitleItem::lineImageRight)
        .Add("subTitleText", &SettingSubTitleItem::subTitleText)
        .Add("space", &SettingSubTitleItem::space);
}

void SettingSubTitleItem::ChangeLineWidth() {
    if (settingSubTitleItem == nullptr || lineImageLeft == nullptr || lineImageRight == nullptr || subTitleText == nullptr)
        return;
    const float box = settingSubTitleItem->Size().x;
    // Each line gets half the free width less the gap: box 600, text 200 and space 60 give 140. A
    // text of 500 would give -10, which is held at 0.
    const float width = Utility::KeepInRange((box - subTitleText->PreferredWidth()) / 2 - space, 0.0f, box);
    lineImageLeft->SetSizeWithCurrentAnchors(0, width);
    lineImageRight->SetSizeWithCurrentAnchors(0, width);
}

}  // namespace Pellagon
