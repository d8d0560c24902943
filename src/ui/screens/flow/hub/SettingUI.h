#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/OrderedMap.h"
#include "platform/Event.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/screens/flow/hub/rows/SwitchItem.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/widgets/SelectLangItem.h"

namespace Pellagon {

// The hub's settings: the sound and music switches, the language, the version and the user id,
// feedback by web page and by mail, the ways back to role selection and to the loading screen, a
// code field, and a hidden tap pattern on the switches that asks for the developer tools.
class SettingUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* backBtn = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::ToggleGroup* languageContent = nullptr;
    SwitchItem* soundBtn = nullptr;
    SwitchItem* musicBtn = nullptr;
    Platform::UI::Text* email = nullptr;
    Platform::UI::Button* emailBg = nullptr;
    Platform::UI::Button* redeemBtn = nullptr;
    Platform::UI::InputField* redeemInputField = nullptr;
    Platform::UI::Button* changeRoleBtn = nullptr;
    Platform::UI::Button* feedbackBtn = nullptr;
    Platform::UI::Text* versionAndIDText = nullptr;
    Platform::UI::Button* versionAndIDTextButton = nullptr;
    SelectLangItem* selectLangItem = nullptr;

    bool isBgmOpen = true;
    bool isSoundOpen = true;
    OrderedMap<std::string, SelectLangItem*> langDict;
    std::string currentLang;
    std::string try_tool;
    std::string tool_command_str;

    static void DeclareFields(Platform::FieldList& fields);

    void InitLanguageList(const std::string& selectLang);
    static std::string FeedbackUrl();
    // The text percent-encoded as a URL's part, a space written as %20.
    static std::string EscapeURL(std::string_view url);
    // The mail link to the support address, subject and body escaped.
    static std::string MailLink();
    // What a typed code is logged as: at most 64 characters, control characters left out.
    static std::string LoggedCode(std::string_view typed);

    void OnClickBackBtn();
    void OnClickCloseBtn();
    void OnClickSoundBtn();
    void OnClickMusicBtn();
    void OnClickRedeemBtn();
    void OnClickChangeRoleBtn();
    void OnClickFeedbackBtn();
    void OnClickGameIDButton();
    void OnClickEmailBg();
    void OnChangeLanguage();
    void OnClose();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Crumb(std::string_view button) const;
    void OnLanguageToggle(SelectLangItem& row, bool isOn);
    void TryDeveloperUnlock();

    std::vector<std::pair<Platform::UI::Button*, Event<>::Handle>> clicks_;
};

}  // namespace Pellagon
