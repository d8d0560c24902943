/*
 * Fills a panel with one game's line score and its play-by-play from the properties handed to it.
 * OnPropertiesSet builds the line score rows, wires the inning buttons and shows inning 1. After
 * that a press goes through OnInningButton to one of the two update methods, and both end in
 * ShowLog, which filters the records and replaces the list's rows. The game day and the logger may
 * each be null; the panel then logs that and shows an empty list.
 */
#include "devtools/DevMatchCommentaryUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "devtools/DevToolsTexts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "sim/SimTexts.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

// Both the least number of inning scores a side must have and the number of inning rows drawn, so
// the row loop stays within the scores that were checked.
constexpr int LineScoreInnings = 9;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void DevMatchCommentaryUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Add("loggerInningBtns", &DevMatchCommentaryUI::loggerInningBtns)
        .Bind("closeBtn", &DevMatchCommentaryUI::closeBtn)
        .Bind("lineScore/awayTeamNameText", &DevMatchCommentaryUI::awayTeamNameText)
        .Bind("lineScore/homeTeamNameText", &DevMatchCommentaryUI::homeTeamNameText)
        .Bind("lineScore/inningListView", &DevMatchCommentaryUI::inningListView)
        .Bind("log/loggerTitleText", &DevMatchCommentaryUI::loggerTitleText)
        .Bind("log/loggerListView", &DevMatchCommentaryUI::loggerListView);
}

void DevMatchCommentaryUI::OnPropertiesSet() {
    InitInningData();
    BindInningButtons();
    UpdatePlayByPlayLog(1);
}

// Nine innings, then runs, hits and errors; a game day without the away team, or a side without
// nine inning scores, leaves the line score empty.
void DevMatchCommentaryUI::InitInningData() {
    // Rows of the game shown before would otherwise stay in front of the new ones.
    inningDatas.clear();
    awayTeamNameText->SetText(std::string(EnumToString(properties->awayTeam)));
    homeTeamNameText->SetText(std::string(EnumToString(properties->homeTeam)));
    const auto show = [this] { inningListView->SetRows(inningDatas); };
    const int scheduleId = properties->battleData ? properties->battleData->scheduleId : 0;
    // Without a game day the pair stays empty and leaves by the same exit as a missing side, with
    // schedule id 0 in the message.
    const auto [away, home] = properties->battleData
                                  ? properties->battleData->GetPlayerVsTeamPair(EnumValue(properties->awayTeam))
                                  : Data::BattleData::TeamPair{};
    if (!away || !home) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::ViewerNoAwayTeam, scheduleId, EnumToString(properties->awayTeam)));
        return show();
    }
    // Both sides are checked before the first row is added, so a side with 8 scores gives no rows
    // at all instead of a partly filled table.
    for (const auto& side : {away, home})
        if (side->GetInningNineCount() < LineScoreInnings) {
            BaseDebug::LogError(fmt::format(DevToolsTexts::ViewerShortInnings, scheduleId,
                                            EnumToString(side->TeamCode()), side->GetInningNineCount()));
            return show();
        }
    for (int inning = 1; inning <= LineScoreInnings; ++inning) {
        SimDevInningItemData& row = inningDatas.emplace_back();
        row.SetInningTitle(inning);
        // Titles count from 1 and scores from 0: the ninth inning reads index 8.
        row.SetScore(away->GetInningNineScore(inning - 1), home->GetInningNineScore(inning - 1));
    }
    for (std::string_view title : {BoxScoreTexts::RunsLabel, BoxScoreTexts::HitsLabel, BoxScoreTexts::ErrorsLabel}) {
        // Each of these three rows carries all the totals and differs only in its title; with the
        // innings that makes twelve rows.
        SimDevInningItemData& row = inningDatas.emplace_back();
        row.SetRHETitle(std::string(title));
        row.SetRun(away->R, home->R);
        row.SetHit(away->H, home->H);
        row.SetError(away->E, home->E);
    }
    show();
}

void DevMatchCommentaryUI::BindInningButtons() {
    for (Platform::UI::Button* button : loggerInningBtns) {
        // Properties can be set again on the same buttons; without the clear one press would run
        // the handler several times.
        button->onClick.Clear();
        button->onClick.Add([this, button] { OnInningButton(*button); });
    }
}

void DevMatchCommentaryUI::OnInningButton(const Platform::UI::Button& button) {
    if (Lower(button.Object().Name()) == DevToolsTexts::AllInningsButton) {
        UpdateAllPlayByPlayLog();
        return;
    }
    const auto* label = button.Object().GetComponentInChildren<Platform::UI::Text>();
    const std::string text = label ? label->GetText() : std::string();
    int inning = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), inning);
    // The whole label has to be a number: "7" gives 7, while "7th" stops before the end and an
    // empty or overflowing label fails too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::InningLabelNoNumber, button.Object().Name(), text));
        return;
    }
    UpdatePlayByPlayLog(inning);
}

void DevMatchCommentaryUI::ShowLog(const std::vector<Sim::LogBase>& records) {
    loggerDatas.clear();
    // Records whose text is the default one are left out, so the logged count is that of the rows,
    // not of the records passed in.
    for (const Sim::LogBase& record : records)
        if (Sim::LogText(record) != Sim::SimTexts::Log::Default)
            loggerDatas.emplace_back(record);
    BaseDebug::Log(fmt::format(DevToolsTexts::ViewerRecords, loggerDatas.size()));
    loggerListView->SetRows(loggerDatas);
}

// A null logger still redraws: the list is emptied and the title set, so the previous inning's
// records do not stay on screen.
void DevMatchCommentaryUI::UpdatePlayByPlayLog(int inning) {
    if (!properties->logger)
        BaseDebug::LogWarning(DevToolsTexts::ViewerNoLog);
    ShowLog(properties->logger ? properties->logger->GetEvents(inning) : std::vector<Sim::LogBase>{});
    loggerTitleText->SetText(Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyLogTitle), inning));
}

void DevMatchCommentaryUI::UpdateAllPlayByPlayLog() {
    if (!properties->logger)
        BaseDebug::LogWarning(DevToolsTexts::ViewerNoLog);
    ShowLog(properties->logger ? properties->logger->AllLogEvents() : std::vector<Sim::LogBase>{});
    loggerTitleText->SetText(UIUtil::Local(BoxScoreTexts::KeyAllInnings));
}

void DevMatchCommentaryUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void DevMatchCommentaryUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void DevMatchCommentaryUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevMatchCommentaryUIName, DevToolsTexts::CloseButtonName);
    UIController::Instance().HidePanel<DevMatchCommentaryUI>();
}

}  // namespace Pellagon
