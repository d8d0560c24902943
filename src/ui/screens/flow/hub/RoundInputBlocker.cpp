/*
 * Keeps one full-size, invisible node under the frame root and switches it on and off to swallow
 * taps. The node is found by name at each call, so no pointer to it is held between calls.
 */
#include "ui/screens/flow/hub/RoundInputBlocker.h"

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {

// Looks at direct children only, which is where Make puts the cover.
Platform::GameObject* Find(Platform::GameObject& frameRoot) {
    for (int i = 0; i < frameRoot.ChildCount(); ++i)
        if (frameRoot.Child(i).Name() == RoundInputBlocker::NodeName)
            return &frameRoot.Child(i);
    return nullptr;
}

Platform::GameObject& Make(Platform::GameObject& frameRoot) {
    Platform::GameObject& cover = frameRoot.AddChild(RoundInputBlocker::NodeName);
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(cover);
    // Anchors in opposite corners with no extra size make the cover follow the root's rectangle
    // when that changes.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    Platform::UI::Image& image = cover.AddComponent<Platform::UI::Image>();
    image.color = Platform::Color{0, 0, 0, 0};
    image.raycastTarget = true;
    Extensions::SetPriority(rect, RoundInputBlocker::SortingOrder);
    Extensions::SetAlpha(cover, 0);  // never drawn, still hit: the frame costs nothing more
    return cover;
}

}  // namespace

void RoundInputBlocker::Cover(Platform::GameObject& frameRoot) {
    Platform::GameObject* cover = Find(frameRoot);
    if (cover == nullptr)
        cover = &Make(frameRoot);
    // Screens added since the last round would otherwise come after the cover among the siblings.
    cover->SetAsLastSibling();
    cover->SetActive(true);
    if (Platform::UI::UISystem::HasCurrent())
        Platform::UI::UISystem::Current().Events().SetSelected(nullptr);
}

void RoundInputBlocker::Uncover(Platform::GameObject& frameRoot) {
    if (Platform::GameObject* cover = Find(frameRoot))
        cover->SetActive(false);
}

}  // namespace Pellagon
