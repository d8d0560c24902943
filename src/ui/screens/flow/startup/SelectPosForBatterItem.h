#pragma once

#include "foundation/config/enums/Position.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <functional>

namespace Pellagon {

// A fielding position a new batter may take: a tap selects it alone, with a spinning marker.
class SelectPosForBatterItem : public Platform::Component {
public:
    int position = EnumValue(Sim::Position::SS);  // the template's position value
    Platform::UI::Text* posLabel = nullptr;
    Platform::UI::Image* selectedImg = nullptr;
    Platform::UI::Button* clickArea = nullptr;
    Platform::GameObject* moveMark = nullptr;
    std::function<void()> resetAction;

    static void DeclareFields(Platform::FieldList& fields);

    void OnEnable() override;
    void OnDisable() override;

    void DoSelected();
    void UnSelecte();
    bool IsSelected() const { return selectedImg->Object().ActiveSelf(); }
    Sim::Position GetBatterPosition() const { return static_cast<Sim::Position>(position); }

private:
    void OnClickSelectPos();

    Platform::Sequence enterSeq;
    Platform::Sequence loopSeq;
    Event<>::Handle click_{};
};

}  // namespace Pellagon
