/*
 * Gives callers one entry point for screens by id and passes each request to the panel layer or
 * the window layer. Initialize finds both layers and must run before screens are registered or
 * shown. ShowScreen asks Kind which layer knows the id and, if neither does, has LoadOnDemand
 * create the screen from its template and register it. The frame also switches its canvas
 * raycaster off and on when the window layer asks for input to be blocked or released.
 */
#include "ui/shell/frame/UIFrame.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/Engine.h"
#include "platform/ui/UITemplates.h"

namespace UIFramework {

using Pellagon::BaseDebug;
using Pellagon::Platform::GameObject;
namespace Texts = Pellagon::ShellTexts;

void UIFrame::DeclareFields(Pellagon::Platform::FieldList& fields) {
    fields.Add("initializeOnAwake", &UIFrame::initializeOnAwake);
}

// With initializeOnAwake false neither step happens here, and Initialize has to be called from
// elsewhere before the frame is used.
void UIFrame::Awake() {
    if (!initializeOnAwake)
        return;
    Initialize();
    Object().DontDestroyOnLoad();
}

// A missing layer is logged and the rest is still set up; the methods below check each layer
// pointer before using it.
void UIFrame::Initialize() {
    panelLayer = Object().GetComponentInChildren<PanelUILayer>(true);
    if (panelLayer == nullptr)
        BaseDebug::LogError(fmt::format(Texts::NoPanelLayer, Object().Path()));
    else
        panelLayer->Initialize();
    windowLayer = Object().GetComponentInChildren<WindowUILayer>(true);
    if (windowLayer == nullptr) {
        BaseDebug::LogError(fmt::format(Texts::NoWindowLayer, Object().Path()));
    } else {
        windowLayer->Initialize();
        // The window layer keeps these two hooks, so they hold the frame weakly and do nothing
        // once it is gone.
        std::weak_ptr<Component> self = weak_from_this();
        windowLayer->RequestScreenBlock = [self, this] {
            if (self.lock())
                OnRequestScreenBlock();
        };
        windowLayer->RequestScreenUnblock = [self, this] {
            if (self.lock())
                OnRequestScreenUnblock();
        };
    }
    if (Pellagon::Platform::UI::Canvas* canvas = MainCanvas())
        graphicRaycaster = canvas->Object().GetComponent<Pellagon::Platform::UI::GraphicRaycaster>();
}

// True means that the id was known or could be loaded and the request went to its layer, not that
// the screen is already visible.
bool UIFrame::ShowScreen(const std::string& id, std::shared_ptr<IScreenProperties> properties) {
    // Logged before the lookup, so an id that cannot be loaded is recorded as well.
    Pellagon::CrashLogManager::Instance().LogWindowOpen(id);
    std::optional<ScreenKind> kind = Kind(id);
    if (!kind) {
        if (!LoadOnDemand(id))
            return false;
        // Loading has registered the screen, so the second lookup tells which layer took it.
        kind = Kind(id);
    }
    // A record of the other kind casts to null, so a window given panel properties is opened as if
    // no record had been passed.
    if (kind == ScreenKind::Window)
        OpenWindow(id, std::dynamic_pointer_cast<IWindowProperties>(properties));
    else
        ShowPanel(id, std::dynamic_pointer_cast<IPanelProperties>(properties));
    return true;
}

// Creates a screen from its shipped template and registers it without showing it. On success the
// instance is inactive and belongs to a layer; on a failure after loading it is destroyed.
bool UIFrame::LoadOnDemand(const std::string& id) {
    if (!Pellagon::Platform::UI::UITemplates::IsShipped(fmt::format("{}{}", Texts::ScreenTemplateFolder, id))) {
        BaseDebug::LogError(fmt::format(Texts::NoScreenTemplate, id));
        return false;
    }
    auto loaded = Pellagon::Platform::UI::UITemplates::LoadScreen(Object().OwnerScene(), id);
    if (loaded.root == nullptr)
        return false;
    GameObject& instance = *loaded.root;
    // Show treats an active object as already on screen and skips animIn, so a fresh instance has
    // to start inactive.
    if (instance.ActiveSelf())
        instance.SetActive(false);
    auto* controller = instance.GetComponent<IUIScreenController>();
    if (controller == nullptr) {
        BaseDebug::LogError(fmt::format(Texts::NoScreenController, id));
        instance.OwnerScene().Destroy(instance);
        return false;
    }
    // Without a registration no later call could reach the instance by its id, so it is not kept
    // in the scene.
    if (!RegisterScreen(id, *controller, &instance)) {
        instance.OwnerScene().Destroy(instance);
        return false;
    }
    return true;
}

// An id that neither layer knows is ignored without a log entry, and nothing is loaded just to be
// hidden.
void UIFrame::HideScreen(const std::string& id) {
    std::optional<ScreenKind> kind = Kind(id);
    if (kind == ScreenKind::Window)
        CloseWindow(id);
    else if (kind == ScreenKind::Panel)
        HidePanel(id);
}

// Goes to the panel layer alone and loads nothing; only ShowScreen creates a screen on demand.
// Without a panel layer the id is logged as unknown.
void UIFrame::ShowPanel(const std::string& id) {
    if (panelLayer == nullptr)
        return LogUnknown(id);
    panelLayer->ShowScreenById(id);
}

void UIFrame::ShowPanel(const std::string& id, std::shared_ptr<IPanelProperties> properties) {
    if (panelLayer == nullptr)
        return LogUnknown(id);
    panelLayer->ShowScreenById(id, std::move(properties));
}

void UIFrame::HidePanel(const std::string& id) {
    if (panelLayer == nullptr)
        return LogUnknown(id);
    panelLayer->HideScreenById(id);
}

void UIFrame::OpenWindow(const std::string& id) {
    if (windowLayer == nullptr)
        return LogUnknown(id);
    windowLayer->ShowScreenById(id);
}

void UIFrame::OpenWindow(const std::string& id, std::shared_ptr<IWindowProperties> properties) {
    if (windowLayer == nullptr)
        return LogUnknown(id);
    windowLayer->ShowScreenById(id, std::move(properties));
}

void UIFrame::CloseWindow(const std::string& id) {
    if (windowLayer == nullptr)
        return LogUnknown(id);
    windowLayer->HideScreenById(id);
}

// Does nothing while no window is current.
void UIFrame::CloseCurrentWindow() {
    if (windowLayer != nullptr && windowLayer->CurrentWindow != nullptr)
        CloseWindow(windowLayer->CurrentWindow->ScreenId());
}

// Picks the layer by the controller's interface, testing for a window first, so a controller with
// both interfaces becomes a window. The object is moved under the layer only after the layer has
// accepted the id; a null screenObject leaves it where it is.
bool UIFrame::RegisterScreen(const std::string& id, IUIScreenController& controller, GameObject* screenObject) {
    if (auto* window = dynamic_cast<IWindowController*>(&controller)) {
        if (windowLayer == nullptr || !windowLayer->RegisterScreen(id, *window))
            return false;
        if (screenObject != nullptr)
            windowLayer->ReparentScreen(controller, *screenObject);
        return true;
    }
    if (auto* panel = dynamic_cast<IPanelController*>(&controller)) {
        if (panelLayer == nullptr || !panelLayer->RegisterScreen(id, *panel))
            return false;
        if (screenObject != nullptr)
            panelLayer->ReparentScreen(controller, *screenObject);
        return true;
    }
    BaseDebug::LogError(fmt::format(Texts::NoScreenController, id));
    return false;
}

// Unlike RegisterScreen, this leaves the panel's object under its present parent and does not
// report whether the layer accepted it.
void UIFrame::RegisterPanel(const std::string& id, IPanelController& controller) {
    if (panelLayer != nullptr)
        panelLayer->RegisterScreen(id, controller);
}

void UIFrame::RegisterWindow(const std::string& id, IWindowController& controller) {
    if (windowLayer != nullptr)
        windowLayer->RegisterScreen(id, controller);
}

void UIFrame::UnregisterPanel(const std::string& id, IPanelController& controller) {
    if (panelLayer != nullptr)
        panelLayer->UnregisterScreen(id, controller);
}

void UIFrame::UnregisterWindow(const std::string& id, IWindowController& controller) {
    if (windowLayer != nullptr)
        windowLayer->UnregisterScreen(id, controller);
}

// The window layer is asked first, so an id registered in both counts as a window. No value means
// that neither layer knows it.
std::optional<UIFrame::ScreenKind> UIFrame::Kind(const std::string& id) const {
    if (windowLayer != nullptr && windowLayer->IsScreenRegistered(id))
        return ScreenKind::Window;
    if (panelLayer != nullptr && panelLayer->IsScreenRegistered(id))
        return ScreenKind::Panel;
    return std::nullopt;
}

// Windows are told to hide before the panels.
void UIFrame::HideAll(bool animate) {
    CloseAllWindows(animate);
    HideAllPanels(animate);
}

void UIFrame::CloseAllWindows(bool animate) {
    if (windowLayer != nullptr)
        windowLayer->HideAll(animate);
}

void UIFrame::HideAllPanels(bool animate) {
    if (panelLayer != nullptr)
        panelLayer->HideAll(animate);
}

// Looked up on first use and then kept; while none is found, each call looks again.
Pellagon::Platform::UI::Canvas* UIFrame::MainCanvas() {
    if (mainCanvas == nullptr)
        mainCanvas = Object().GetComponent<Pellagon::Platform::UI::Canvas>();
    return mainCanvas;
}

Pellagon::Platform::UI::CanvasCamera UIFrame::UICamera() {
    return Pellagon::Platform::UI::Canvas::CameraFor(Pellagon::Platform::Engine::Current().Screen());
}

// Disabling the raycaster is how the frame blocks input during a window layer request; a frame
// without one ignores both requests. The flag is not counted, so one unblock ends any number of
// blocks.
void UIFrame::OnRequestScreenBlock() {
    if (graphicRaycaster != nullptr)
        graphicRaycaster->SetEnabled(false);
}

void UIFrame::OnRequestScreenUnblock() {
    if (graphicRaycaster != nullptr)
        graphicRaycaster->SetEnabled(true);
}

void UIFrame::LogUnknown(const std::string& id) {
    BaseDebug::LogError(fmt::format(Texts::UnknownScreenId, id));
}

}  // namespace UIFramework
