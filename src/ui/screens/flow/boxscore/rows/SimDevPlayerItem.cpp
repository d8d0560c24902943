/*
 * Binds a roster record to the widgets of one list row. SetData writes the player's texts, asks
 * IconOf which icon kind fits, and then shows or hides the line-up, batting-order and in-game
 * parts. Since a row can be bound again to another player, the optional parts are switched both on
 * and off on each call.
 */
#include "ui/screens/flow/boxscore/rows/SimDevPlayerItem.h"

#include "foundation/util/Utility.h"
#include "platform/Color.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {
namespace {

// The key selects a localized pattern and value fills its placeholder; the auto parameter takes
// numbers as well as position names.
std::string Labelled(std::string_view key, const auto& value) { return Utility::SafeFormat(UIUtil::Local(key), value); }

// The icon kind of a player: designated hitter, pitcher, catcher or fielder.
std::string_view IconOf(const Sim::PlayerGameSim& player) {
    // The line-up place is tested before the player's own position: a catcher by Pos() who is
    // listed as DH gets the designated hitter's icon.
    if (player.LineupPos == Sim::Position::DH)
        return BoxScoreTexts::IconDH;
    const Sim::Position pos = player.Pos();
    if (pos == Sim::Position::SP || pos == Sim::Position::RP || pos == Sim::Position::P)
        return BoxScoreTexts::IconPitcher;
    return pos == Sim::Position::C ? BoxScoreTexts::IconCatcher : BoxScoreTexts::IconFielder;
}

}  // namespace

void SimDevPlayerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("playerNameText", &SimDevPlayerItem::playerNameText)
        .Add("posText", &SimDevPlayerItem::posText)
        .Add("scoreText", &SimDevPlayerItem::scoreText)
        .Add("ageText", &SimDevPlayerItem::ageText)
        .Add("lineupPosText", &SimDevPlayerItem::lineupPosText)
        .Add("lineupOrderText", &SimDevPlayerItem::lineupOrderText)
        .Add("battingOrderText", &SimDevPlayerItem::battingOrderText)
        .Add("inGameSprite", &SimDevPlayerItem::inGameSprite)
        .Add("posImage", &SimDevPlayerItem::posImage);
}

void SimDevPlayerItem::SetData(int /*index*/, const SimDevPlayerItemData& data) {
    // Dereferenced without a test, so the record must carry a player.
    const Sim::PlayerGameSim& player = *data.Player;
    playerNameText->SetText(player.Name);
    ageText->SetText(Labelled(BoxScoreTexts::KeyAgeFormat, player.Age));
    posText->SetText(Labelled(BoxScoreTexts::KeyPosFormat, EnumToString(player.Pos())));
    posImage->SetSprite(IconUtil::GetPlayerPos(IconOf(player)).name);
    scoreText->SetColor(Platform::Color::White());
    scoreText->SetText(Labelled(BoxScoreTexts::KeyOvrFormat, player.Ovr()));
    const bool inLineup = player.LineupPos != Sim::Position::None;
    lineupPosText->SetText(inLineup ? Labelled(BoxScoreTexts::KeyLineupPosFormat, EnumToString(player.LineupPos))
                                    : UIUtil::Local(BoxScoreTexts::KeyNotInLineup));
    // Set on both paths, or a row reused for a player outside the line-up would still show the
    // previous player's order.
    lineupOrderText->Object().SetActive(inLineup);
    if (inLineup)
        lineupOrderText->SetText(Labelled(BoxScoreTexts::KeyLineupOrderFormat, player.LineupIndex));
    // Order 0 counts as valid and is shown; -1, or a player not in the game, hides the text.
    battingOrderText->Object().SetActive(data.InGame && data.BattingOrder >= 0);
    battingOrderText->SetText(Labelled(BoxScoreTexts::KeyBattingOrderFormat, data.BattingOrder));
    inGameSprite->SetActive(data.InGame);
}

}  // namespace Pellagon
