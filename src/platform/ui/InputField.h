#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon::Platform::UI {

// A one-line text entry: pressing it selects it, typed text goes in (up to the character limit),
// backspace takes the last character out, enter ends the edit. The placeholder shows while it is
// empty.
class InputField : public Selectable, public ISelectHandler {
public:
    static void DeclareFields(FieldList& fields);

    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;  // 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    void Awake() override;
    void OnSelect() override { focused_ = true; }
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(Key key) override;

private:
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace Pellagon::Platform::UI
