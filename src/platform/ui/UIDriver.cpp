/*
 * Turns paths into nodes and nodes into pointer events. Find picks a starting object by the first
 * segment and leaves the rest to that object's own search. ClickOn and Drag then run a layout
 * pass, take the node's centre in pixels and send events there. A click first checks what the hit
 * test finds at that point, while a drag presses at the point without checking. Drag and Advance
 * also run engine frames, so the scene may change under the caller.
 */
#include "platform/ui/UIDriver.h"

#include "platform/ui/TemplateRoot.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Pellagon::Platform::UI {
namespace {

GameObject* FindRoot(GameObject& object, std::string_view id) {
    // A destroyed object hides its whole subtree from the search.
    if (object.IsDestroyed())
        return nullptr;
    auto* marker = object.GetComponent<TemplateRoot>();
    if ((marker != nullptr && marker->id == id) || object.Name() == id)
        return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindRoot(*child, id))
            return found;
    return nullptr;
}

void CollectActiveRoots(const GameObject& object, std::vector<std::string>& ids) {
    if (object.IsDestroyed())
        return;
    // The walk goes on below an inactive object, so an active root under an inactive parent is
    // listed too.
    if (const auto* marker = object.GetComponent<TemplateRoot>(); marker != nullptr && object.ActiveSelf())
        ids.push_back(marker->id);
    for (const auto& child : object.Children())
        CollectActiveRoots(*child, ids);
}

}  // namespace

std::vector<std::string> UIDriver::ActiveScreenIds() const {
    std::vector<std::string> ids;
    for (const auto& root : engine_.ActiveScene().Roots())
        CollectActiveRoots(*root, ids);
    return ids;
}

GameObject* UIDriver::Find(std::string_view path) const {
    // "Shop/Buy" gives the id "Shop" and the rest "Buy"; without a slash, npos makes substr take
    // the whole path. The first object matching the id decides, even when the rest then leads
    // nowhere.
    auto slash = path.find('/');
    std::string_view id = path.substr(0, slash);
    for (const auto& root : engine_.ActiveScene().Roots())
        if (GameObject* found = FindRoot(*root, id))
            return slash == std::string_view::npos ? found : found->Find(path.substr(slash + 1));
    return nullptr;
}

Vec2 UIDriver::ScreenCentre(const GameObject& node) const {
    auto* rect = node.GetComponent<RectTransform>();
    if (rect == nullptr)
        return {};
    Vec2 world = rect->LocalToWorldPoint(rect->LocalRect().Center());
    Vec3 screen = ui_.Camera().WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

UIDriver::Click UIDriver::ClickOn(std::string_view path) { return ClickOn(Find(path), path); }

UIDriver::Click UIDriver::ClickOn(GameObject* node, std::string_view path) {
    if (node == nullptr)
        return {false, fmt::format("no node at '{}'", path)};
    if (!node->ActiveInHierarchy())
        return {false, fmt::format("'{}' is not active", path)};
    // Brings places up to date first, so that the centre and the hit test see changes made since
    // the last frame.
    ui_.LayoutPass();
    Vec2 at = ScreenCentre(*node);
    std::optional<RaycastResult> hit = ui_.Raycast(at);
    if (!hit)
        return {false, fmt::format("nothing takes input at the centre of '{}'", path)};
    GameObject* top = hit->object;
    // A hit on a child, such as the label of a button, counts as a hit on the node; one on a
    // parent or a neighbour does not.
    if (top != node && !top->IsDescendantOf(*node))
        return {false, fmt::format("'{}' is covered by '{}'", path, top->Path())};
    ui_.Events().PointerDownOn(at, top);
    ui_.Events().PointerUp(at);
    return {true, fmt::format("clicked '{}'", top->Path())};
}

bool UIDriver::Drag(std::string_view path, Vec2 delta, int steps) {
    GameObject* node = Find(path);
    if (node == nullptr || !node->ActiveInHierarchy())
        return false;
    ui_.LayoutPass();
    Vec2 from = ScreenCentre(*node);
    // From canvas units to pixels: at 2 pixels per unit a delta of 100 is 200 pixels, moved 25 at
    // a time in 8 steps. A frame runs after each move, so the UI follows the drag rather than
    // seeing one jump.
    Vec2 by = delta * ui_.Camera().pixelsPerUnit;
    ui_.Events().PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        ui_.Events().PointerMove(from + by * (float(i) / float(steps)));
        engine_.Frame();
    }
    ui_.Events().PointerUp(from + by);
    return true;
}

void UIDriver::Advance(double seconds) {
    // The small tolerance below absorbs rounding: ten steps of 0.1 add up to slightly less than
    // 1.0 and would otherwise cost an eleventh frame.
    double until = engine_.RealtimeSinceStartup() + seconds;
    do
        engine_.Frame();
    while (engine_.RealtimeSinceStartup() + 1e-9 < until);
}

std::string UIDriver::ReadText(std::string_view path) const {
    GameObject* node = Find(path);
    if (node == nullptr)
        return {};
    Text* text = node->GetComponentInChildren<Text>(true);
    return text != nullptr ? text->GetText() : std::string{};
}

bool UIDriver::Screenshot(const std::filesystem::path& file) {
    // Renders first because SaveScreenshot reuses a drawing that still counts as current, which
    // could miss changes made since.
    ui_.Render();
    return ui_.SaveScreenshot(file);
}

}  // namespace Pellagon::Platform::UI
