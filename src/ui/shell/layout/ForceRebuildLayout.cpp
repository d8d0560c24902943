/*
 * Forces layout passes on this element and its parent, immediately and again on the next frame
 * when both are asked for.
 */
#include "ui/shell/layout/ForceRebuildLayout.h"

#include "foundation/util/AsyncTaskUtil.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

using Platform::UI::LayoutRebuilder;

void ForceRebuildLayout::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rebuildOnEnable", &ForceRebuildLayout::rebuildOnEnable);
}

void ForceRebuildLayout::DoRebuildImmediately() {
    Platform::UI::RectTransform& own = Platform::UI::RectOf(Object());
    // The element goes first, so the parent's pass runs after the element's own layout has been
    // rebuilt.
    LayoutRebuilder::ForceRebuildLayoutImmediate(own);
    if (Platform::UI::RectTransform* parent = own.ParentRect())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

void ForceRebuildLayout::DoRebuildNextFrame() {
    // The weak pointer lets the component go away while the rebuild is pending; the callback then
    // does nothing.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    AsyncTaskUtil::RunNextFrame([self] {
        if (auto alive = self.lock(); alive && !alive->IsDestroyed())
            static_cast<ForceRebuildLayout&>(*alive).DoRebuildImmediately();
    });
}

void ForceRebuildLayout::DoRebuildBoth() {
    DoRebuildImmediately();
    DoRebuildNextFrame();
}

void ForceRebuildLayout::OnEnable() {
    if (rebuildOnEnable)
        DoRebuildBoth();
}

}  // namespace Pellagon
