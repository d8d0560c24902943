/*
 * Reads the shipped message templates and localisation table from the source tree and checks that
 * the two fit together. Each template's content is a key into the table, and the placeholders
 * found in that key's texts, in all languages, must be among those listed in CareerTexts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "career/CareerTexts.h"
#include "foundation/config/CSVService.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "platform/AppPaths.h"

namespace Pellagon {
namespace {

std::string Shipped(const std::string& path) {
    std::ifstream in(Platform::AppPaths::SourceDir() / "resources" / path, std::ios::binary);
    // A non-fatal check, as gtest's fatal ones need a function returning void. A file that cannot
    // be opened gives an empty string.
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every language's text of every localisation key, by key.
std::map<std::string, std::vector<std::string>> Localisation() {
    std::map<std::string, std::vector<std::string>> texts;
    std::istringstream table(Shipped("i18n/Localization.csv"));
    for (std::string line; std::getline(table, line);) {
        // The first cell is the key, the rest its texts. A key that occurs twice keeps the later
        // line.
        std::vector<std::string> cells = CSVService::parseLine2(line);
        if (!cells.empty())
            texts[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
    }
    return texts;
}

// The keys between the placeholder marks in a text.
std::vector<std::string> PlaceholdersIn(const std::string& text) {
    std::vector<std::string> keys;
    // With [ and ] as marks, "a [b] c" has open 2 and close 4, so substr(3, 1) gives "b". An open
    // mark without a close ends the search.
    for (std::size_t open = text.find(CareerTexts::PlaceholderOpen); open != std::string::npos;
         open = text.find(CareerTexts::PlaceholderOpen, open + 1)) {
        std::size_t close = text.find(CareerTexts::PlaceholderClose, open);
        if (close == std::string::npos)
            break;
        keys.push_back(text.substr(open + 1, close - open - 1));
    }
    return keys;
}

TEST(MessageTemplates, ShippedTemplatesNameOnlyTheKeysTheFactoryFills) {
    const auto texts = Localisation();
    const auto templates = CSVService::LoadObjects<ConfMainMsg>(Shipped("config/ConfMainMsg.csv"), "ConfMainMsg");
    ASSERT_FALSE(templates.empty());
    for (const ConfMainMsg& row : templates) {
        auto found = texts.find(row._content);
        // Fatal, because found is dereferenced next.
        ASSERT_NE(found, texts.end()) << "ConfMainMsg " << row.Id << ": no text for " << row._content;
        for (const std::string& text : found->second)
            for (const std::string& key : PlaceholdersIn(text))
                EXPECT_NE(std::find(std::begin(CareerTexts::PlaceholderKeys), std::end(CareerTexts::PlaceholderKeys), key),
                          std::end(CareerTexts::PlaceholderKeys))
                    << "ConfMainMsg " << row.Id << " names the unknown key '" << key << "' in: " << text;
    }
    // The reward line is looked up by a fixed key, not through a template, so the loop above does
    // not cover it.
    auto rewardLine = texts.find(std::string(CareerTexts::RewardLineKey));
    ASSERT_NE(rewardLine, texts.end());
    for (const std::string& text : rewardLine->second)
        EXPECT_NE(text.find(CareerTexts::RewardMarker), std::string::npos) << text;
}

}  // namespace
}  // namespace Pellagon
