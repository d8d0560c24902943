#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Pellagon {

// The top bar: today's date, the role's money and the account's diamonds, with the ways to more of
// each and to the settings. It shows the values of the moment it became active, then follows
// every change; with no role loaded it does nothing until it is shown again.
class DateDiamondPanel : public Platform::Component {
public:
    static constexpr float kRollSeconds = 1.5f;

    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Button* coinPanel = nullptr;
    Platform::UI::Text* coinText = nullptr;
    Platform::UI::Button* coinAddButton = nullptr;
    Platform::UI::Button* diamondPanel = nullptr;
    Platform::UI::Text* diamondText = nullptr;
    Platform::UI::Button* diamondAddButton = nullptr;
    Platform::UI::Button* settingButton = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void UpdateDate();
    // Written at once, any roll on the text stopped where it stands.
    void SetMoney();
    void SetDiamond();
    // Rolled from the amount shown; a roll already running is left to run.
    void UpdateMoney();
    void UpdateDiamond();
    void OnClickAddMoneyBtn();
    void OnClickAddDiamondBtn();
    void OnClickSettingBtn();

    // Rolls the text from the number it shows to value over 1.5 s; nothing when they are equal.
    static void AnimRefreshText(Platform::UI::Text& text, std::int64_t value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(std::string_view button, std::string_view screenId);
    void Bind(Platform::UI::Button* button, std::size_t slot, void (DateDiamondPanel::*handler)(), std::string_view screenId);

    std::array<Event<>::Handle, 5> clicks_{};
    Event<>::Handle date_{}, money_{}, diamond_{};
};

}  // namespace Pellagon
