#pragma once

#include <memory>

#include "foundation/util/AsyncTaskUtil.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/TipLayout.h"
#include "ui/shell/frame/AWindowController.h"

namespace Pellagon {

// What the tooltips share: a background sized around a text with a spacer under it, laid out when
// shown and again a frame later (once labels localised on the first frame have their size), and a
// close button. TWindow is the tooltip itself, the window the button closes.
template <class TProperties, class TWindow>
class TipsWindow : public UIFramework::AWindowController<TProperties> {
public:
    Platform::UI::Image* bgLayout = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::RectTransform* bottomSpace = nullptr;
    Platform::UI::Button* closeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields) {
        UIFramework::AWindowController<TProperties>::DeclareFields(fields);
        fields.Bind("bgLayout", &TipsWindow::bgLayout)
            .Bind("bgLayout/contentText", &TipsWindow::contentText)
            .Bind("bgLayout/bottomSpace", &TipsWindow::bottomSpace)
            .Bind("closeBtn", &TipsWindow::closeBtn);
    }

protected:
    virtual void Rebuild() { TipLayout::Rebuild(*contentText, *bottomSpace, Platform::UI::RectOf(bgLayout->Object())); }

    void AfterActive() override {
        Rebuild();
        std::weak_ptr<Platform::Component> self = this->weak_from_this();
        AsyncTaskUtil::RunNextFrame([this, self] {
            if (auto alive = self.lock(); alive && !this->IsDestroyed())
                Rebuild();
        });
    }

    void AddListeners() override {
        closeClick_ = closeBtn->onClick.Add([] {
            AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
            UIController::Instance().CloseWindow<TWindow>();
        });
    }
    void RemoveListeners() override { closeBtn->onClick.Remove(closeClick_); }

private:
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
