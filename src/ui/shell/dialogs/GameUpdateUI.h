/*
 * Defines the update levels, the record that carries one with its text and store link, and the
 * window that shows them. The level arrives as a plain int and becomes an enum value in the
 * record's constructor.
 */
#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/AWindowController.h"

#include <array>
#include <string>
#include <utility>

namespace Pellagon {

// The numbers matter, since the record casts an int straight to this type; renumbering would
// change what a caller's level means.
enum class GameUpdateType { None = 0, SoftUpdate = 1, ForceUpdate = 2 };
constexpr auto EnumNames(GameUpdateType) {
    using enum GameUpdateType;
    // A new level needs its pair here too. Every pair deduces to the same type, which std::array
    // needs to work out its own.
    return std::array{std::pair{None, "None"}, std::pair{SoftUpdate, "SoftUpdate"}, std::pair{ForceUpdate, "ForceUpdate"}};
}

class GameUpdateUIProperties : public UIFramework::WindowProperties {
public:
    GameUpdateType updateType = GameUpdateType::None;
    std::string content;
    std::string appUrl;

    GameUpdateUIProperties() = default;
    // The cast checks no range: a level of 3 is kept as it is and equals none of the named values.
    GameUpdateUIProperties(int updateLevel, std::string content, std::string appUrl)
        : updateType(static_cast<GameUpdateType>(updateLevel)), content(std::move(content)), appUrl(std::move(appUrl)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("content", &GameUpdateUIProperties::content).Add("appUrl", &GameUpdateUIProperties::appUrl);
    }
};

// The update notice: a soft update can be put off, a forced one never closes.
class GameUpdateUI : public UIFramework::AWindowController<GameUpdateUIProperties> {
public:
    Platform::UI::Button* cancelBtn = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    // Stands in for the confirm and cancel pair when the update is forced.
    Platform::UI::Button* confirmBtnSingle = nullptr;
    Platform::UI::Text* desText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OpenStore();

    Event<>::Handle cancelClick_{};
    Event<>::Handle confirmClick_{};
    Event<>::Handle singleClick_{};
};

}  // namespace Pellagon
