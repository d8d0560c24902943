/*
 * Fills one marker with a player's name, rating, current position and starting position, then
 * picks the dot's sprite. The texts come from the arguments of SetData, while the dot depends on
 * the marker's own position field, which has to be set separately.
 */
#include "ui/screens/flow/boxscore/rows/SimDevPlayerInGame.h"

#include "foundation/util/Utility.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void SimDevPlayerInGame::DeclareFields(Platform::FieldList& fields) {
    fields.Add("playerNameText", &SimDevPlayerInGame::playerNameText)
        .Add("dotImg", &SimDevPlayerInGame::dotImg)
        .Add("posText", &SimDevPlayerInGame::posText)
        .Add("ovrText", &SimDevPlayerInGame::ovrText)
        .Add("orignalPosText", &SimDevPlayerInGame::orignalPosText)
        .Add("dotSprite", &SimDevPlayerInGame::dotSprite)
        .Add("dhDotSprite", &SimDevPlayerInGame::dhDotSprite)
        .Add("position", &SimDevPlayerInGame::position);
}

void SimDevPlayerInGame::SetData(const std::string& name, int rating, Sim::Position pos, Sim::Position originalPos) {
    playerNameText->SetText(name);
    posText->SetText(std::string(EnumToString(pos)));
    ovrText->SetText(Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyOvrFormat), rating));
    orignalPosText->SetText(Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyOriginalPosFormat), EnumToString(originalPos)));
    // GetPos reads the position field, not the pos argument: a marker whose field is DH keeps the
    // designated hitter's dot whatever pos is passed.
    dotImg->SetSprite(GetPos() == Sim::Position::DH ? dhDotSprite : dotSprite);
}

}  // namespace Pellagon
