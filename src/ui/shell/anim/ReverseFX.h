#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"

namespace Pellagon {

// Rows that unfold from the top: all collapse, then each flips from mirrored to upright, one
// after another from the highest.
class ReverseFX : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    float showTime = 0.5f;
    float gap = 0.05f;

    // The argument has no effect.
    void Show(bool forbidEvement = true);
    // Stops the show; rows of a show that ran stay collapsed.
    void KillAnim();
    void OnDisable() override { KillAnim(); }

private:
    Platform::Sequence sequence;
    bool flag = false;  // a show has run since the last kill
};

}  // namespace Pellagon
