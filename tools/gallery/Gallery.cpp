/*
 * Opens each chosen gallery state on one shared stage, saves a picture of it and gathers what is
 * wrong with it. RunGallery picks the states, and Capture runs each of them and files log lines,
 * legibility findings, missing translations and failures in the ScreenReport of its screen. States
 * of the same screen share one report. At the end the reports become an index page and printed
 * lines, and their total of findings decides the exit code.
 */
#include "Gallery.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "GalleryStage.h"
#include "GalleryStates.h"
#include "GalleryTexts.h"
#include "foundation/i18n/LocalText.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/EngineLog.h"
#include "platform/ui/LegibilityReport.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Gallery {
namespace {

using Platform::UI::LegibilityReport;

int Size(const std::vector<std::string>& list) { return static_cast<int>(list.size()); }

// The log lines the state wrote, by level.
void NoteLog(const GalleryState& state, ScreenReport& report) {
    // Relies on Capture having cleared the recent lines; otherwise those of an earlier state would
    // be counted again here. Lines that start with none of the three prefixes are dropped.
    for (const std::string& line : Platform::EngineLog::RecentLines()) {
        std::string entry = fmt::format(GalleryTexts::LogLine, state.screen, state.name, line);
        if (line.starts_with("error") || line.starts_with("exception"))
            report.errors.push_back(std::move(entry));
        else if (line.starts_with("warning"))
            report.warnings.push_back(std::move(entry));
    }
}

void NoteFindings(const GalleryState& state, const std::vector<LegibilityReport::Finding>& findings,
                  ScreenReport& report) {
    for (const auto& finding : findings) {
        std::string entry = fmt::format(GalleryTexts::FindingLine, state.screen, state.name,
                                        LegibilityReport::KindName(finding.kind), finding.path, finding.detail);
        // Each kind has its own list. A new list also has to be added to Findings, WriteIndex and
        // Print, or it will be missing from the total and the output.
        switch (finding.kind) {
            case LegibilityReport::Kind::ClippedText: report.clippedTexts.push_back(std::move(entry)); break;
            case LegibilityReport::Kind::SmallButton: report.smallButtons.push_back(std::move(entry)); break;
            case LegibilityReport::Kind::OutsideSafeArea: report.outsideSafeArea.push_back(std::move(entry)); break;
        }
    }
}

// A label whose key the localisation table lacks shows the key itself.
void NoteMissingKeys(const GalleryState& state, Platform::GameObject& screen, ScreenReport& report) {
    for (const I18n::LocalText* label : screen.GetComponentsInChildren<I18n::LocalText>(true)) {
        const std::string& key = label->i18nKeyStr;
        // The lookup gives an unknown key back unchanged, so an equal result marks it as missing.
        // Labels with an empty key are skipped.
        if (!key.empty() && i18nManager::Instance().i18n(key) == key)
            report.errors.push_back(fmt::format(GalleryTexts::MissingKey, state.screen, state.name, key, label->Object().Path()));
    }
}

void Capture(GalleryStage& stage, const GalleryState& state, const std::filesystem::path& out, ScreenReport& report) {
    ++report.states;
    // Has to come before the stage is reopened, so that lines written while reopening belong to
    // this state.
    Platform::EngineLog::ClearRecent();
    try {
        stage.Reopen();
        state.show(stage);
    } catch (const std::exception& error) {
        // A state that throws is noted as an error and the capture goes on, so the picture shows
        // how far it got and the remaining states still run.
        report.errors.push_back(fmt::format(GalleryTexts::StateFailed, state.screen, state.name, error.what()));
    }
    // Drawn before the log is read, so lines written while rendering are counted for this state
    // too.
    stage.UI().Render();
    NoteLog(state, report);
    Platform::GameObject* screen = stage.ScreenObject(state.screen);
    // Also protects the checks below, which need an existing, visible screen. The picture is taken
    // either way.
    if (screen == nullptr || !screen->ActiveInHierarchy())
        report.errors.push_back(fmt::format(GalleryTexts::ScreenNotOpen, state.screen, state.name));
    else {
        NoteFindings(state, LegibilityReport::Check(stage.UI(), screen), report);
        NoteMissingKeys(state, *screen, report);
    }
    std::string picture = fmt::format(GalleryTexts::PictureName, state.screen, state.name);
    if (!stage.UI().SaveScreenshot(out / picture))
        report.errors.push_back(fmt::format(GalleryTexts::PictureFailed, state.screen, picture));
    report.pictures.push_back(picture);
}

void WriteIndex(const std::vector<ScreenReport>& reports, const std::filesystem::path& out) {
    std::ofstream index(out / GalleryTexts::IndexName);
    index << fmt::format(GalleryTexts::IndexHead);
    for (const ScreenReport& report : reports) {
        index << fmt::format(GalleryTexts::IndexScreen, report.screen);
        // The figure's second text is the file name without its last four characters: "a-b.png"
        // would give "a-b".
        for (const std::string& picture : report.pictures)
            index << fmt::format(GalleryTexts::IndexFigure, picture, picture.substr(0, picture.size() - 4));
        index << "<ul>\n";
        // Pointers let one loop go through the five lists without copying them, in the same order
        // as Print.
        for (const auto* list : {&report.errors, &report.warnings, &report.clippedTexts, &report.smallButtons,
                                 &report.outsideSafeArea})
            for (const std::string& line : *list)
                index << fmt::format(GalleryTexts::IndexFinding, line);
        index << "</ul>\n";
    }
    index << GalleryTexts::IndexTail;
}

void Print(const ScreenReport& report, std::ostream& out) {
    for (const auto* list : {&report.errors, &report.warnings, &report.clippedTexts, &report.smallButtons,
                             &report.outsideSafeArea})
        for (const std::string& line : *list)
            out << line << '\n';
    // The counts follow the single findings, so each screen's block ends with its totals.
    out << fmt::format(GalleryTexts::ScreenLine, report.screen, report.states, Size(report.errors),
                       Size(report.warnings), Size(report.clippedTexts), Size(report.smallButtons),
                       Size(report.outsideSafeArea))
        << '\n';
}

}  // namespace

// Warnings weigh as much as errors: one error and two small buttons make 3. The numbers of states
// and pictures are left out.
int ScreenReport::Findings() const {
    return Size(errors) + Size(warnings) + Size(clippedTexts) + Size(smallButtons) + Size(outsideSafeArea);
}

// Returns 0 when there are no findings, 1 when there are some and 2 when no state matches the
// requested screen. In the last case nothing has been written yet.
int RunGallery(const GalleryOptions& options, std::ostream& out) {
    std::vector<const GalleryState*> chosen;
    for (const GalleryState& state : GalleryStates())
        if (!options.screen || state.screen == *options.screen)
            chosen.push_back(&state);
    if (chosen.empty()) {
        out << fmt::format(GalleryTexts::UnknownScreen, options.screen.value_or(""));
        return 2;
    }
    std::filesystem::create_directories(options.out);
    // The process id gives each running gallery its own folder. Removing it first clears anything
    // left under a reused id.
    const std::filesystem::path careers =
        std::filesystem::temp_directory_path() / fmt::format("pellagon-gallery-{}", ::getpid());
    std::filesystem::remove_all(careers);
    std::vector<ScreenReport> reports;
    {
        Platform::EngineLog::SetStderrEnabled(false);
        // The stage lives only in this block, so it is gone before its careers folder is deleted
        // below.
        GalleryStage stage(careers);
        std::map<std::string, std::size_t> byScreen;
        for (const GalleryState* state : chosen) {
            // Maps a screen to the index of its report. The current size is the index a new report
            // will get: states of screens A, B, A give 0, 1, 0. An index stays valid when the
            // vector grows, while a reference would not.
            auto [at, added] = byScreen.try_emplace(state->screen, reports.size());
            if (added) {
                reports.emplace_back();
                reports.back().screen = state->screen;
            }
            Capture(stage, *state, options.out, reports[at->second]);
        }
        // Only a full run can tell that a registered screen has no state. Each such screen gets a
        // report with one error, which makes the run return 1.
        if (!options.screen)
            for (const std::string& id : UIController::ScreenTypeIds())
                if (!byScreen.contains(id)) {
                    reports.emplace_back();
                    reports.back().screen = id;
                    reports.back().errors.push_back(fmt::format(GalleryTexts::ScreenWithoutState, id));
                }
    }
    std::filesystem::remove_all(careers);
    WriteIndex(reports, options.out);
    int findings = 0;
    for (const ScreenReport& report : reports) {
        Print(report, out);
        findings += report.Findings();
    }
    // The first number includes the reports of screens without a state, while the second counts
    // only the states that were run.
    out << fmt::format(GalleryTexts::Summary, reports.size(), chosen.size(), findings, options.out.string()) << '\n';
    return findings == 0 ? 0 : 1;
}

}  // namespace Pellagon::Gallery
