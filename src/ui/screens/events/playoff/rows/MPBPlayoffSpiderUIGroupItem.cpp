/*
 * Keeps a copy of a pair's data, hands each half to its slot item and writes the series score
 * between them.
 */
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIGroupItem.h"

#include "foundation/util/Utility.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void MPBPlayoffSpiderUIGroupItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("mPBPlayoffSpiderUIPlayerItemLeft", &MPBPlayoffSpiderUIGroupItem::mPBPlayoffSpiderUIPlayerItemLeft)
        .Add("mPBPlayoffSpiderUIPlayerItemRight", &MPBPlayoffSpiderUIGroupItem::mPBPlayoffSpiderUIPlayerItemRight)
        .Add("scoreText", &MPBPlayoffSpiderUIGroupItem::scoreText);
}

void MPBPlayoffSpiderUIGroupItem::SetData(const DTOs::MPBPlayoffSpiderUIGroupItemDto* group) {
    if (group == nullptr)
        return;
    // The copy comes first because RefreshData reads only Data.
    Data = *group;
    RefreshData();
}

void MPBPlayoffSpiderUIGroupItem::RefreshData() {
    mPBPlayoffSpiderUIPlayerItemLeft->SetData(&Data.leftData);
    mPBPlayoffSpiderUIPlayerItemRight->SetData(&Data.rightData);
    const int left = Data.leftData.TeamScore(), right = Data.rightData.TeamScore();
    // A negative score on either side hides the text: 0 and 0 is shown, -1 and 2 is not. The text
    // is still filled while hidden.
    scoreText->Object().SetActive(left >= 0 && right >= 0);
    scoreText->SetText(Utility::SafeFormat(UIUtil::Local(PlayoffTexts::KeyPairScore), left, right));
}

}  // namespace Pellagon
