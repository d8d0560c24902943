/*
 * Plays the guide step that points the player at the next button. PlayGuideStep darkens the
 * navigation, lifts the button out of its panel into buttonRoot and starts the circle and hand
 * animation; a click on the button finishes the step and undoes all of this. The click handler is
 * attached only while the component is enabled. Between the two, buttonSibling_ remembers the
 * button's place in its panel.
 */
#include "ui/shell/guide/MainUIGuide.h"

#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

using Platform::UI::RectOf;

// The circle shrinks from 3 times its size to 0.97 while fading in over 0.3 seconds, then the hand
// fades in over 0.7, one second in all. Without a circle only the hand's 0.7 remain.
constexpr float CircleStartScale = 3;
constexpr float CircleEndScale = 0.97f;
constexpr float CircleSeconds = 0.3f;
constexpr float HandSeconds = 0.7f;

// Another parent, the same place on the canvas.
void MoveUnder(Platform::GameObject& object, Platform::GameObject& parent) {
    Platform::UI::RectTransform& rect = RectOf(object);
    // Read before the parent changes, as the same local position would mean another place under
    // the new one.
    Platform::Vector3 world = AnimationExtensions::WorldPosition(rect);
    object.SetParent(&parent);
    AnimationExtensions::SetWorldPosition(rect, world);
}

}  // namespace

void MainUIGuide::DeclareFields(Platform::FieldList& fields) {
    fields.Add("darkImage", &MainUIGuide::darkImage)
        .Add("buttonRoot", &MainUIGuide::buttonRoot)
        .Add("handPos", &MainUIGuide::handPos)
        .Add("nextPanel", &MainUIGuide::nextPanel)
        .Add("nextBtn", &MainUIGuide::nextBtn)
        .Add("guideCircleImage", &MainUIGuide::guideCircleImage)
        .Add("handImage", &MainUIGuide::handImage);
}

// Lists the unset fields the step can't run without; with handPos and nextBtn unset it gives
// "handPos, nextBtn". guideCircleImage is left out because it is tested wherever it is used.
std::string MainUIGuide::MissingFields() const {
    std::string missing;
    auto check = [&missing](const void* field, std::string_view name) {
        if (field == nullptr)
            missing += fmt::format("{}{}", missing.empty() ? "" : ", ", name);
    };
    check(buttonRoot, "buttonRoot");
    check(handPos, "handPos");
    check(nextPanel, "nextPanel");
    check(nextBtn, "nextBtn");
    check(handImage, "handImage");
    return missing;
}

void MainUIGuide::PlayGuideStep() {
    // Checked before anything changes: the navigation is lit again only by a click on the button,
    // which a step that never started could not offer.
    if (std::string missing = MissingFields(); !missing.empty()) {
        BaseDebug::LogError(fmt::format(ShellTexts::GuideFieldsMissing, Object().Path(), missing));
        return;
    }
    ActionManager::Guide::NeedDarkNav.Raise(true);
    Object().SetActive(true);
    sequence_.Kill();
    LiftButton();
    StartSequence();
}

void MainUIGuide::LiftButton() {
    Platform::GameObject& button = nextBtn->Object();
    // Taken before the move, since the index counts only among the children of the current parent.
    buttonSibling_ = button.SiblingIndex();
    MoveUnder(button, *buttonRoot);
    Platform::UI::RectTransform& holder = RectOf(*handPos);
    Platform::Vector3 target = AnimationExtensions::WorldPosition(RectOf(button));
    target.y += HandRaise;
    AnimationExtensions::SetWorldPosition(holder, target);
}

void MainUIGuide::StartSequence() {
    sequence_ = Platform::TweenEngine::Current().NewSequence();
    sequence_.SetTarget(*this);
    if (guideCircleImage != nullptr) {
        Platform::UI::RectTransform& circle = RectOf(guideCircleImage->Object());
        guideCircleImage->Object().SetActive(true);
        Extensions::SetAlpha(*guideCircleImage, 0);
        circle.SetLocalScale({CircleStartScale, CircleStartScale, 1});
        sequence_.Append(Platform::TweenShortcuts::Fade(*guideCircleImage, 1, CircleSeconds))
            .Join(Platform::TweenShortcuts::Scale(circle, CircleEndScale, CircleSeconds));
    }
    // Made invisible up front, so the hand doesn't show while the circle is still playing.
    Extensions::SetAlpha(*handImage, 0);
    sequence_.Append(Platform::TweenShortcuts::Fade(*handImage, 1, HandSeconds));
}

void MainUIGuide::OnEnable() {
    // The flag keeps a second enable from adding the handler twice, which would finish the step
    // twice on one click. It also stays false without a button, so OnDisable never reaches a null
    // nextBtn.
    if (nextBtn == nullptr || listening_)
        return;
    click_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); });
    listening_ = true;
}

void MainUIGuide::OnDisable() {
    if (!listening_)
        return;
    nextBtn->onClick.Remove(click_);
    listening_ = false;
}

void MainUIGuide::OnClickNextBtn() {
    CrashLogManager::Instance().LogButtonTrig(ShellTexts::MainUIName, nextBtn->Object().Name());
    GameLogic::GuideMgr().FinishStarterGuide(GuideType::GuideNextButton);
    sequence_.Kill();
    sequence_ = {};
    Object().SetActive(false);
    ActionManager::Guide::NeedDarkNav.Raise(false);
    Platform::GameObject& button = nextBtn->Object();
    MoveUnder(button, *nextPanel);
    // Must follow the move, because the index applies to the new parent's children. It restores
    // the old place only if nextPanel is the parent the button was lifted from: a third child,
    // index 2, becomes the third again.
    button.SetSiblingIndex(buttonSibling_);
    if (guideCircleImage != nullptr)
        guideCircleImage->Object().SetActive(false);
}

}  // namespace Pellagon
