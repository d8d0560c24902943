/*
 * Supplies the text loader and the non-template helpers behind ResManager's Load and LoadAll:
 * those templates test the path with IsBlank, then ask ResourceLoader, then log through one of the
 * warnings here.
 */
#include "foundation/startup/ResManager.h"

#include "foundation/config/CellText.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/Resources.h"

namespace Pellagon {

std::optional<std::string> ResourceLoader<std::string>::Load(std::string_view path) {
    return Platform::Resources::LoadText(path);
}

std::optional<std::vector<std::string>> ResourceLoader<std::string>::LoadAll(std::string_view folder) {
    std::optional<std::vector<std::string>> names = Platform::Resources::List(folder);
    if (!names)
        return std::nullopt;
    std::vector<std::string> texts;
    // A name whose text cannot be loaded is skipped, so three names with one failure give two
    // texts. An empty result still counts as a found folder, which makes LoadAll warn through
    // WarnEmpty, not WarnMissing.
    for (const std::string& name : *names)
        if (std::optional<std::string> text = Platform::Resources::LoadText(name))
            texts.push_back(std::move(*text));
    return texts;
}

bool ResManager::IsBlank(std::string_view path) { return CellText::TrimSpace(path).empty(); }

void ResManager::WarnBlankPath() { BaseDebug::LogWarning(StartupTexts::LogResourceBlankPath); }

void ResManager::WarnMissing(std::string_view path) {
    BaseDebug::LogWarning(Utility::SafeFormat(StartupTexts::LogResourceMissing, std::string(path)));
}

void ResManager::WarnEmpty(std::string_view path) {
    BaseDebug::LogWarning(Utility::SafeFormat(StartupTexts::LogResourceFolderEmpty, std::string(path)));
}

}  // namespace Pellagon
