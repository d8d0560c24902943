/*
 * Runs one talent row: its pips, its add and subtract buttons and the animations of a moved point.
 * Green points are the bonus's default ones and stay fixed after SetData, while yellow ones are
 * the player's and are read again from the manager after a move. A press goes through Move, which
 * changes the manager first and then animates the one pip concerned. Since the rows draw on one
 * pool of free points, AddTrainPoint makes the other rows refresh their buttons too.
 */
#include "ui/screens/career/train/rows/TalentAddPointItem.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;
using Platform::TweenShortcuts;

constexpr float FlashAlpha = 0.5f;
constexpr float FlashSeconds = 0.1f;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.2f;

int FreePoints() {
    auto role = FastLink::RoleData();
    return role ? role->TrainData.BonusFreePoint : 0;
}

// Takes null and returns null, so the animations can look up an optional child and its image with
// one test.
Platform::UI::Image* ImageOf(Platform::GameObject* node) { return node ? node->GetComponent<Platform::UI::Image>() : nullptr; }

void Breadcrumb(std::string_view button) { CrashLogManager::Instance().LogButtonTrig(T::TrainUIName, button); }

}  // namespace

void TalentAddPointItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("talentName", &TalentAddPointItem::talentName)
        .Bind("points", &TalentAddPointItem::points)
        .Bind("subtractBtn", &TalentAddPointItem::subtractBtn)
        .Bind("subtractGaryBtn", &TalentAddPointItem::subtractGaryBtn)
        .Bind("addBtn", &TalentAddPointItem::addBtn)
        .Bind("addGaryBtn", &TalentAddPointItem::addGaryBtn);
}

// The pips are the children of points in scene order, and that order is the pip number used
// everywhere below. It must run before SetData, which would otherwise have no pips to light.
void TalentAddPointItem::Awake() {
    pointItems.clear();
    for (const auto& child : points->Children())
        pointItems.push_back(child.get());
}

void TalentAddPointItem::SetData(ConfClubPlayerBonusEnum id) {
    // An unknown bonus leaves the row as it was. On a row never filled, trainId stays 0, which
    // RefreshBtns takes as not ready.
    if (!ConfigManger::Instance().GetConfClubPlayerBonusById(EnumValue(id))) {
        BaseDebug::LogError(fmt::format(T::BonusWithoutRow, EnumValue(id)));
        return;
    }
    ITrainManager& training = GameLogic::TrainMgr();
    trainId = EnumValue(id);
    greenPoint = training.GetDefaultAddPoint(id);
    yellowPoint = training.GetUserAddPoint(id);
    talentName->SetText(ConfigManger::Instance().GetConfClubPlayerBonusById(trainId)->Name());
    InitLight(greenPoint, yellowPoint);
    RefreshBtns(greenPoint, yellowPoint);
}

void TalentAddPointItem::InitLight(int green, int yellow) {
    for (std::size_t j = 0; j < pointItems.size(); ++j) {
        const int pip = static_cast<int>(j);
        // Green fills from the left and yellow follows. With 2 green and 3 yellow, pips 0 and 1
        // are green, 2 to 4 yellow and the rest empty.
        SetLight(*pointItems[j], pip < green ? LightType::GREEN_LIGHT
                                 : pip < green + yellow ? LightType::YELLOW_LIGHT
                                                        : LightType::EMPTY);
    }
}

void TalentAddPointItem::SetLight(Platform::GameObject& pip, LightType type) {
    // Either light child may be absent from a pip; the other is still set.
    if (auto* green = pip.FindChild(GreenChild))
        green->SetActive(type == LightType::GREEN_LIGHT);
    if (auto* yellow = pip.FindChild(YellowChild))
        yellow->SetActive(type == LightType::YELLOW_LIGHT);
}

void TalentAddPointItem::RefreshBtns(int green, int yellow) {
    // Only yellow points can be taken back, so a row with nothing but green ones shows the grey
    // subtract button.
    subtractBtn->Object().SetActive(yellow > 0);
    subtractGaryBtn->Object().SetActive(yellow <= 0);
    // Adding needs both room in the row and a free point. OnClickAddGaryBtn tells the two reasons
    // apart for its tip.
    const bool canAdd = green + yellow < MaxPoints && FreePoints() > 0;
    addBtn->Object().SetActive(canAdd);
    addGaryBtn->Object().SetActive(!canAdd);
}

void TalentAddPointItem::RefreshBtns(ConfClubPlayerBonusEnum changed) {
    // The row that made the move is skipped because Move refreshes it itself. The others need this
    // call: once the last free point is spent, their add buttons have to turn grey.
    if (EnumValue(changed) == trainId || trainId == 0)
        return;
    yellowPoint = GameLogic::TrainMgr().GetUserAddPoint(Bonus());
    RefreshBtns(greenPoint, yellowPoint);
}

// Expects pip to be worked out before the manager is called, as the point counts change
// afterwards. A refusal ends in a tip, with neither pips nor buttons changed.
void TalentAddPointItem::Move(int step, int pip, bool isShow) {
    if (!GameLogic::TrainMgr().AllotClubBonus(Bonus(), step)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyNoFreePoint));
        return;
    }
    PlayAllWhiteFlashAnim();
    // Only the moved pip is redrawn, as InitLight does not run again. The range check covers a
    // bonus with more points than the row has pips.
    if (pip >= 0 && pip < static_cast<int>(pointItems.size()))
        PlayYellowLightAnim(*pointItems[static_cast<std::size_t>(pip)], isShow);
    // Read back instead of adding step, so the row keeps to the manager's count.
    yellowPoint = GameLogic::TrainMgr().GetUserAddPoint(Bonus());
    RefreshBtns(greenPoint, yellowPoint);
}

void TalentAddPointItem::OnClickAddBtn() {
    Breadcrumb("addBtn");
    AudioManager::Instance().PlayEffect(T::PointSound, 1);
    // The first empty pip. With 2 green and 3 yellow, adding lights pip 5, while subtracting puts
    // out pip 4, the last lit one.
    Move(+1, greenPoint + yellowPoint, true);
}

void TalentAddPointItem::OnClickSubtractBtn() {
    Breadcrumb("subtractBtn");
    AudioManager::Instance().PlayEffect(T::PointSound, 1);
    Move(-1, greenPoint + yellowPoint - 1, false);
}

void TalentAddPointItem::OnClickAddGaryBtn() {
    Breadcrumb("addGaryBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The lack of free points is named first, even when the row is also full.
    UIUtil::ShowTip(UIUtil::Local(FreePoints() <= 0 ? T::KeyNoFreePoint : T::KeyBonusFull));
}

void TalentAddPointItem::OnClickSubtractGaryBtn() {
    Breadcrumb("subtractGaryBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIUtil::ShowTip(UIUtil::Local(T::KeyNothingToTakeBack));
}

void TalentAddPointItem::PlayAllWhiteFlashAnim() {
    // A quick second press drops the flash in progress and starts it again from full FlashAlpha,
    // so two sequences never fade the same images.
    whiteFlashSeq.Kill();
    whiteFlashSeq = Platform::TweenEngine::Current().NewSequence();
    std::vector<Platform::GameObject*> flashes;
    for (Platform::GameObject* pip : pointItems) {
        Platform::GameObject* flash = pip->FindChild(WhiteFlashChild);
        Platform::UI::Image* image = ImageOf(flash);
        if (image == nullptr)
            continue;
        flash->SetActive(true);
        Extensions::SetAlpha(*image, FlashAlpha);
        // Inserting at 0 makes the pips flash together instead of one after another.
        whiteFlashSeq.Insert(0, TweenShortcuts::Fade(*image, 0, FlashSeconds));
        flashes.push_back(flash);
    }
    // The list is copied into the callback because the local one is gone by the time the fades
    // end.
    whiteFlashSeq.OnComplete([flashes] {
        for (Platform::GameObject* flash : flashes)
            flash->SetActive(false);
    });
}

// The pulse runs on its own: a quick second press starts another beside it.
void TalentAddPointItem::PlayYellowLightAnim(Platform::GameObject& pip, bool isShow) {
    // The real light changes at once; the pulse plays on a separate child, so the row is already
    // right while it runs.
    if (auto* yellow = pip.FindChild(YellowChild))
        yellow->SetActive(isShow);
    Platform::GameObject* fake = pip.FindChild(FakeYellowChild);
    Platform::UI::Image* image = ImageOf(fake);
    if (image == nullptr)
        return;
    fake->SetActive(true);
    Extensions::SetAlpha(*image, 1);
    auto& rect = Platform::UI::RectOf(*fake);
    // Adding shrinks the fake light from 1.2 to 1 onto the pip, taking back swells it from 1 to
    // 1.2, and both fade out meanwhile. The start scale and alpha are set on each call because the
    // previous pulse left them at their end values.
    const float from = isShow ? PulseScale : 1;
    rect.SetLocalScale({from, from, 1});
    TweenShortcuts::Scale(rect, isShow ? 1 : PulseScale, PulseSeconds);
    TweenShortcuts::Fade(*image, 0, PulseSeconds).OnComplete([fake] { fake->SetActive(false); });
}

void TalentAddPointItem::OnEnable() {
    sub_ = subtractBtn->onClick.Add([this] { OnClickSubtractBtn(); });
    subGray_ = subtractGaryBtn->onClick.Add([this] { OnClickSubtractGaryBtn(); });
    add_ = addBtn->onClick.Add([this] { OnClickAddBtn(); });
    addGray_ = addGaryBtn->onClick.Add([this] { OnClickAddGaryBtn(); });
    // The handler gets the id of the changed bonus, which picks the RefreshBtns overload that can
    // skip its own row.
    point_ = ActionManager::Train::AddTrainPoint.Add([this](ConfClubPlayerBonusEnum id) { RefreshBtns(id); });
}

void TalentAddPointItem::OnDisable() {
    subtractBtn->onClick.Remove(sub_);
    subtractGaryBtn->onClick.Remove(subGray_);
    addBtn->onClick.Remove(add_);
    addGaryBtn->onClick.Remove(addGray_);
    ActionManager::Train::AddTrainPoint.Remove(point_);
    // The flash ends with the row. The pulse is not held in a member and is not stopped here.
    whiteFlashSeq.Kill();
}

}  // namespace Pellagon
