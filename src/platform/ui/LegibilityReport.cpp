/*
 * Gathers findings about the UI in two passes. The first goes through the draw list and checks
 * texts for overflow and drawn nodes against the safe area. The second walks the object tree for
 * buttons, whether or not they have an entry in the draw list. Both append to one list, so a node
 * can appear in it more than once.
 */
#include "platform/ui/LegibilityReport.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITexts.h"

#include <fmt/format.h>

namespace Pellagon::Platform::UI {
namespace {

// Rounding in layout and in the font's metrics is no fault.
constexpr float Tolerance = 1;

// No root lets everything through; otherwise the root itself counts along with what is under it.
bool Below(const GameObject& object, const GameObject* root) { return root == nullptr || object.IsDescendantOf(*root) || &object == root; }

std::string Size(const Rect& rect) { return fmt::format(UITexts::RectSize, rect.width, rect.height); }

// One axis past the tolerance is enough: an overflow of 1 passes, 1.5 is reported.
void CheckText(const Text& text, std::vector<LegibilityReport::Finding>& findings) {
    Vec2 overflow = text.Overflow();
    if (overflow.x <= Tolerance && overflow.y <= Tolerance)
        return;
    Rect rect = text.Rect().LocalRect();
    findings.push_back({LegibilityReport::Kind::ClippedText, text.Object().Path(),
                        fmt::format(UITexts::ClippedTextDetail, text.PlainText(), overflow.x, overflow.y, Size(rect))});
}

// Judges just the part left after clipping, so a row scrolled half out of its view is not blamed
// for the hidden half. With nothing left there is no finding.
void CheckSafeArea(const UISystem::DrawItem& item, const Rect& safe, std::vector<LegibilityReport::Finding>& findings) {
    Rect bounds = item.graphic->Rect().WorldBounds();
    if (item.clipWorld)
        bounds = bounds.Intersect(*item.clipWorld);
    if (bounds.Empty())
        return;
    if (bounds.x >= safe.x - Tolerance && bounds.y >= safe.y - Tolerance && bounds.XMax() <= safe.XMax() + Tolerance &&
        bounds.YMax() <= safe.YMax() + Tolerance)
        return;
    findings.push_back({LegibilityReport::Kind::OutsideSafeArea, item.graphic->Object().Path(),
                        fmt::format(UITexts::OutsideSafeAreaDetail, bounds.x, bounds.y, Size(bounds), safe.x, safe.y,
                                    Size(safe))});
}

// An inactive object ends the walk for its whole branch. A button is reported if either side is
// short: 87 still passes, since 87 + 1 is not below 88, while 86 does not.
void CheckButtons(GameObject& object, std::vector<LegibilityReport::Finding>& findings) {
    if (!object.ActiveInHierarchy())
        return;
    if (const auto* button = object.GetComponent<Button>(); button != nullptr && button->Enabled()) {
        Rect bounds = RectOf(object).WorldBounds();
        if (bounds.width + Tolerance < LegibilityReport::MinButtonSide ||
            bounds.height + Tolerance < LegibilityReport::MinButtonSide)
            findings.push_back({LegibilityReport::Kind::SmallButton, object.Path(),
                                fmt::format(UITexts::SmallButtonDetail, Size(bounds), LegibilityReport::MinButtonSide)});
    }
    for (const auto& child : object.Children())
        CheckButtons(*child, findings);
}

}  // namespace

std::vector<LegibilityReport::Finding> LegibilityReport::Check(const UISystem& ui, GameObject* root) {
    std::vector<Finding> findings;
    CanvasCamera camera = ui.Camera();
    Engine::ScreenRect area = Engine::Current().SafeArea();
    // Brings the safe area from pixels to the units of the nodes' bounds: at 2 pixels per unit, an
    // inset of 100 pixels becomes 50.
    Rect safe{area.x / camera.pixelsPerUnit, area.y / camera.pixelsPerUnit, area.width / camera.pixelsPerUnit,
              area.height / camera.pixelsPerUnit};
    for (const UISystem::DrawItem& item : ui.CollectDrawList()) {
        const GameObject& object = item.graphic->Object();
        // What is fully transparent or clipped away cannot be seen, so it yields no text or safe
        // area finding.
        if (item.effect.alpha <= 0 || item.clip.Empty() || !Below(object, root))
            continue;
        // A text goes through both checks; other graphics have just the safe area to meet.
        if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            CheckText(*text, findings);
        CheckSafeArea(item, safe, findings);
    }
    // Without a root the walk starts at each root object of the active scene, to match the
    // unfiltered draw list.
    if (root != nullptr)
        CheckButtons(*root, findings);
    else
        for (const auto& top : Engine::Current().ActiveScene().Roots())
            CheckButtons(*top, findings);
    return findings;
}

std::string_view LegibilityReport::KindName(Kind kind) {
    switch (kind) {
        case Kind::ClippedText: return UITexts::ClippedText;
        case Kind::SmallButton: return UITexts::SmallButton;
        case Kind::OutsideSafeArea: return UITexts::OutsideSafeArea;
    }
    // Reached just for a value outside the enumerators, which gets an empty name.
    return {};
}

}  // namespace Pellagon::Platform::UI
