#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"

namespace Pellagon {

// Rebuilds the layout of its element and its parent at once, on the next frame, or both, so that
// a screen reads sizes that fit its content.
class ForceRebuildLayout : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    bool rebuildOnEnable = true;

    void DoRebuildImmediately();
    void DoRebuildNextFrame();
    void DoRebuildBoth();
    void OnEnable() override;
};

}  // namespace Pellagon
