#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The farewell of a retired role: a short scene with a camera flash and a typed farewell, then a
// close button that leads back to role selection. The scene is one sequence owned by the dark cover.
class RetireUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::Image* personImage = nullptr;
    Platform::UI::Image* flashLightImage = nullptr;
    Platform::GameObject* messagePanel = nullptr;
    Platform::UI::Text* tipText = nullptr;
    Platform::UI::Button* closeButton = nullptr;

    float darkEnterTime = 1.5f;
    float showPersonTime = 1.5f;
    float cameraLightInTime = 0.05f;
    float cameraLightOutTime = 0.2f;
    float cameraLightWaitTime = 0.5f;
    int cameraLightFlashTimes = 3;
    float messagePanelInTime = 0.3f;
    float messageEachCharTime = 0.05f;
    float messageLineWaitTime = 1.0f;

    static void DeclareFields(Platform::FieldList& fields);

    void ClearEnterAnim();
    void PlayEnterAnim();
    void CearAnim() { ClearEnterAnim(); }
    // When the close button starts to show for a farewell of that many characters.
    double CloseShownAt(std::size_t characters) const;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickCloseButton();

    Event<>::Handle click_{};
    bool closed_ = false;  // one close per showing
};

}  // namespace Pellagon
