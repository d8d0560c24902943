/*
 * Keeps two objects in step with a toggle's state. The look is applied on Awake, on each enable
 * and on each value change, always through the ApplyActiveState without argument, which reads
 * IsOn() itself.
 */
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

void ActiveToggle::DeclareFields(Platform::FieldList& fields) {
    Toggle::DeclareFields(fields);
    fields.Add("darkObject", &ActiveToggle::darkObject)
        .Add("lightObject", &ActiveToggle::lightObject)
        .Add("textList", &ActiveToggle::textList);
}

void ActiveToggle::SetText(const std::string& str) {
    for (Platform::UI::Text* label : textList)
        if (label != nullptr)
            label->SetText(str);
}

void ActiveToggle::ApplyActiveState() {
    if (darkObject != nullptr)
        darkObject->SetActive(!IsOn());
    if (lightObject != nullptr)
        lightObject->SetActive(IsOn());
}

void ActiveToggle::ApplyActiveState(bool /*isOn*/) { ApplyActiveState(); }

void ActiveToggle::Awake() {
    Toggle::Awake();
    // The handle is kept so that OnDestroy can remove just this listener and leave the event's
    // others alone.
    listener_ = onValueChanged.Add([this](bool isOn) { ApplyActiveState(isOn); });
    ApplyActiveState();
}

void ActiveToggle::OnEnable() {
    Toggle::OnEnable();
    ApplyActiveState();
}

void ActiveToggle::OnDestroy() {
    Toggle::OnDestroy();
    if (listener_)
        onValueChanged.Remove(*listener_);
    listener_.reset();
}

}  // namespace Pellagon
