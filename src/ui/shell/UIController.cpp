#include "ui/shell/UIController.h"

#include "foundation/core/CrashLogManager.h"

namespace Pellagon {

void UIController::Start() {
    uiFrame = defaultUISettings.CreateUIInstance(true);
    std::string id(ShellTexts::StartScreenId);
    BaseDebug::Log(fmt::format(ShellTexts::LogShowPanel, id));
    OpenPanel(id);
}

bool UIController::OpenPanel(const std::string& screenId, std::shared_ptr<UIFramework::IScreenProperties> properties) {
    if (uiFrame == nullptr) {
        BaseDebug::LogError(fmt::format(ShellTexts::NoFrame, screenId));
        return false;
    }
    return uiFrame->ShowScreen(screenId, std::move(properties));
}

void UIController::HidePanel(const std::string& screenId) {
    if (screenId.empty()) {
        BaseDebug::LogWarning(ShellTexts::HidePanelWithoutId);
        return;
    }
    CrashLogManager::Instance().LogWindowClose(screenId);
    if (uiFrame != nullptr)
        uiFrame->HidePanel(screenId);
}

void UIController::CloseWindow(const std::string& screenId) {
    BaseDebug::Log(fmt::format(ShellTexts::LogCloseWindow, screenId));
    CrashLogManager::Instance().LogWindowClose(screenId);
    if (uiFrame != nullptr)
        uiFrame->HideScreen(screenId);
}

// The reward queue of the shared dialogs is emptied here too once those dialogs exist.
void UIController::CloseAll() {
    BaseDebug::Log(ShellTexts::LogCloseAll);
    if (uiFrame == nullptr)
        return;
    uiFrame->HideAll(false);
    uiFrame->CloseAllWindows(true);
}

}  // namespace Pellagon
