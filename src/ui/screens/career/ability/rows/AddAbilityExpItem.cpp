/*
 * Shows one ability as a row and plays out the change when free experience is put onto it. SetData
 * copies the ability in and starts the bar; a tap on the add button goes through OnClickAddBtn to
 * AddAbilityExp, which books the experience with the role manager, reads the ability back and
 * hands it to RefreshExpProgress. That method measures the way to go from lastLevel and
 * lastFillAmount, which callbacks in barSeq_ update as the bar gets there. Each new bar run kills
 * the former one first.
 */
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"

#include "career/GameLogic.h"
#include "career/IRoleManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/RecordUtil.h"
#include "career/IAbilityManager.h"
#include "ui/screens/career/ability/AbilityRows.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;
using Platform::TweenEngine;
using Platform::TweenShortcuts;

constexpr float FlashScale = 1.5f;
// Shared by two effects, the button's flash after a tap and the fade of the flash on the bar, so a
// change here moves both.
constexpr float FlashSeconds = 0.5f;
constexpr float BackAlpha = 0.6f;
// The level text jumps to this scale at once and then shrinks back to 1 over LevelPopSeconds.
constexpr float LevelPopScale = 1.3f;
constexpr float LevelPopSeconds = 1;

}  // namespace

void AddAbilityExpItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("lightBg", &AddAbilityExpItem::lightBg)
        .Bind("darkBg", &AddAbilityExpItem::darkBg)
        .Bind("views", &AddAbilityExpItem::views)
        .Bind("views/abilityName", &AddAbilityExpItem::abilityName)
        .Bind("views/abilityHelpBtn", &AddAbilityExpItem::abilityHelpBtn)
        .Bind("views/abilityLevel", &AddAbilityExpItem::abilityLevel)
        .Bind("views/bar/backExpBar", &AddAbilityExpItem::backExpBar)
        .Bind("views/bar/expBar", &AddAbilityExpItem::expBar)
        .Bind("views/bar/flash", &AddAbilityExpItem::flash)
        .Bind("views/addBtn", &AddAbilityExpItem::addBtn)
        .Bind("views/addBtn/btnFlash", &AddAbilityExpItem::btnFlash)
        .Bind("views/maxLevelTag", &AddAbilityExpItem::maxLevelTag)
        .Add("progressTime", &AddAbilityExpItem::progressTime);
}

// Share of the current level already earned: 30 of 120 gives 0.25. A NextLevelExp of zero or less
// gives 0, which avoids dividing by zero.
float AddAbilityExpItem::LevelFill(const UserAbility& userAbility) {
    return userAbility.NextLevelExp > 0 ? static_cast<float>(userAbility.NowLevelExp) / static_cast<float>(userAbility.NextLevelExp)
                                        : 0.f;
}

void AddAbilityExpItem::SetData(int index, const UserAbility& userAbility, bool needAnim, bool showAddBtn) {
    ability = userAbility;
    lightBg->SetActive(index % 2 == 1);
    darkBg->SetActive(index % 2 == 0);
    abilityName->SetText(AbilityRows::ShortName(userAbility));
    InitFillAmount();
    addBtn->Object().SetActive(showAddBtn && !userAbility.IsMaxLevel);
    maxLevelTag->Object().SetActive(userAbility.IsMaxLevel);
    if (needAnim)
        ShowAnim(ShowSeconds, static_cast<float>(index) * ShowStep, index % 2 == 0);
}

// Runs the bar to the ability's fill over progressTime. The level text waits for the callback at
// the end, which also records the level and fill that RefreshExpProgress counts from. ability must
// be set before the call, as it is dereferenced without a check.
void AddAbilityExpItem::InitFillAmount() {
    barSeq_.Kill();
    Extensions::SetAlpha(*backExpBar, 0);
    barSeq_ = TweenEngine::Current().NewSequence();
    barSeq_.Append(TweenShortcuts::Fill(*expBar, ability->FillAmount(), progressTime)).AppendCallback([this] {
        lastLevel = ability->Level;
        lastFillAmount = LevelFill(*ability);
        ShowLevel();
    });
    maxLevelTag->Object().SetActive(ability->IsMaxLevel);
    addBtn->Object().SetActive(!ability->IsMaxLevel);
}

void AddAbilityExpItem::ShowAnim(float duration, float delay, bool isLeft) {
    showSeq.Kill();
    showSeq = TweenEngine::Current().NewSequence();
    const float width = views->LocalRect().width;
    const Platform::UI::Vec2 at = views->AnchoredPosition();
    views->SetAnchoredPosition({isLeft ? -width : width, at.y});
    showSeq.Insert(delay, TweenShortcuts::AnchorPosX(*views, 0, duration));
}

void AddAbilityExpItem::OnClickAddBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::AllotExpUIName, "addBtn");
    IRoleManager& roles = GameLogic::RoleMgr();
    // Spent allotments are checked first, so a row at its top level also shows this tip when none
    // are left.
    if (!roles.HasExpAssignTimes()) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyNoAllotmentLeft));
        return;
    }
    if (!ability || ability->IsMaxLevel) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyMaxLevel));
        return;
    }
    AudioManager::Instance().PlayEffect(T::AllotSound, T::AllotSoundVolume);
    AddAbilityExp();
}

void AddAbilityExpItem::AddAbilityExp() {
    auto& flashRect = Platform::UI::RectOf(btnFlash->Object());
    // Scale and alpha go back to their starting values because the tweens of an earlier tap leave
    // the flash enlarged and transparent.
    flashRect.SetLocalScale({1, 1, 1});
    Extensions::SetAlpha(*btnFlash, 1);
    TweenShortcuts::Scale(flashRect, FlashScale, FlashSeconds);
    TweenShortcuts::Fade(*btnFlash, 0, FlashSeconds);
    const int id = EnumValue(ability->Id);
    GameLogic::RoleMgr().AssignExp(id);
    ActionManager::AllotExpUI::OnAddExp.Raise();
    // The row's ability is a copy made before AssignExp, so the new level and experience are
    // fetched by id. If nothing comes back, the bar stays as it is.
    if (std::shared_ptr<UserAbility> now = GameLogic::AbilityMgr().GetAbility(id))
        RefreshExpProgress(*now);
    RecordUtil::MarkAllDirty();
}

void AddAbilityExpItem::RefreshExpProgress(const UserAbility& userAbility) {
    ability = userAbility;
    // An ability that reached its top takes nothing more: its button goes now, not after the bar.
    if (userAbility.IsMaxLevel)
        addBtn->Object().SetActive(false);
    const float fill = userAbility.FillAmount();
    const int diff = userAbility.Level - lastLevel;
    const float lengths = fill + static_cast<float>(diff) - lastFillAmount;
    if (lengths == 0)
        return;
    const float T = progressTime;
    const float last = diff > 0 ? fill * T / lengths : T;
    barSeq_.Kill();
    barSeq_ = TweenEngine::Current().NewSequence();
    if (diff > 0) {
        Extensions::SetAlpha(*backExpBar, BackAlpha);
        backExpBar->SetFillAmount(1);
        barSeq_.Append(TweenShortcuts::Fill(*expBar, 1, (1 - lastFillAmount) * T / lengths));
        auto emptied = [this] {
            lastFillAmount = 0;
            expBar->SetFillAmount(0);
        };
        barSeq_.AppendCallback(emptied);
        // Counting starts at 1 because the rest of the old level is already queued: a diff of 2
        // adds one full bar, a diff of 1 adds none.
        for (int level = 1; level < diff; ++level)
            barSeq_.Append(TweenShortcuts::Fill(*expBar, 1, T / lengths)).AppendCallback(emptied);
    }
    // Read before the last stretch is appended, so it is the moment that stretch begins; the flash
    // is timed from it.
    const float lastStarts = static_cast<float>(barSeq_.Duration());
    barSeq_.AppendCallback([this, fill] {
        Extensions::SetAlpha(*backExpBar, BackAlpha);
        backExpBar->SetFillAmount(fill);
        Extensions::SetAlpha(*flash, 1);
    });
    barSeq_.Append(TweenShortcuts::Fill(*expBar, fill, last));
    const bool levelled = diff != 0;
    barSeq_.AppendCallback([this, levelled] {
        if (levelled) {
            auto& levelRect = Platform::UI::RectOf(abilityLevel->Object());
            levelRect.SetLocalScale({LevelPopScale, LevelPopScale, 1});
            TweenShortcuts::Scale(levelRect, 1, LevelPopSeconds);
        }
        lastLevel = ability->Level;
        lastFillAmount = ability->FillAmount();
        ShowLevel();
    });
    // Inserted alongside the last stretch instead of after it. With no level gained and
    // progressTime at 0.35, the bar arrives at 0.35 seconds while the flash and the back bar go at
    // 0.5.
    barSeq_.Insert(lastStarts, TweenShortcuts::Fade(*flash, 0, FlashSeconds)).InsertCallback(lastStarts + FlashSeconds, [this] {
        Extensions::SetAlpha(*backExpBar, 0);
        Extensions::SetAlpha(*flash, 0);
    });
}

void AddAbilityExpItem::ShowLevel() {
    abilityLevel->SetText(std::string(T::LevelPrefix) + std::to_string(ability->Level));
    maxLevelTag->Object().SetActive(ability->IsMaxLevel);
    addBtn->Object().SetActive(!ability->IsMaxLevel);
}

void AddAbilityExpItem::OnClickHelpBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::AllotExpUIName, "abilityHelpBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (ability)
        AbilityRows::ShowHelp(*ability);
}

void AddAbilityExpItem::OnEnable() {
    add_ = addBtn->onClick.Add([this] { OnClickAddBtn(); });
    help_ = abilityHelpBtn->onClick.Add([this] { OnClickHelpBtn(); });
}

void AddAbilityExpItem::OnDisable() {
    addBtn->onClick.Remove(add_);
    abilityHelpBtn->onClick.Remove(help_);
    // The callbacks in this sequence capture the row, so it must not run on once the row is
    // disabled.
    barSeq_.Kill();
    showSeq.Kill();
}

}  // namespace Pellagon
