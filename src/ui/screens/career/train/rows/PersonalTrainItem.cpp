/*
 * Shows one coach slot in its hired or empty look and opens the coach choice for its type on a
 * tap. SetData reads the coach from the role each time and runs again on LearnPersonalTrain, so a
 * change made in the choice panel reaches the slot without the tab's help. Two timed jobs belong
 * to the slot: a delayed layout rebuild after its texts change and the entrance animation. Both
 * are killed when the slot is disabled.
 */
#include "ui/screens/career/train/rows/PersonalTrainItem.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/rows/CoachCard.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;
using Platform::TweenShortcuts;

constexpr float GrowSeconds = 0.3f;
constexpr float FadeAfter = 0.2f;

}  // namespace

void PersonalTrainItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("personalTrainItem", &PersonalTrainItem::personalTrainItem)
        .Bind("views", &PersonalTrainItem::views)
        .Bind("views/noTrainBg", &PersonalTrainItem::noTrainBg)
        .Bind("views/trainBg", &PersonalTrainItem::trainBg)
        .Bind("views/trainBg/trainBgButton", &PersonalTrainItem::trainBgButton)
        .Bind("views/trainIcon", &PersonalTrainItem::trainIcon)
        .Bind("views/addIcon", &PersonalTrainItem::addIcon)
        .Bind("views/desc", &PersonalTrainItem::desc)
        .Bind("views/emptyDesc", &PersonalTrainItem::emptyDesc)
        .Bind("views/buffNode", &PersonalTrainItem::buffNode)
        .Bind("views/buffNode/buff", &PersonalTrainItem::buff)
        .Bind("views/buffNode/buffValue", &PersonalTrainItem::buffValue)
        .Bind("views/emptyBuff", &PersonalTrainItem::emptyBuff)
        .Bind("views/costNode", &PersonalTrainItem::costNode)
        .Bind("views/costNode/costValue", &PersonalTrainItem::costValue);
}

void PersonalTrainItem::SetData() {
    auto role = FastLink::RoleData();
    const Data::PersonalCoachData* coach =
        role ? role->TrainData.GetPersonalCoach(static_cast<Data::PersonalCoachType>(type)) : nullptr;
    // A coach record can exist with Id 0, which counts as nobody hired, just like a missing record
    // or missing role.
    const bool hired = coach != nullptr && coach->Id != 0;
    // This list and the next are opposites driven by one flag, so a node that belongs to one look
    // must be in exactly one of them.
    for (Platform::GameObject* node : {costNode, &trainIcon->Object(), buffNode, &desc->Object(), &trainBg->Object()})
        node->SetActive(hired);
    for (Platform::GameObject* node : {addIcon, emptyDesc, &emptyBuff->Object(), &noTrainBg->Object()})
        node->SetActive(!hired);
    if (!hired)
        return;
    ConfRow<ConfPersonalTrian> conf = coach->Cfg();
    if (!conf) {
        BaseDebug::LogError(fmt::format(T::CoachWithoutRow, coach->Id));
        return;
    }
    CoachCard::Draw(*conf, *trainBg, *trainIcon);
    desc->SetText(conf->Name());
    buff->SetText(conf->Desc());
    buffValue->SetText(fmt::format("{}{}{}", T::BuffPrefix, conf->Ratio, T::BuffSuffix));
    // Killing the waiting call first means that several SetData calls in quick succession end in
    // one rebuild, timed from the last of them.
    layoutCall_.Kill();
    layoutCall_ = Platform::TweenEngine::Current().DelayedCall(LayoutDelay, [this] { DelayUpdateLayout(); });
    costValue->SetText(CoachCard::WeekCost(Utility::ChangeThousandsSeparator(conf->WeekCost)));
}

void PersonalTrainItem::DelayUpdateLayout() {
    // The two texts are rebuilt before the node that holds them, so that the parent is laid out
    // with their new sizes.
    for (Platform::GameObject* node : {&buff->Object(), &buffValue->Object(), buffNode})
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectOf(*node));
}

void PersonalTrainItem::PlayShowAnim(float delayTime) {
    // Drops an entrance still in progress, which would otherwise go on driving the same scale and
    // alpha as the new one.
    showSeq.Kill();
    showSeq = Platform::TweenEngine::Current().NewSequence();
    auto& rect = Platform::UI::RectOf(Object());
    // The start state is set at once, not in the sequence, so the slot stays hidden during its
    // delay instead of showing at full size first.
    rect.SetLocalScale({0, 0, 0});
    views->SetAlpha(0);
    // The fade overlaps the growth. With a delayTime of 0.1 the slot grows from 0.1 to 0.4 seconds
    // and its content fades in from 0.3 to 0.6.
    showSeq.Insert(delayTime, TweenShortcuts::Scale(rect, 1, GrowSeconds))
        .Insert(delayTime + FadeAfter, TweenShortcuts::Fade(*views, 1, GrowSeconds));
}

void PersonalTrainItem::OnClickAddTrainBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainUIName, T::CoachSlotName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().ShowPanel<TrainPersonalUI>(
        std::make_shared<TrainPersonalUIProperties>(static_cast<Data::PersonalCoachType>(type)));
}

void PersonalTrainItem::OnEnable() {
    // The empty background, the whole item and the hired background all lead to the same handler,
    // so the slot answers a tap in either look.
    empty_ = noTrainBg->onClick.Add([this] { OnClickAddTrainBtn(); });
    item_ = personalTrainItem->onClick.Add([this] { OnClickAddTrainBtn(); });
    bg_ = trainBgButton->onClick.Add([this] { OnClickAddTrainBtn(); });
    learn_ = ActionManager::Train::LearnPersonalTrain.Add([this] { SetData(); });
}

void PersonalTrainItem::OnDisable() {
    noTrainBg->onClick.Remove(empty_);
    personalTrainItem->onClick.Remove(item_);
    trainBgButton->onClick.Remove(bg_);
    ActionManager::Train::LearnPersonalTrain.Remove(learn_);
    // The waiting call holds a bare this and must not run once the slot is disabled.
    layoutCall_.Kill();
    showSeq.Kill();
}

}  // namespace Pellagon
