/*
 * Declares the league summary pop-up. One record drives it through OnRecord, which splits the work
 * between a champion part that may be hidden and a list of award rows, and the base class supplies
 * the handling of the next button.
 */
#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/screens/flow/season/rows/SeasonEndTeamUIPlayerItem.h"

namespace Pellagon {

// The league's season end: its champion with its record, and the award winners in the template's
// fixed rows.
class SeasonEndTeamUI : public SeasonPopPanel<SeasonEndTeamUIProperties> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::GameObject* championPanel = nullptr;
    Platform::UI::Text* championTitleLabel = nullptr;
    Platform::UI::Image* championCupImage = nullptr;
    Platform::UI::Image* championTeamIconImage = nullptr;
    Platform::UI::Text* championTeamNameLabel = nullptr;
    Platform::UI::Text* championTeamDivisionLabel = nullptr;
    Platform::UI::Text* championTeamRecordNumLabel = nullptr;
    // Its size caps how many awards can be seen, and rows beyond the award count are hidden.
    std::vector<SeasonEndTeamUIPlayerItem*> seasonEndTeamUIPlayerItemList;
    Platform::UI::Button* fullScreenNextBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const SeasonEndTeamUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void RefreshChampion(const SeasonEndTeamUIProperties& shown);
    void RefreshAwards(const std::vector<AwardPlayer>& awards);

    // Set by AddListeners and needed by RemoveListeners to release the same subscription.
    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
