/*
 * Fills a row of a group table and pulses its win-loss text. SetData stops any old pulse, stores
 * the entry and then derives texts and colours from it; IsMine and the score query in the header
 * answer from that stored copy, not from the widgets.
 */
#include "ui/screens/events/national/rows/WBCGroupCountryItem.h"

#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/screens/events/national/rows/WBCRowColors.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <string>

namespace Pellagon {

void WBCGroupCountryItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rankText", &WBCGroupCountryItem::rankText)
        .Add("countryFlag", &WBCGroupCountryItem::countryFlag)
        .Add("countryNameText", &WBCGroupCountryItem::countryNameText)
        .Add("wlText", &WBCGroupCountryItem::wlText)
        .Add("loseDarkImage", &WBCGroupCountryItem::loseDarkImage);
}

void WBCGroupCountryItem::SetData(int rank, const DTOs::WBCGroupDataDto& entry) {
    // A row refilled in mid-pulse would otherwise keep its enlarged text and the old tween.
    ClearScoreAnim();
    // Stored before IsMine() is asked below, because that reads data.
    data = entry;
    rankText->SetText(std::to_string(rank));
    countryFlag->SetSprite(IconUtil::GetCountryIcon(entry.country).name);
    countryNameText->SetText(ConfCountryExtensions::ShortName(entry.country));
    wlText->SetText(Utility::SafeFormat(UIUtil::Local(NationalTexts::KeyWinLose), entry.winCount, entry.loseCount));
    const Platform::Color colour = IsMine() ? WBCRowColors::Mine : WBCRowColors::OtherName;
    countryNameText->color = colour;
    wlText->color = colour;
    loseDarkImage->Object().SetActive(entry.isLose);
}

// An empty row answers false without looking up the role.
bool WBCGroupCountryItem::IsMine() const { return data && WBCRowColors::IsRoleCountry(data->country); }

void WBCGroupCountryItem::ClearScoreAnim() {
    // Kill comes first so that no live tween writes over the reset scale.
    scoreSeq.Kill();
    wlText->Rect().SetLocalScale({1, 1, 1});
}

void WBCGroupCountryItem::PlayScoreAnim() {
    ClearScoreAnim();
    scoreSeq = Platform::TweenEngine::Current().NewSequence();
    // Wait 0.5, grow to 1.3 over 0.2, shrink over 0.5: 1.2 in all, ending at the scale
    // ClearScoreAnim sets.
    scoreSeq.AppendInterval(0.5f)
        .Append(Platform::TweenShortcuts::Scale(wlText->Rect(), 1.3f, 0.2f))
        .Append(Platform::TweenShortcuts::Scale(wlText->Rect(), 1.0f, 0.5f));
}

}  // namespace Pellagon
