#pragma once

#include <string>
#include <vector>

#include "platform/ui/UIDriver.h"
#include "ui/shell/widgets/TipItem.h"

namespace Pellagon::Testing {

// The texts of the tips the toast window shows, oldest first; none while it is closed.
inline std::vector<std::string> ShownTips(const Platform::UI::UIDriver& driver) {
    std::vector<std::string> shown;
    const Platform::GameObject* window = driver.Find("TipsUI");
    const Platform::GameObject* rows = driver.Find("TipsUI/tipParent");
    if (window == nullptr || rows == nullptr || !window->ActiveSelf())
        return shown;
    for (int i = 0; i < rows->ChildCount(); ++i)
        if (const auto* row = rows->Child(i).GetComponent<TipItem>(); row != nullptr && rows->Child(i).ActiveSelf())
            shown.push_back(row->tipText->GetText());
    return shown;
}

}  // namespace Pellagon::Testing
