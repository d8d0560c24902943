#pragma once

#include "platform/FieldList.h"

#include "platform/Event.h"
#include "foundation/i18n/I18nTexts.h"
#include "platform/Scene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pellagon::Platform::UI {
class Text;
}  // namespace Pellagon::Platform::UI

namespace I18n {

// Shows the translation of a fixed key on the label of its object and follows language changes while it is enabled. A disabled label
// catches up when it is enabled again.
class LocalText : public Pellagon::Platform::Component {
public:
    bool isUpper = false;  // show the translation in upper case
    std::string i18nKeyStr{Pellagon::I18nTexts::BlankText};

    LocalText() = default;
    // Declared so that a copy of a templated row keeps its key.
    static void DeclareFields(Pellagon::Platform::FieldList& fields) {
        fields.Add("key", &LocalText::i18nKeyStr).Add("upper", &LocalText::isUpper);
    }
    // As a screen template sets it up: the key, and whether to upper-case it.
    explicit LocalText(std::string key, bool upper = false);
    ~LocalText() override;

    // Shows the translation of i18nKeyStr; a blank key leaves the label as it is.
    void UpdateText();

    // The label's current text (the blank text when the object has no label).
    std::string text();
    // Sets the label's text (upper-cased when isUpper) and lets a settings sub-title row around
    // the label lay its lines out again.
    void SetText(std::string_view value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void FindLabel();
    void Unsubscribe();

    Pellagon::Platform::UI::Text* label_ = nullptr;
    // The last translation shown, of which key, at which version of the manager's texts.
    std::string translated_;
    std::string translatedKey_;
    std::uint64_t translatedAt_ = 0;
    std::optional<Pellagon::Event<>::Handle> subscription_;
};

}  // namespace I18n
