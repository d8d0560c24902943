/*
 * Runs the UI's part of each engine frame through two hooks: window input, then layout and
 * presenting. Drawing and hit testing share one path: WalkPlan keeps the objects that matter, Walk
 * passes canvas, group and mask effects down through them, and CollectItems sorts the outcome into
 * a flat list. Draw takes that list from front to back of the vector, Raycast from its end. A
 * window draws when the list's signature changes or it was exposed; without one, drawn_ marks
 * whether the target is still current.
 */
#include "platform/ui/UISystem.h"

#include "platform/ComponentCast.h"
#include "platform/ComponentRegistry.h"
#include "platform/effects/ClipAnimation.h"
#include "platform/effects/MaterialTint.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/Shine.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/effects/ToneFilter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateRoot.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIPolygon.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Pellagon::Platform::UI {
namespace {

// The one UI of the process, set by the constructor and cleared by the destructor; the object is
// not owned here.
UISystem* g_current = nullptr;

// Graphics that are sorted as one unit, in the order the walk met them.
struct Batch {
    int sortingOrder = 0;
    std::vector<UISystem::DrawItem> items;
};

// Where the parts the draw walk asks of an object lie in a component of each dynamic type, found
// once per type and thread: the walk runs on every tap, and one look-up per component spares a
// cast per part. A plain table owning no memory, as the casts' own.
struct Parts {
    // An offset of 0 is a valid place, so a missing part needs its own mark.
    std::ptrdiff_t graphic = CastOffsets::NotAT;
    std::ptrdiff_t canvas = CastOffsets::NotAT;
    std::ptrdiff_t mask = CastOffsets::NotAT;
    bool group = false;
};

class PartsTable {
public:
    const Parts& Of(Component& component) {
        const std::type_info* type = &typeid(component);
        // The low bits of an address tell little apart, so they are dropped. The mask works as a
        // remainder because Slots is a power of two.
        std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);
        for (std::size_t probes = 0; probes < Slots / 2; ++probes, i = (i + 1) & (Slots - 1)) {
            if (slots_[i].type == type)
                return slots_[i].parts;
            if (slots_[i].type == nullptr) {
                // Stops filling at half: the 256th type still gets a slot, the 257th does not. The
                // free slots keep probe runs short.
                if (2 * (used_ + 1) > Slots)
                    break;
                ++used_;
                slots_[i] = {type, Find(component)};
                return slots_[i].parts;
            }
        }
        // The returned reference lasts only until the next type without a slot overwrites spare_,
        // so a caller must be done with it before looking up another component.
        spare_ = Find(component);  // past half full a new type is looked up each time
        return spare_;
    }

private:
    static constexpr std::size_t Slots = 512;
    struct Slot {
        const std::type_info* type = nullptr;
        Parts parts;
    };
    template <typename T>
    static std::ptrdiff_t OffsetOf(Component& component) {
        // The distance from the Component to the part is the same in every object of one dynamic
        // type, which is what allows PartAt to reuse it without a cast.
        T* part = ComponentCast<T>(&component);
        return part == nullptr ? CastOffsets::NotAT
                               : reinterpret_cast<char*>(part) - reinterpret_cast<char*>(&component);
    }
    static Parts Find(Component& component) {
        return {OffsetOf<Graphic>(component), OffsetOf<Canvas>(component), OffsetOf<RectMask>(component),
                ComponentCast<CanvasGroup>(&component) != nullptr};
    }
    std::array<Slot, Slots> slots_{};
    std::size_t used_ = 0;
    Parts spare_;
};
// The table is thread_local, so this keeps thread exit free of a destructor to run.
static_assert(std::is_trivially_destructible_v<PartsTable>);

template <typename T>
T* PartAt(Component& component, std::ptrdiff_t offset) {
    return offset == CastOffsets::NotAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace

// The objects of the active tree that the draw walk looks at, in drawing order: those with an
// enabled canvas, a canvas group, an enabled mask or enabled graphics; the others pass what lies
// above them on unchanged, so they are left out. It is taken from the tree and the components'
// enabled flags alone, which the scene counts (Scene::Version), so it holds while the counts
// stand; what a node's fields and places say (sorting, groups, hit flags, mask bounds) is read
// afresh by every walk.
struct UISystem::WalkPlan {
    struct Node {
        std::uint32_t end = 0;  // past the last node of its subtree
        Canvas* canvas = nullptr;
        bool canvasRaycasts = false;  // an enabled ray-caster lies on the canvas's node
        const GameObject* grouped = nullptr;
        RectTransform* mask = nullptr;
        std::uint32_t firstGraphic = 0;
        std::uint32_t graphicCount = 0;
    };
    Scene::Version version;
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;

    void Take(Scene& scene) {
        thread_local PartsTable parts;
        nodes.clear();
        graphics.clear();
        for (std::size_t i = 0; i < scene.Roots().size(); ++i)
            Add(*scene.Roots()[i], parts);
        version = scene.CurrentVersion();
    }

private:
    // One pass over the object's components finds its canvas, groups, graphics and mask.
    void Add(GameObject& object, PartsTable& parts) {
        // Drops the whole subtree, so the walks need no check of their own for inactive objects.
        if (object.IsDestroyed() || !object.ActiveSelf())
            return;
        Node node;
        // An object's graphics are all added before its children are visited, so they lie side by
        // side and a start and a count describe them.
        node.firstGraphic = std::uint32_t(graphics.size());
        Canvas* canvas = nullptr;
        RectMask* mask = nullptr;
        bool grouped = false;
        for (const auto& component : object.Components()) {
            const Parts& found = parts.Of(*component);
            if (auto* graphic = PartAt<Graphic>(*component, found.graphic); graphic != nullptr && graphic->Enabled())
                graphics.push_back(graphic);
            // The first canvas and the first mask count, even when disabled: a second one on the
            // same object is not taken in their place.
            if (canvas == nullptr)
                canvas = PartAt<Canvas>(*component, found.canvas);
            if (mask == nullptr)
                mask = PartAt<RectMask>(*component, found.mask);
            grouped = grouped || found.group;
        }
        node.graphicCount = std::uint32_t(graphics.size()) - node.firstGraphic;
        if (canvas != nullptr && canvas->Enabled()) {
            node.canvas = canvas;
            auto* raycaster = FirstComponent<GraphicRaycaster>(object);
            node.canvasRaycasts = raycaster != nullptr && raycaster->Enabled();
        }
        if (grouped)
            node.grouped = &object;
        // Without a RectTransform this stays null and the mask clips nothing.
        if (mask != nullptr && mask->Enabled())
            node.mask = FirstComponent<RectTransform>(object);
        const bool kept = node.canvas != nullptr || node.grouped != nullptr || node.mask != nullptr || node.graphicCount > 0;
        // Kept as an index, since adding the children may move the vector's storage. The end is
        // known only after them: a parent at 0 with two leaves at 1 and 2 gets end 3, the leaves 2
        // and 3. Children of an object left out fall to the nearest kept one above.
        const std::size_t at = nodes.size();
        if (kept)
            nodes.push_back(node);
        for (std::size_t i = 0; i < object.Children().size(); ++i)
            Add(*object.Children()[i], parts);
        if (kept)
            nodes[at].end = std::uint32_t(nodes.size());
    }
};

struct UISystem::Walk {
    float pixelsPerUnit;
    int screenHeight;
    std::vector<Batch>& batches;
    bool hitTestOnly;  // keeps only what a hit test can find, in the same order
    const WalkPlan& plan;

    // Rounds outwards, so that a partly covered pixel stays in, and turns y to run down. At 2
    // pixels per unit and a height of 1440, x from 10.2 to 15.2 becomes 20 to 31, and y from 100.1
    // to 110.1 becomes rows 1219 to 1240.
    PixelRect ToPixels(const UI::Rect& world) const {
        int x0 = int(std::floor(world.x * pixelsPerUnit));
        int x1 = int(std::ceil(world.XMax() * pixelsPerUnit));
        int y0 = screenHeight - int(std::ceil(world.YMax() * pixelsPerUnit));
        int y1 = screenHeight - int(std::floor(world.y * pixelsPerUnit));
        return {x0, y0, x1 - x0, y1 - y0};
    }

    struct Context {
        // -1 means no canvas above yet; graphics met in that state are not collected.
        int batch = -1;
        Canvas* canvas = nullptr;  // the nearest canvas, whose ray-caster decides input
        bool raycasts = false;
        CanvasGroup::Effect effect;
        // The same masks in two forms: whole pixels for drawing, exact world bounds for the hit
        // test. An empty clipWorld means no mask applies.
        PixelRect clip;
        std::optional<UI::Rect> clipWorld;
    };

    void VisitAll(Context top) {
        // Each end is the index of the next node outside the subtree, so this steps from one top
        // node to the next.
        for (std::size_t i = 0; i < plan.nodes.size(); i = plan.nodes[i].end)
            Visit(i, top);
    }

    // The context comes by value: what a node changes reaches its own subtree and not its
    // siblings.
    void Visit(std::size_t index, Context context) {
        const WalkPlan::Node& node = plan.nodes[index];
        if (node.canvas != nullptr) {
            // A nested canvas without overrideSorting stays in the batch above it, at its place in
            // the scene, but still brings its own ray-caster setting.
            if (context.batch < 0 || node.canvas->overrideSorting) {
                batches.push_back({node.canvas->sortingOrder, {}});
                context.batch = int(batches.size()) - 1;
            }
            context.canvas = node.canvas;
            context.raycasts = node.canvasRaycasts;
        }
        // Applied before the graphics are collected, so a group also affects graphics on its own
        // object.
        if (node.grouped != nullptr)
            context.effect = CanvasGroup::Apply(*node.grouped, context.effect);
        if (context.batch >= 0 && node.graphicCount > 0 &&
            (!hitTestOnly || (context.effect.blocksRaycasts && context.raycasts)))
            for (std::size_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i)
                if (Graphic* graphic = plan.graphics[i]; !hitTestOnly || graphic->raycastTarget)
                    batches[std::size_t(context.batch)].items.push_back(
                        {graphic, context.canvas, context.effect, context.clip, context.clipWorld});
        // Comes after the node's own graphics, so a mask clips what lies below it and not the
        // graphics beside it on the same object.
        if (node.mask != nullptr) {
            UI::Rect bounds = node.mask->WorldBounds();
            context.clipWorld = context.clipWorld ? context.clipWorld->Intersect(bounds) : bounds;
            context.clip = context.clip.Intersect(ToPixels(bounds));
        }
        for (std::size_t i = index + 1; i < node.end; i = plan.nodes[i].end)
            Visit(i, context);
    }
};

std::vector<UISystem::DrawItem> UISystem::CollectItems(bool hitTestOnly) const {
    Scene& scene = engine_.ActiveScene();
    // The plan holds raw pointers to components, so it must be taken again before the walk
    // whenever the scene's counts have moved.
    if (plan_->version != scene.CurrentVersion())
        plan_->Take(scene);
    std::vector<Batch> batches;
    Engine::ScreenSize screen = engine_.Screen();
    Walk walk{Camera().pixelsPerUnit, screen.height, batches, hitTestOnly, *plan_};
    Walk::Context top;
    top.clip = {0, 0, screen.width, screen.height};
    walk.VisitAll(top);
    // Must wait until the walk is over, as contexts refer to batches by index. Being stable, it
    // keeps scene order among equals: orders 0, 5, 0 come out as first, third, second.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<UISystem::DrawItem> items;
    for (Batch& batch : batches)
        items.insert(items.end(), batch.items.begin(), batch.items.end());
    return items;
}

void UISystem::RegisterComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<UIPolygon>("UIPolygon");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<TemplateRoot>("TemplateRoot");
    // The figure and effect stand-ins, so that templates place them and copies keep them.
    ComponentRegistry::Register<SkeletonFigure>("SkeletonFigure");
    ComponentRegistry::Register<ParticleBurst>("ParticleBurst");
    ComponentRegistry::Register<EffectPlayer>("EffectPlayer");
    ComponentRegistry::Register<Shine>("Shine");
    ComponentRegistry::Register<ToneFilter>("ToneFilter");
    ComponentRegistry::Register<MaterialTint>("MaterialTint");
    ComponentRegistry::Register<ClipAnimation>("ClipAnimation");
}

UISystem::UISystem(Engine& engine, Options options)
    : engine_(engine),
      options_(options),
      renderer_(options.width, options.height),
      events_([this](Vec2 screen) { return Raycast(screen); }),
      plan_(std::make_unique<WalkPlan>()) {
    // Throws before g_current is touched. A constructor that throws runs no destructor, so the UI
    // already running stays current.
    if (g_current != nullptr)
        throw std::logic_error("UISystem: another UI is already running in this process");
    g_current = this;
    RegisterComponents();
    // Set from the options first; OpenWindow replaces it with the window's real size. If no window
    // opens, this size stands and the UI goes on as headless.
    engine_.SetScreen({options.width, options.height});
    if (!options.headless)
        OpenWindow(options.width, options.height);
    // Both hooks test window_ on every run, because OpenWindow can also be called long after
    // construction.
    inputHook_ = engine_.AddPhaseHook(Engine::Phase::Input, [this] {
        if (window_ != nullptr)
            window_->Pump(events_, engine_);
    });
    renderHook_ = engine_.AddPhaseHook(Engine::Phase::Render, [this] {
        events_.ForgetDestroyed();
        LayoutPass();  // the hit test reads the layout even when nothing is drawn
        // Headless, a frame only marks the target as out of date, and the next call of Frame draws
        // it. With a window drawn_ is left alone, since an unchanged signature means the target
        // still fits.
        if (window_ == nullptr)
            drawn_ = false;
        else
            PresentIfChanged();
    });
}

UISystem::~UISystem() {
    // The hooks and the frame pacer capture this, so the engine must let go of them before the
    // object is gone.
    engine_.RemovePhaseHook(inputHook_);
    engine_.RemovePhaseHook(renderHook_);
    engine_.SetFramePacer(nullptr);
    g_current = nullptr;
}

UISystem& UISystem::Current() {
    if (g_current == nullptr)
        throw std::logic_error("UISystem: no UI is running");
    return *g_current;
}

bool UISystem::HasCurrent() { return g_current != nullptr; }

bool UISystem::OpenWindow(int width, int height) {
    window_ = Window::Open(width, height, "Pellagon");
    if (window_ == nullptr)
        return false;
    engine_.SetScreen({window_->Width(), window_->Height()});
    engine_.SetFramePacer([this](std::chrono::steady_clock::time_point frameStart) {
        if (window_ != nullptr)
            window_->WaitForEvent(frameStart + engine_.FrameInterval());
    });
    return true;
}

void UISystem::LayoutPass() {
    Engine::ScreenSize screen = engine_.Screen();
    // Only canvases on root objects are fitted, and before the rebuild, so that marked layouts
    // work from the current screen size.
    for (const auto& root : engine_.ActiveScene().Roots())
        if (auto* canvas = FirstComponent<Canvas>(*root))
            canvas->FitToScreen(screen);
    LayoutRebuilder::RebuildMarked();
}

std::vector<UISystem::DrawItem> UISystem::CollectDrawList() const {
    return CollectItems(false);
}

const Bitmap& UISystem::Frame() {
    // Several reads between two frames share one drawing. A change made after it shows up once a
    // frame has run or Render is called.
    if (!drawn_)
        Render();
    return renderer_.Target();
}

void UISystem::Render() {
    LayoutPass();
    Draw(CollectDrawList());
}

void UISystem::PresentIfChanged() {
    // One list serves both the signature and the drawing, so the two describe the same state.
    const std::vector<DrawItem> items = CollectDrawList();
    const std::uint64_t shown = Signature(items);
    const bool exposed = window_->TakeExposed();
    // presented_ starts empty and equals no signature, so the first frame is always drawn. An
    // exposed window is drawn again even when nothing changed.
    if (!exposed && presented_ == shown)
        return;
    Draw(items);
    window_->Present(renderer_.Target());
    presented_ = shown;
}

// Covers what Draw depends on: screen size, scale, and each item's graphic, alpha and clip, with
// the graphic adding its own state. A new input to drawing has to be added here too, or the window
// keeps showing the old picture. The item's canvas and clipWorld are left out because Draw does
// not read them.
std::uint64_t UISystem::Signature(const std::vector<DrawItem>& items) const {
    const Engine::ScreenSize screen = engine_.Screen();
    FrameSignature signature;
    signature.Add(screen.width).Add(screen.height).Add(Camera().pixelsPerUnit).Add(items.size());
    for (const DrawItem& item : items) {
        signature.Add(reinterpret_cast<std::uintptr_t>(item.graphic)).Add(item.effect.alpha);
        signature.Add(item.clip.x).Add(item.clip.y).Add(item.clip.width).Add(item.clip.height);
        item.graphic->AddVisualState(signature);
    }
    return signature.Value();
}

void UISystem::Draw(const std::vector<DrawItem>& items) {
    drawn_ = true;
    ++draws_;
    Engine::ScreenSize screen = engine_.Screen();
    // The screen can change between drawings, so the target is matched to it here, before
    // clearing.
    if (renderer_.Target().Width() != screen.width || renderer_.Target().Height() != screen.height)
        renderer_.Resize(screen.width, screen.height);
    renderer_.Clear(options_.clearColor);
    float ppu = Camera().pixelsPerUnit;
    // World y runs up and pixel y down: at 2 pixels per unit and a height of 1440, the point (10,
    // 100) lands on (20, 1240).
    Affine2 worldToPixels{ppu, 0, 0, -ppu, 0, float(screen.height)};
    for (const DrawItem& item : items) {
        // Such items stay in the list, and so in the signature, but cost no drawing.
        if (item.effect.alpha <= 0 || item.clip.Empty())
            continue;
        DrawContext context{renderer_, worldToPixels, item.effect.alpha, item.clip};
        item.graphic->Draw(context);
    }
}

std::optional<RaycastResult> UISystem::Raycast(Vec2 screen) const {
    Vec2 world = Camera().ScreenToWorldPoint(screen);
    auto items = CollectItems(true);
    // Backwards through the drawing order, so the first graphic that accepts the point is the
    // topmost. The masks are tested in world units, and alpha is not looked at in this loop.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->clipWorld && !it->clipWorld->Contains(world))
            continue;
        if (it->graphic->IsRaycastLocationValid(world))
            return RaycastResult{&it->graphic->Object(), it->graphic};
    }
    return std::nullopt;
}

// Goes through Frame, so a target that is still current is saved without another drawing.
bool UISystem::SaveScreenshot(const std::filesystem::path& file) { return Frame().SavePng(file); }

}  // namespace Pellagon::Platform::UI
