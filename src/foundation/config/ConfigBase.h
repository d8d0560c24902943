#pragma once

#include <string>

namespace Pellagon {

// The base of every configuration record. A localised column keeps its localisation key in a member
// named after the column with a leading underscore and a lower-case first letter (`_name` behind
// `Name`); the column's accessor translates the key at every read, so the text follows the language
// in use.
struct ConfigBase {
    using Translator = std::string (*)(const std::string& key);

    // The key's text in the language in use; the key itself while no translation is installed,
    // just as a key missing from the localisation table reads back.
    static std::string Translate(const std::string& key);

    // The localisation installs its lookup here when it loads; nullptr removes it again.
    static void SetTranslator(Translator translator);
};

}  // namespace Pellagon
