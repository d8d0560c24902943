#pragma once

#include "state/ItemData.h"
#include "ui/shell/frame/ScreenProperties.h"

#include <functional>
#include <vector>

namespace Pellagon {

// The rewards one showing of the obtained-items window lists, and what runs once it has closed.
class ObtainItemsUIProperties : public UIFramework::WindowProperties {
public:
    std::vector<ItemData> itemDatas;
    std::function<void()> closeCallback;

    ObtainItemsUIProperties() = default;
    ObtainItemsUIProperties(std::vector<ItemData> itemDatas, std::function<void()> closeCallback)
        : itemDatas(std::move(itemDatas)), closeCallback(std::move(closeCallback)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
    }
};

}  // namespace Pellagon
