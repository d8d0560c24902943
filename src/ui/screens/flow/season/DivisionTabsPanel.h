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
#include "ui/screens/flow/season/DivisionTabs.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// The frame of a round's pop-up shown one division at a time: title, date, a row of two tabs for
// a league of two divisions and of four otherwise, and the full-screen next button. The screen
// shows the division of the tab that is on.
template <class Record>
class DivisionTabsPanel : public SeasonPopPanel<Record> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::GameObject* toggleGroup4 = nullptr;
    Platform::GameObject* toggleGroup2 = nullptr;
    std::vector<ActiveToggle*> toggleList4;
    std::vector<ActiveToggle*> toggleList2;
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    std::vector<ActiveToggle*>* nowToggleList = &toggleList4;

    static void DeclareFields(Platform::FieldList& fields) {
        SeasonPopPanel<Record>::DeclareFields(fields);
        fields.Bind("titleText", &DivisionTabsPanel::titleText)
            .Bind("dateText", &DivisionTabsPanel::dateText)
            .Bind("toggleGroup4", &DivisionTabsPanel::toggleGroup4)
            .Bind("toggleGroup2", &DivisionTabsPanel::toggleGroup2)
            .Bind("fullScreenNextBtn", &DivisionTabsPanel::fullScreenNextBtn)
            .Add("toggleList4", &DivisionTabsPanel::toggleList4)
            .Add("toggleList2", &DivisionTabsPanel::toggleList2);
    }

    ConfRow<ConfDivision> NowDivision() const { return DivisionTabs::Now(*nowToggleList); }

protected:
    // Runs when the tab that is on changes, and once a showing is set up.
    virtual void ShowNowDivisionData() = 0;

    // The title, the date and the league's divisions on their tabs, all off.
    void ShowFrame(std::string_view titleKey, ConfMatchEnum league, const Date& date) {
        titleText->SetText(Utility::SafeFormat(UIUtil::Local(titleKey), EnumToString(league)));
        dateText->SetText(date.ToShortString());
        const ConfRows<ConfDivision> divisions = ConfigManger::Instance().GetConfMatchDivisions(league);
        const bool two = divisions.size() == 2;
        toggleGroup2->SetActive(two);
        toggleGroup4->SetActive(!two);
        nowToggleList = two ? &toggleList2 : &toggleList4;
        DivisionTabs::Fill(*nowToggleList, divisions, this->ScreenId(), EnumToString(league));
    }

    void ChangeToMyTab(int wanted) { DivisionTabs::TurnOn(*nowToggleList, wanted, this->ScreenId()); }

    void AddListeners() override {
        next_ = fullScreenNextBtn->onClick.Add([this] { OnClickNextButton(); });
        for (auto* list : {&toggleList4, &toggleList2})
            for (ActiveToggle* tab : *list)
                tabs_.push_back(tab->onValueChanged.Add([this](bool isOn) { OnToggleChanged(isOn); }));
    }
    void RemoveListeners() override {
        fullScreenNextBtn->onClick.Remove(next_);
        std::size_t k = 0;
        for (auto* list : {&toggleList4, &toggleList2})
            for (ActiveToggle* tab : *list)
                tab->onValueChanged.Remove(tabs_[k++]);
        tabs_.clear();
    }

    void OnToggleChanged(bool isOn) {
        AudioManager::Instance().PlayEffect(FlowTexts::TabSound, 1);
        if (isOn)
            ShowNowDivisionData();
    }

    void OnClickNextButton() { this->OnClickNext(FlowTexts::NextBtn); }

private:
    Event<>::Handle next_{};
    std::vector<Event<bool>::Handle> tabs_;
};

}  // namespace Pellagon
