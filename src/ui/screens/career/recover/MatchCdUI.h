#pragma once

#include <optional>

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/util/TimeBase.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/widgets/VideoBtn.h"

namespace Pellagon {

// The season cool-down of the role's age: the time left, counted down every second while shown,
// and one way to end it at once, diamonds where the age's row allows clearing, else a video.
// Its row and end time stay from one showing to the next.
class MatchCdUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Text* descText = nullptr;
    Platform::UI::Text* timeText = nullptr;
    Platform::UI::Button* diamondBtn = nullptr;
    Platform::UI::Text* diamondNum = nullptr;
    VideoBtn* adBtn = nullptr;
    Platform::UI::Button* cdListBtn = nullptr;
    Platform::Color red{1, 0, 0, 1};
    Platform::Color normal{0, 0, 1, 1};
    std::optional<DateTime> cdEndTime;  // unset until a showing finds one
    ConfRow<ConfMatchCD> config;

    static void DeclareFields(Platform::FieldList& fields);

    void InitUI();
    void TimeProgressSec();
    void UpdateDiamondText();

    void OnClickCloseBtn();
    void OnClickDiamondBtn();
    void OnClickCdListBtn();
    void OnClickAdBtn();

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Hides the screen with the tip that the cool-down is over.
    void EndCountdown();
    bool Filled() const { return cdEndTime && config; }
    void Tap(std::string_view button);
    // The manager's answer: a tip and the screen left open, or hidden with the cleared tip.
    void AfterClear(const std::string& answer);

    // The frame shows a screen again that hides while its showing is set up: a cool-down found
    // over then ends once the screen is active.
    bool settingUp_ = false;
    bool overAtShow_ = false;
    Event<>::Handle close_{}, diamond_{}, list_{}, second_{};
};

}  // namespace Pellagon
