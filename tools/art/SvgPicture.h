#pragma once
#include <cairo.h>

#include <memory>
#include <string>

/// One SVG drawing rendered to pixels at its own size in pixels (the width and height of its
/// <svg> element), on a transparent background.
class SvgPicture {
public:
    /// Reads and renders `file`. On failure returns nullptr and sets `error` to a short reason
    /// (the caller names the file).
    static std::unique_ptr<SvgPicture> Render(const std::string& file, std::string& error);

    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    int width() const;
    int height() const;

    /// Writes the pixels as a PNG at `path` (making its folders) through a temporary name renamed
    /// over it, so a failed write leaves no half file. On failure returns false and sets `error`.
    bool WritePng(const std::string& path, std::string& error) const;

private:
    explicit SvgPicture(cairo_surface_t* surface) : surface_(surface) {}
    cairo_surface_t* surface_;
};
