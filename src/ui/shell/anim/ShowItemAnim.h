#pragma once

#include "platform/FieldList.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Pellagon {

// Elements that rise and fade in one after another, 0.1 s apart.
class ShowItemAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    std::vector<Platform::UI::RectTransform*> showItemList;

    void PlayAmin();
    void OnDisable() override { StopAllRoutines(); }

private:
    Platform::Routine DoShow();
};

}  // namespace Pellagon
