/*
 * Ranks a group's entries and spreads them over the rows found among its children. Awake must run
 * first, since filling, animation and queries all walk the list it collects. SetData sorts the
 * caller's vector, fills as many rows as there are entries and hides the rest.
 */
#include "ui/screens/events/national/rows/WBCGroupItem.h"

#include "foundation/util/Utility.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon {
namespace {

// A side without games rates 0; dividing 0 by 0 would give NaN, which breaks the ordering the sort
// depends on.
float WinRate(const DTOs::WBCGroupDataDto& side) {
    const int games = side.winCount + side.loseCount;
    return games == 0 ? 0.0f : float(side.winCount) / float(games);
}

}  // namespace

void WBCGroupItem::DeclareFields(Platform::FieldList& fields) { fields.Add("groupNameText", &WBCGroupItem::groupNameText); }

void WBCGroupItem::Awake() { countryItems = Object().GetComponentsInChildren<WBCGroupCountryItem>(true); }

// 2-1 leads 1-1 on rate (0.67 to 0.5); 2-2 leads 1-1 on wins, both being exactly 0.5; 0-0 leads
// 0-2 on losses. Full ties keep their incoming order.
void WBCGroupItem::SortGroup(std::vector<DTOs::WBCGroupDataDto>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const float rateA = WinRate(a);
        const float rateB = WinRate(b);
        if (rateA != rateB)
            return rateA > rateB;
        if (a.winCount != b.winCount)
            return a.winCount > b.winCount;
        return a.loseCount < b.loseCount;
    });
}

void WBCGroupItem::SetData(int groupIndex, std::vector<DTOs::WBCGroupDataDto>* list) {
    groupNameText->SetText(
        Utility::SafeFormat(UIUtil::Local(NationalTexts::KeyGroupTitle), Utility::ToExcelColumn(groupIndex)));
    const std::size_t shown = list ? list->size() : 0;
    if (list)
        SortGroup(*list);
    // With six rows and four entries, rows 0 to 3 get ranks 1 to 4 and the last two are hidden.
    // Entries beyond the rows are not shown.
    for (std::size_t k = 0; k < countryItems.size(); ++k) {
        WBCGroupCountryItem& row = *countryItems[k];
        // Rows that end up hidden must not keep an old country, or IsHasScore and IsMine would
        // still count it.
        row.data.reset();
        row.Object().SetActive(k < shown);
        if (k < shown)
            row.SetData(int(k) + 1, (*list)[k]);
    }
}

// Hidden rows are skipped here, while ClearScoreAnim resets them as well.
void WBCGroupItem::PlayScoreAnim() {
    for (WBCGroupCountryItem* row : countryItems)
        if (row->Object().ActiveSelf())
            row->PlayScoreAnim();
}

void WBCGroupItem::ClearScoreAnim() {
    for (WBCGroupCountryItem* row : countryItems)
        row->ClearScoreAnim();
}

bool WBCGroupItem::IsHasScore() const {
    return std::any_of(countryItems.begin(), countryItems.end(), [](auto* row) { return row->IsHasScore(); });
}

bool WBCGroupItem::IsMine() const {
    return std::any_of(countryItems.begin(), countryItems.end(), [](auto* row) { return row->IsMine(); });
}

}  // namespace Pellagon
