/*
 * Draws one row of the result list, which is either a team's header or a player's line. SetData
 * picks the panel and passes the data on to ShowHeader or ShowPlayer; the latter chooses the text
 * colour and fills the pitching or batting numbers that are present. Away and home rows have their
 * own backgrounds and colours. Visibility is set both ways on each call, so an item can be given
 * new data without keeping marks from the old.
 */
#include "ui/screens/flow/boxscore/rows/LRResultItem.h"

#include <fmt/format.h>

#include "foundation/util/Utility.h"
#include "ui/screens/flow/boxscore/BoxScoreLogo.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::LRegular {
namespace {

// Takes an int, so a value of another type is converted before it is formatted.
void Show(Platform::UI::Text& text, int value, Platform::Color color) {
    text.SetText(fmt::format(BoxScoreTexts::PlainNumber, value));
    text.SetColor(color);
}

}  // namespace

// The text colours and title lists are declared beside the controls, and the drawing methods only
// read them. Each name is a plain string paired with its member by hand, so a rename has to be
// made in both places.
void LRResultItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("scoreStatePanel", &LRResultItem::scoreStatePanel)
        .Add("titleStatePanel", &LRResultItem::titleStatePanel)
        .Add("bgDarkImageAway", &LRResultItem::bgDarkImageAway)
        .Add("bgLightImageAway", &LRResultItem::bgLightImageAway)
        .Add("bgDarkImageHome", &LRResultItem::bgDarkImageHome)
        .Add("bgLightImageHome", &LRResultItem::bgLightImageHome)
        .Add("posItem", &LRResultItem::posItem)
        .Add("playerName", &LRResultItem::playerName)
        .Add("scoreText", &LRResultItem::scoreText)
        .Add("pitcherScorePanel", &LRResultItem::pitcherScorePanel)
        .Add("pitcherIP", &LRResultItem::pitcherIP)
        .Add("pitcherH", &LRResultItem::pitcherH)
        .Add("pitcherR", &LRResultItem::pitcherR)
        .Add("pitcherER", &LRResultItem::pitcherER)
        .Add("pitcherBB", &LRResultItem::pitcherBB)
        .Add("pitcherK", &LRResultItem::pitcherK)
        .Add("batterScorePanel", &LRResultItem::batterScorePanel)
        .Add("batterH", &LRResultItem::batterH)
        .Add("batterBB", &LRResultItem::batterBB)
        .Add("batterR", &LRResultItem::batterR)
        .Add("batterRBI", &LRResultItem::batterRBI)
        .Add("batterHR", &LRResultItem::batterHR)
        .Add("batterK", &LRResultItem::batterK)
        .Add("mVPImage", &LRResultItem::mVPImage)
        .Add("pWinImage", &LRResultItem::pWinImage)
        .Add("scoreBgImageAway", &LRResultItem::scoreBgImageAway)
        .Add("scoreBgImageHome", &LRResultItem::scoreBgImageHome)
        .Add("teamLogo", &LRResultItem::teamLogo)
        .Add("pitcherHeader", &LRResultItem::pitcherHeader)
        .Add("batterHeader", &LRResultItem::batterHeader)
        .Add("pitcherTitleTextList", &LRResultItem::pitcherTitleTextList)
        .Add("batterTitleTextList", &LRResultItem::batterTitleTextList)
        .Add("scoreTextColorAway", &LRResultItem::scoreTextColorAway)
        .Add("scoreTextColorHome", &LRResultItem::scoreTextColorHome)
        .Add("scoreTextColorMineAway", &LRResultItem::scoreTextColorMineAway)
        .Add("scoreTextColorMineHome", &LRResultItem::scoreTextColorMineHome)
        .Add("titleTextColorAway", &LRResultItem::titleTextColorAway)
        .Add("titleTextColorHome", &LRResultItem::titleTextColorHome);
}

// Splits the general pitcher position by role: P becomes SP for a starter and RP otherwise. Other
// positions pass through, and the starter flag does not matter for them.
Sim::Position LRResultItem::ShownPosition(Sim::Position pos, bool isStarter) {
    if (pos != Sim::Position::P)
        return pos;
    return isStarter ? Sim::Position::SP : Sim::Position::RP;
}

void LRResultItem::SetData(int index, const LRResultItemData& data) {
    // Both panels are switched on every call, because the same item may show a header at one time
    // and a player at another.
    titleStatePanel->SetActive(data.IsHeader());
    scoreStatePanel->SetActive(!data.IsHeader());
    if (data.IsHeader())
        ShowHeader(data);
    else
        ShowPlayer(index, data);
}

void LRResultItem::ShowHeader(const LRResultItemData& data) {
    scoreBgImageAway->SetActive(data.IsAway);
    scoreBgImageHome->SetActive(!data.IsAway);
    BoxScoreLogo::Show(*teamLogo, data.MatchId, data.TeamCode);
    // Whatever header type is not HeaderPitcher is shown as the batter header.
    const bool pitchers = data.DataType == LRResultItemType::HeaderPitcher;
    pitcherHeader->SetActive(pitchers);
    batterHeader->SetActive(!pitchers);
    // Only the titles of the header on show are recoloured; the hidden set gets its colour when it
    // is next used.
    for (Platform::UI::Text* title : pitchers ? pitcherTitleTextList : batterTitleTextList)
        title->SetColor(data.IsAway ? titleTextColorAway : titleTextColorHome);
}

void LRResultItem::ShowPlayer(int index, const LRResultItemData& data) {
    // Odd rows are dark and even rows light. Together with the side this leaves exactly one of the
    // four backgrounds on: index 3 of the away side shows bgDarkImageAway, index 4
    // bgLightImageAway.
    const bool dark = index % 2 == 1;
    bgDarkImageAway->SetActive(dark && data.IsAway);
    bgLightImageAway->SetActive(!dark && data.IsAway);
    bgDarkImageHome->SetActive(dark && !data.IsAway);
    bgLightImageHome->SetActive(!dark && !data.IsAway);
    posItem->SetData(ShownPosition(data.Pos, data.IsStarter));
    playerName->SetText(data.PlayerName);
    scoreText->SetText(Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyRatingFormat), data.OvrScore));
    // Side and ownership together pick one of four colours. The same colour is passed on to the
    // number cells, so the name and the figures match.
    const Platform::Color color = data.IsAway ? (data.IsMine ? scoreTextColorMineAway : scoreTextColorAway)
                                              : (data.IsMine ? scoreTextColorMineHome : scoreTextColorHome);
    playerName->SetColor(color);
    // A panel is visible only when its score is present, so a player with neither shows just
    // position, name and rating.
    pitcherScorePanel->SetActive(data.PitcherScore.has_value());
    batterScorePanel->SetActive(data.BatterScore.has_value());
    // Switched off before the scores are drawn, so that a row without a pitching line cannot keep
    // the mark of the data shown before; ShowPitching may turn it on again.
    pWinImage->SetActive(false);
    if (data.PitcherScore)
        ShowPitching(*data.PitcherScore, color);
    if (data.BatterScore)
        ShowBatting(*data.BatterScore, color);
    mVPImage->SetActive(data.IsMVP);
}

// IP is already text and is set as it stands. ER is formatted in its own type instead of going
// through Show, whose parameter would convert it to int.
void LRResultItem::ShowPitching(const DTOs::PitcherScoreDTO& line, Platform::Color color) {
    pitcherIP->SetText(line.IP);
    pitcherIP->SetColor(color);
    Show(*pitcherH, line.H, color);
    Show(*pitcherR, line.R, color);
    pitcherER->SetText(fmt::format(BoxScoreTexts::PlainNumber, line.ER));
    pitcherER->SetColor(color);
    Show(*pitcherBB, line.BB, color);
    Show(*pitcherK, line.K, color);
    pWinImage->SetActive(line.IsPW);
}

// Expects the batter panel to have been switched by ShowPlayer already; it fills the cells, and a
// batting line never carries the pWinImage mark.
void LRResultItem::ShowBatting(const DTOs::BatterScoreDTO& line, Platform::Color color) {
    Show(*batterH, line.H, color);
    Show(*batterBB, line.BB, color);
    Show(*batterR, line.R, color);
    Show(*batterRBI, line.RBI, color);
    Show(*batterHR, line.HR, color);
    Show(*batterK, line.K, color);
    pWinImage->SetActive(false);
}

}  // namespace Pellagon::LRegular
