#pragma once

#include <cstddef>
#include <vector>

#include "platform/Event.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// A screen with two rows of division tabs, one of two tabs for a league of two divisions and one
// of four otherwise: the rows bound once, the row that fits shown, and a change of the tab that
// is on reported to the screen with the tab sound.
template <class Base>
class DivisionTabRows : public Base {
public:
    Platform::GameObject* toggleGroup4 = nullptr;
    Platform::GameObject* toggleGroup2 = nullptr;
    std::vector<ActiveToggle*> toggleList4;
    std::vector<ActiveToggle*> toggleList2;
    std::vector<ActiveToggle*>* nowToggleList = &toggleList4;  // the row shown

    static void DeclareFields(Platform::FieldList& fields) {
        Base::DeclareFields(fields);
        fields.Bind("toggleGroup4", &DivisionTabRows::toggleGroup4)
            .Bind("toggleGroup2", &DivisionTabRows::toggleGroup2)
            .Add("toggleList4", &DivisionTabRows::toggleList4)
            .Add("toggleList2", &DivisionTabRows::toggleList2);
    }

protected:
    // Runs when the tab that is on changes.
    virtual void ShowNowDivisionData() = 0;

    // Shows the row for a league of that many divisions, the other hidden.
    void ShowTabRow(std::size_t divisions) {
        const bool two = divisions == 2;
        toggleGroup2->SetActive(two);
        toggleGroup4->SetActive(!two);
        nowToggleList = two ? &toggleList2 : &toggleList4;
    }
    void HideTabRows() {
        toggleGroup2->SetActive(false);
        toggleGroup4->SetActive(false);
    }

    void AddTabListeners() {
        for (auto* list : {&toggleList4, &toggleList2})
            for (ActiveToggle* tab : *list)
                tabs_.push_back(tab->onValueChanged.Add([this](bool isOn) { OnToggleChanged(isOn); }));
    }
    void RemoveTabListeners() {
        std::size_t k = 0;
        for (auto* list : {&toggleList4, &toggleList2})
            for (ActiveToggle* tab : *list)
                tab->onValueChanged.Remove(tabs_[k++]);
        tabs_.clear();
    }

private:
    void OnToggleChanged(bool isOn) {
        AudioManager::Instance().PlayEffect(FlowTexts::TabSound, 1);
        if (isOn)
            ShowNowDivisionData();
    }

    std::vector<Event<bool>::Handle> tabs_;
};

}  // namespace Pellagon
