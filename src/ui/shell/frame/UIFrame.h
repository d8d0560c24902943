#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/shell/frame/PanelUILayer.h"
#include "ui/shell/frame/WindowUILayer.h"

#include <memory>
#include <optional>
#include <string>

namespace UIFramework {

// The screen frame: one canvas with a panel layer and a window layer. Screens are registered by
// id, shown and hidden by id; a screen not registered is loaded from its template
// (ui/screens/<id>.json) the first time it is asked for. Input is off while a window animates.
class UIFrame : public Pellagon::Platform::Component {
public:
    enum class ScreenKind { Window, Panel };

    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    bool initializeOnAwake = true;

    void Awake() override;
    void Initialize();

    // Whether a registered or newly loaded screen took the request (a window may wait in the
    // queue); false when no screen of that id could be found or made.
    bool ShowScreen(const std::string& id, std::shared_ptr<IScreenProperties> properties = nullptr);
    void HideScreen(const std::string& id);

    void ShowPanel(const std::string& id);
    void ShowPanel(const std::string& id, std::shared_ptr<IPanelProperties> properties);
    void HidePanel(const std::string& id);
    void OpenWindow(const std::string& id);
    void OpenWindow(const std::string& id, std::shared_ptr<IWindowProperties> properties);
    void CloseWindow(const std::string& id);
    void CloseCurrentWindow();

    // The registered panel as T, or none (an error for an unknown id).
    template <class T>
    T* GetPanel(const std::string& id) {
        IPanelController* panel = panelLayer != nullptr ? panelLayer->GetScreen(id) : nullptr;
        if (panel == nullptr) {
            LogUnknown(id);
            return nullptr;
        }
        return dynamic_cast<T*>(panel);
    }
    bool IsPanelOpen(const std::string& id) const { return panelLayer != nullptr && panelLayer->IsPanelVisible(id); }

    // A window goes to the window layer (a popup into its para-layer), a panel under the para-layer
    // of its template's priority. False when the id is taken or the controller is of neither kind.
    bool RegisterScreen(const std::string& id, IUIScreenController& controller, Pellagon::Platform::GameObject* screenObject);
    void RegisterPanel(const std::string& id, IPanelController& controller);
    void RegisterWindow(const std::string& id, IWindowController& controller);
    void UnregisterPanel(const std::string& id, IPanelController& controller);
    void UnregisterWindow(const std::string& id, IWindowController& controller);

    bool IsScreenRegistered(const std::string& id) const { return Kind(id).has_value(); }
    // The window layer is asked first.
    std::optional<ScreenKind> Kind(const std::string& id) const;

    void HideAll(bool animate = true);
    void CloseAllWindows(bool animate = true);
    void HideAllPanels(bool animate = true);

    PanelUILayer* PanelLayer() const { return panelLayer; }
    WindowUILayer* WindowLayer() const { return windowLayer; }
    Pellagon::Platform::UI::Canvas* MainCanvas();
    Pellagon::Platform::UI::CanvasCamera UICamera();

private:
    bool LoadOnDemand(const std::string& id);
    void OnRequestScreenBlock();
    void OnRequestScreenUnblock();
    static void LogUnknown(const std::string& id);

    PanelUILayer* panelLayer = nullptr;
    WindowUILayer* windowLayer = nullptr;
    Pellagon::Platform::UI::Canvas* mainCanvas = nullptr;
    Pellagon::Platform::UI::GraphicRaycaster* graphicRaycaster = nullptr;
};

}  // namespace UIFramework
