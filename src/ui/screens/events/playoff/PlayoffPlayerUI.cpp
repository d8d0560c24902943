/*
 * Fills a grid of clubs for one league and plays a timed opening over it, ending with the close
 * button. ShowTeams notes the league, sets texts and rows, then builds the sequence and starts the
 * music; the click handler leaves and stops the music. The league selects the logo, panel, row
 * list and bubble text, and a value other than the three handled leagues gets no rows and an empty
 * bubble. The time constants feed both the sequence and CloseShownAt, so a step changed in one
 * must be changed in the other.
 */
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/records/ConfDivision.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {

using Platform::Ease;
using Platform::TweenShortcuts;

constexpr std::string_view ScreenName = "PlayoffPlayerUI";

// The opening's times, in seconds.
constexpr float DarkWait = 0.8f;
// Shared by the dark cover's fade and the panel's slide, which run together and count once in the
// total.
constexpr float SlideIn = 0.8f;
constexpr float TopStartY = -100;
constexpr float TitleUnfold = 0.2f;
constexpr float RowStep = 0.1f;
// Longer than RowStep, so neighbouring rows overlap while unfolding. It is not part of the
// sequence's length, because each row unfolds in a tween of its own.
constexpr float RowUnfold = 0.3f;
constexpr float BeforeBubble = 0.2f;
constexpr float BubbleGrow = 0.5f;
constexpr float BubbleTyping = 1.5f;
constexpr float BeforeClose = 0.5f;
constexpr float CloseFade = 0.5f;

// Each part is switched on or off, so nothing stays visible from an earlier league. A league that
// owns no part hides them all.
void ShowOnly(ConfMatchEnum league, std::initializer_list<std::pair<ConfMatchEnum, Platform::GameObject*>> parts) {
    for (auto [owner, part] : parts)
        part->SetActive(owner == league);
}

}  // namespace

void PlayoffPlayerUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("closeButton", &PlayoffPlayerUI::closeButton)
        .Bind("darkImage", &PlayoffPlayerUI::darkImage)
        .Bind("topScreen", &PlayoffPlayerUI::topScreen)
        .Bind("topScreen/logoImageCLB", &PlayoffPlayerUI::logoImageCLB)
        .Bind("topScreen/logoImageMiPB", &PlayoffPlayerUI::logoImageMiPB)
        .Bind("topScreen/logoImageMPB", &PlayoffPlayerUI::logoImageMPB)
        .Bind("topScreen/titleText", &PlayoffPlayerUI::titleText)
        .Bind("topScreen/listTitlePanel", &PlayoffPlayerUI::listTitlePanel)
        .Bind("topScreen/itemPanelCLB", &PlayoffPlayerUI::itemPanelCLB)
        .Bind("topScreen/itemPanelMiPB", &PlayoffPlayerUI::itemPanelMiPB)
        .Bind("topScreen/itemPanelMPB", &PlayoffPlayerUI::itemPanelMPB)
        .Bind("bubbleImage", &PlayoffPlayerUI::bubbleImage)
        .Bind("bubbleImage/bubbleText", &PlayoffPlayerUI::bubbleText)
        .Add("divisionTextList", &PlayoffPlayerUI::divisionTextList)
        .Add("playoffPlayerUICLBItemList", &PlayoffPlayerUI::playoffPlayerUICLBItemList)
        .Add("playoffPlayerUIMiPBItemList", &PlayoffPlayerUI::playoffPlayerUIMiPBItemList)
        .Add("playoffPlayerUIMPBItemList", &PlayoffPlayerUI::playoffPlayerUIMPBItemList);
}

std::string PlayoffPlayerUI::GetBubbleText(ConfMatchEnum league, bool qualified, int year) {
    switch (league) {
        case ConfMatchEnum::MPB:
            return UIUtil::Local(qualified ? PlayoffTexts::KeyMPBQualified : PlayoffTexts::KeyMPBNotQualified);
        case ConfMatchEnum::MiPB:
            return UIUtil::Local(qualified ? PlayoffTexts::KeyMiPBQualified : PlayoffTexts::KeyMiPBNotQualified);
        case ConfMatchEnum::CLB:
            // Only this league's texts take the year; the other two ignore the argument.
            return Utility::SafeFormat(
                UIUtil::Local(qualified ? PlayoffTexts::KeyCLBQualified : PlayoffTexts::KeyCLBNotQualified), year);
        default: return {};
    }
}

const PlayoffPlayerUI::Items& PlayoffPlayerUI::LeagueItems(ConfMatchEnum league) const {
    // Static because the function returns a reference, which must outlive the call.
    static const Items none;
    switch (league) {
        case ConfMatchEnum::CLB: return playoffPlayerUICLBItemList;
        case ConfMatchEnum::MiPB: return playoffPlayerUIMiPBItemList;
        case ConfMatchEnum::MPB: return playoffPlayerUIMPBItemList;
        default: return none;
    }
}

// Adds up the steps of PlayAnim that come before the button is activated: 4.5 s plus 0.1 s for
// each row. A grid of 12 rows gives 5.7 s. Hidden rows count as well, since PlayAnim adds a step
// for every row in the grid. The button's own fade is left out, as it is already active by then.
double PlayoffPlayerUI::CloseShownAt() const {
    return DarkWait + SlideIn + TitleUnfold + RowStep * static_cast<double>(LeagueItems(shownLeague_).size()) + BeforeBubble +
           BubbleGrow + BubbleTyping + BeforeClose;
}

void PlayoffPlayerUI::OnRecord(const PlayoffPlayerUIProperties& shown) { ShowTeams(shown.playoffPlayerUIDto); }

// The template's own record: no clubs.
bool PlayoffPlayerUI::OnNoRecord() {
    ShowTeams(DTOs::PlayoffPlayerUIDto{});
    return true;
}

void PlayoffPlayerUI::ShowTeams(const DTOs::PlayoffPlayerUIDto& dto) {
    // Kept apart from the record, which is not stored, so that CloseShownAt can still find the
    // right grid later.
    shownLeague_ = dto.LeagueLevel;
    SetData(dto);
    PlayAnim(dto);
    AudioManager::Instance().PlayUIMusic(PlayoffTexts::PlayoffTeamsMusic);
}

void PlayoffPlayerUI::SetData(const DTOs::PlayoffPlayerUIDto& dto) {
    const ConfMatchEnum league = dto.LeagueLevel;
    using enum ConfMatchEnum;
    // Every league appears twice, once for its logo and once for its grid.
    ShowOnly(league, {{CLB, &logoImageCLB->Object()}, {MiPB, &logoImageMiPB->Object()}, {MPB, &logoImageMPB->Object()},
                      {CLB, &itemPanelCLB->Object()}, {MiPB, &itemPanelMiPB->Object()}, {MPB, &itemPanelMPB->Object()}});
    // The argument order is fixed by the placeholders in the localized title: year, league name,
    // then the title word.
    titleText->SetText(Utility::SafeFormat(UIUtil::Local(PlayoffTexts::KeyTeamsTitle), dto.Year, EnumToString(league),
                                           UIUtil::Local(PlayoffTexts::KeyTeamsTitleWord)));
    const auto& divisions = dto.ConfDivisionList();
    // Goes by the texts available: those without a division are hidden, and divisions past the
    // last text are not shown.
    for (std::size_t i = 0; i < divisionTextList.size(); ++i) {
        divisionTextList[i]->Object().SetActive(i < divisions.size());
        if (i < divisions.size())
            divisionTextList[i]->SetText(divisions[i]->Name);
    }
    const Items& rows = LeagueItems(league);
    const auto& entries = dto.ItemDataList();
    // Spare rows are hidden and keep their old contents. With 12 rows and 10 entries the last two
    // go dark; with 14 entries the last two are dropped and the warning below reports both counts.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(i < entries.size());
        if (i < entries.size())
            rows[i]->SetData(entries[i]);
    }
    if (entries.size() > rows.size())
        BaseDebug::LogWarning(fmt::format(PlayoffTexts::EntriesBeyondGrid, EnumToString(league), rows.size(), entries.size()));
}

void PlayoffPlayerUI::PlayAnim(const DTOs::PlayoffPlayerUIDto& dto) {
    seq.Kill();
    const auto& entries = dto.ItemDataList();
    // Asks the entries, not the rows, so the role's club counts as qualified even if its entry
    // lies beyond the grid.
    const bool qualified = std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.IsUser(); });
    // A string of its own, because the typing starts seconds later, when the record may be gone.
    const std::string bubble = GetBubbleText(dto.LeagueLevel, qualified, dto.Year);

    // From here to the new sequence, everything is put into its starting look at once. Without it
    // a second showing would begin with the panel in place and the bubble and button already
    // visible.
    Extensions::SetAlpha(*darkImage, 1);
    topScreen->SetAnchoredPosition({topScreen->AnchoredPosition().x, TopStartY});
    listTitlePanel->SetLocalScale({1, 0, 1});
    Platform::UI::RectTransform& bubbleRect = bubbleImage->Rect();
    bubbleImage->Object().SetActive(false);
    Extensions::SetAlpha(bubbleImage->Object(), 0);
    bubbleRect.SetLocalScale({0, 0, 0});
    bubbleText->SetText("");
    Platform::UI::RectTransform& close = Platform::UI::RectOf(closeButton->Object());
    // Inactive rather than just transparent, so it cannot be tapped before its turn.
    closeButton->Object().SetActive(false);
    Extensions::SetAlpha(close, 0);

    seq = Platform::TweenEngine::Current().NewSequence();
    // The cover stays for 0.8 s, then fades while the panel rises from -100 to 0, passing its goal
    // slightly before settling. The list title unfolds next, ending at 1.8 s.
    seq.AppendInterval(DarkWait)
        .Append(TweenShortcuts::Fade(*darkImage, 0, SlideIn))
        .Join(TweenShortcuts::AnchorPosY(*topScreen, 0, SlideIn).SetEase(Ease::OutBack))
        .Append(TweenShortcuts::ScaleY(*listTitlePanel, 1, TitleUnfold));
    // The first row starts at 1.9 s and each later one 0.1 s after the one before.
    for (PlayoffPlayerUIItem* row : LeagueItems(dto.LeagueLevel)) {
        Platform::UI::RectTransform& move = *row->movePanel;
        // A row's unfolding is started from a callback and does not belong to seq, so killing seq
        // leaves it running. It has to be ended here before the row is flattened again.
        Platform::TweenEngine::Current().Kill(move);
        move.SetLocalScale({1, 0, 1});
        seq.AppendInterval(RowStep).AppendCallback(
            [&move] { TweenShortcuts::ScaleY(move, 1, RowUnfold); });
    }
    // The last row needs 0.3 s but the bubble comes after 0.2 s, so the two overlap by a tenth of
    // a second. The bubble is activated before it grows, and its text is typed only once it has
    // reached full size.
    seq.AppendInterval(BeforeBubble)
        .AppendCallback([this] {
            bubbleImage->Object().SetActive(true);
            bubbleText->SetText("");
        })
        .Append(TweenShortcuts::Scale(bubbleRect, 1, BubbleGrow).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::DOFade(bubbleImage->Object(), 1, BubbleGrow))
        .Append(TweenShortcuts::TypeText(
            *bubbleText, [this] { return bubbleText->GetText(); }, [this](std::string text) { bubbleText->SetText(std::move(text)); },
            bubble, BubbleTyping, true))
        .AppendInterval(BeforeClose)
        .AppendCallback([this] { closeButton->Object().SetActive(true); })
        .Append(AnimationExtensions::DOFade(closeButton->Object(), 1, CloseFade));
}

void PlayoffPlayerUI::AddListeners() { closeClick_ = closeButton->onClick.Add([this] { OnClickClose(); }); }

void PlayoffPlayerUI::RemoveListeners() { closeButton->onClick.Remove(closeClick_); }

void PlayoffPlayerUI::OnClickClose() {
    // Guards the whole handler, so a refused tap neither logs, clicks nor stops the music.
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenName, PlayoffTexts::CloseButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Leave();
    AudioManager::Instance().StopUIMusic();
}

}  // namespace Pellagon
