/*
 * Fills one row of the cool-down table: the background by row parity, then the texts from the
 * configuration row.
 */
#include "ui/screens/flow/windows/rows/MatchCdItem.h"

#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void MatchCdItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("matchName", &MatchCdItem::matchName)
        .Add("times", &MatchCdItem::times)
        .Add("canWatchAd", &MatchCdItem::canWatchAd)
        .Add("darkImage", &MatchCdItem::darkImage)
        .Add("lightImage", &MatchCdItem::lightImage);
}

void MatchCdItem::SetData(int, const MatchCdItemData& data) {
    // Index 0 gives isDark true, which shows lightImage and hides darkImage; index 1 does the
    // reverse.
    darkImage->SetActive(!data.isDark);
    lightImage->SetActive(data.isDark);
    // Without a configuration row the background is already set and the three labels keep the text
    // they had.
    if (!data.conf)
        return;
    matchName->SetText(data.conf->SeasonName());
    times->SetText(data.conf->CdName());
    canWatchAd->SetText(
        UIUtil::Local(data.conf->CanClear ? FlowTexts::KeyCanClearByDiamond : FlowTexts::KeyCanClearByVideo));
}

}  // namespace Pellagon
