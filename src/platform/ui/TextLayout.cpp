/*
 * Measures and draws marked-up text through one chain of steps, so a measured size matches the
 * drawn one. Set splits the text into spans by tag and the spans into runs by face and break
 * point, then measures the runs, breaks them into lines and measures those. Lines point into the
 * run vector, which must not change once they exist. Measure keeps sizes in a shared cache, while
 * Render sets the text anew and composites its runs onto a bitmap.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Pellagon::Platform::UI {
namespace {

using Face = FontLibrary::Face;

struct Style {
    bool bold = false;
    Color color;
    int pixelSize = 14;
};

struct Span {
    std::string text;
    Style style;
};

// A stretch of one face and style, never broken inside.
struct Run {
    std::string text;
    Style style;
    Face face = Face::Regular;
    bool space = false;       // blanks hang at the end of a line
    bool newline = false;     // an explicit line break
    bool breakAfter = false;  // a line may end after it
    int width = 0;
};

struct Line {
    std::vector<const Run*> runs;
    int width = 0;  // without hanging blanks
    int ascent = 0;
    int height = 0;
};

// A character in these ranges becomes a run of its own in Runs, with a break allowed on both
// sides.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Reads a tag at text[i] ('<'); false when it is not one the markup knows.
// A size tag's value is in units; pixelsPerUnit turns it into the pixels the text is set in.
bool ReadTag(const std::string& text, std::size_t& i, std::vector<Style>& stack, float pixelsPerUnit) {
    // Both i and the stack stay as they were on every false return, so the caller can keep the '<'
    // as text.
    std::size_t close = text.find('>', i);
    if (close == std::string::npos)
        return false;
    std::string_view tag(text.data() + i + 1, close - i - 1);
    Style top = stack.back();
    if (tag == "b") {
        top.bold = true;
        stack.push_back(top);
    } else if (tag.starts_with("color=")) {
        if (!Color::Parse(tag.substr(6), top.color))
            return false;
        stack.push_back(top);
    } else if (tag.starts_with("size=")) {
        int size = 0;
        auto value = tag.substr(5);
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a positive number: "12px" and "0" are refused and their tags
        // stay visible.
        if (error != std::errc{} || end != value.data() + value.size() || size <= 0)
            return false;
        top.pixelSize = std::max(1, int(std::lround(float(size) * pixelsPerUnit)));
        stack.push_back(top);
    } else if (tag == "/b" || tag == "/color" || tag == "/size") {
        // A closing tag drops the innermost style whatever its name: with bold opened and then
        // red, a closing bold tag drops the red and leaves bold on. The base style stays, so
        // back() is valid after a stray closing tag.
        if (stack.size() > 1)
            stack.pop_back();
    } else {
        return false;
    }
    i = close + 1;
    return true;
}

std::vector<Span> Spans(const TextSettings& settings) {
    Style base{false, Color{}, settings.pixelSize};  // white: the label's colour tints it when drawn
    if (!settings.richText)
        return {{settings.text, base}};
    std::vector<Span> spans;
    std::vector<Style> stack{base};
    std::string current;
    for (std::size_t i = 0; i < settings.text.size();) {
        if (settings.text[i] == '<') {
            std::size_t at = i;
            // Taken before ReadTag changes the stack, as the text gathered so far belongs to the
            // style in force before the tag.
            Style before = stack.back();
            if (ReadTag(settings.text, i, stack, settings.pixelsPerUnit)) {
                if (!current.empty())
                    spans.push_back({std::move(current), before});
                current.clear();
                continue;
            }
            i = at;
        }
        // Copying byte by byte is sound because '<' never occurs inside a multi-byte UTF-8
        // character.
        current += settings.text[i++];
    }
    if (!current.empty())
        spans.push_back({std::move(current), stack.back()});
    return spans;
}

// Cuts the text wherever the style, the face or the kind of character changes. "ab cd" gives "ab",
// " " and "cd", with a break allowed after the blank alone.
std::vector<Run> Runs(const std::vector<Span>& spans) {
    FontLibrary& fonts = FontLibrary::Instance();
    std::vector<Run> runs;
    for (const Span& span : spans) {
        Run run{{}, span.style};
        auto flush = [&](bool breakAfter) {
            if (!run.text.empty()) {
                run.breakAfter = breakAfter;
                runs.push_back(run);
            }
            run.text.clear();
            run.space = run.newline = false;
        };
        for (std::size_t i = 0; i < span.text.size();) {
            std::size_t start = i;
            char32_t cp = NextCodepoint(span.text, i);
            std::string bytes = span.text.substr(start, i - start);
            if (cp == '\n') {
                flush(true);
                run.newline = true;
                run.text = "\n";
                flush(true);
                continue;
            }
            bool space = cp == ' ';
            Face face = space ? run.face : fonts.FaceFor(cp, span.style.bold);
            bool cjk = IsCjk(cp);
            if (!run.text.empty() && (space != run.space || face != run.face || cjk))
                flush(run.space || cjk);
            run.face = face;
            run.space = space;
            run.text += bytes;
            if (cjk)
                flush(true);
        }
        // A span's end is no place to break by itself, so a bold tag halfway through a word does
        // not mark the word as breakable there.
        flush(false);
    }
    // A blank that ends its span, such as the one before a bold word, was flushed without a break;
    // this gives it one.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
        if (runs[i + 1].space || runs[i].space)
            runs[i].breakAfter = runs[i].breakAfter || runs[i].space;
    return runs;
}

TTF_Font* FontOf(const Run& run, int outline = 0) {
    return FontLibrary::Instance().Open(run.face, run.style.pixelSize, outline);
}

void MeasureRuns(std::vector<Run>& runs) {
    for (Run& run : runs) {
        TTF_Font* font = FontOf(run);
        int w = 0, h = 0;
        if (font != nullptr && !run.newline)
            TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
        run.width = w;
    }
}

// Fills lines greedily. The result points into runs, so that vector must outlive it unchanged.
std::vector<Line> BreakLines(const std::vector<Run>& runs, const TextSettings& settings) {
    std::vector<Line> lines(1);
    int position = 0;  // width of the line including hanging blanks
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (run.newline) {
            lines.emplace_back();
            position = 0;
            continue;
        }
        // The unbreakable stretch from here to the next place a line may end.
        int stretch = 0;
        // Runs joined without a break are weighed together: at a limit of 100 and position 60,
        // "foo" and a bold "bar" of 30 each reach 120, so the line ends before "foo" although
        // "foo" alone would fit. The closing blank is not counted, as it may hang.
        std::size_t end = i;
        for (; end < runs.size() && !runs[end].newline; ++end) {
            if (!runs[end].space)
                stretch += runs[end].width;
            if (runs[end].breakAfter || runs[end].space)
                break;
        }
        // The first run of a line never wraps, so a word wider than the limit overhangs instead of
        // leaving an empty line before it. The half pixel absorbs rounding when a measured width
        // goes to units and back.
        bool wraps = settings.maxWidth > 0 && !run.space && !lines.back().runs.empty() &&
                     float(position + stretch) > settings.maxWidth + 0.5f;
        if (wraps) {
            lines.emplace_back();
            position = 0;
        }
        if (run.space && lines.back().runs.empty() && lines.size() > 1 && !runs[i - 1].newline)
            continue;  // a wrapped line starts without the blank it broke at
        lines.back().runs.push_back(&run);
        position += run.width;
        // Trailing blanks move the position but not the width: "ab" of 20 and a blank of 5 leave
        // 20, and a "cd" of 20 then makes it 45.
        if (!run.space)
            lines.back().width = position;
    }
    return lines;
}

void MeasureLines(std::vector<Line>& lines, const TextSettings& settings) {
    TTF_Font* baseFont = FontLibrary::Instance().Open(Face::Regular, settings.pixelSize);
    for (Line& line : lines) {
        int ascent = 0, descent = 0, skip = 0;
        for (const Run* run : line.runs)
            if (TTF_Font* font = FontOf(*run)) {
                ascent = std::max(ascent, TTF_FontAscent(font));
                descent = std::max(descent, -TTF_FontDescent(font));
                skip = std::max(skip, TTF_FontLineSkip(font));
            }
        // A line without runs, as between two line breaks, takes the base font's height and so
        // keeps its place.
        if (skip == 0 && baseFont != nullptr) {
            ascent = TTF_FontAscent(baseFont);
            skip = TTF_FontLineSkip(baseFont);
        }
        line.ascent = ascent;
        // Spacing scales the height but not the ascent, so the extra goes below the text: ascent
        // 15, descent 5 and skip 18 at spacing 1.5 make max(18, 20) * 1.5 = 30.
        line.height = int(std::lround(float(std::max(skip, ascent + descent)) * settings.lineSpacing));
    }
}

// Draws src over dst (both straight alpha) at (x, y), its colour multiplied by tint.
void Composite(Bitmap& dst, const Bitmap& src, int x, int y, Color tint) {
    // The clip lets x and y be negative: at x = -3 copying starts at the source's column 3.
    PixelRect area = PixelRect{x, y, src.Width(), src.Height()}.Intersect({0, 0, dst.Width(), dst.Height()});
    int tr = int(tint.r * 255), tg = int(tint.g * 255), tb = int(tint.b * 255);
    for (int row = area.y; row < area.YMax(); ++row) {
        const std::uint32_t* s = src.Row(row - y) + (area.x - x);
        std::uint32_t* d = dst.Row(row) + area.x;
        for (int col = 0; col < area.width; ++col, ++s, ++d) {
            int sa = int(float(*s >> 24) * tint.a);
            // Skipping clear pixels also keeps oa above 0 for the division below.
            if (sa == 0)
                continue;
            int sr = int(*s >> 16 & 255) * tr / 255, sg = int(*s >> 8 & 255) * tg / 255, sb = int(*s & 255) * tb / 255;
            int da = int(*d >> 24);
            int oa = sa + da * (255 - sa) / 255;
            // Colours are weighted by alpha and divided by the resulting alpha: white at 128 over
            // opaque black gives oa 255 and (255 * 128 + 0) / 255 = 128.
            auto mix = [&](int sc, int dc) { return oa == 0 ? 0 : (sc * sa + dc * da * (255 - sa) / 255) / oa; };
            int dr = int(*d >> 16 & 255), dg = int(*d >> 8 & 255), db = int(*d & 255);
            *d = std::uint32_t(oa) << 24 | std::uint32_t(mix(sr, dr)) << 16 | std::uint32_t(mix(sg, dg)) << 8 |
                 std::uint32_t(mix(sb, db));
        }
    }
}

// Takes the top left of the run without its outline. The outline goes down first so that the fill
// covers its inside, and its glyphs reach further by the outline on each side, hence the shift.
// Both are rendered white, so Composite's tint sets the colour.
void DrawRun(Bitmap& target, const Run& run, int x, int y, int outline, Color outlineColor) {
    SDL_Color white{255, 255, 255, 255};
    if (outline > 0)
        if (TTF_Font* font = FontOf(run, outline)) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            if (auto bitmap = Bitmap::FromSurface(surface))
                Composite(target, *bitmap, x - outline, y - outline, outlineColor);
            SDL_FreeSurface(surface);
        }
    if (TTF_Font* font = FontOf(run)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
        if (auto bitmap = Bitmap::FromSurface(surface))
            Composite(target, *bitmap, x, y, run.style.color);
        SDL_FreeSurface(surface);
    }
}

// Lines hold pointers into runs: moving a Setting keeps them valid, copying one leaves them on the
// original's runs.
struct Setting {
    std::vector<Run> runs;
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

// The order is fixed: breaking needs the run widths, and line heights need the finished lines.
// Empty text or no fonts gives a zero size without lines.
Setting Set(const TextSettings& settings) {
    Setting set;
    if (settings.text.empty() || !FontLibrary::Instance().Available())
        return set;
    set.runs = Runs(Spans(settings));
    MeasureRuns(set.runs);
    set.lines = BreakLines(set.runs, settings);
    MeasureLines(set.lines, settings);
    for (const Line& line : set.lines) {
        set.width = std::max(set.width, line.width);
        set.height += line.height;
    }
    return set;
}

// The sizes measured so far, keyed by every setting that decides a size (the alignment and the
// outline's colour do not). Sound because a size depends only on those settings and the font
// files, whose change the font library counts; emptied when full, so it stays small.
class MeasureCache {
public:
    struct Size {
        float width = 0;
        float height = 0;
    };

    // Call this before Add, as it is here that sizes from earlier font files are dropped. The
    // pointer holds until a later call empties the map.
    const Size* Find(const TextSettings& settings) {
        if (std::uint64_t fonts = FontLibrary::Instance().Generation(); fonts != fonts_) {
            sizes_.clear();
            fonts_ = fonts;
        }
        auto it = sizes_.find(settings);
        return it == sizes_.end() ? nullptr : &it->second;
    }

    const Size& Add(const TextSettings& settings, Size size) {
        if (sizes_.size() >= kCapacity)
            sizes_.clear();
        return sizes_.emplace(settings, size).first->second;
    }

private:
    static constexpr std::size_t kCapacity = 4096;

    struct Hash {
        std::size_t operator()(const TextSettings& s) const {
            std::size_t h = std::hash<std::string>{}(s.text);
            auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
            mix(std::hash<bool>{}(s.richText));
            mix(std::hash<int>{}(s.pixelSize));
            mix(std::hash<float>{}(s.pixelsPerUnit));
            mix(std::hash<float>{}(s.maxWidth));
            mix(std::hash<int>{}(s.outline));
            mix(std::hash<float>{}(s.lineSpacing));
            return h;
        }
    };
    // A new setting that changes a size must be compared here, or one text gets another's size.
    // Hash must not use a field that this ignores, or equal keys would hash apart.
    struct Same {
        bool operator()(const TextSettings& a, const TextSettings& b) const {
            return a.text == b.text && a.richText == b.richText && a.pixelSize == b.pixelSize &&
                   a.pixelsPerUnit == b.pixelsPerUnit && a.maxWidth == b.maxWidth && a.outline == b.outline &&
                   a.lineSpacing == b.lineSpacing;
        }
    };

    std::unordered_map<TextSettings, Size, Hash, Same> sizes_;
    std::uint64_t fonts_ = 0;
};

// The UI is set on the main thread only.
MeasureCache& Measured() {
    static MeasureCache cache;
    return cache;
}

}  // namespace

std::string TextLayout::StripTags(const std::string& text) {
    std::string plain;
    std::vector<Style> stack{Style{}};
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<' && ReadTag(text, i, stack, 1))
            continue;
        plain += text[i++];
    }
    return plain;
}

TextLayout::Result TextLayout::Measure(const TextSettings& settings) {
    MeasureCache& cache = Measured();
    const MeasureCache::Size* size = cache.Find(settings);
    if (size == nullptr) {
        Setting set = Set(settings);
        size = &cache.Add(settings, {float(set.width + 2 * settings.outline), float(set.height + 2 * settings.outline)});
    }
    return {{}, size->width, size->height};
}

TextLayout::Result TextLayout::Render(const TextSettings& settings) {
    Setting set = Set(settings);
    int pad = settings.outline;
    Result result{Bitmap(set.width + 2 * pad, set.height + 2 * pad), float(set.width + 2 * pad),
                  float(set.height + 2 * pad)};
    if (set.width == 0 || set.height == 0)
        return {{}, result.width, result.height};
    float align = AlignmentOnAxis(settings.alignment, 0);
    int y = pad;
    for (const Line& line : set.lines) {
        // Where the widest line is 100, a line of 60 starts 20 in at factor 0.5.
        int x = pad + int(std::lround(float(set.width - line.width) * align));
        for (const Run* run : line.runs) {
            // Blanks only move x on. Other runs drop by the difference in ascent to share a
            // baseline: 20 for the line and 14 for the font put the run 6 lower.
            if (!run->space)
                if (TTF_Font* font = FontOf(*run))
                    DrawRun(result.bitmap, *run, x, y + line.ascent - TTF_FontAscent(font), pad,
                            settings.outlineColor);
            x += run->width;
        }
        y += line.height;
    }
    return result;
}

}  // namespace Pellagon::Platform::UI
