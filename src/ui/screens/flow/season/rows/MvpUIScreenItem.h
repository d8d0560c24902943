#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AwardPlayer.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// One candidate of the MVP ballot: club logo, position, name and division. The role's own entry is
// marked, green and opaque, the others dimmed; no row shows who won.
class MvpUIScreenItem : public Platform::Component {
public:
    static constexpr float OthersAlpha = 0.7f;

    Platform::UI::Image* teamIconImage = nullptr;
    IPosItem* posItem2 = nullptr;
    Platform::UI::Text* playerNameText = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    Platform::GameObject* selectImage = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    Platform::Color selfNameColor{0, 1, 0, 1};
    std::optional<AwardPlayer> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const AwardPlayer& entry);
    void RefreshUI();
};

}  // namespace Pellagon
