/*
 * Takes typed text and keys into one UTF-8 string and keeps a text and a placeholder in step with
 * it. OnTextInput and OnKey go through SetText, which stores the string, calls Show, then raises
 * onValueChanged. Awake only calls Show, so a text loaded as a field appears without an event.
 */
#include "platform/ui/InputField.h"

namespace Pellagon::Platform::UI {
namespace {

// Counts characters, not bytes: a byte of the form 10xxxxxx continues a character and is skipped.
std::size_t CountCharacters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void InputField::DeclareFields(FieldList& fields) {
    Selectable::DeclareFields(fields);
    fields.Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("text", &InputField::text_);
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::OnDeselect() {
    // Enter already ends the edit here, so a deselect after it does not raise onEndEdit twice.
    if (!focused_)
        return;
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!IsInteractable())
        return;
    std::string added;
    // The difference stops at 0, since SetText does not apply the limit and the unsigned value
    // would wrap. Without a limit the byte count suffices: no character is shorter than a byte.
    std::size_t room = characterLimit > 0 ? std::size_t(characterLimit) - std::min(std::size_t(characterLimit), CountCharacters(text_))
                                          : utf8.size();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        bool starts = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        if (starts && utf8[i] == '\n')
            continue;
        // Room is spent on first bytes only, so a multi-byte character goes in whole or not at
        // all.
        if (starts && room-- == 0)
            break;
        added += utf8[i];
    }
    if (!added.empty())
        SetText(text_ + added);
}

void InputField::OnKey(Key key) {
    if (key == Key::Backspace && !text_.empty()) {
        std::size_t end = text_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
            --end;
        SetText(text_.substr(0, end));
    } else if (key == Key::Enter || key == Key::Escape) {
        OnDeselect();
    }
}

void InputField::Show() {
    if (textComponent != nullptr)
        textComponent->SetText(text_);
    if (placeholder != nullptr)
        placeholder->Object().SetActive(text_.empty());
}

}  // namespace Pellagon::Platform::UI
