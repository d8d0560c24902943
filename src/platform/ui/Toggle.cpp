/*
 * Keeps a toggle's state, its graphic and its group's list in step. Clicks and SetIsOn end in Set,
 * which refuses or stores the new state and tells the group; the group then turns its other
 * toggles off in TurnedOn. Joining and leaving go through SetGroup, so that the toggle's pointer
 * and the group's list agree.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Pellagon::Platform::UI {

void Toggle::DeclareFields(FieldList& fields) {
    Selectable::DeclareFields(fields);
    fields.Add("isOn", &Toggle::isOn_).Add("graphic", &Toggle::graphic).Add("group", &Toggle::group);
}

void Toggle::Awake() {
    Selectable::Awake();
    ToggleGroup* declared = group;
    // A group set as a field may not list this toggle yet; clearing it first lets SetGroup start
    // from none and do the whole joining.
    group = nullptr;
    SetGroup(declared);
    ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group != nullptr)
        group->Remove(*this);
    group = newGroup;
    if (group != nullptr) {
        group->Add(*this);
        if (isOn_)
            group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable())
        return;
    if (isOn_ && group != nullptr && !group->allowSwitchOff)
        return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    if (!on && group != nullptr && !group->allowSwitchOff && group->ActiveToggle() == this && notify)
        return;
    isOn_ = on;
    if (on && group != nullptr)
        group->TurnedOn(*this);
    ShowGraphic();
    if (notify)
        onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic != nullptr && !graphic->IsDestroyed())
        graphic->Object().SetActive(isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles_)
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allowed = allowSwitchOff;
    // Set refuses to turn off the group's active toggle while this is false, so it is raised for
    // the loop and put back after.
    allowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        toggle->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::OnDestroy() {
    // Writes the field directly, since SetGroup would erase from toggles_ in the middle of this
    // loop.
    for (Toggle* toggle : toggles_)
        toggle->group = nullptr;
    toggles_.clear();
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnedOn(Toggle& on) {
    // Walks a copy, as a listener may add or remove toggles while it is told.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        if (toggle != &on && toggle->IsOn()) {
            // Not through Set: with A on and B just turned on, ActiveToggle still returns A if A
            // comes first in the list, and Set would refuse to turn A off.
            toggle->isOn_ = false;
            toggle->ShowGraphic();
            toggle->onValueChanged.Raise(false);
        }
}

}  // namespace Pellagon::Platform::UI
