#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace Pellagon::Platform::UI {

// Whole-pixel rectangle of a bitmap, from its top-left corner (y down).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
};

// Pixels in memory, 0xAARRGGBB, rows from the top; straight alpha, but for the renderer's own
// premultiplied copies (SoftwareRenderer::Premultiplied).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    std::uint32_t& At(int x, int y) { return Row(y)[x]; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    // Set when every pixel has one value, so that drawing it is a fill.
    std::optional<std::uint32_t> UniformColor() const { return uniform_; }
    void DetectUniform();

    // A part of it, resampled (bilinear) to the given size.
    Bitmap Resampled(PixelRect source, int width, int height) const;
    // Copies another bitmap into this one at (x, y), replacing the pixels.
    void Paste(const Bitmap& from, int x, int y);

    static std::optional<Bitmap> FromSurface(SDL_Surface* surface);
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    // False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    static std::uint32_t Pack(Color color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::optional<std::uint32_t> uniform_;
};

}  // namespace Pellagon::Platform::UI
