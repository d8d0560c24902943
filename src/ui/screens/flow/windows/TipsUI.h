#pragma once

#include "platform/ui/RectTransform.h"
#include "ui/screens/flow/windows/TipProperties.h"
#include "ui/shell/frame/AWindowController.h"
#include "ui/shell/widgets/ComponentPool.h"
#include "ui/shell/widgets/TipItem.h"

#include <string>

namespace Pellagon {

// The toast window: each opening shows one more tip row over the others and cuts their stay short;
// the window closes once its last row is back in the pool. It neither dims nor blocks the screen.
class TipsUI : public UIFramework::AWindowController<TipProperties> {
public:
    static constexpr int PooledRows = 3;

    Platform::UI::RectTransform* tipParent = nullptr;
    Platform::GameObject* tipItemTemplate = nullptr;
    ComponentPool<TipItem> tipItemPool;

    static void DeclareFields(Platform::FieldList& fields);

    void Awake() override;
    bool DarkensBackground() const override { return false; }

    void ShowTip(const std::string& message);
    void CheckClose();

protected:
    void OnPropertiesSet() override { ShowTip(properties->message); }
    // An opening that showed no row closes the window again.
    void AfterActive() override { CheckClose(); }
};

}  // namespace Pellagon
