#pragma once

#include <string_view>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/util/Utility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "ui/screens/flow/season/DivisionTabRows.h"
#include "ui/screens/flow/season/DivisionTabs.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// The frame of a round's pop-up shown one division at a time: title, date, a row of two tabs for
// a league of two divisions and of four otherwise, and the full-screen next button. The screen
// shows the division of the tab that is on.
template <class Record>
class DivisionTabsPanel : public DivisionTabRows<SeasonPopPanel<Record>> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Button* fullScreenNextBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields) {
        DivisionTabRows<SeasonPopPanel<Record>>::DeclareFields(fields);
        fields.Bind("titleText", &DivisionTabsPanel::titleText)
            .Bind("dateText", &DivisionTabsPanel::dateText)
            .Bind("fullScreenNextBtn", &DivisionTabsPanel::fullScreenNextBtn);
    }

    ConfRow<ConfDivision> NowDivision() const { return DivisionTabs::Now(*this->nowToggleList); }

protected:

    // The title, the date and the league's divisions on their tabs, all off.
    void ShowFrame(std::string_view titleKey, ConfMatchEnum league, const Date& date) {
        titleText->SetText(Utility::SafeFormat(UIUtil::Local(titleKey), EnumToString(league)));
        dateText->SetText(date.ToShortString());
        const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(league);
        this->ShowTabRow(divisions.size());
        DivisionTabs::Fill(*this->nowToggleList, divisions, this->ScreenId(), EnumToString(league));
    }

    void ChangeToMyTab(int wanted) { DivisionTabs::TurnOn(*this->nowToggleList, wanted, this->ScreenId()); }

    void AddListeners() override {
        next_ = fullScreenNextBtn->onClick.Add([this] { OnClickNextButton(); });
        this->AddTabListeners();
    }
    void RemoveListeners() override {
        fullScreenNextBtn->onClick.Remove(next_);
        this->RemoveTabListeners();
    }

    void OnClickNextButton() { this->OnClickNext(FlowTexts::NextBtn); }

private:
    Event<>::Handle next_{};
};

}  // namespace Pellagon
