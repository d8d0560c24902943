#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/AWindowController.h"

#include <string>

namespace Pellagon {

class HelpTipsUIProperties : public UIFramework::WindowProperties {
public:
    std::string title;
    std::string content;

    HelpTipsUIProperties() = default;
    HelpTipsUIProperties(std::string title, std::string content) : title(std::move(title)), content(std::move(content)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("title", &HelpTipsUIProperties::title).Add("content", &HelpTipsUIProperties::content);
    }
};

// A help bubble: a title over a text.
class HelpTipsUI : public UIFramework::AWindowController<HelpTipsUIProperties> {
public:
    Platform::UI::Image* bgLayout = nullptr;
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::RectTransform* bottomSpace = nullptr;
    Platform::UI::Button* closeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Rebuild();

    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
