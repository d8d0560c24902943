#include "foundation/i18n/LocalText.h"

#include "foundation/config/CellText.h"
#include "foundation/core/ActionManager.h"
#include "foundation/i18n/ISettingSubTitleItem.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/ComponentCast.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace I18n {
namespace {

using Pellagon::ActionManager;

// Letters outside ASCII are left alone; the supported languages write no cased letters beyond it.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

LocalText::LocalText(std::string key, bool upper) : isUpper(upper), i18nKeyStr(std::move(key)) {}

LocalText::~LocalText() { Unsubscribe(); }

void LocalText::OnEnable() {
    Unsubscribe();
    subscription_ = ActionManager::I18n::OnLoadLanguageI18nFile.Add([this] { UpdateText(); });
    UpdateText();
}

void LocalText::OnDisable() { Unsubscribe(); }

void LocalText::UpdateText() {
    if (Pellagon::CellText::TrimSpace(i18nKeyStr).empty())
        return;
    const Pellagon::i18nManager& texts = Pellagon::i18nManager::Instance();
    // Sound while the key and the manager's texts stay as they were when last translated.
    const std::uint64_t version = Pellagon::i18nManager::TextsVersion();
    if (version != translatedAt_ || i18nKeyStr != translatedKey_) {
        translated_ = texts.i18n(i18nKeyStr);
        translatedKey_ = i18nKeyStr;
        translatedAt_ = version;
    }
    SetText(translated_);
}

std::string LocalText::text() {
    FindLabel();
    return label_ != nullptr ? label_->GetText() : std::string(Pellagon::I18nTexts::BlankText);
}

void LocalText::SetText(std::string_view value) {
    FindLabel();
    if (label_ != nullptr)
        label_->SetText(isUpper ? Upper(value) : std::string(value));
    if (Pellagon::Platform::GameObject* parent = Object().Parent())
        if (auto* row = Pellagon::Platform::FirstComponent<ISettingSubTitleItem>(*parent))
            row->ChangeLineWidth();
}

// Looked for until found, so that a label added after this component is still used.
void LocalText::FindLabel() {
    if (label_ == nullptr)
        label_ = Object().GetComponent<Pellagon::Platform::UI::Text>();
}

void LocalText::Unsubscribe() {
    if (subscription_)
        ActionManager::I18n::OnLoadLanguageI18nFile.Remove(*subscription_);
    subscription_.reset();
}

}  // namespace I18n
