/*
 * Declares the popup that receives a half-season record through OnRecord and holds the widgets,
 * the winner tween and the scroll routine that present it. The widget pointers start null and have
 * DeclareFields as their place of registration. Three things here outlive the call that creates
 * them: the listener handles, winnerSeq and the routine identified by scroll_.
 */
#pragma once

#include <vector>

#include "career/popups/LRegularEndUIProperties.h"
#include "platform/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/screens/flow/season/rows/LRegularEndListView.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// A MiPB half's end: one division tab at a time, its clubs by wins with the half-season
// qualifiers marked, and over them the division's two qualifiers of that half.
class LRegularEndMiPBUI : public SeasonPopPanel<LRegularEndMiPBUIProperties> {
public:
    using UIType = LRegularEndMiPBUIProperties::UIType;
    static constexpr float WinnerInset = 526;
    static constexpr float NoWinnerInset = 294;
    static constexpr float WinnerScaleSeconds = 0.5f;

    Platform::UI::Image* titleIconImage = nullptr;
    Platform::UI::Text* firstTitleText = nullptr;
    Platform::UI::Text* secondTitleText = nullptr;
    std::vector<ActiveToggle*> toggleList2;
    Platform::GameObject* winnerPanel = nullptr;
    Platform::UI::Text* winnerFirstTitleText = nullptr;
    Platform::UI::Text* winnerSecondTitleText = nullptr;
    Platform::UI::Image* teamIconImage1 = nullptr;
    Platform::UI::Text* rankText1 = nullptr;
    Platform::UI::Text* teamNameText1 = nullptr;
    Platform::UI::Text* recoredNumText1 = nullptr;
    Platform::UI::Image* teamIconImage2 = nullptr;
    Platform::UI::Text* rankText2 = nullptr;
    Platform::UI::Text* teamNameText2 = nullptr;
    Platform::UI::Text* recoredNumText2 = nullptr;
    LRegularEndMiPBListView* listView = nullptr;
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    Platform::Sequence winnerSeq;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const LRegularEndMiPBUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    // The sequence is a member so that hiding can end it; a tween left running would go on
    // changing widgets of a hidden panel.
    void WhileHiding() override { winnerSeq.Kill(); }

private:
    void SetBigTitle(const LRegularEndMiPBUIProperties& shown);
    int NowDivision() const;
    void ShowNowDivisionData();
    void ShowData(const std::vector<TeamRankData>& clubs);
    void RefrshWinner();
    // The division's two qualifiers of the record's half; throws naming what is missing.
    std::vector<TeamRankData> Winners(int division) const;
    // The targets arrive as references, so one method can fill either numbered set of widgets, and
    // the caller must have bound pointers before it dereferences them.
    void ShowWinner(const TeamRankData& club, int place, Platform::UI::Image& icon, Platform::UI::Text& rank,
                    Platform::UI::Text& name, Platform::UI::Text& recored);
    void StartScrollToBest();
    Platform::Routine ScrollToBest();
    void OnToggleChanged(bool isOn);

    // Add returns this handle and Remove needs it, so it has to survive from AddListeners to
    // RemoveListeners.
    Event<>::Handle next_{};
    // A vector, since there are several toggles and each subscription has its own handle.
    std::vector<Event<bool>::Handle> tabs_;
    // Zero until a routine has been started.
    Platform::RoutineId scroll_ = 0;
};

}  // namespace Pellagon
