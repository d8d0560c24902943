/*
 * Turns a season record into one flat list of rows and scrolls it to the role's division. OnRecord
 * sets the title, sorts a copy of the clubs and passes it to ShowData, which splits it by division
 * and lets the derived class append rows through AddDivisionRows. The list widget gets rowList one
 * frame later, in ScrollToBest, so rowList is the state shared between the two steps. Calls to
 * base members go through this-> because the base class depends on Record and its names are not
 * found otherwise.
 */
#pragma once

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

// The end of a CLB or MPB regular season: every division's first clubs by win rate, division
// after division in table order, scrolled to the role's division's title.
template <class Record, class List, class Row>
class LRegularEndPanel : public SeasonPopPanel<Record> {
public:
    // Not applied in this class: ShowData hands over complete buckets, so cutting a division to
    // four clubs is up to AddDivisionRows.
    static constexpr std::size_t ShownPerDivision = 4;

    Platform::UI::Image* titleIconImage = nullptr;
    Platform::UI::Text* titleText = nullptr;
    List* listView = nullptr;
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    std::vector<Row> rowList;

    static void DeclareFields(Platform::FieldList& fields) {
        SeasonPopPanel<Record>::DeclareFields(fields);
        fields.Bind("titleIconImage", &LRegularEndPanel::titleIconImage)
            .Bind("titleText", &LRegularEndPanel::titleText)
            .Bind("listView", &LRegularEndPanel::listView)
            .Bind("fullScreenNextBtn", &LRegularEndPanel::fullScreenNextBtn);
    }

protected:
    // A division's rows from its clubs by win rate; none, or a title row alone, for no club.
    virtual void AddDivisionRows(const ConfDivision& division, const std::vector<TeamRankData>& clubs) = 0;

    void OnRecord(const Record& shown) override {
        titleIconImage->SetSprite(IconUtil::GetLRegularEndLeagueIcon(EnumToString(shown.League)).name);
        titleIconImage->SetNativeSize();
        titleText->SetText(Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyRegularEndTitle), EnumToString(shown.League),
                                               shown.FightDate.Year()));
        // The record is const, so the sort works on a copy. It is stable: with rates .600, .550,
        // .600 the two .600 clubs come first, in the order the record gave them.
        std::vector<TeamRankData> clubs = shown.TeamRankDataList;
        std::stable_sort(clubs.begin(), clubs.end(),
                         [](const TeamRankData& a, const TeamRankData& b) { return a.Ptc() > b.Ptc(); });
        ShowData(shown, clubs);
        // An earlier scroll may still be waiting for its frame; stopping it keeps it from
        // scrolling to the previous record's division after this one is shown.
        this->StopRoutine(scroll_);
        scroll_ = this->StartRoutine(ScrollToBest(shown.MyDivision));
    }

    // The handle overwrites the last one, so adding twice without a removal between would leave
    // the first subscription with no way to remove it.
    void AddListeners() override { next_ = fullScreenNextBtn->onClick.Add([this] { OnClickNextButton(); }); }
    void RemoveListeners() override { fullScreenNextBtn->onClick.Remove(next_); }

private:
    void ShowData(const Record& shown, const std::vector<TeamRankData>& clubs) {
        const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(shown.League);
        // Bucket i belongs to divisions[i]. Clubs are appended in sorted order, so each bucket is
        // already ranked and needs no sort of its own.
        std::vector<std::vector<TeamRankData>> buckets(divisions.size());
        for (const TeamRankData& club : clubs) {
            // A club without a config row skips the division lookup and gets 0. Unless a division
            // has Id 0, it is then logged and left out like a club of another league.
            const int own = ConfClubExtensions::Config(club.TeamCode) ? ConfClubExtensions::Division(club.TeamCode) : 0;
            auto at = std::find_if(divisions.begin(), divisions.end(), [own](const auto& row) { return row->Id == own; });
            if (at == divisions.end()) {
                BaseDebug::LogError(fmt::format(FlowTexts::StandingsClubOutsideLeague, this->ScreenId(),
                                                EnumToString(club.TeamCode), own, EnumToString(shown.League)));
                continue;
            }
            buckets[std::size_t(at - divisions.begin())].push_back(club);
        }
        // AddDivisionRows appends, so without the clear a second record would add its rows below
        // the first one's.
        rowList.clear();
        for (std::size_t i = 0; i < divisions.size(); ++i)
            AddDivisionRows(*divisions[i], buckets[i]);
    }

    // The division is taken by value because the routine resumes after OnRecord has returned, when
    // a reference to a caller's variable could dangle.
    Platform::Routine ScrollToBest(int myDivision) {
        co_await Platform::NextFrame{};
        listView->SetData(rowList);
        auto title = std::find_if(rowList.begin(), rowList.end(),
                                  [myDivision](const Row& row) { return row.IsTitle() && row.ConfDivisionEnum == myDivision; });
        // Ends any movement still under way, which could otherwise carry the list away from the
        // row chosen next.
        listView->StopMovement();
        // The title's index is the scroll target. If every division adds a title and four clubs,
        // the third title is at index 10. A missing title falls back to row 0, and an empty list
        // is not scrolled at all.
        if (!rowList.empty())
            listView->ScrollTo(title == rowList.end() ? 0 : int(title - rowList.begin()), 0, 0);
    }

    void OnClickNextButton() { this->OnClickNext(FlowTexts::NextBtn); }

    Event<>::Handle next_{};
    Platform::RoutineId scroll_ = 0;
};

}  // namespace Pellagon
