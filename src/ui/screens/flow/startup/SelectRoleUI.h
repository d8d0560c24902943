/*
 * Declares a panel that keeps one selected role, as an id and a shared summary, next to two
 * matching sets of card widgets. SetRealRole and SetFakeRole both take a role summary, so the two
 * sets can hold different roles at the same moment. PlayRoleSlideAnim is given the previous and
 * the new role id together, which means the old id has to be kept until the slide has been asked
 * for. Button and list subscriptions are held as handles, because taking a listener off again
 * needs the handle it was given when added.
 */
#pragma once

#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/shell/anim/screens/SelectRoleUIAnim.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/list/SelectRoleListView.h"

#include <memory>
#include <optional>
#include <string>

namespace Pellagon {

// The account's saved roles: a card of the selected one with its career lines, the list of role
// places below it; enter plays the role, delete removes it after a confirmation.
class SelectRoleUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Image* roleIcon = nullptr;
    Platform::UI::Text* numberText = nullptr;
    Platform::UI::Text* abilityLevelText = nullptr;
    PropertyGraph* propertyGraph = nullptr;
    // The four fake members mirror roleIcon, numberText, abilityLevelText and propertyGraph one
    // for one, so a second summary can be drawn without disturbing the first.
    Platform::UI::Image* fakeRoleIcon = nullptr;
    Platform::UI::Text* fakeNnumberText = nullptr;
    Platform::UI::Text* fakeAbilityLevelText = nullptr;
    PropertyGraph* fakePropertyGraph = nullptr;
    SelectRoleUIAnim* anim = nullptr;
    Platform::GameObject* roleInfo = nullptr;
    Platform::UI::Text* line1NameText = nullptr;
    Platform::UI::Image* line1CountryIcon = nullptr;
    Platform::UI::Text* line1AgeText = nullptr;
    Platform::UI::Text* line2ClubText = nullptr;
    Platform::UI::Text* line2LeagueText = nullptr;
    Platform::GameObject* line3Pitcher = nullptr;
    Platform::UI::Text* line3PitcherGText = nullptr;
    Platform::UI::Text* line3PitcherSOText = nullptr;
    Platform::UI::Text* line3PitcherREAText = nullptr;
    Platform::GameObject* line3Batter = nullptr;
    Platform::UI::Text* line3BatterGText = nullptr;
    Platform::UI::Text* line3BatterHRText = nullptr;
    Platform::UI::Text* line3BatterAVGText = nullptr;
    Platform::GameObject* line4Pitcher = nullptr;
    Platform::UI::Text* line4PitcherChampionText = nullptr;
    Platform::UI::Text* line4PitcherMVPText = nullptr;
    Platform::GameObject* line4Batter = nullptr;
    Platform::UI::Text* line4BatterChampionText = nullptr;
    Platform::UI::Text* line4BatterMVPText = nullptr;
    Platform::UI::Button* enterBtn = nullptr;
    Platform::UI::Button* deleteBtn = nullptr;
    Platform::UI::Button* returnBtn = nullptr;
    SelectRoleListView* selectRoleListView = nullptr;
    int selectRoleId = 0;
    // Empty until a summary is assigned; shared ownership keeps the summary alive for as long as
    // the panel holds it.
    std::shared_ptr<Data::RoleMiniData> roleMiniData;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

    void OnSelectRoleChanged(int roleId);
    void UpdateListView();
    void SetRealRole(const Data::RoleMiniData& summary);
    void SetFakeRole(const Data::RoleMiniData& summary);
    void SetPlayerMiniData(const Data::RoleMiniData& summary);

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void WhileHiding() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void PlayRoleSlideAnim(int lastRoleId, int nowRoleId);
    void OnClickEnterBtn();
    void OnClickDeleteBtn();
    void OnClickReturnBtn();
    void AfterDelete();
    Platform::Routine RebuildInfoLayout();

    // An optional tells "no routine" apart from every possible id value.
    std::optional<Platform::RoutineId> _layoutRoutine;
    Event<>::Handle enter_{}, delete_{}, return_{}, slot_{};
    Event<int>::Handle chosen_{};
    bool acted_ = false;  // one enter or delete per showing
};

}  // namespace Pellagon
