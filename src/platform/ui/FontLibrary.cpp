/*
 * Chooses a font file for each face and keeps the fonts opened from them. Files are resolved on
 * first need, then each combination of face, size and outline is opened once and cached. The
 * library owns these fonts: callers must not close them, and SetFiles closes them all, so pointers
 * from Open don't outlive it.
 */
#include "platform/ui/FontLibrary.h"

#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "platform/ui/UITexts.h"

#include <SDL_ttf.h>

#include <fmt/format.h>

namespace Pellagon::Platform::UI {
namespace {

// Both tables, like overrides_ and files_, are indexed by the numeric value of Face, so their
// order must match it.
constexpr const char* kSettingKeys[3] = {"UI.FontRegular", "UI.FontBold", "UI.FontFallback"};
constexpr const char* kDefaultFiles[3] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                          "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

int Index(FontLibrary::Face face) { return static_cast<int>(face); }

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        EngineLog::Error(fmt::format("{}: {}", UITexts::FontInitFailed, TTF_GetError()));
}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    // A null entry records a font that failed to open.
    for (auto& [key, font] : open_)
        if (font != nullptr)
            TTF_CloseFont(font);
    open_.clear();
}

void FontLibrary::SetFiles(std::filesystem::path regular, std::filesystem::path bold, std::filesystem::path fallback) {
    CloseAll();
    overrides_[0] = std::move(regular);
    overrides_[1] = std::move(bold);
    overrides_[2] = std::move(fallback);
    // Makes the next lookup resolve again; the raised generation_ marks that earlier fonts are
    // gone.
    resolved_ = false;
    reported_ = false;
    ++generation_;
}

void FontLibrary::Resolve() {
    if (resolved_)
        return;
    resolved_ = true;
    std::error_code ec;
    for (int i = 0; i < 3; ++i) {
        std::filesystem::path file = overrides_[i];
        // An explicit file wins over the setting, and the setting over the default path.
        if (file.empty())
            file = Settings::GetString(kSettingKeys[i], kDefaultFiles[i]);
        // With the error code passed in, a path that can't be examined counts as missing instead
        // of throwing.
        files_[i] = std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
        if (files_[i].empty())
            EngineLog::Warning(fmt::format("{}: {}", UITexts::FontMissing, file.string()));
    }
    // The regular face stands in for the bold one; the two faces stand in for each other.
    if (files_[1].empty())
        files_[1] = files_[0].empty() ? files_[2] : files_[0];
    // With only the fallback file found, bold has already taken it and regular takes it here, so
    // all three faces share one file.
    if (files_[0].empty())
        files_[0] = files_[2];
    if (files_[2].empty())
        files_[2] = files_[0];
    if (files_[0].empty() && !reported_) {
        reported_ = true;
        EngineLog::Error(std::string(UITexts::NoFont));
    }
}

bool FontLibrary::Available() {
    Resolve();
    return !files_[0].empty();
}

// Reads what Resolve stored, so that has to run first, as it does in Open.
std::filesystem::path FontLibrary::FileOf(Face face) const { return files_[Index(face)]; }

FontLibrary::Face FontLibrary::FaceFor(char32_t character, bool bold) {
    Face main = bold ? Face::Bold : Face::Regular;
    if (character < 0x2E80)
        return main;  // below the CJK blocks the main face draws it or nothing does
    // Which glyphs a font has does not depend on size, so one cached size serves these checks.
    TTF_Font* font = Open(main, 16);
    if (font != nullptr && TTF_GlyphIsProvided32(font, character))
        return main;
    // Returned without checking that the fallback has the glyph; Provides does look in it.
    return Face::Fallback;
}

bool FontLibrary::Provides(char32_t character) {
    for (Face face : {Face::Regular, Face::Fallback})
        if (TTF_Font* font = Open(face, 16); font != nullptr && TTF_GlyphIsProvided32(font, character))
            return true;
    return false;
}

TTF_Font* FontLibrary::Open(Face face, int pixelSize, int outline) {
    Resolve();
    // The outline is part of the key because SDL_ttf sets it on the font itself; sharing one would
    // outline plain text too.
    auto key = std::make_tuple(face, pixelSize, outline);
    if (auto it = open_.find(key); it != open_.end())
        return it->second;
    TTF_Font* font = nullptr;
    std::filesystem::path file = FileOf(face);
    if (!file.empty()) {
        font = TTF_OpenFont(file.string().c_str(), std::max(1, pixelSize));
        if (font == nullptr)
            EngineLog::Error(fmt::format("{}: {}: {}", UITexts::FontOpenFailed, file.string(), TTF_GetError()));
        else if (outline > 0)
            TTF_SetFontOutline(font, outline);
    }
    // Failures are stored as null too, so a bad file is logged once per key and not retried until
    // SetFiles clears the cache.
    open_.emplace(key, font);
    return font;
}

}  // namespace Pellagon::Platform::UI
