#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/core/ScreenRect.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "state/GameState.h"
#include "ui/screens/career/equip/PitchBallItem.h"
#include "ui/screens/career/widgets/MainEquipItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "ui/screens/flow/hub/rows/MainMessageListView.h"
#include "ui/shell/anim/screens/MainUIAnim.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The hub's main tab: the role at a glance (look, club and league, condition, energy, injury, a
// pitcher's fatigue, the radar), the next game, the messages, the buttons to the screens around
// the role, and the next button that plays a round.
class MainUI : public UIFramework::APanelController<> {
public:
    static constexpr int EnergyAddAtMost = 20;  // percent
    static constexpr int FatigueLevelFrom = 40;
    static constexpr float FatigueTreatFrom = 5.0f;
    static constexpr float PulseScale = 0.7f;

    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::Image* nextBtnImage = nullptr;
    Platform::UI::Image* currentLeagueImage = nullptr;
    Platform::GameObject* courtNationalBg = nullptr;
    Platform::UI::Image* teamLogo = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Image* portraitImage = nullptr;
    Platform::UI::Text* numberText = nullptr;
    Platform::UI::Text* roleNameText = nullptr;
    Platform::UI::Text* ageText = nullptr;
    Platform::UI::Text* positonText = nullptr;
    Platform::UI::Text* handText = nullptr;
    PropertyGraph* propertyGraph = nullptr;
    Platform::UI::Image* stateImage = nullptr;
    Platform::UI::Button* stateBtn = nullptr;
    Platform::UI::Text* healthText = nullptr;
    Platform::GameObject* injuredBtn = nullptr;
    Platform::UI::Text* injuredTimeText = nullptr;
    Platform::UI::Button* injuryTreatBtn = nullptr;
    Platform::UI::Image* energyProgress = nullptr;
    Platform::UI::Text* energyPercentText = nullptr;
    Platform::UI::Button* powerAddButton = nullptr;
    Platform::GameObject* fatiguePanel = nullptr;
    Platform::UI::Text* fatigueText = nullptr;
    Platform::UI::Image* fatigueProgress = nullptr;
    Platform::UI::Button* fatigueBtn = nullptr;
    Platform::GameObject* teamPanel = nullptr;
    Platform::GameObject* noMatchBg = nullptr;
    Platform::UI::Image* vsAwayTeamLogo = nullptr;
    Platform::UI::Image* vsHomeTeamLogo = nullptr;
    Platform::UI::Text* vsAwayTeamName = nullptr;
    Platform::UI::Text* vsHomeTeamName = nullptr;
    Platform::UI::Image* currnetMatchLogo = nullptr;
    MainMessageListView* msgListView = nullptr;
    MainEquipItem* armor1 = nullptr;
    MainEquipItem* armor2 = nullptr;
    MainEquipItem* armor3 = nullptr;
    MainEquipItem* pitcherArmor = nullptr;
    MainEquipItem* batterArmor = nullptr;
    PitchBallItem* pitchBallItem = nullptr;  // a pitcher's strip of pitch types
    Platform::GameObject* batEquips = nullptr;  // a batter's three bats (EquipItem)
    Platform::UI::Button* viewAbilityBtn = nullptr;
    Platform::UI::Button* switchRoleBtn = nullptr;
    Platform::UI::Button* sponsorBtn = nullptr;
    Platform::UI::Button* luckyBtn = nullptr;
    Platform::UI::Button* achvBtn = nullptr;
    Platform::UI::Button* shopBtn = nullptr;
    Platform::UI::Button* day7Btn = nullptr;
    Platform::UI::Button* mailBtn = nullptr;
    Platform::GameObject* autoSaveIcon = nullptr;
    Platform::GameObject* unSaveIcon = nullptr;
    Platform::GameObject* debugPanel = nullptr;
    Platform::UI::Button* debugBtn = nullptr;
    MainUIAnim* anim = nullptr;
    bool isNexting = false;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    void OnDestroy() override;

    void Refresh();
    void SetMessageListView();
    void CheckEmailShow(bool isShow);
    // Shows the developer area and button for the rest of the session: the grant is not saved,
    // and the hub's later showings keep them.
    void OpenTheDevBtn();
    // Where the club logo is on the screen; nullopt while no frame draws it.
    std::optional<ScreenRect> GetMainClubRectTransform() const;
    // The club logo of the main screen made last, while it lives; nullopt without one.
    static std::optional<ScreenRect> ShownClubRect();
    void PlayNewClubAnim();
    void PlayNewLeagueAnim();
    void ClearNewClubAnim();
    void ClearNewLeagueAnim();

    // The next button's press and what the hub does with a round's outcome; the league is the
    // role's at the press.
    void OnClickNextBtn();
    void OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state);

    // The screen each button opens now, by the button's name (the next button aside).
    std::vector<std::pair<std::string, std::string>> ButtonTargets() const;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void AfterActive() override;

private:
    struct HubButton {
        Platform::UI::Button* MainUI::*button;
        std::string_view name;
        std::function<std::string(const MainUI&)> target;  // the screen it opens now; empty for none
        std::function<void(MainUI&)> act;
    };
    static const std::vector<HubButton>& Buttons();

    void SetNextVsTeams();
    void SetPlayoffMatchLogo(ConfMatchEnum matchId, int eliminatedRound);
    void SetPlayerInfo();
    void SetArmors();
    // The cover that keeps taps off every screen from a round's press to its hand-off.
    void SetRoundCover(bool covered);
    void TryShowFatigue();
    void RefreshDebugs();
    void RefreshGates();
    void Press(const HubButton& button);

    bool noRoleLock_ = false;  // the next button is off because no role was loaded
    Platform::Sequence newClubSeq;
    Platform::Sequence newLeagueSeq;
    std::vector<Event<>::Handle> clicks_;
    Event<>::Handle next_{}, refresh_{}, messages_{}, newClub_{}, newLeague_{};
    Event<bool>::Handle email_{};
};

}  // namespace Pellagon
