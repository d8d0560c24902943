#pragma once

#include "platform/ui/RectTransform.h"

#include <vector>

namespace Pellagon::Platform::UI {

// Lays out by invalidation: a change marks the outermost layout group above it, and one pass a
// frame rebuilds what was marked (widths first, then heights, each from the top down).
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds at once from rect down, whether or not it was marked.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The frame's pass.
    static void RebuildMarked();
    static void Forget(const RectTransform& rect);
    static bool IsMarked(const RectTransform& rect);

private:
    static void Rebuild(RectTransform& rect, int axis);
};

}  // namespace Pellagon::Platform::UI
