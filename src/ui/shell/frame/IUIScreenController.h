/*
 * Lets the layers and the frame drive a screen without knowing its properties type. A layer shows
 * and hides through this interface and learns the outcome through the four callbacks, which hand
 * back the screen itself. The panel and window interfaces add what their own layer needs to place
 * or queue the screen.
 */
#pragma once

#include "platform/Scene.h"
#include "ui/shell/frame/ScreenProperties.h"

#include <functional>
#include <memory>
#include <string>

namespace UIFramework {

// What the layers know of a screen.
class IUIScreenController {
public:
    using ScreenCallback = std::function<void(IUIScreenController&)>;

    virtual ~IUIScreenController() = default;

    virtual const std::string& ScreenId() const = 0;
    virtual void SetScreenId(std::string id) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Show(std::shared_ptr<IScreenProperties> props = nullptr) = 0;
    virtual void Hide(bool animate = true) = 0;

    virtual const ScreenCallback& InTransitionFinished() const = 0;
    virtual void SetInTransitionFinished(ScreenCallback callback) = 0;
    virtual const ScreenCallback& OutTransitionFinished() const = 0;
    virtual void SetOutTransitionFinished(ScreenCallback callback) = 0;
    // Raised by the screen to ask for its own closing, as AWindowController::UI_Close does; the
    // screen does not hide itself there.
    virtual const ScreenCallback& CloseRequest() const = 0;
    virtual void SetCloseRequest(ScreenCallback callback) = 0;
    virtual const ScreenCallback& ScreenDestroyed() const = 0;
    virtual void SetScreenDestroyed(ScreenCallback callback) = 0;

    // The scene object the screen lives on.
    virtual Pellagon::Platform::GameObject& ScreenObject() const = 0;
};

// Virtual inheritance gives a screen that joins this interface with AUIScreenController a single
// IUIScreenController, so the base's Show, Hide and callbacks serve both.
class IPanelController : public virtual IUIScreenController {
public:
    virtual PanelPriority Priority() const = 0;
};

class IWindowController : public virtual IUIScreenController {
public:
    virtual bool HideOnForegroundLost() const = 0;
    virtual bool IsPopup() const = 0;
    // The type is written with its full scope because the method's name hides it inside the class.
    virtual ::UIFramework::WindowPriority WindowPriority() const = 0;
    // A pop-up over a dimmed, input-blocking backdrop; a toast answers false.
    virtual bool DarkensBackground() const { return true; }
};

}  // namespace UIFramework
