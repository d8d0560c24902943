#pragma once

#include "platform/ui/Selectable.h"

namespace Pellagon::Platform::UI {

class ToggleGroup;

// An on/off switch: a click flips it (within a group, it only turns on); its graphic shows while
// on. onValueChanged reports every change made with notification.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void DeclareFields(FieldList& fields);

    Graphic* graphic = nullptr;
    ToggleGroup* group = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
public:
    static void DeclareFields(FieldList& fields) { fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void OnDestroy() override;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> toggles_;
};

}  // namespace Pellagon::Platform::UI
