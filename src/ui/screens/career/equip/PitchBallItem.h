#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/equip/PitchBallTypeItem.h"

namespace Pellagon {

// The strip of the six pitch types, coloured by the ball's level; a tap opens the pitch-type
// upgrade for a pitcher from the second league on, else says why it is locked.
class PitchBallItem : public Platform::Component {
public:
    Platform::UI::Button* pitchBallItem = nullptr;
    std::vector<PitchBallTypeItem*> pitchBallTypeItemList;
    Platform::GameObject* lockPanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void RefreshData();
    bool GetIsLock() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Event<>::Handle click_{};
    bool listening_ = false;
};

}  // namespace Pellagon
