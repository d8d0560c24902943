#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "state/dtos/CreateRoleDto.h"
#include "ui/screens/flow/startup/TeamSelectItem.h"
#include "ui/shell/frame/APanelController.h"

#include <map>
#include <string>
#include <vector>

namespace Pellagon {

// The club choice's record: the new role's choices, its club set here.
class TeamSelectUIData : public UIFramework::PanelProperties {
public:
    DTOs::CreateRoleDto createRoleDto;

    TeamSelectUIData() = default;
    explicit TeamSelectUIData(DTOs::CreateRoleDto dto) : createRoleDto(std::move(dto)) {}
};

// The starting clubs of a new role; its enter button makes the role and logs it in, then leads a
// batter to the position choice and anyone else to the hub and the welcome.
class TeamSelectUI : public UIFramework::APanelController<TeamSelectUIData> {
public:
    static constexpr float kRowDelaySeconds = 0.05f;
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kButtonRise = 50;

    Platform::UI::Button* enterBtn = nullptr;
    std::vector<TeamSelectItem*> teamSelectItems;
    std::map<std::string, TeamSelectItem*> teamToggleDic;
    Platform::UI::Image* titleBg = nullptr;
    float btnPosY = 0;  // the enter button's resting height

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnSelectTeamChanged(TeamSelectItem& row, bool on);
    void OnClickEnterBtn();
    void PlayShowAnim();

    Platform::Sequence sequence;
    Event<>::Handle enterClick_{};
    std::vector<std::pair<TeamSelectItem*, Event<bool>::Handle>> toggles_;
    bool entered_ = false;
};

}  // namespace Pellagon
