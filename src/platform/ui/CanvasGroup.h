#pragma once

#include "platform/Scene.h"
#include "platform/FieldList.h"
#include "platform/tween/TweenTargets.h"

namespace Pellagon::Platform::UI {

// Settings for a whole subtree: its alpha multiplies down the groups above it, and it can make
// its widgets not interactable or let input pass through it. Its alpha takes tweens.
class CanvasGroup : public Component, public ITweenCanvasGroup {
public:
    static void DeclareFields(FieldList& fields);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    TweenTarget AsTweenTarget() const override { return *this; }

    // What the groups on and above a node make of it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const GameObject& object);
    // The effect of a child, given its parent's.
    static Effect Apply(const GameObject& object, Effect parent);
};

}  // namespace Pellagon::Platform::UI
