/*
 * Declares the training tab as a panel whose scene pointers start null and are filled through the
 * bindings of DeclareFields. The framework hooks are protected, while the drawing and press
 * methods they lead to are public. State comes from static readers that look up the current role
 * and course on each call, so the panel itself stores only widgets, rows and listener handles.
 */
#pragma once

#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "state/SkillTrainData.h"
#include "ui/shell/anim/screens/TrainUIAnim.h"
#include "ui/shell/frame/APanelController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Pellagon {

class PersonalTrainItem;
class TalentAddPointItem;

// The hub's training tab: the free talent points and their rows, the running special course with
// its one halving, and the two personal-coach slots.
class TrainUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Text* leftpPointText = nullptr;
    Platform::GameObject* talentList = nullptr;
    // The position matters: the row at index i shows the bonus at index i of the config rows for
    // the role's duty.
    std::vector<TalentAddPointItem*> talentAddPointItems;  // the rows under talentList, in order
    Platform::UI::Button* specialTrainAddBtn = nullptr;
    Platform::UI::Button* sepcialTrainIconBg = nullptr;
    Platform::UI::Image* specialTrainIcon = nullptr;
    Platform::UI::Text* specialTrainEmptyTitle = nullptr;
    Platform::UI::Text* specialTrainNameTitle = nullptr;
    Platform::UI::Text* specialTrainDesc = nullptr;
    Platform::GameObject* leftDays = nullptr;
    Platform::UI::Text* specialTrainLeftDay = nullptr;
    Platform::UI::Text* specialTrainEndDay = nullptr;
    Platform::UI::Button* speedUpBtn = nullptr;
    Platform::GameObject* specialTrainRedDot = nullptr;
    Platform::UI::Button* specialTrain = nullptr;
    // Both slots are the same component; Awake gives this one the energy coach and the next one
    // the skill coach.
    PersonalTrainItem* personalTrain_1 = nullptr;
    PersonalTrainItem* personalTrain_2 = nullptr;
    Platform::UI::ScrollRect* scrollView = nullptr;
    TrainUIAnim* showAnim = nullptr;  // the entrance, played each time the tab shows

    static void DeclareFields(Platform::FieldList& fields);

    static Date GameToday();
    static int BonusFreePoint();
    // Null means that no special course is running, and callers have to test for it.
    static std::shared_ptr<Data::SkillTrainData> TrainingSpecialData();

    void InitTalentAddPointItems();
    void SetTalentAddPointItem(TalentAddPointItem& row, ConfClubPlayerBonusEnum id);
    void UpdateLeftPoint(ConfClubPlayerBonusEnum id = {});
    void UpdateSkillTrainData();
    void InitPersonalTrainItem();
    void RefreshRedDot();
    void OnClickSpecialTrainAddBtn();
    void OnClickSpecialTrainSpeedUpBtn();
    void SpeedUpSpecialTrain();

protected:
    void Awake() override;
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // One handle per subscription, written by AddListeners and needed by RemoveListeners to drop
    // exactly that listener.
    Event<>::Handle point_{}, learn_{}, redDot_{}, add_{}, block_{}, icon_{}, speedUp_{};
};

}  // namespace Pellagon
