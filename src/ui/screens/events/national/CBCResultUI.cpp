/*
 * Redraws the points table, the schedule lines and the final from each record. Awake gathers the
 * row widgets, and the refresh methods match them to the data by index and hide the spare ones.
 * RefreshSchedule and RefreshFinal both look at whether the final has a score, so the pulse passes
 * from the last line to the final panel.
 */
#include "ui/screens/events/national/CBCResultUI.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {
namespace {

namespace T = NationalTexts;

}  // namespace

void CBCResultUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("fullScreenNextBtn", &CBCResultUI::fullScreenNextBtn)
        .Bind("yearText", &CBCResultUI::yearText)
        .Bind("cBCResultUIFinalPanel", &CBCResultUI::cBCResultUIFinalPanel);
}

void CBCResultUI::Awake() {
    APanelController::Awake();
    cBCResultUIPointItemList = Object().GetComponentsInChildren<CBCResultUIPointItem>(true);
    cBCResultUIScheduleLineItemList = Object().GetComponentsInChildren<CBCResultUIScheduleLineItem>(true);
}

void CBCResultUI::OnRecord(const CBCResultUIProperties& shown) {
    yearText->SetText(shown.Data.Year);
    RefreshPoint(shown.Data);
    RefreshSchedule(shown.Data);
    RefreshFinal(shown.Data);
}

void CBCResultUI::RefreshPoint(const DTOs::CBCResultUIDto& data) {
    // The list is fetched once, before the loop. Entries beyond the number of row widgets are not
    // shown.
    const std::vector<DTOs::CBCResultUIPointItemDto> ordered = data.CBCResultUIPointItemDtoList();
    for (std::size_t i = 0; i < cBCResultUIPointItemList.size(); ++i) {
        cBCResultUIPointItemList[i]->Object().SetActive(i < ordered.size());
        if (i < ordered.size())
            cBCResultUIPointItemList[i]->SetData(ordered[i]);
    }
}

// Only the latest played stage pulses: a line whose next stage has no score yet.
void CBCResultUI::RefreshSchedule(const DTOs::CBCResultUIDto& data) {
    const auto& lines = data.CBCResultUIScheduleLineItemDtoList;
    const bool finalScored = data.FinalMatchData && data.FinalMatchData->HasScoreData;
    for (std::size_t i = 0; i < cBCResultUIScheduleLineItemList.size(); ++i) {
        CBCResultUIScheduleLineItem& row = *cBCResultUIScheduleLineItemList[i];
        // Cleared before the early continue, so a row hidden this time does not keep the pulse of
        // an earlier record.
        row.ClearScoreAnim();
        row.Object().SetActive(i < lines.size());
        if (i >= lines.size())
            continue;
        row.SetData(lines[i]);
        const bool nextScored = i + 1 < lines.size() ? lines[i + 1].HasScoreData() : finalScored;
        if (lines[i].HasScoreData() && !nextScored)
            row.PlayScoreAnim();
    }
}

void CBCResultUI::RefreshFinal(const DTOs::CBCResultUIDto& data) {
    CBCResultUIFinalPanel& panel = *cBCResultUIFinalPanel;
    panel.Object().SetActive(data.FinalMatchData.has_value());
    panel.ClearScoreAnim();
    const bool scored = data.FinalMatchData && data.FinalMatchData->HasScoreData;
    if (data.FinalMatchData)
        panel.SetData(*data.FinalMatchData, data.FinalMatchDate);
    // Killing the old sequence drops a sound still waiting from an earlier record. The callback
    // copies the flag, so it does not need the record when it fires.
    soundSeq.Kill();
    soundSeq = Platform::TweenEngine::Current().NewSequence();
    soundSeq.AppendInterval(SoundAfterSeconds).AppendCallback([scored] {
        AudioManager::Instance().PlayEffect(scored ? T::FinalScoreSound : T::ScoreSound, 1);
    });
    if (scored)
        panel.PlayScoreAnim();
}

void CBCResultUI::AddListeners() { next_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(); }); }

void CBCResultUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(next_); }

void CBCResultUI::OnClickNext() {
    // Logging and the click sound come before the tap check, so a refused tap still gets both;
    // only leaving is guarded.
    CrashLogManager::Instance().LogButtonTrig(T::CBCResultUIName, T::FullScreenNextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!TakeTap())
        return;
    Leave();
}

}  // namespace Pellagon
