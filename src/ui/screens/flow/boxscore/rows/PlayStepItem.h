#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/PlayStepData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A row of the key plays: a half-inning's heading with the batting and fielding teams, or a step
// with its count, the occupied bases, its icon, name and description.
class PlayStepItem : public MyListViewItemBase<PlayStepData> {
public:
    Platform::GameObject* headerPanel = nullptr;
    Platform::UI::Text* inningText = nullptr;
    Platform::GameObject* awayAtkPanel = nullptr;
    Platform::UI::Image* awayAtkTeamIcon = nullptr;
    Platform::UI::Text* awayAtkTeamName = nullptr;
    Platform::GameObject* awayDefPanel = nullptr;
    Platform::UI::Image* awayDefTeamIcon = nullptr;
    Platform::UI::Text* awayDefTeamName = nullptr;
    Platform::GameObject* homeAtkPanel = nullptr;
    Platform::UI::Image* homeAtkTeamIcon = nullptr;
    Platform::UI::Text* homeAtkTeamName = nullptr;
    Platform::GameObject* homeDefPanel = nullptr;
    Platform::UI::Image* homeDefTeamIcon = nullptr;
    Platform::UI::Text* homeDefTeamName = nullptr;
    Platform::GameObject* contentPanel = nullptr;
    Platform::UI::Text* currentInfoText = nullptr;
    Platform::GameObject* b1OcuupiedBase = nullptr;
    Platform::GameObject* b2OcuupiedBase = nullptr;
    Platform::GameObject* b3OcuupiedBase = nullptr;
    Platform::UI::Image* actionIcon = nullptr;
    Platform::UI::Text* actionText = nullptr;
    Platform::UI::Text* actionDetailText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const PlayStepData& data) override;

    static std::string FormatInningShow(int inning, Sim::InningHalf half);
    // The count before a step; a format of its own from two outs on.
    static std::string CountText(int strikes, int balls, int outs);

private:
    void ShowHeader(const PlayStepData& data);
    void ShowStep(const PlayStepData& data);
};

}  // namespace Pellagon
