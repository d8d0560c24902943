#pragma once

#include <optional>

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/hub/rows/MainMessageItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A row of the main screen's messages: icon and text, and for a function message the button that
// deals with it while it waits, or the one that says it is handled.
class MainMessageItem : public MyListViewItemBase<MainMessageItemData> {
public:
    static constexpr float FunctionTextWidth = 410;
    static constexpr float PlainTextWidth = 580;

    Platform::GameObject* bgLightImage = nullptr;
    Platform::GameObject* bgDarkImage = nullptr;
    Platform::GameObject* movePanel = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* messageText = nullptr;
    Platform::UI::Button* processButton = nullptr;
    Platform::UI::Button* processedButton = nullptr;
    Platform::GameObject* bgEnd = nullptr;
    Platform::GameObject* bgEndBgLightImage = nullptr;
    std::optional<MainMessageItemData> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const MainMessageItemData& record) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBackground(int index);
    void OnClickProcess();
    void OnClickProcessed();

    Event<>::Handle process_{}, processed_{};
    bool bound_ = false;
};

}  // namespace Pellagon
