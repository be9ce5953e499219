#pragma once
#include <cairo.h>

#include <memory>
#include <string>

/// One SVG drawing rendered to pixels at its own size in pixels (the width and height of its
/// <svg> element), on a transparent background.
class SvgPicture {
public:
    /// Where the drawing goes on its canvas: scaled, then turned, about the bottom centre (a
    /// figure's feet) or the middle (an effect's centre), then moved, and how much of it shows.
    /// Pixels, SVG directions (y grows down, turns clockwise).
    struct Placement {
        double x = 0, y = 0;
        double degrees = 0;
        double scaleX = 1, scaleY = 1;
        bool aboutCentre = false;
        double opacity = 1;  ///< (0, 1]
    };

    /// Reads and renders `file`, placed by `placement`. On failure returns nullptr and sets
    /// `error` to a short reason (the caller names the file).
    static std::unique_ptr<SvgPicture> Render(const std::string& file, const Placement& placement,
                                              std::string& error);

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
