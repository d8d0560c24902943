#pragma once

#include <optional>
#include <string>

#include "platform/Color.h"
#include "sim/PlayByPlayRecords.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One play-by-play record of the step-by-step view and how its kind is shown.
struct SimDevLoggerItemData : MyListViewItemDataBase {
    // A kind's label, its background (none: hidden) and its icon (none: no sprite).
    struct Kind {
        std::string name;
        std::optional<Platform::Color> background;
        std::optional<int> icon;
    };

    Sim::LogBase log;

    explicit SimDevLoggerItemData(Sim::LogBase record) : log(std::move(record)) {}

    std::string LogText() const { return Sim::LogText(log); }
    std::string LogType() const { return KindOf().name; }
    Kind KindOf() const;
};

}  // namespace Pellagon
