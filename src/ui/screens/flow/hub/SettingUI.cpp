/*
 * Shows the current settings each time the panel is set up and applies each change at once, with
 * no separate save step. OnPropertiesSet copies the audio and language state into fields; the taps
 * flip those fields and pass them on to AudioManager and i18nManager. Taps on the two switches
 * also build up try_tool, which is compared with a pattern from the app settings to ask for the
 * developer tools. Links for feedback and mail are built on demand from settings and device
 * values.
 */
#include "ui/screens/flow/hub/SettingUI.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <optional>

#include "career/GameLogic.h"
#include "career/IGameManager.h"
#include "foundation/config/AppSettings.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/Utility.h"
#include "platform/Device.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = FlowTexts;

std::string Uuid() { return GameLogic::GameMgr().GetUuid(); }

void ClickSound() { AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1); }
void TabSound() { AudioManager::Instance().PlayEffect(T::TabSound, 1); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void SettingUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("Panel/closeBtn", &SettingUI::closeBtn)
        .Bind("Panel/soundRow/soundBtn", &SettingUI::soundBtn)
        .Bind("Panel/musicRow/musicBtn", &SettingUI::musicBtn)
        .Bind("Panel/languageContent", &SettingUI::languageContent)
        .Bind("Panel/selectLangItem", &SettingUI::selectLangItem)
        .Bind("Panel/versionAndIDTextButton", &SettingUI::versionAndIDTextButton)
        .Bind("Panel/versionAndIDTextButton/versionAndIDText", &SettingUI::versionAndIDText)
        .Bind("Panel/emailBg", &SettingUI::emailBg)
        .Bind("Panel/emailBg/email", &SettingUI::email)
        .Bind("Panel/feedbackBtn", &SettingUI::feedbackBtn)
        .Bind("Panel/changeRoleBtn", &SettingUI::changeRoleBtn)
        .Bind("Panel/backBtn", &SettingUI::backBtn)
        .Bind("Panel/redeemInputField", &SettingUI::redeemInputField)
        .Bind("Panel/redeemBtn", &SettingUI::redeemBtn);
}

void SettingUI::OnPropertiesSet() {
    const AudioManager& audio = AudioManager::Instance();
    // The fields start from the real audio state at each showing, because a tap only inverts the
    // field and writes it back.
    isBgmOpen = audio.BgmSet;
    isSoundOpen = audio.SoundSet;
    currentLang = i18nManager::Instance().GetUsingLanguage();
    soundBtn->SetState(isSoundOpen, false);
    musicBtn->SetState(isBgmOpen, false);
    InitLanguageList(currentLang);
    // A missing address shows as an empty text.
    email->SetText(AppSettings::Text(T::SupportEmailMember).value_or(std::string()));
    versionAndIDText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyVersionAndId), Platform::Device::AppVersion(), Uuid()));
    // Without a configured pattern this stays empty, which TryDeveloperUnlock takes as switched
    // off.
    tool_command_str = AppSettings::Text(T::DeveloperCodeMember).value_or(std::string());
    // Taps from an earlier showing do not count towards the pattern.
    try_tool.clear();
}

// Every row is set before any listens, so that the group turning the old row off is not a tap.
void SettingUI::InitLanguageList(const std::string& selectLang) {
    std::vector<SelectLangItem*> rows;
    for (const std::string& code : GameConst::LanguageSupportList) {
        // Rows are kept by language code, so showing the panel again reuses them instead of adding
        // a second set.
        SelectLangItem* row = langDict.Find(code) != nullptr ? *langDict.Find(code) : nullptr;
        if (row == nullptr) {
            Platform::GameObject& copy = Object().OwnerScene().Instantiate(selectLangItem->Object(), &languageContent->Object());
            copy.SetName(code);
            copy.SetActive(true);
            row = copy.GetComponent<SelectLangItem>();
            langDict.Set(code, row);
        }
        // The listener of the previous showing goes first; otherwise one tap would be handled once
        // for each time the panel was shown, and SetData below could set it off.
        row->Toggle()->onValueChanged.Clear();
        row->SetData(code, code == selectLang, languageContent);
        rows.push_back(row);
    }
    // The row pointer is captured by value, as the loop variable is gone by the time a tap comes.
    for (SelectLangItem* row : rows)
        row->Toggle()->onValueChanged.Add([this, row](bool isOn) { OnLanguageToggle(*row, isOn); });
}

void SettingUI::AddListeners() {
    // Stores each button next to its handle, so RemoveListeners can undo the whole list without
    // naming the buttons again.
    auto on = [this](Platform::UI::Button* button, void (SettingUI::*handler)()) {
        clicks_.emplace_back(button, button->onClick.Add([this, handler] { (this->*handler)(); }));
    };
    on(backBtn, &SettingUI::OnClickBackBtn);
    on(closeBtn, &SettingUI::OnClickCloseBtn);
    on(redeemBtn, &SettingUI::OnClickRedeemBtn);
    on(changeRoleBtn, &SettingUI::OnClickChangeRoleBtn);
    on(feedbackBtn, &SettingUI::OnClickFeedbackBtn);
    on(versionAndIDTextButton, &SettingUI::OnClickGameIDButton);
    on(emailBg, &SettingUI::OnClickEmailBg);
    soundBtn->AddListener([this] { OnClickSoundBtn(); });
    musicBtn->AddListener([this] { OnClickMusicBtn(); });
}

void SettingUI::RemoveListeners() {
    for (auto& [button, handle] : clicks_)
        button->onClick.Remove(handle);
    // Handles already removed must not stay, or the next round of AddListeners and RemoveListeners
    // would remove them a second time.
    clicks_.clear();
    soundBtn->RemoveListener();
    musicBtn->RemoveListener();
}

void SettingUI::Crumb(std::string_view button) const {
    CrashLogManager::Instance().LogButtonTrig(T::SettingUIName, button);
}

void SettingUI::OnClickBackBtn() {
    Crumb(T::SettingBackBtn);
    ClickSound();
    // Closing comes before showing the loading screen, so that it is not closed with the others.
    UIController::Instance().CloseAll();
    UIController::Instance().ShowPanel<LoadingUI>();
}

void SettingUI::OnClickCloseBtn() {
    Crumb(T::SettingCloseBtn);
    ClickSound();
    OnClose();
}

void SettingUI::OnClose() {
    UIController::Instance().HidePanel<SettingUI>();
    // A code typed but not redeemed is not left for the next showing.
    redeemInputField->SetText({});
}

// The tab sound plays after the switch, so that switching sound off is silent.
void SettingUI::OnClickSoundBtn() {
    Crumb(T::SettingSoundBtn);
    isSoundOpen = !isSoundOpen;
    AudioManager::Instance().SetSoundSet(isSoundOpen);
    soundBtn->SetState(isSoundOpen, true);
    TabSound();
    // The mark is added before the check, so this tap can itself complete the pattern.
    try_tool += T::SoundTapMark;
    TryDeveloperUnlock();
}

void SettingUI::OnClickMusicBtn() {
    Crumb(T::SettingMusicBtn);
    isBgmOpen = !isBgmOpen;
    AudioManager::Instance().SetBgmSet(isBgmOpen);
    musicBtn->SetState(isBgmOpen, true);
    TabSound();
    // No check follows here: a pattern is completed only by a tap on the sound switch.
    try_tool += T::MusicTapMark;
}

void SettingUI::TryDeveloperUnlock() {
    // The whole history since the last reset has to equal the pattern. One wrong tap therefore
    // spoils the attempt until the panel is shown anew.
    if (tool_command_str.empty() || try_tool != tool_command_str)
        return;
    BaseDebug::Log(T::LogDeveloperAsked);
    try_tool.clear();
    // The callback captures nothing from this panel, which is hidden below without waiting for the
    // answer. If the hub's panel is not there, the tip still shows.
    UIPorts::ScreenServices.Get()->OpenGm([](bool granted) {
        if (!granted)
            return;
        if (MainUI* hub = UIController::Instance().GetPanel<MainUI>())
            hub->OpenTheDevBtn();
        UIUtil::ShowTip(UIUtil::Local(T::KeyDeveloperOpened));
    });
    UIController::Instance().HidePanel<SettingUI>();
}

void SettingUI::OnClickRedeemBtn() {
    Crumb(T::SettingRedeemBtn);
    ClickSound();
    // The typed text passes through LoggedCode first, so it cannot break the log line or flood it.
    BaseDebug::Log(fmt::format(T::LogRedeemCode, LoggedCode(redeemInputField->GetText())));
}

// Copies bytes until one more character than the limit would begin. Of 70 plain letters the first
// 64 are kept; the 65th finds the count at 64 and ends the loop.
std::string SettingUI::LoggedCode(std::string_view typed) {
    std::string logged;
    std::size_t characters = 0;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters are skipped before the count, so they do not use up the limit.
        if (byte < 0x20 || byte == 0x7F)
            continue;
        // Continuation bytes are copied without being counted, so the last character kept is not
        // cut in half.
        const bool starts = (byte & 0xC0) != 0x80;
        if (starts && characters++ == T::RedeemLogLength)
            break;
        logged += c;
    }
    return logged;
}

void SettingUI::OnClickChangeRoleBtn() {
    Crumb(T::SettingChangeRoleBtn);
    ClickSound();
    BaseDebug::Log(T::LogChangeRole);
    // Makes sure the selected language is in use before the role screen is opened.
    OnChangeLanguage();
    UIController::Instance().CloseAll();
    UIController::Instance().OpenPanel(std::string(ScreenTexts::SelectRoleUIId));
}

void SettingUI::OnClickFeedbackBtn() {
    Crumb(T::SettingFeedbackBtn);
    ClickSound();
    BaseDebug::Log(T::LogFeedback);
    // An empty address means that no feedback page is configured, and the tap then opens nothing.
    if (const std::string url = FeedbackUrl(); !url.empty())
        Platform::Device::OpenURL(url);
}

void SettingUI::OnClickGameIDButton() {
    Crumb(T::SettingIdBtn);
    ClickSound();
    BaseDebug::Log(T::LogCopyId);
    Platform::Device::SetClipboard(Uuid());
    UIUtil::ShowTip(UIUtil::Local(T::KeyIdCopied));
}

void SettingUI::OnClickEmailBg() {
    Crumb(T::SettingEmailBg);
    ClickSound();
    BaseDebug::Log(T::LogMail);
    Platform::Device::OpenURL(MailLink());
}

// Called for the row that turns on and for the one that turns off; only the former changes the
// language, while both update their own mark.
void SettingUI::OnLanguageToggle(SelectLangItem& row, bool isOn) {
    TabSound();
    if (isOn) {
        currentLang = row.LanguageType();
        BaseDebug::Log(fmt::format(T::LogLanguage, currentLang));
        OnChangeLanguage();
    }
    row.SetSelect(isOn);
}

void SettingUI::OnChangeLanguage() {
    // The check keeps a tap on the language already in use from setting it again.
    if (i18nManager::Instance().GetUsingLanguage() != currentLang)
        i18nManager::Instance().SetLanguageType(currentLang);
}

// Each value is escaped on its own, so that none can add a part to the address.
std::string SettingUI::FeedbackUrl() {
    const std::optional<std::string> format = AppSettings::Text(T::FeedbackUrlMember);
    if (!format)
        return {};
    // The setting's placeholders are filled in this order: user id, app version, platform name.
    return Utility::SafeFormat(*format, EscapeURL(Uuid()), EscapeURL(Platform::Device::AppVersion()),
                               EscapeURL(Platform::Device::PlatformName()));
}

// Subject and body are formatted first and escaped as a whole, so an & in a translated text or a
// value becomes %26 and cannot start another field of the link.
std::string SettingUI::MailLink() {
    const std::string subject = Utility::SafeFormat(UIUtil::Local(T::KeyMailSubject), T::MailAbout);
    const std::string body = Utility::SafeFormat(UIUtil::Local(T::KeyMailBody), T::MailAbout, Uuid(),
                                                 Platform::Device::AppVersion(), Platform::Device::PlatformName());
    return std::string(T::MailScheme) + AppSettings::Text(T::SupportEmailMember).value_or(std::string()) +
           std::string(T::MailSubjectMarker) + EscapeURL(subject) + std::string(T::MailBodyMarker) + EscapeURL(body);
}

std::string SettingUI::EscapeURL(std::string_view url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : url) {
        // The unsigned byte is needed for both uses: isalnum must not be given a negative value,
        // and the shifts below need 0 to 255 to index Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += T::EscapedSpace;
        } else {
            escaped += '%';
            // The high half comes first: & is 0x26 and gives %26, while é is two bytes and gives
            // %C3%A9.
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    // Spaces were written as a mark of their own above; here each mark becomes the form that mail
    // links need.
    return Replaced(escaped, T::EscapedSpace, T::EscapedSpaceInMail);
}

}  // namespace Pellagon
