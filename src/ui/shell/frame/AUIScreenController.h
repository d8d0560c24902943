/*
 * Runs one screen through its showings: takes the record for a show, calls the subclass hooks,
 * switches the scene object on and off, plays the transitions and tells the owner through
 * callbacks. Show and Hide both go through DoAnimation, whose finish step is
 * OnInTransitionFinished or OnOutTransitionFinished; those two set isVisible_ and then notify.
 * Listeners are held from a Show until the next Hide or OnDestroy, with isListenerAdded_ keeping
 * adds and removes paired. Whether the object is already active decides if a Show animates.
 */
#pragma once

#include "foundation/core/BaseDebug.h"
#include "platform/FieldList.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/ATransitionComponent.h"
#include "ui/shell/frame/IUIScreenController.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace UIFramework {

// The base of every screen. T is its properties record; it holds the template's own record (the
// "properties" block of its template file) until a show passes another. A template's properties
// block sets the record's fields, and the screen's own declared fields beside them.
template <class T>
class AUIScreenController : public Pellagon::Platform::Component, public virtual IUIScreenController {
public:
    ATransitionComponent* animIn = nullptr;
    ATransitionComponent* animOut = nullptr;
    std::shared_ptr<T> properties = std::make_shared<T>();

    static void DeclareFields(Pellagon::Platform::FieldList& fields) {
        fields.Add("animIn", &AUIScreenController::animIn).Add("animOut", &AUIScreenController::animOut);
        // Each record field is bound to the one properties member under its own name, and the
        // codec for the shared pointer uses that name to pick what to fill. With WindowProperties,
        // "isPopup" becomes a field of the screen that leads to properties->isPopup.
        for (const auto& field : RecordFields<T>::Of().Fields())
            fields.Add(field.name, &AUIScreenController::properties);
    }

    const std::string& ScreenId() const override { return screenId_; }
    void SetScreenId(std::string id) override { screenId_ = std::move(id); }
    bool IsVisible() const override { return isVisible_; }

    // Without a record the held one stays, so a later Show() reuses the last record that was
    // passed.
    void Show(std::shared_ptr<IScreenProperties> props = nullptr) override {
        if (props) {
            auto typed = std::dynamic_pointer_cast<T>(props);
            // A record of another type ends the call here, before a hook has run or the object has
            // changed.
            if (!typed) {
                Pellagon::BaseDebug::LogError(fmt::format(Pellagon::ShellTexts::WrongPropertiesType, screenId_,
                                                          boost::core::demangle(typeid(*props).name()),
                                                          boost::core::demangle(typeid(T).name())));
                return;
            }
            SetProperties(std::move(typed));
        }
        if (auto* popUp = dynamic_cast<Pellagon::IPopUI*>(this))
            popUp->ArmPopStep();
        // When the object is inactive these hooks run before DoAnimation activates it, so the
        // screen is ordered, fitted and filled by the time it appears.
        HierarchyFixOnShow();
        OnFitScreen();
        OnPropertiesSet();
        // A second Show without a Hide between them must not add the listeners twice.
        if (!isListenerAdded_) {
            isListenerAdded_ = true;
            AddListeners();
        }
        // An object that is already active takes the new record and hooks but does not play animIn
        // again; the finished callback is sent within this call.
        if (Object().ActiveSelf()) {
            AfterActive();
            Notify(inTransitionFinished_);
            return;
        }
        // With no animIn the finish step runs inside DoAnimation, so the callback comes before
        // AfterActive; with a timed transition it comes after.
        DoAnimation(animIn, [this] { OnInTransitionFinished(); }, true);
        AfterActive();
    }

    // Listeners go before the out transition starts, while the object stays active until the
    // transition finishes. With animate false a null transition is passed, so the object is
    // inactive and the callback sent before WhileHiding runs.
    void Hide(bool animate = true) override {
        if (isListenerAdded_) {
            isListenerAdded_ = false;
            RemoveListeners();
        }
        DoAnimation(animate ? animOut : nullptr, [this] { OnOutTransitionFinished(); }, false);
        WhileHiding();
    }

    const ScreenCallback& InTransitionFinished() const override { return inTransitionFinished_; }
    void SetInTransitionFinished(ScreenCallback callback) override { inTransitionFinished_ = std::move(callback); }
    const ScreenCallback& OutTransitionFinished() const override { return outTransitionFinished_; }
    void SetOutTransitionFinished(ScreenCallback callback) override { outTransitionFinished_ = std::move(callback); }
    const ScreenCallback& CloseRequest() const override { return closeRequest_; }
    void SetCloseRequest(ScreenCallback callback) override { closeRequest_ = std::move(callback); }
    const ScreenCallback& ScreenDestroyed() const override { return screenDestroyed_; }
    void SetScreenDestroyed(ScreenCallback callback) override { screenDestroyed_ = std::move(callback); }

    Pellagon::Platform::GameObject& ScreenObject() const override { return Object(); }

    const std::shared_ptr<T>& Properties() const { return properties; }

    // The owner is told first, while the callbacks are still set; they are then dropped so that
    // nothing more is sent. Listeners are removed here only if the screen was never hidden after
    // its last Show.
    void OnDestroy() override {
        Notify(screenDestroyed_);
        inTransitionFinished_ = nullptr;
        outTransitionFinished_ = nullptr;
        closeRequest_ = nullptr;
        screenDestroyed_ = nullptr;
        if (isListenerAdded_) {
            isListenerAdded_ = false;
            RemoveListeners();
        }
    }

protected:
    // The hooks a screen overrides; empty here.
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void OnPropertiesSet() {}
    virtual void OnFitScreen() {}
    virtual void AfterActive() {}
    virtual void WhileHiding() {}
    // Replaces the held record outright; AWindowController overrides this to carry the held window
    // settings into the new record.
    virtual void SetProperties(std::shared_ptr<T> props) { properties = std::move(props); }
    virtual void HierarchyFixOnShow() {}

    void Notify(const ScreenCallback& callback) {
        // Calling an empty std::function throws, so an unset callback is skipped.
        if (callback)
            callback(*this);
    }

private:
    // The finish step may come frames later, from a transition that outlived nothing of ours: it
    // holds the screen weakly.
    void DoAnimation(ATransitionComponent* animation, std::function<void()> finish, bool visible) {
        if (animation == nullptr) {
            Object().SetActive(visible);
            finish();
            return;
        }
        if (visible && !Object().ActiveSelf())
            Object().SetActive(true);
        std::weak_ptr<Component> self = weak_from_this();
        animation->Animate(Pellagon::Platform::UI::RectOf(Object()), [self, finish = std::move(finish)] {
            // The finish step uses the screen's raw this, so it may run only while the lock keeps
            // the component alive and it is not marked as destroyed.
            if (auto alive = self.lock(); alive && !alive->IsDestroyed())
                finish();
        });
    }

    void OnInTransitionFinished() {
        // Set before the callback, so that a receiver asking IsVisible already gets true.
        isVisible_ = true;
        Notify(inTransitionFinished_);
    }

    void OnOutTransitionFinished() {
        isVisible_ = false;
        Object().SetActive(false);
        Notify(outTransitionFinished_);
    }

    std::string screenId_;
    ScreenCallback inTransitionFinished_;
    ScreenCallback outTransitionFinished_;
    ScreenCallback closeRequest_;
    ScreenCallback screenDestroyed_;
    // Changes only when a transition ends: still false while the first animIn plays, and still
    // true while animOut plays after it.
    bool isVisible_ = false;
    bool isListenerAdded_ = false;
};

}  // namespace UIFramework
