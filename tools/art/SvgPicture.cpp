/*
 * Draws an SVG file through librsvg onto a cairo image of the SVG's own pixel size, moved, turned,
 * scaled and faded as the placement says, and writes the result as a PNG. Render gives a picture
 * only if the file could be read and drawn and left at least one visible pixel; otherwise it
 * returns null and sets the error. The picture owns its cairo surface for as long as it lives.
 * Writing goes through a temporary file, so the final name does not hold a half-written image.
 */
#include "tools/art/SvgPicture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>

namespace {
// Larger than any picture the game draws; a size past it is a typing slip in the SVG.
constexpr double largestSide = 4096;

// Lets unique_ptr release the handle on every return from Render.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// A picture with no opaque pixel is a drawing that went wrong (shapes outside the view box,
// everything hidden), not art anyone meant to ship.
bool DrawsSomething(cairo_surface_t* surface) {
    // cairo may hold back drawing; the flush makes sure the pixels read below are up to date.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Rows are found by stride, since cairo may pad them beyond 4 bytes a pixel. Alpha is the top
    // byte of each 32-bit value, so 0x80000000 counts as visible. The scan ends at the first such
    // pixel.
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Render(const std::string& file, const Placement& placement,
                                               std::string& error) {
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_file(file.c_str(), &gerror));
    if (!handle) {
        error = gerror ? gerror->message : "cannot be read";
        if (gerror) g_error_free(gerror);
        // GLib's messages may span lines; the build log keeps one line per failure.
        for (char& c : error)
            if (c == '\n') c = ' ';
        // For a message of nothing but spaces the search gives npos, and npos + 1 is 0, so the
        // whole text is erased and the fallback below takes over.
        error.erase(error.find_last_not_of(' ') + 1);
        if (error.empty()) error = "cannot be read";
        return nullptr;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        error = "the <svg> element needs a width and height in pixels";
        return nullptr;
    }
    // Checked before the conversion to int, which would silently cut 64.5 to 64.
    if (w < 1 || h < 1 || w > largestSide || h > largestSide || w != std::floor(w) || h != std::floor(h)) {
        error = "size " + std::to_string(w) + " x " + std::to_string(h) +
                " is not a whole number of pixels up to " + std::to_string(static_cast<int>(largestSide));
        return nullptr;
    }
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // From here the picture owns the surface, so the failing returns below destroy it too.
    std::unique_ptr<SvgPicture> picture(new SvgPicture(surface));
    cairo_t* cr = cairo_create(surface);
    const double pivotY = placement.aboutCentre ? h / 2 : h;
    // cairo applies these steps to the drawing in reverse: pivot to the origin, scale, turn, then
    // back with the offset. On a 64 x 96 canvas with the feet as pivot and scale 2, the point (32,
    // 48) becomes (0, -48), then (0, -96), and lands at (32, 0), while the feet stay at (32, 96).
    cairo_translate(cr, w / 2 + placement.x, pivotY + placement.y);
    // cairo wants radians; with y pointing down, a positive angle turns clockwise.
    cairo_rotate(cr, placement.degrees * std::numbers::pi / 180);
    cairo_scale(cr, placement.scaleX, placement.scaleY);
    cairo_translate(cr, -w / 2, -pivotY);
    const RsvgRectangle viewport{0, 0, w, h};
    // Drawn whole into a group and then laid down at once, so overlapping shapes fade as one.
    cairo_push_group(cr);
    const gboolean drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    // Closes the group even when drawing failed, to match the push; the result of drawing is
    // looked at once the context is gone.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, placement.opacity);
    cairo_destroy(cr);
    if (!drawn) {
        error = gerror ? gerror->message : "cannot be drawn";
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    if (!DrawsSomething(surface)) {
        error = "draws nothing (every pixel is transparent)";
        return nullptr;
    }
    return picture;
}

SvgPicture::~SvgPicture() { cairo_surface_destroy(surface_); }

int SvgPicture::width() const { return cairo_image_surface_get_width(surface_); }

int SvgPicture::height() const { return cairo_image_surface_get_height(surface_); }

// The folder is made if needed, and an existing one is no error.
bool SvgPicture::WritePng(const std::string& path, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot make folder " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::string temporary = path + ".part";
    // Written under another name in the same folder, so a failure here leaves any earlier picture
    // at the target untouched.
    const cairo_status_t status = cairo_surface_write_to_png(surface_, temporary.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::filesystem::remove(temporary, ec);
        error = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
        return false;
    }
    // Within one folder a rename replaces an existing file in one step, so a reader finds the old
    // picture or the new one.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}
