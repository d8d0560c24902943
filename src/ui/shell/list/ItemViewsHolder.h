#pragma once

#include "platform/ui/ListView.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

// A row on screen: its row component and the child that the reveal animation flips.
template <class T1, class T2>
class ItemViewsHolder : public Platform::UI::ViewsHolder {
public:
    T1* item = nullptr;
    Platform::GameObject* views = nullptr;

    Platform::GameObject* Views() const { return views; }
    void CollectViews() override {
        item = root->GetComponent<T1>();
        views = root->FindChild(ShellTexts::RowViewsChild);
    }
};

}  // namespace Pellagon
