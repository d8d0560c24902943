/*
 * Draws one row of the achievement list and handles the claim of an achievement's points. SetData
 * stores the shared node and chooses the group header or the achievement view by whether the node
 * carries a confAchv. A claim goes to the achievement manager; on success the row redraws itself
 * from the same node, then raises the medal animation and logs the claim. While enabled, the row
 * also listens for the common red dot event.
 */
#include "ui/screens/career/achv/AchvItem.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IAchvManager.h"
#include "state/RoleData.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/achv/AchvScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = AchvScreenTexts;

// Where the button lies on the screen, for the medal that flies from it.
ScreenRect OnScreen(const Platform::UI::RectTransform& rect) {
    // World units become pixels through pixelsPerUnit, and y is turned over so that it counts down
    // from the top of the screen. With 100 pixels per unit and a screen 1080 high, a top edge at
    // world y 3.5 gives 1080 - 350 = 730. Without a canvas the result is an empty rectangle.
    Platform::UI::Canvas* canvas = Platform::UI::Canvas::Of(rect.Object());
    if (canvas == nullptr)
        return {};
    const Platform::UI::CanvasCamera camera = canvas->RootCanvas().Camera();
    const Platform::UI::Rect world = rect.WorldBounds();
    return ScreenRect{world.x * camera.pixelsPerUnit, camera.screenHeight - world.YMax() * camera.pixelsPerUnit,
                      world.width * camera.pixelsPerUnit, world.height * camera.pixelsPerUnit};
}

// The search resumes behind the inserted value, so a value that itself contains the placeholder is
// not replaced again and the loop ends.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void AchvItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rootRT", &AchvItem::rootRT)
        .Add("titleItem", &AchvItem::titleItem)
        .Add("title", &AchvItem::title)
        .Add("arrow", &AchvItem::arrow)
        .Add("contentItem", &AchvItem::contentItem)
        .Add("icon", &AchvItem::icon)
        .Add("achvName", &AchvItem::achvName)
        .Add("achvdesc", &AchvItem::achvdesc)
        .Add("receiveBtn", &AchvItem::receiveBtn)
        .Add("starNum", &AchvItem::starNum)
        .Add("starNodeDefault", &AchvItem::starNodeDefault)
        .Add("starNodeClaimed", &AchvItem::starNodeClaimed)
        .Add("redDot", &AchvItem::redDot);
}

std::string AchvItem::GroupTitle(int groupId, int finished, int total) {
    ConfRow<ConfAchvGroup> group = ConfigManger::Instance().GetConfAchvGroupById(groupId);
    // A group id without a config row still gets a title, with the localized fallback as its name.
    const std::string name = group ? group->Name() : UIUtil::Local(T::KeyGroupFallback);
    return fmt::format("{}{}{}{}{}{}{}", T::TitleOpen, name, T::TitleCountsOpen, finished, T::TitleCountsSeparator,
                       total, T::TitleCountsClose);
}

// The node is shared with the list, so a change to its expanded flag is visible here without a
// copy back. A null node clears data and leaves the widgets as they were.
void AchvItem::SetData(std::shared_ptr<AchvItemData> node) {
    data = std::move(node);
    if (!data)
        return;
    if (data->confAchv)
        ShowEntry(*data->confAchv);
    else
        ShowGroup(*data);
}

void AchvItem::ShowGroup(const AchvItemData& node) {
    titleItem->Object().SetActive(true);
    contentItem->SetActive(false);
    // The finished count comes from the manager, while the total is the number of child nodes in
    // the tree.
    title->SetText(GroupTitle(node.groupId, GameLogic::AchvMgr().GetAchvGroupFinishCount(node.groupId),
                              static_cast<int>(node.children.size())));
    DoArrowAnim();
    RefreshRedDot();
}

// Hides the three state widgets and the header first, because the row may have shown another node
// before. Then exactly one state appears: the default star when unfinished, the claimed star when
// claimed, or the claim button when finished but not yet claimed.
void AchvItem::ShowEntry(const ConfAchv& achv) {
    for (Platform::GameObject* hidden : {starNodeDefault, starNodeClaimed, &receiveBtn->Object(), &titleItem->Object()})
        hidden->SetActive(false);
    contentItem->SetActive(true);
    icon->SetSprite(IconUtil::GetAchvIcon(achv.Icon).name);
    achvName->SetText(achv.Name());
    IAchvManager& achievements = GameLogic::AchvMgr();
    std::string desc = achv.Desc();
    ReplaceAll(desc, T::TargetPlaceholder, std::to_string(achv.TrigValue));
    ReplaceAll(desc, T::ProgressPlaceholder, std::to_string(achievements.GetAchvProgressValue(achv.Id)));
    achvdesc->SetText(desc);
    starNum->SetText(std::to_string(achv.Points));
    const bool finished = achievements.IsAchvFinish(achv.Id);
    if (!finished)
        starNodeDefault->SetActive(true);
    else if (achievements.IsAchvClaimed(achv.Id))
        starNodeClaimed->SetActive(true);
    else
        receiveBtn->Object().SetActive(true);
}

// Turns the arrow to 0 degrees for an open group and 180 for a closed one. The former rotation is
// killed first, so that two quick taps don't leave two tweens pulling at the same arrow.
void AchvItem::DoArrowAnim() {
    if (!data)
        return;
    Platform::TweenEngine::Current().Kill(*arrow);
    Platform::TweenShortcuts::Rotate(*arrow, data->expanded ? 0.0f : 180.0f, ArrowSeconds);
}

void AchvItem::RefreshRedDot() {
    // The event reaches achievement rows and rows without data as well; the dot is set just for
    // group headers.
    if (data && !data->confAchv)
        redDot->SetActive(GameLogic::AchvMgr().IsAchvPointGroupCanGet(data->groupId));
}

void AchvItem::OnReceiveBtnClick() {
    CrashLogManager::Instance().LogButtonTrig(T::AchvItemName, T::ReceiveButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (data && data->confAchv) {
        const int id = data->confAchv->Id;
        IAchvManager& achievements = GameLogic::AchvMgr();
        if (!achievements.IsAchvFinish(id)) {
            UIUtil::ShowTip(UIUtil::Local(T::KeyNotFinished));
            return;
        }
        if (achievements.ClaimAchvPoint(id)) {
            // Redrawing after the claim swaps the button for the claimed star. SetData takes its
            // pointer by value, so passing the member it is about to overwrite is fine.
            SetData(data);
            // The flight starts from the button's rectangle, which is still read from its
            // transform although the redraw has hidden the button.
            ActionManager::AchvUI::PlayAchvMadelFlyAnim.Raise(OnScreen(Platform::UI::RectOf(receiveBtn->Object())));
            UIPorts::ScreenServices.Get()->LogAchiev(id, FastLink::GameData()->GetRoleCount(),
                                                     FastLink::RoleData()->today.Year());
        } else {
            UIUtil::ShowTip(UIUtil::Local(T::KeyClaimFailed));
        }
    }
    receiveBtn->Object().SetActive(false);
}

// Subscriptions last as long as the row is enabled. Both handlers capture this row, so OnDisable
// has to remove them with the stored handles.
void AchvItem::OnEnable() {
    if (receiveBtn != nullptr)
        receive_ = receiveBtn->onClick.Add([this] { OnReceiveBtnClick(); });
    redDot_ = ActionManager::Common::RefreshRedDot.Add([this] { RefreshRedDot(); });
}

void AchvItem::OnDisable() {
    if (receiveBtn != nullptr)
        receiveBtn->onClick.Remove(receive_);
    ActionManager::Common::RefreshRedDot.Remove(redDot_);
}

}  // namespace Pellagon
