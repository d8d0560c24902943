/*
 * Finds sprites by name, first among the PNG files of the name's folder, then by drawing a
 * placeholder from the first style rule that matches, and keeps what it finds. A folder is loaded
 * whole when a name in it is first asked for, and the rules are read when first needed; neither is
 * tried again before Reset, even after a failure. Callers get pointers into the library's own
 * storage, which Reset invalidates.
 */
#include "platform/ui/SpriteLibrary.h"

#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UITexts.h"
#include "platform/ui/Utf8.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {
namespace {

constexpr const char* kSpritesFolder = "ui/sprites";
constexpr int kMarkMinSize = 8;
constexpr float kMarkWidthShare = 0.9f;  // of the shape, so that a mark never meets its edges

std::filesystem::path SpritesDir() { return AppPaths::ResourcesDir() / kSpritesFolder; }

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

// Sprites handed out earlier, the default placeholder included, are gone after this. The load
// marks go too, so the next Find reads the files again.
void SpriteLibrary::Reset() {
    sprites_.clear();
    foldersLoaded_.clear();
    styles_.clear();
    stylesLoaded_ = false;
    default_.reset();
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (name.empty())
        return nullptr;
    // A sprite already here came from its folder or was drawn after the folder was loaded.
    if (auto it = sprites_.find(name); it != sprites_.end())
        return &it->second;
    auto slash = name.rfind('/');
    // The folder is all before the last slash: "goods/icons/ore" loads "goods/icons". A name
    // without a slash loads the sprites folder itself.
    LoadFolder(slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash));
    if (auto it = sprites_.find(name); it != sprites_.end())
        return &it->second;
    // A name that no rule matches is not remembered: it gives null and goes through the rules
    // again next time.
    return FromStyle(name);
}

bool SpriteLibrary::HasFolder(std::string_view folder) {
    std::error_code ec;
    // With an error code, a folder that cannot be examined counts as missing instead of throwing.
    if (!folder.empty() && std::filesystem::is_directory(SpritesDir() / folder, ec))
        return true;
    LoadStyles();
    std::string prefix = std::string(folder) + "/";
    return std::ranges::any_of(styles_, [&](const Style& style) {
        std::string_view head = std::string_view(style.match).substr(0, style.match.find('*'));
        bool wild = head.size() < style.match.size();
        // A rule that starts with a wildcard names no folder.
        return !head.empty() && (head.starts_with(prefix) || (wild && prefix.starts_with(head)));
    });
}

void SpriteLibrary::LoadFolder(std::string_view folder) {
    if (foldersLoaded_.contains(folder))
        return;
    // Marked before the work, so a missing folder is not looked for on each Find.
    foldersLoaded_.emplace(folder);
    std::error_code ec;
    std::filesystem::path dir = SpritesDir() / folder;
    if (!std::filesystem::is_directory(dir, ec))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png")
            continue;
        // The name is the folder and the file name without its extension: coin.png in "goods"
        // becomes "goods/coin".
        std::string name = (folder.empty() ? "" : std::string(folder) + "/") + entry.path().stem().string();
        auto bitmap = Bitmap::LoadPng(entry.path());
        if (!bitmap) {
            // The file is left out and the rest of the folder still loads; Find can then fall back
            // on a style rule for that name.
            EngineLog::Error(fmt::format("{}: {}", UITexts::SpriteUnreadable, entry.path().string()));
            continue;
        }
        Sprite sprite{name, std::move(*bitmap)};
        sprite.bitmap.DetectUniform();
        sprites_.emplace(name, std::move(sprite));
    }
}

void SpriteLibrary::LoadStyles() {
    if (stylesLoaded_)
        return;
    stylesLoaded_ = true;
    auto text = Resources::LoadText(std::string(kSpritesFolder) + "/styles.json");
    if (!text)
        return;
    std::string file = (SpritesDir() / "styles.json").string();
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("rules") || !json["rules"].is_array()) {
        EngineLog::Error(fmt::format("{}: {}: expects an object with a list \"rules\"", UITexts::StylesInvalid, file));
        return;
    }
    for (std::size_t i = 0; i < json["rules"].size(); ++i) {
        const nlohmann::json& rule = json["rules"][i];
        // Each rule has its own try, so a bad one is logged with its index and the others still
        // count. A rule without "match" ends up there too, since at() throws.
        try {
            Style style;
            style.match = rule.at("match").get<std::string>();
            style.shape = rule.value("shape", style.shape);
            if (rule.contains("color") && !Color::Parse(rule["color"].get<std::string>(), style.color))
                throw std::invalid_argument("color is not \"#rrggbb\" or \"#rrggbbaa\"");
            style.glyph = rule.value("glyph", std::string{});
            style.label = rule.value("label", false);
            if (rule.contains("size")) {
                style.width = rule["size"].at(0).get<int>();
                style.height = rule["size"].at(1).get<int>();
            }
            if (rule.contains("border"))
                style.border = rule["border"].get<std::vector<int>>();
            if (style.border && style.border->size() != 4)
                throw std::invalid_argument("border expects [left, bottom, right, top]");
            styles_.push_back(std::move(style));
        } catch (const std::exception& e) {
            EngineLog::Error(fmt::format("{}: {}: rule {}: {}", UITexts::StylesInvalid, file, i, e.what()));
        }
    }
}

bool SpriteLibrary::Matches(std::string_view pattern, std::string_view name) {
    auto star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == name;
    std::string_view head = pattern.substr(0, star);
    if (!name.starts_with(head))
        return false;
    std::string_view rest = pattern.substr(star + 1);
    for (std::size_t at = head.size(); at <= name.size(); ++at)
        if (Matches(rest, name.substr(at)))
            return true;
    return false;
}

const Sprite* SpriteLibrary::FromStyle(std::string_view name) {
    LoadStyles();
    // The first match wins, so in styles.json a special rule must stand before a general one.
    for (const Style& style : styles_)
        if (Matches(style.match, name)) {
            std::string key(name);
            // Drawn before the emplace, which moves key away.
            Sprite sprite = Draw(style, key);
            return &sprites_.emplace(std::move(key), std::move(sprite)).first->second;
        }
    return nullptr;
}

Sprite SpriteLibrary::Draw(const Style& style, const std::string& name) const {
    int w = std::max(1, style.width), h = std::max(1, style.height);
    float radius = std::min(w, h) / 4.0f;
    Sprite sprite{name, Bitmap(w, h)};
    sprite.placeholder = true;
    std::uint32_t rgb = Bitmap::Pack(style.color) & 0x00FFFFFFu;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cover = Shapes::Coverage(style.shape, float(x) + 0.5f, float(y) + 0.5f, float(w), float(h), radius);
            // Only the alpha fades at the edge; the colour stays whole, so the pixels are
            // straight, not premultiplied.
            sprite.bitmap.At(x, y) = std::uint32_t(std::lround(cover * style.color.a * 255)) << 24 | rgb;
        }
    // The label is the part after the last slash. Without a slash rfind gives npos, and npos + 1
    // wraps to 0, which takes the whole name.
    std::string mark = style.label ? name.substr(name.rfind('/') + 1) : style.glyph;
    if (!style.label)
        WarnOfMissingGlyphs(style);
    if (!mark.empty()) {
        TextSettings text{mark, false, std::max(kMarkMinSize, h / 2)};
        text.maxWidth = float(w);
        text.alignment = TextAnchor::MiddleCenter;
        // A long label (a goods id) shrinks to show whole rather than its middle.
        const float room = float(w) * kMarkWidthShare;
        // Shrinking ends at kMarkMinSize even if the mark is still too wide.
        while (text.pixelSize > kMarkMinSize && TextLayout::Measure(text).width > room)
            --text.pixelSize;
        Bitmap glyph = TextLayout::Render(text).bitmap;
        // The mark in white, over the shape's pixels only.
        for (int y = 0; y < glyph.Height(); ++y)
            for (int x = 0; x < glyph.Width(); ++x) {
                // Centres the mark. The offset is negative when the mark is larger than the
                // sprite: 24 rows on a height of 20 start at -2, and the test below drops what
                // falls outside.
                int tx = (w - glyph.Width()) / 2 + x, ty = (h - glyph.Height()) / 2 + y;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h)
                    continue;
                std::uint32_t g = glyph.At(x, y), d = sprite.bitmap.At(tx, ty);
                int ga = int(g >> 24);
                // White at the mark's alpha over one channel: 100 under alpha 128 gives (32640 +
                // 12700) / 255 = 177.
                auto mix = [&](int shift) { return (255 * ga + int(d >> shift & 255) * (255 - ga)) / 255; };
                sprite.bitmap.At(tx, ty) = (d & 0xFF000000u) | std::uint32_t(mix(16)) << 16 |
                                           std::uint32_t(mix(8)) << 8 | std::uint32_t(mix(0));
            }
    }
    // Unless the rule sets one, the border is the corner radius rounded up: a rounded 64 x 40 has
    // radius 10 and gets 10 on each side.
    int b = style.shape == "rounded" ? int(std::ceil(radius)) : 0;
    std::vector<int> border = style.border.value_or(std::vector<int>{b, b, b, b});
    // The copy does not check the length; LoadStyles has already rejected borders that are not
    // four numbers.
    std::copy(border.begin(), border.end(), sprite.border);
    sprite.bitmap.DetectUniform();
    return sprite;
}

// A glyph no font has would draw as an empty box, which reads as nothing.
void SpriteLibrary::WarnOfMissingGlyphs(const Style& style) {
    // NextCodepoint moves i on, so the loop has no step of its own. It stops at the first missing
    // character, which gives one warning per drawn style at most.
    for (std::size_t i = 0; i < style.glyph.size();) {
        char32_t character = NextCodepoint(style.glyph, i);
        if (!FontLibrary::Instance().Provides(character)) {
            EngineLog::Warning(fmt::format("{}: {} (U+{:04X})", UITexts::StyleGlyphMissing, style.match,
                                           static_cast<std::uint32_t>(character)));
            return;
        }
    }
}

const Sprite& SpriteLibrary::DefaultPlaceholder() {
    // Drawn on first use and kept until Reset.
    if (!default_) {
        Style style;
        style.shape = "frame";
        style.color = Color{1, 0, 1, 1};
        style.glyph = "?";
        default_ = Draw(style, "?");
    }
    return *default_;
}

}  // namespace Pellagon::Platform::UI
