/*
 * Turns the settings file into a live screen frame. Load reads the settings or falls back to
 * defaults; CreateUIInstance then registers the component types, loads the frame template into the
 * active scene and, if asked, passes the frame to RegisterListedScreens. Registration comes before
 * any template is loaded, because the templates refer to components by name. A damaged settings
 * file gives the defaults, a frame template without a UIFrame gives null, and a screen that can't
 * be used is dropped while the rest of the list goes on.
 */
#include "ui/shell/frame/UISettings.h"

#include "foundation/core/BaseDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/UITemplates.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/UIBtnScaleEffect.h"
#include "ui/shell/anim/UpShowAnim.h"
#include "ui/shell/anim/FloatAnim.h"
#include "ui/shell/anim/ReverseFX.h"
#include "ui/shell/anim/ShowItemAnim.h"
#include "ui/shell/anim/LoopAnim.h"
#include "ui/shell/anim/IllusionAnim.h"
#include "ui/shell/anim/LoomAnim.h"
#include "ui/shell/anim/ScaleShowAnim.h"
#include "ui/shell/anim/WindowFX.h"
#include "ui/shell/anim/screens/DataUIAnim.h"
#include "ui/shell/anim/screens/HonorGetUIAnim.h"
#include "ui/shell/anim/screens/MainUIAnim.h"
#include "ui/shell/anim/screens/ObtainItemsUIAnim.h"
#include "ui/shell/anim/screens/SelectRoleUIAnim.h"
#include "ui/shell/anim/screens/TeamInviteUIAnim.h"
#include "ui/shell/anim/screens/TrainUIAnim.h"
#include "ui/shell/anim/screens/UserUIAnim.h"
#include "ui/shell/frame/LegacyAnimationScreenTransition.h"
#include "ui/shell/frame/SimpleFadeTransition.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/guide/MainUIGuide.h"
#include "ui/shell/guide/RegGuideUI.h"
#include "ui/shell/icons/ImageFont.h"
#include "ui/shell/layout/FixAnchoredPositionYByScreenTComponent.h"
#include "ui/shell/layout/FixHeightByScreenTComponent.h"
#include "ui/shell/layout/FixScaleByScreenTComponent.h"
#include "ui/shell/layout/FixTopByScreenTComponent.h"
#include "ui/shell/layout/ForceRebuildLayout.h"
#include "ui/shell/widgets/NavigationBtnItem.h"
#include "ui/shell/widgets/ActiveToggle.h"
#include "ui/shell/widgets/VideoBtn.h"
#include "ui/shell/widgets/DarkLightItem.h"
#include "ui/shell/widgets/RegularPolygonDraw.h"
#include "ui/shell/widgets/AlphaTestImage.h"
#include "ui/shell/widgets/DragActionComponent.h"
#include "ui/shell/widgets/SelectLangItem.h"
#include "ui/shell/widgets/TipItem.h"

#include <nlohmann/json.hpp>

namespace UIFramework {

using Pellagon::BaseDebug;
using Pellagon::Platform::ComponentRegistry;
namespace Texts = Pellagon::ShellTexts;

// Pairs each component type with the string a template uses for it. The strings are the class
// names without their namespace, but they are plain literals: renaming a class doesn't change its
// key, and changing a key cuts off the templates that still use the old one. A new component type
// needs a line here before a template can name it. CreateUIInstance calls this each time it runs,
// so the same pairs are registered again for a second frame.
void RegisterShellComponents() {
    ComponentRegistry::Register<UIFrame>("UIFrame");
    ComponentRegistry::Register<PanelUILayer>("PanelUILayer");
    ComponentRegistry::Register<WindowUILayer>("WindowUILayer");
    ComponentRegistry::Register<WindowParaLayer>("WindowParaLayer");
    ComponentRegistry::Register<SimpleFadeTransition>("SimpleFadeTransition");
    ComponentRegistry::Register<Examples::LegacyAnimationScreenTransition>("LegacyAnimationScreenTransition");
    ComponentRegistry::Register<Pellagon::FixAnchoredPositionYByScreenTComponent>("FixAnchoredPositionYByScreenTComponent");
    ComponentRegistry::Register<Pellagon::FixHeightByScreenTComponent>("FixHeightByScreenTComponent");
    ComponentRegistry::Register<Pellagon::FixScaleByScreenTComponent>("FixScaleByScreenTComponent");
    ComponentRegistry::Register<Pellagon::FixTopByScreenTComponent>("FixTopByScreenTComponent");
    ComponentRegistry::Register<Pellagon::ForceRebuildLayout>("ForceRebuildLayout");
    ComponentRegistry::Register<Pellagon::NavigationBtnItem>("NavigationBtnItem");
    ComponentRegistry::Register<Pellagon::TipItem>("TipItem");
    ComponentRegistry::Register<Pellagon::SelectLangItem>("SelectLangItem");
    ComponentRegistry::Register<Pellagon::ImageFont>("ImageFont");
    ComponentRegistry::Register<Pellagon::ActiveToggle>("ActiveToggle");
    ComponentRegistry::Register<Pellagon::VideoBtn>("VideoBtn");
    ComponentRegistry::Register<Pellagon::DarkLightItem>("DarkLightItem");
    ComponentRegistry::Register<Pellagon::RegularPolygonDraw>("RegularPolygonDraw");
    ComponentRegistry::Register<Pellagon::AlphaTestImage>("AlphaTestImage");
    ComponentRegistry::Register<Pellagon::DragActionComponent>("DragActionComponent");
    ComponentRegistry::Register<Pellagon::UIBtnScaleEffect>("UIBtnScaleEffect");
    ComponentRegistry::Register<Pellagon::UpShowAnim>("UpShowAnim");
    ComponentRegistry::Register<Pellagon::FloatAnim>("FloatAnim");
    ComponentRegistry::Register<Pellagon::ReverseFX>("ReverseFX");
    ComponentRegistry::Register<Pellagon::ShowItemAnim>("ShowItemAnim");
    ComponentRegistry::Register<Pellagon::LoopAnim>("LoopAnim");
    ComponentRegistry::Register<Pellagon::IllusionAnim>("IllusionAnim");
    ComponentRegistry::Register<Pellagon::LoomAnim>("LoomAnim");
    ComponentRegistry::Register<Pellagon::ScaleShowAnim>("ScaleShowAnim");
    ComponentRegistry::Register<Pellagon::WindowFX>("WindowFX");
    ComponentRegistry::Register<Pellagon::DataUIAnim>("DataUIAnim");
    ComponentRegistry::Register<Pellagon::HonorGetUIAnim>("HonorGetUIAnim");
    ComponentRegistry::Register<Pellagon::MainUIAnim>("MainUIAnim");
    ComponentRegistry::Register<Pellagon::ObtainItemsUIAnim>("ObtainItemsUIAnim");
    ComponentRegistry::Register<Pellagon::SelectRoleUIAnim>("SelectRoleUIAnim");
    ComponentRegistry::Register<Pellagon::TeamInviteUIAnim>("TeamInviteUIAnim");
    ComponentRegistry::Register<Pellagon::TrainUIAnim>("TrainUIAnim");
    ComponentRegistry::Register<Pellagon::UserUIAnim>("UserUIAnim");
    ComponentRegistry::Register<Pellagon::MainUIGuide>("MainUIGuide");
    ComponentRegistry::Register<Pellagon::RegGuideUI>("RegGuideUI");
}

// Starts from the defaults and lets the file override them key by key. A file holding only
// "templateUI" therefore changes the frame template and leaves the screen list empty and
// deactivateScreenObjects true.
UISettings UISettings::Load() {
    UISettings settings;
    settings.templateUI = std::string(Texts::DefaultFrameTemplate);
    auto text = Pellagon::Platform::Resources::LoadText(Texts::UISettingsFile);
    if (!text) {
        BaseDebug::LogError(fmt::format(Texts::UISettingsMissing, Texts::UISettingsFile));
        return settings;
    }
    // Covers both text that doesn't parse and values of the wrong type, since nlohmann's parse and
    // type errors share this exception base.
    try {
        auto json = nlohmann::json::parse(*text);
        // value() gives the current setting back when the key is absent, but throws when the key
        // is there with a type that can't be converted.
        settings.templateUI = json.value("templateUI", settings.templateUI);
        settings.screensToRegister = json.value("screensToRegister", settings.screensToRegister);
        settings.deactivateScreenObjects = json.value("deactivateScreenObjects", settings.deactivateScreenObjects);
    } catch (const nlohmann::json::exception& e) {
        BaseDebug::LogError(fmt::format(Texts::UISettingsDamaged, Texts::UISettingsFile, e.what()));
        // Built afresh because settings may be half filled by now: with a good "templateUI" and a
        // number for "screensToRegister", the first is already stored when the second throws. The
        // braces fill the members by position, so this line must follow their order in the class.
        return UISettings{std::string(Texts::DefaultFrameTemplate), {}, true};
    }
    return settings;
}

// Returns null when the template gives no root or the root has no UIFrame, so callers must check
// the result. Problems with single screens don't affect it: the frame is returned even if none of
// the listed screens could be registered.
UIFrame* UISettings::CreateUIInstance(bool instanceAndRegisterScreens) const {
    RegisterShellComponents();
    auto& scene = Pellagon::Platform::Engine::Current().ActiveScene();
    auto loaded = Pellagon::Platform::UI::UITemplates::LoadFrame(scene, templateUI);
    if (loaded.root == nullptr)
        return nullptr;
    auto* frame = loaded.root->GetComponent<UIFrame>();
    if (frame == nullptr) {
        BaseDebug::LogError(fmt::format(Texts::NoFrameComponent, templateUI));
        // The template's objects are already in the scene, so without this a rejected frame would
        // stay there with nobody holding a pointer to it.
        scene.Destroy(*loaded.root);
        return nullptr;
    }
    // Passing false gives a frame with none of the listed screens; UIFrame can still load one by
    // id when it is first asked for.
    if (instanceAndRegisterScreens)
        RegisterListedScreens(*frame);
    return frame;
}

// Handles each id on its own, so a failure ends only that turn of the loop. A screen that was
// loaded but not accepted is destroyed before moving on, which leaves only registered screens
// behind.
void UISettings::RegisterListedScreens(UIFrame& frame) const {
    // The frame's own scene, so that the screens end up beside it whichever scene is active.
    auto& scene = frame.Object().OwnerScene();
    for (const std::string& id : screensToRegister) {
        auto loaded = Pellagon::Platform::UI::UITemplates::LoadScreen(scene, id);
        if (loaded.root == nullptr)
            continue;  // the loader named the file
        auto* controller = loaded.root->GetComponent<IUIScreenController>();
        if (controller == nullptr) {
            BaseDebug::LogError(fmt::format(Texts::NoScreenController, id));
            scene.Destroy(*loaded.root);
            continue;
        }
        // Refused when the id is taken or the controller is neither a window nor a panel. With the
        // list "Shop", "Bag", "Shop", the third turn loads a second copy of "Shop", is refused and
        // destroys that copy; the first one stays registered.
        if (!frame.RegisterScreen(id, *controller, loaded.root)) {
            scene.Destroy(*loaded.root);
            continue;
        }
        // Done only after registration has succeeded. With the flag off, a screen keeps the active
        // state it has at this point.
        if (deactivateScreenObjects && loaded.root->ActiveSelf())
            loaded.root->SetActive(false);
    }
}

}  // namespace UIFramework
