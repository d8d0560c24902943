/*
 * Holds the widgets, colours and entry point of one list row, which is either a team header or a
 * player line. SetData receives an LRResultItemData by const reference; the private methods split
 * the work into a header part and a player part, with pitching and batting lines handled apart.
 * The widget pointers start out null and are not created in this class, so they must be bound
 * before a row is shown.
 */
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/flow/boxscore/rows/LRResultItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon::LRegular {

// A row of the box score's player list: a team's header with its column titles, or a player's
// pitching or batting line coloured by side and by whether it is the role's own.
class LRResultItem : public MyListViewItemBase<LRResultItemData> {
public:
    Platform::GameObject* scoreStatePanel = nullptr;
    Platform::GameObject* titleStatePanel = nullptr;
    Platform::GameObject* bgDarkImageAway = nullptr;
    Platform::GameObject* bgLightImageAway = nullptr;
    Platform::GameObject* bgDarkImageHome = nullptr;
    Platform::GameObject* bgLightImageHome = nullptr;
    PosItem* posItem = nullptr;
    Platform::UI::Text* playerName = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::GameObject* pitcherScorePanel = nullptr;
    Platform::UI::Text* pitcherIP = nullptr;
    Platform::UI::Text* pitcherH = nullptr;
    Platform::UI::Text* pitcherR = nullptr;
    Platform::UI::Text* pitcherER = nullptr;
    Platform::UI::Text* pitcherBB = nullptr;
    Platform::UI::Text* pitcherK = nullptr;
    Platform::GameObject* batterScorePanel = nullptr;
    Platform::UI::Text* batterH = nullptr;
    Platform::UI::Text* batterBB = nullptr;
    Platform::UI::Text* batterR = nullptr;
    Platform::UI::Text* batterRBI = nullptr;
    Platform::UI::Text* batterHR = nullptr;
    Platform::UI::Text* batterK = nullptr;
    Platform::GameObject* mVPImage = nullptr;
    Platform::GameObject* pWinImage = nullptr;
    Platform::GameObject* scoreBgImageAway = nullptr;
    Platform::GameObject* scoreBgImageHome = nullptr;
    Platform::UI::Image* teamLogo = nullptr;
    Platform::GameObject* pitcherHeader = nullptr;
    Platform::GameObject* batterHeader = nullptr;
    std::vector<Platform::UI::Text*> pitcherTitleTextList;
    std::vector<Platform::UI::Text*> batterTitleTextList;
    // Score colours come in four, one for each pairing of side (away or home) with the role's own
    // row or someone else's. The title colours below vary by side alone.
    Platform::Color scoreTextColorAway;
    Platform::Color scoreTextColorHome;
    Platform::Color scoreTextColorMineAway;
    Platform::Color scoreTextColorMineHome;
    Platform::Color titleTextColorAway;
    Platform::Color titleTextColorHome;

    static void DeclareFields(Platform::FieldList& fields);

    // Overrides the hook of the list item base, so the signature has to stay in step with
    // MyListViewItemBase for this data type.
    void SetData(int index, const LRResultItemData& data) override;

    // A pitcher shows as a starter or a reliever.
    static Sim::Position ShownPosition(Sim::Position pos, bool isStarter);

private:
    void ShowHeader(const LRResultItemData& data);
    void ShowPlayer(int index, const LRResultItemData& data);
    // Takes a plain reference although the row keeps its PitcherScore as an optional, so a caller
    // has to make sure there is a value before dereferencing it. The colour is passed in, which
    // leaves the choice by side and ownership to the caller.
    void ShowPitching(const DTOs::PitcherScoreDTO& line, Platform::Color color);
    // The batting counterpart, with the same demand: BatterScore is an optional too and must hold
    // a value first.
    void ShowBatting(const DTOs::BatterScoreDTO& line, Platform::Color color);
};

}  // namespace Pellagon::LRegular
