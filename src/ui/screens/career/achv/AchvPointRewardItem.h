#pragma once

#include "foundation/config/records/ConfAchvPointReward.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"

#include <optional>

namespace Pellagon {

// One point reward on the track: locked, claimable (highlighted) once the star total reaches it,
// then claimed (masked) for good.
class AchvPointRewardItem : public Platform::Component {
public:
    Platform::UI::Button* receiveBtn = nullptr;
    Platform::UI::Image* icon = nullptr;
    Platform::UI::Text* starNum = nullptr;
    Platform::GameObject* mask = nullptr;
    Platform::UI::Text* num = nullptr;
    Platform::GameObject* claimFigure = nullptr;
    std::optional<ItemData> data;
    std::optional<ConfAchvPointReward> conf;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfAchvPointReward& row);
    void Refresh();
    void OnClickReceiveBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
    Event<>::Handle update_{};
};

}  // namespace Pellagon
