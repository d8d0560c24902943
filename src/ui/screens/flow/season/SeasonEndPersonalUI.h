/*
 * Declares the pop-up that sums up one player's season. The widgets fall into a season block and a
 * best-game block, each with a pitching half and a batting half, followed by a list of rows headed
 * by an old and a new number. The private refresh methods each cover one of these parts and take
 * the same data object, so a part can be changed without touching the others. Tap handling comes
 * from SeasonPopPanel, whose OnClickNext acts on one tap per showing and then leaves the chain
 * step.
 */
#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/screens/flow/season/rows/SeasonEndPersonalItem.h"

namespace Pellagon {

// The role's season at the end of the regular season: its line for its duty, its best game and
// its abilities then and now. Each showing reports the ability levels once.
class SeasonEndPersonalUI : public SeasonPopPanel<SeasonEndPersonalUIProperties> {
public:
    // The widget pointers start out null and the constructor does not fill them, so they must be
    // bound before a refresh method may write to them.
    Platform::UI::Text* titleText = nullptr;
    Platform::GameObject* personalPitcherPanel = nullptr;
    Platform::UI::Text* personalPitcherERAText = nullptr;
    Platform::UI::Text* personalPitcherMVPText = nullptr;
    Platform::UI::Text* personalPitcherIPText = nullptr;
    Platform::UI::Text* personalPitcherWLText = nullptr;
    Platform::UI::Text* personalPitcherSOText = nullptr;
    Platform::UI::Text* personalPitcherBBText = nullptr;
    Platform::UI::Text* personalPitcherWHIPText = nullptr;
    Platform::UI::Text* personalPitcherHText = nullptr;
    Platform::GameObject* personalBatterPanel = nullptr;
    Platform::UI::Text* personalBatterAVGText = nullptr;
    Platform::UI::Text* personalBatterMVPText = nullptr;
    Platform::UI::Text* personalBatterGText = nullptr;
    Platform::UI::Text* personalBatterHRText = nullptr;
    Platform::UI::Text* personalBatterRBIText = nullptr;
    Platform::UI::Text* personalBatterOBPText = nullptr;
    Platform::UI::Text* personalBatterSBText = nullptr;
    Platform::UI::Text* personalBatterHText = nullptr;
    Platform::UI::Text* peakDateText = nullptr;
    Platform::UI::Image* peakAwayTeamIconImage = nullptr;
    Platform::UI::Text* peakAwayTeamNameText = nullptr;
    Platform::UI::Text* peakAwayTeamScoreText = nullptr;
    Platform::UI::Image* peakHomeTeamIconImage = nullptr;
    Platform::UI::Text* peakHomeTeamNameText = nullptr;
    Platform::UI::Text* peakHomeTeamScoreText = nullptr;
    Platform::GameObject* peakPitcherPanel = nullptr;
    Platform::UI::Text* peakPitcherERAText = nullptr;
    Platform::UI::Text* peakPitcherSOText = nullptr;
    Platform::UI::Text* peakPitcherBBText = nullptr;
    Platform::UI::Text* peakPitcherHText = nullptr;
    Platform::GameObject* peakBatterPanel = nullptr;
    Platform::UI::Text* peakBatterHText = nullptr;
    Platform::UI::Text* peakBatterAVGText = nullptr;
    Platform::UI::Text* peakBatterRBIText = nullptr;
    Platform::UI::Text* peakBatterOBPText = nullptr;
    Platform::UI::Text* ovrOldNumLabel = nullptr;
    Platform::UI::Text* ovrNewNumLabel = nullptr;
    SeasonEndPersonalItem* seasonEndPersonalItemTemplate = nullptr;
    Platform::GameObject* seasonEndPersonalItemRoot = nullptr;
    // Holds plain pointers, so clearing or destroying the vector deletes no row object.
    std::vector<SeasonEndPersonalItem*> seasonEndPersonalItemList;
    Platform::UI::Button* fullScreenNextBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const SeasonEndPersonalUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void RefreshTitle(const DTOs::SeasonEndPersonalUIDto& data);
    // The duty comes as two separate flags, so both halves or neither can be asked for.
    // RefreshPeak takes the same pair; give both methods equal values, or the season line and the
    // best game would show different duties.
    void RefreshPersonal(const DTOs::SeasonEndPersonalUIDto& data, bool pitcher, bool batter);
    void RefreshPeak(const DTOs::SeasonEndPersonalUIDto& data, bool pitcher, bool batter);
    void RefreshAbilities(const DTOs::SeasonEndPersonalUIDto& data);

    // Identifies the button subscription, so that exactly this listener can be taken off again.
    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
