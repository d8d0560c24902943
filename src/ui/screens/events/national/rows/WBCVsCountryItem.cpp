/*
 * Fills one side of a pairing, or switches it to the placeholder when there is no entry. SetData
 * stops any old pulse, copies the entry and shows one of the two panels; only a known side goes on
 * to texts, flag and colours. The pulse scales the win count alone.
 */
#include "ui/screens/events/national/rows/WBCVsCountryItem.h"

#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/national/rows/WBCRowColors.h"
#include "ui/shell/icons/IconUtil.h"

#include <string>

namespace Pellagon {

void WBCVsCountryItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("winCountText", &WBCVsCountryItem::winCountText)
        .Add("countryFlag", &WBCVsCountryItem::countryFlag)
        .Add("countryNameText", &WBCVsCountryItem::countryNameText)
        .Add("loseDarkImage", &WBCVsCountryItem::loseDarkImage)
        .Add("tBDImage", &WBCVsCountryItem::tBDImage)
        .Add("normalPanel", &WBCVsCountryItem::normalPanel);
}

void WBCVsCountryItem::SetData(const DTOs::WBCGroupDataDto* entry) {
    ClearScoreAnim();
    // A copy, so the item does not depend on the caller's list afterwards; null empties it, and
    // IsMine and IsHasScore turn false.
    data = entry ? std::optional(*entry) : std::nullopt;
    tBDImage->Object().SetActive(entry == nullptr);
    normalPanel->SetActive(entry != nullptr);
    // The widgets below keep their former contents for an undecided side.
    if (entry == nullptr)
        return;
    winCountText->SetText(std::to_string(entry->winCount));
    countryFlag->SetSprite(IconUtil::GetCountryIcon(entry->country).name);
    countryNameText->SetText(ConfCountryExtensions::ShortName(entry->country));
    loseDarkImage->Object().SetActive(entry->isLose);
    // Needs data to be set already. The name and the count share one colour for the role's country
    // but have separate ones for others.
    const bool mine = IsMine();
    countryNameText->color = mine ? WBCRowColors::Mine : WBCRowColors::OtherName;
    winCountText->color = mine ? WBCRowColors::Mine : WBCRowColors::OtherWinCount;
}

bool WBCVsCountryItem::IsMine() const { return data && WBCRowColors::IsRoleCountry(data->country); }

void WBCVsCountryItem::ClearScoreAnim() {
    // Kill precedes the reset, or a live tween could overwrite it.
    scoreSeq.Kill();
    winCountText->Rect().SetLocalScale({1, 1, 1});
}

void WBCVsCountryItem::PlayScoreAnim() {
    ClearScoreAnim();
    scoreSeq = Platform::TweenEngine::Current().NewSequence();
    // Wait 0.5, grow to 1.5 over 0.2, shrink over 0.8: 1.5 in all.
    scoreSeq.AppendInterval(0.5f)
        .Append(Platform::TweenShortcuts::Scale(winCountText->Rect(), 1.5f, 0.2f))
        .Append(Platform::TweenShortcuts::Scale(winCountText->Rect(), 1.0f, 0.8f));
}

}  // namespace Pellagon
