#pragma once

#include <string_view>
#include <vector>

#include "career/popups/LRegularResultUIProperties.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "ui/screens/flow/boxscore/rows/LRResultListView.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"
#include "ui/shell/anim/WindowFX.h"
#include "ui/shell/widgets/DarkLightItem.h"

namespace Pellagon::LRegular {

// The box score of the game the role's side played today: both teams and their records, the line
// score, every player's line by tab, and the role's experience. Its next button moves the chain
// on; its other buttons open the key plays, the step-by-step view and the cheerleaders over it.
class LRegularResultUI : public ChainPanel<LRegularResultUIProperties> {
public:
    static constexpr float DefaultBottomSmall = 593.0699f;
    static constexpr float DefaultBottomBig = 295.2324f;
    static constexpr int ExpDots = 4;

    WindowFX* windowFX = nullptr;
    std::vector<Platform::UI::RectTransform*> showItemsNormal;
    std::vector<Platform::UI::RectTransform*> showItemsAfterCluchBall;
    Platform::UI::Button* nextBtn = nullptr;
    Platform::GameObject* devPanel = nullptr;
    Platform::UI::Button* playStepBtn = nullptr;
    Platform::UI::Button* playStepMoreDetailBtn = nullptr;
    Platform::UI::Image* awayTeamLogo = nullptr;
    Platform::UI::Text* awayTeamName = nullptr;
    Platform::UI::Text* awayTeamScore = nullptr;
    Platform::UI::Text* awayTeamGP = nullptr;
    Platform::GameObject* awayOdivObject = nullptr;
    Platform::UI::Image* homeTeamLogo = nullptr;
    Platform::UI::Text* homeTeamName = nullptr;
    Platform::UI::Text* homeTeamScore = nullptr;
    Platform::UI::Text* homeTeamGP = nullptr;
    Platform::GameObject* homeOdivObject = nullptr;
    Platform::UI::Image* inningsAwayTeamLogo = nullptr;
    Platform::UI::Image* inningsHomeTeamLogo = nullptr;
    Platform::UI::Button* pitcherTab = nullptr;
    Platform::UI::Button* batterTab = nullptr;
    DarkLightItem* pitcherTabDarkLightItem = nullptr;
    DarkLightItem* batterTabDarkLightItem = nullptr;
    LRResultListView* playerListView = nullptr;
    Platform::UI::RectTransform* scoreLayout = nullptr;
    LRegularResultUIScoreItem* lRegularResultUIScoreItemTemplate = nullptr;
    std::vector<LRegularResultUIScoreItem*> lRegularResultUIScoreItemList;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemR = nullptr;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemH = nullptr;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemE = nullptr;
    Platform::UI::Text* playingTimeNumText = nullptr;
    Platform::UI::Text* performanceScoreNumText = nullptr;
    Platform::UI::Text* basicExpNumText = nullptr;
    Platform::UI::Text* mvpNumText = nullptr;
    Platform::UI::Text* mascotsNumText = nullptr;
    Platform::UI::Text* totalExpNumText = nullptr;
    Platform::UI::Button* addMascotsButton = nullptr;
    ExpDotsItem* expDotsItem = nullptr;
    Platform::GameObject* notPlayPanel = nullptr;
    Platform::UI::Text* notPlayTipText = nullptr;
    Platform::UI::RectTransform* playersPanel = nullptr;
    bool isPitcherTab = true;
    std::vector<LRResultItemData> playerDataList;
    float playersPanelBottomSmall = DefaultBottomSmall;
    float playersPanelBottomBig = DefaultBottomBig;

    static void DeclareFields(Platform::FieldList& fields);

    // The rows of one tab: each team's header, then its players with (pitcher tab) or without a
    // pitching line.
    static std::vector<LRResultItemData> Rows(const LRegularResultUIProperties& shown, bool pitchers, int roleId);
    // The row the list opens at: the role's first row, or its team's header just above it; 0
    // without one.
    static int ScrollTarget(const std::vector<LRResultItemData>& rows);
    // The side the role plays for in this game: its club, or its national team.
    static ConfTeamEnum RoleSide(const LRegularResultUIProperties& shown) { return RoleSide(shown.BattleData.get()); }
    static ConfTeamEnum RoleSide(const Data::BattleData* day);

protected:
    void OnRecord(const LRegularResultUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitTeamInfo(const LRegularResultUIProperties& shown);
    void InitInningsPanel(const LRegularResultUIProperties& shown);
    void RefreshLight();
    void InitPlayers();
    void RefreshMyExperience(const LRegularResultUIProperties& shown);
    void SetEnterAnim(const LRegularResultUIProperties& shown);
    void InitDebugInfo();
    void LogMatch(const LRegularResultUIProperties& shown);
    void RefreshButtons();

    void OnNextBtnClick();
    void OnTabClick(bool pitchers);
    void OnClickAddMascotsButton();
    void OnClickPlayStepButton();
    void OnClickPlayStepMoreDetailButton();
    // Both game buttons need the simulation and the day's record; without them an error names the button.
    bool HasGame(std::string_view button) const;
    // A breadcrumb and the click sound, as every button starts.
    void Pressed(std::string_view button);

    Event<>::Handle next_{}, pitcherTab_{}, batterTab_{}, addMascots_{}, playStep_{}, detail_{};
};

}  // namespace Pellagon::LRegular
