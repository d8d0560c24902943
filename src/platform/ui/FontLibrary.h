#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace Pellagon::Platform::UI {

// The UI's fonts: DejaVu Sans (regular and bold) for Latin and most symbols, and WenQuanYi Micro
// Hei for the characters it lacks. Found under /usr/share/fonts unless the settings name other
// files ("UI.FontRegular", "UI.FontBold", "UI.FontFallback"). A missing face is replaced by the
// other; with none, one error is logged and texts draw nothing. Opened sizes are kept.
class FontLibrary {
public:
    enum class Face { Regular, Bold, Fallback };

    static FontLibrary& Instance();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool Available();
    // The face that draws the character: the fallback when the main face lacks it.
    Face FaceFor(char32_t character, bool bold);
    // Whether the main or the fallback face has a glyph for the character.
    bool Provides(char32_t character);
    // The face opened at a pixel size (and outline width), or nullptr when there is no font.
    TTF_Font* Open(Face face, int pixelSize, int outline = 0);

    // Test seam: other files (empty keeps the setting or the default); closes what is open.
    void SetFiles(std::filesystem::path regular, std::filesystem::path bold, std::filesystem::path fallback);
    // Counts the changes of files, so that what was measured in the old ones can be forgotten.
    std::uint64_t Generation() const { return generation_; }

private:
    FontLibrary();
    void Resolve();
    std::filesystem::path FileOf(Face face) const;
    void CloseAll();

    std::filesystem::path files_[3];
    std::filesystem::path overrides_[3];
    bool resolved_ = false;
    bool reported_ = false;
    std::uint64_t generation_ = 0;
    std::map<std::tuple<Face, int, int>, TTF_Font*> open_;
};

}  // namespace Pellagon::Platform::UI
