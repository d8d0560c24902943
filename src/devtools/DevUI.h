/*
 * Gathers developer actions behind one panel of buttons and switches. Two static tables describe
 * the controls: a row ties a control field to its name and to the member function that handles it.
 * Calendar jumps are forwarded to jumps_, which is built from this panel, while the season check,
 * timeline and item tools go through OpenTool. Listener handles are stored next to the controls
 * they came from, so a listener can be matched to its own event again when it has to go.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "devtools/DevJumps.h"
#include "devtools/DevTestOpenings.h"
#include "devtools/DevToolsTexts.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/Date.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The hidden developer panel: switches that force outcomes, grants to the loaded role, checks of
// the data, calendar jumps and test openings of the season's screens. It keeps no state of its own
// but the timeline cursor; the switches live in DevData for the whole process.
class DevUI : public UIFramework::APanelController<> {
public:
    using Button = Platform::UI::Button;
    using Toggle = Platform::UI::Toggle;

    // The control fields are plain pointers that start as null, so nothing may go through them
    // before they have been filled in.
    Button* closeBtn = nullptr;
    Toggle* clbToggle = nullptr;
    Toggle* mipbToggle = nullptr;
    Toggle* mpbToggle = nullptr;
    Platform::UI::Text* dateText = nullptr;

    Toggle* injuryRateToggle = nullptr;
    Toggle* drawBattleToggle = nullptr;
    Toggle* winBattleToggle = nullptr;
    Toggle* loseBattleToggle = nullptr;
    Toggle* clutchIWinToggle = nullptr;
    Toggle* clutchILoseToggle = nullptr;
    Toggle* allStarInToggle = nullptr;
    Toggle* shopDailyToggle = nullptr;
    Toggle* freeAdsToggle = nullptr;

    Button* subEnergyBtn = nullptr;
    Button* contractBtn = nullptr;
    Button* otherClubOfferBtn = nullptr;
    Button* addAbilityLevelBtn = nullptr;
    Button* obtainItemBtn = nullptr;
    Button* showGoodsTipBtn = nullptr;
    Button* showResTipBtn = nullptr;
    Button* helpTipBtn = nullptr;
    Button* mvpStatBtn = nullptr;

    Button* mainUIMsgCheckBtn = nullptr;
    Button* teamDataCheckBtn = nullptr;
    Button* adCheckBtn = nullptr;
    Button* battleSimBtn = nullptr;
    Button* miPBPlayoffBtn = nullptr;
    Button* mPBPlayoffBtn = nullptr;

    Button* seasonCheckBtn = nullptr;
    Button* timelineBtn = nullptr;
    Button* itemToolBtn = nullptr;

    Button* nextRoundBtn = nullptr;
    Button* jumpHalfBtn = nullptr;
    Button* jumpPlayoffBtn = nullptr;
    Button* cLBPlayoffBtn = nullptr;
    Button* jumpNextLeagueBtn = nullptr;
    Button* addAgeBtn = nullptr;
    Button* jumpCbcYearBtn = nullptr;
    Button* jumpWbcYearBtn = nullptr;

    Platform::GameObject* progress = nullptr;
    Platform::UI::Slider* progressSlider = nullptr;
    Platform::UI::Text* progressText = nullptr;

    // The timeline step's cursor and its next value.
    Date startDate{2025, 1, 1};
    // Starts on the same day as startDate; both are public, so code outside the panel can read and
    // move them.
    Date nowDay{2025, 1, 1};

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

    // Where the list's controls lie under the panel, and the header's.
    static constexpr std::string_view ListPath = "list/Viewport/Content/";
    // Both paths end in a slash, so a control's name can be appended to them directly.
    static constexpr std::string_view HeaderPath = "header/";

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;

private:
    // The values are separate bits and ButtonControl stores them as an int, so one row can ask for
    // both: Crumb | Click is 3.
    enum Feedback { None = 0, Crumb = 1, Click = 2 };
    struct ButtonControl {
        // A pointer to member names the field, not a particular panel's button. That lets one
        // static table serve whichever panel instance it is applied to.
        Button* DevUI::*button;
        // A view owns no characters, so the name must refer to text that lives as long as the
        // static table, such as a literal.
        std::string_view name;
        int feedback;
        void (DevUI::*handler)();
    };
    struct ToggleControl {
        Toggle* DevUI::*toggle;
        std::string_view name;
        void (DevUI::*handler)(bool on);
    };
    static const std::vector<ButtonControl>& Buttons();
    static const std::vector<ToggleControl>& Toggles();

    void ShowLeague();
    void OpenTool(std::string_view screenId, bool hidePanelFirst);

    void OnClickCloseBtn();
    void OnClickContractBtn();
    void OnClickOtherClubOfferBtn();
    void OnClickAddAbilityLevelBtn();
    void OnClickSubEnergyBtn();
    void OnClickObtainItemBtn();
    void OnClickShowGoodsTipBtn();
    void OnClickShowResTipBtn();
    void OnClickHelpTipBtn();
    void OnClickMvpStatBtn();
    void CheckMainUIMsgValid();
    void OnClickTeamDataCheckBtn();
    void OnClickAdCheckBtn();
    void OnClickNothing() {}
    // The season check passes true for hidePanelFirst, unlike the two tools below. The timeline's
    // jump handler hides this panel itself when it is still shown.
    void OnClickSeaonCheckBtn() { OpenTool(DevToolsTexts::DevSeasonCheckUIName, true); }
    void OnClickTimelineBtn() { OpenTool(DevToolsTexts::DevTimelineUIName, false); }
    void OnClickItemToolBtn() { OpenTool(DevToolsTexts::DevItemsUIName, false); }
    // The handlers from here to OnClickJumpWbcYearBtn give each jump the plain void() member
    // signature that a ButtonControl row requires.
    void OnClickNextRoundBtn() { jumps_.TimelineStep(); }
    void OnClickJumpHalfBtn() { jumps_.JumpHalf(); }
    void OnClickJumpPlayoffBtn() { jumps_.JumpPlayoff(); }
    void OnClickCLBPlayoffBtn() { jumps_.RunCLB(); }
    void OnClickJumpNextLeagueBtn() { jumps_.JumpNextLeague(); }
    void OnClickAddAgeBtn() { jumps_.AddAge(); }
    void OnClickJumpCbcYearBtn() { jumps_.JumpCbcYear(); }
    void OnClickJumpWbcYearBtn() { jumps_.JumpWbcYear(); }

    void OnInjuryRate(bool on);
    void OnDraw(bool on);
    void OnWin(bool on);
    void OnLose(bool on);
    void OnClutchIWin(bool on);
    void OnClutchILose(bool on);
    void OnAllStarIn(bool on);
    void OnShopDaily(bool on);
    void OnFreeAds(bool on);

    // Members are initialised in declaration order: the control fields and dates above already
    // have their values here, but the containers below do not exist yet, so construction of
    // DevJumps must not touch them.
    DevJumps jumps_{*this};
    std::vector<std::pair<Button*, Event<>::Handle>> clicks_;
    std::vector<std::pair<Toggle*, Event<bool>::Handle>> changes_;
    // Both pointers are non-owning, so an Opening must stay at its address for as long as its pair
    // is kept here.
    std::vector<std::pair<const DevTestOpenings::Opening*, Button*>> openings_;
    Button* cBCResultUIBtn_ = nullptr;
};

}  // namespace Pellagon
