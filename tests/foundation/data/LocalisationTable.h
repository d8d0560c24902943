/*
 * Reads a CSV file of translated texts into memory and reports what is wrong with it to a
 * DataValidator owned by the caller. The constructor does all the work: it picks the file, Read
 * splits it into lines and takes the languages from the first, and ReadRow checks and stores each
 * further line. Afterwards the object only answers queries.
 */
#pragma once

// The localisation table as the game reads it: one row per key, one column per language code of
// the header. Rows whose cell count differs from the header's, and languages the game offers but
// the header lacks, are reported as faults.

#include "foundation/config/CSVService.h"
#include "foundation/config/CellText.h"
#include "foundation/config/GameConst.h"
#include "foundation/data/DataValidator.h"
#include "platform/AppPaths.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pellagon::DataTests {

inline constexpr std::string_view LocalisationTableName = "Localization";

class LocalisationTable {
public:
    static std::filesystem::path ShippedFolder() {
        return Platform::AppPaths::SourceDir() / "resources" / "i18n";
    }

    // Reads the table from the last folder that has it.
    LocalisationTable(const std::vector<std::filesystem::path>& folders, DataValidator& faults) {
        std::optional<std::filesystem::path> file;
        // The loop does not stop at the first hit, so a later folder overrides an earlier one.
        for (const auto& folder : folders)
            if (std::filesystem::exists(folder / (std::string(LocalisationTableName) + ".csv")))
                file = folder / (std::string(LocalisationTableName) + ".csv");
        if (!file) {
            faults.AddFault(FaultKind::MissingTable, LocalisationTableName, "", "", "no localisation table");
            return;
        }
        // Binary mode passes the bytes on without any newline translation.
        std::ifstream in(*file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Read(text, faults);
    }

    // A key whose row has empty texts still counts as present; one whose row has the wrong cell
    // count does not, unless another row supplies it.
    bool HasKey(const std::string& key) const { return texts_.contains(key); }
    const std::vector<std::string>& Languages() const { return languages_; }

private:
    void Read(const std::string& text, DataValidator& faults) {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < text.size();) {
            // find returns npos when the last line has no newline, and min caps that at the text's
            // size. For "a\nb" the second line starts at 2 and ends at 3; start then becomes 4 and
            // the loop ends.
            std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start)
                lines.push_back(std::string(CellText::TrimCell(text.substr(start, end - start))));
            start = end + 1;
        }
        if (lines.empty())
            return faults.AddFault(FaultKind::MissingTable, LocalisationTableName, "", "", "no header line");
        std::vector<std::string> header = CSVService::parseLine(lines.front());
        // The first column holds the key, so languages start at the second. std::next needs a
        // header with at least one cell.
        languages_.assign(std::next(header.begin()), header.end());
        for (const std::string& language : GameConst::LanguageSupportList)
            if (std::find(languages_.begin(), languages_.end(), language) == languages_.end())
                faults.AddFault(FaultKind::MissingTranslation, LocalisationTableName, "line 1", language,
                                "the header has no column for this language");
        for (std::size_t n = 1; n < lines.size(); ++n)
            ReadRow(n + 1, CSVService::parseLine(lines[n]), header, faults);
    }

    void ReadRow(std::size_t line, const std::vector<std::string>& cells, const std::vector<std::string>& header,
                 DataValidator& faults) {
        std::string row = fmt::format("line {}", line);
        // Returning here keeps header[c] below within bounds and leaves the row out of texts_.
        if (cells.size() != header.size())
            return faults.AddFault(FaultKind::MissingTranslation, LocalisationTableName, row, "",
                                   fmt::format("{} cells, the header has {}", cells.size(), header.size()));
        for (std::size_t c = 1; c < cells.size(); ++c)
            if (cells[c].empty())
                faults.AddFault(FaultKind::MissingTranslation, LocalisationTableName, row + " (" + cells[0] + ")",
                                header[c], "no text");
        // Rows with empty texts are stored too, and a repeated key replaces the earlier row.
        texts_[cells[0]] = cells;
    }

    std::vector<std::string> languages_;
    // Holds the whole row with the key at index 0, so the text for languages_[0] is at index 1.
    std::map<std::string, std::vector<std::string>> texts_;
};

}  // namespace Pellagon::DataTests
