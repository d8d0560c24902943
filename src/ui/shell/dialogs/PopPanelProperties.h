#pragma once

#include <memory>

#include "career/popups/PopProperties.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The record the chain after a round built for one showing of its screen, carried to the screen.
class PopPanelProperties : public UIFramework::PanelProperties {
public:
    std::shared_ptr<const PopProperties> record;

    // nullptr for a screen shown without a record.
    static std::shared_ptr<PopPanelProperties> Wrap(std::shared_ptr<const PopProperties> record) {
        if (!record)
            return nullptr;
        auto wrapped = std::make_shared<PopPanelProperties>();
        wrapped->record = std::move(record);
        return wrapped;
    }
    // The record as the screen's own type; nullptr for none or another type.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(record.get());
    }
};

}  // namespace Pellagon
