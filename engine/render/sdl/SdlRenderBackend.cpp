/*
 * Draws pictures, shapes and text given in design pixels onto an SDL renderer, scaling them
 * through the letterbox. One of two paths is chosen at construction: on a software renderer the
 * canvas writes straight into the target surface from CanvasPicture pixels, otherwise SDL textures
 * are used, and loaded pictures and rendered texts hold only the form their path needs. BeginFrame
 * refreshes the letterbox, target and clip that the drawing calls depend on, and EndFrame finishes
 * and presents. Pictures stay until destruction, while rendered texts are dropped by age counted
 * in frames.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"

namespace {
constexpr const char* regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A text rendered at one size stands in for a larger size of it enlarged at most this much.
constexpr float kStandInLargest = 1.25f;

// Clamping comes first because a colour may go out of range, for example after tinting, and would
// wrap in a byte. 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SurfaceCanvas::Tint TintOf(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool HasExtension(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.find_last_of('.');
    // A dot counts only inside the last segment and not as its first character after a slash:
    // "hero.v2/idle" and "hero/.idle" have no extension.
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0 rather than a negative size.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// True when no 32-bit pixel's alpha bits (those of `mask`) are short of opaque.
bool AllOpaque(SDL_Surface* surface, Uint32 mask) {
    bool opaque = true;
    // SDL requires the lock before pixels are read from surfaces that are stored encoded.
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// True when no pixel of the picture lets anything behind it show through. A 32-bit picture (what
// PNGs load as) is read as it is; other layouts are converted first.
bool IsOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (surface->format->BytesPerPixel == 4) return AllOpaque(surface, surface->format->Amask);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Answering "not opaque" on failure costs only some blending; the other answer would draw
    // see-through pixels as solid.
    if (!rgba) return false;
    const bool opaque = AllOpaque(rgba, rgba->format->Amask);
    SDL_FreeSurface(rgba);
    return opaque;
}
}  // namespace

// The renderer and surface are borrowed and must outlive the backend. The letterbox is set up here
// so that text can be measured before the first frame.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool present, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), present_(present) {
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        Log::Error(std::string("Render: text disabled, SDL_ttf failed to start: ") + TTF_GetError());
    UpdateLetterbox();
    // On the offscreen driver an OpenGL renderer draws into a buffer that is never swapped to a
    // screen, and Mesa then holds each frame's queued work (about half a megabyte) for good.
    // Finishing the frame retires it; a real window's swap does this by itself.
    SDL_RendererInfo info{};
    // The software flag is tested first because SoftwareTarget may ask for the window's surface,
    // which SDL does not allow to be mixed with an accelerated renderer. The result must not
    // change later, since loaded pictures exist only in the form chosen here.
    drawDirect_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                  SurfaceCanvas::CanDrawInto(SoftwareTarget());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "offscreen" && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name).starts_with("opengl"))
        finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

// The textures belong to the renderer, so this has to run before the renderer is destroyed. Fonts
// must be closed before TTF_Quit.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    for (SizedFont& sized : fonts_)
        if (sized.font) TTF_CloseFont(sized.font);
    for (Picture& picture : pictures_) SDL_DestroyTexture(picture.texture);
    if (ttfReady_) TTF_Quit();
}

TextureId SdlRenderBackend::LoadTexture(std::string_view path) {
    // Failures are remembered too, as NoTexture, so a missing picture costs one disk search and
    // one warning.
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::vector<std::string> candidates;
    // Pictures of the resource tree come first, then those made at build time.
    if (HasExtension(path)) candidates.emplace_back(path);
    // Roots are tried in their own order, and within a root .png wins over .jpg. A path with an
    // extension is also tried as given, before any root.
    for (const std::string& root : Resources::roots()) {
        const std::string base = root + "/" + std::string(path);
        if (HasExtension(path))
            candidates.push_back(base);
        else
            for (const char* ext : {".png", ".jpg"}) candidates.push_back(base + ext);
    }
    TextureId id = NoTexture;
    std::error_code ec;
    // The first file that exists decides: when it cannot be read, the search ends instead of
    // moving on to a later root.
    for (const std::string& file : candidates) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        SDL_Surface* surface = IMG_Load(file.c_str());
        Picture picture;
        if (surface && drawDirect_) {
            // CanvasPicture takes over the surface, so only the texture branch frees it.
            picture.pixels = CanvasPicture(surface);
        } else if (surface) {
            picture.opaque = IsOpaque(surface);
            picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (!picture.texture && !picture.pixels.ok()) {
            Log::Warn("Render: cannot read picture " + file + ": " + IMG_GetError());
            break;
        }
        if (picture.pixels.ok()) {
            picture.width = picture.pixels.width();
            picture.height = picture.pixels.height();
        } else {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_QueryTexture(picture.texture, nullptr, nullptr, &picture.width, &picture.height);
        }
        // The id is the index in pictures_, which only grows, so ids stay valid for the backend's
        // life.
        id = static_cast<TextureId>(pictures_.size());
        pictures_.push_back(std::move(picture));
        break;
    }
    if (id == NoTexture)
        Log::Warn("Render: missing picture \"" + std::string(path) + "\" (no such " +
                  (HasExtension(path) ? "file" : ".png or .jpg in the resources") +
                  "), drawing a placeholder");
    byPath_.emplace(std::string(path), id);
    return id;
}

Vector2 SdlRenderBackend::TextureSize(TextureId texture) const {
    // Covers NoTexture and ids that were not given out here; both have size (0, 0).
    if (texture < 0 || texture >= static_cast<int>(pictures_.size())) return {};
    const Picture& p = pictures_[static_cast<size_t>(texture)];
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}

void SdlRenderBackend::UpdateLetterbox() {
    int w = 0, h = 0;
    // When SDL cannot tell the size, the last known letterbox stays in use.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    if (w != letterbox_.outputWidth || h != letterbox_.outputHeight) letterbox_ = Letterbox::Fit(w, h);
    // Screen is shared by the whole process and can be set from elsewhere, so it is compared on
    // its own and not only when this backend's letterbox changed.
    if (Screen::letterbox().outputWidth != w || Screen::letterbox().outputHeight != h)
        Screen::SetOutputSize(w, h);
}

void SdlRenderBackend::BeginFrame(Color background) {
    ++frame_;
    // Walking the whole text cache is spread out to once in 60 frames.
    if (frame_ % 60 == 0) {
        EvictTexts();
    }
    UpdateLetterbox();
    // A PushClip left open in the last frame does not carry over.
    clips_.clear();
    if (drawDirect_) {
        // A window's surface is made anew when the window is resized.
        SDL_Surface* target = SoftwareTarget();
        canvas_.SetTarget(SurfaceCanvas::CanDrawInto(target) ? target : nullptr);
        canvas_.Clear({letterbox_.offsetX, letterbox_.offsetY, letterbox_.width(), letterbox_.height()},
                      TintOf({background.r, background.g, background.b, 1}));
        ApplyClip();
        return;
    }
    // The clip of the last frame would otherwise cut the background fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the fill replaces what is there. Blending is switched on again below
    // because FillRect relies on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b),
                           255);
    SDL_FRect area{letterbox_.offsetX, letterbox_.offsetY, letterbox_.width(), letterbox_.height()};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

void SdlRenderBackend::EndFrame() {
    // Direct drawing is finished before the pixels are saved or shown.
    if (drawDirect_) canvas_.Finish();
    // Saved before presenting, since the back buffer's content is not defined after
    // SDL_RenderPresent.
    if (!pendingScreenshot_.empty()) {
        SaveScreenshot(pendingScreenshot_);
        pendingScreenshot_.clear();
    }
    if (finishFrame_) {
        // SDL batches its commands; they have to reach OpenGL first for the finish call to cover
        // them.
        SDL_RenderFlush(renderer_);
        finishFrame_();
    }
    if (present_) SDL_RenderPresent(renderer_);
}

SDL_Surface* SdlRenderBackend::SoftwareTarget() const {
    // A surface given at construction goes before the window's. The result is null when there is
    // neither.
    if (surface_) return surface_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderBackend::ApplyClip() {
    // Starting from the design area keeps drawing off the bars even when nothing was pushed.
    Rect clip{0, 0, Letterbox::designWidth, Letterbox::designHeight};
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    Vector2 a = letterbox_.DesignToWindow({clip.x, clip.y});
    Vector2 b = letterbox_.DesignToWindow({clip.x + clip.width, clip.y + clip.height});
    SDL_Rect pixels{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    // Both edges are rounded and then subtracted, so clips that touch in design pixels also touch
    // on the output. Edges at 10.4 and 20.6 give 10 to 21, a width of 11, where rounding the width
    // itself would give 10.
    pixels.w = static_cast<int>(std::lround(b.x)) - pixels.x;
    pixels.h = static_cast<int>(std::lround(b.y)) - pixels.y;
    // An empty clip rectangle means "no clipping" to some renderers, so skip drawing instead.
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    // An empty clip leaves SDL's old rectangle in place; the drawing calls test clipEmpty_ and
    // return before it matters.
    if (drawDirect_)
        canvas_.SetClip(pixels);
    else if (!clipEmpty_)
        SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderBackend::PushClip(const Rect& rect) {
    // Each entry is already cut to the one below it, so the top alone is the full clip and popping
    // restores the former one.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void SdlRenderBackend::PopClip() {
    if (clips_.empty()) {
        Log::Warn("Render: PopClip without a PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    if (clipEmpty_ || vertices.empty()) return;
    // An id out of range is treated like NoTexture and draws flat colours.
    const Picture* picture = texture >= 0 && texture < static_cast<int>(pictures_.size())
                                 ? &pictures_[static_cast<size_t>(texture)]
                                 : nullptr;
    // The buffer is a member so that its memory is reused from call to call.
    vertexBuffer_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Vector2 p = letterbox_.DesignToWindow(v.position);
        vertexBuffer_[i] =
            SDL_Vertex{{p.x, p.y},
                       {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                       {v.uv.x, v.uv.y}};
    }
    // Without indices the vertices are taken three at a time, which SDL is told by a null index
    // pointer.
    if (drawDirect_)
        canvas_.Triangles(picture ? &picture->pixels : nullptr, vertexBuffer_, indices);
    else
        SDL_RenderGeometry(renderer_, picture ? picture->texture : nullptr, vertexBuffer_.data(),
                           static_cast<int>(vertexBuffer_.size()), indices.empty() ? nullptr : indices.data(),
                           static_cast<int>(indices.size()));
}

void SdlRenderBackend::DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint,
                                   bool flipX, bool flipY) {
    if (clipEmpty_ || texture < 0 || texture >= static_cast<int>(pictures_.size())) return;
    const Picture& picture = pictures_[static_cast<size_t>(texture)];
    // The source is cut down to whole picture pixels, so 10.9 becomes 10.
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    Vector2 p = letterbox_.DesignToWindow({dest.x, dest.y});
    // The destination keeps its fractions, so slow movement is not forced onto whole pixels at
    // this point.
    SDL_FRect dst{p.x, p.y, dest.width * letterbox_.scale, dest.height * letterbox_.scale};
    if (drawDirect_) {
        canvas_.Copy(picture.pixels, src, dst, TintOf(tint), flipX, flipY);
        return;
    }
    SDL_Texture* sdlTexture = picture.texture;
    // Colour, alpha and blend mode are stored in the texture and stay there, so each draw sets
    // them all instead of inheriting the last caller's.
    SDL_SetTextureColorMod(sdlTexture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdlTexture, Channel(tint.a));
    // Blending a picture without a see-through pixel changes nothing but costs fill rate (the
    // background tiles cover the screen).
    const bool copy = picture.opaque && Channel(tint.a) == 255;
    SDL_SetTextureBlendMode(sdlTexture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::FillRect(const Rect& rect, Color color) {
    if (clipEmpty_) return;
    Vector2 p = letterbox_.DesignToWindow({rect.x, rect.y});
    SDL_FRect r{p.x, p.y, rect.width * letterbox_.scale, rect.height * letterbox_.scale};
    if (drawDirect_) {
        canvas_.Fill(r, TintOf(color));
        return;
    }
    // The alpha takes effect through the blend mode that BeginFrame left on the renderer.
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRectF(renderer_, &r);
}

TTF_Font* SdlRenderBackend::Font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    // There is one font per weight, resized as needed, so a returned font is good only until the
    // next call for the same weight with another size.
    SizedFont& sized = fonts_[bold ? 1 : 0];
    if (!sized.opened) {
        // Set before the attempt, so a font that cannot be opened is not tried again for every
        // text.
        sized.opened = true;
        sized.font = TTF_OpenFont(bold ? boldFont : regularFont, pixelSize);
        sized.pixelSize = pixelSize;
        if (!sized.font && !fontMissingLogged_) {
            fontMissingLogged_ = true;
            Log::Error(std::string("Render: texts are not drawn, cannot open DejaVu Sans: ") +
                       TTF_GetError());
        }
    }
    if (!sized.font) return nullptr;
    if (sized.pixelSize != pixelSize) {
        if (TTF_SetFontSize(sized.font, pixelSize) != 0) return nullptr;
        sized.pixelSize = pixelSize;
    }
    return sized.font;
}

// Finds a rendering of the same text that can be shown scaled. Weight, alignment and having an
// outline or not must match; wrap width and outline thickness may differ. Among those used in this
// frame or the last, the most recently used wins.
SdlRenderBackend::RenderedText* SdlRenderBackend::StandIn(const TextKey& key) {
    const auto& [text, size, bold, outline, wrap, align] = key;
    RenderedText* found = nullptr;
    // Keys are ordered by text first, so starting at the smallest possible size reaches every
    // rendering of this text in one stretch, and the loop stops at the next text.
    for (auto it = texts_.lower_bound({text, std::numeric_limits<int>::min(), false, 0, 0, 0});
         it != texts_.end() && std::get<0>(it->first) == text; ++it) {
        const auto& [otherText, otherSize, otherBold, otherOutline, otherWrap, otherAlign] = it->first;
        RenderedText& other = it->second;
        if (otherBold == bold && (otherOutline > 0) == (outline > 0) && otherAlign == align &&
            other.lastUsed >= frame_ - 1 && (!found || other.lastUsed > found->lastUsed))
            found = &other;
    }
    return found;
}

SdlRenderBackend::ShownText SdlRenderBackend::Text(std::string_view text, int pixelSize, bool bold,
                                                   int outline, int wrapWidth, TextAlign align) {
    TextKey key{std::string(text), pixelSize, bold, outline, wrapWidth, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return {&it->second, 1};
    }
    // A text whose size changes from frame to frame (a panel scaling in or out) is drawn from a
    // size of it already rendered, scaled, instead of being rendered at sizes never drawn again: a
    // size is rendered once it is asked for two frames running, or when the stand-in would be
    // enlarged too much to read well.
    if (RenderedText* standIn = StandIn(key)) {
        // With size 20 cached, asking for 22 draws it at scale 1.1 and notes the request; asking
        // for 22 again in the next frame is settled and renders it. A jump to 26 is scale 1.3,
        // over the limit, and is rendered at once.
        const bool settled = standIn->askedFrame == frame_ - 1 && standIn->askedSize == pixelSize &&
                             standIn->askedWrap == wrapWidth;
        const float scale = static_cast<float>(pixelSize) / static_cast<float>(standIn->pixelSize);
        if (!settled && scale <= kStandInLargest) {
            standIn->askedSize = pixelSize;
            standIn->askedWrap = wrapWidth;
            standIn->askedFrame = frame_;
            standIn->lastUsed = frame_;
            return {standIn, scale};
        }
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    const std::string& str = std::get<0>(key);
    // The outline is a setting of the shared font. It is put back to 0 after rendering, since
    // measuring and other texts use the same font.
    TTF_SetFontOutline(font, outline);
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    // Rendered white: DrawText tints it, so a colour change or fade reuses the texture.
    SDL_Color white{255, 255, 255, 255};
    // The plain call does not break lines, so a newline alone needs the wrapped one; there a wrap
    // width of 0 breaks only at newlines.
    bool multiline = wrapWidth > 0 || str.find('\n') != std::string::npos;
    SDL_Surface* surface =
        multiline ? TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), white, static_cast<Uint32>(wrapWidth))
                  : TTF_RenderUTF8_Blended(font, str.c_str(), white);
    TTF_SetFontOutline(font, 0);
    if (!surface) return {};
    RenderedText rendered;
    rendered.width = surface->w;
    rendered.height = surface->h;
    rendered.pixelSize = pixelSize;
    rendered.outline = outline;
    rendered.lastUsed = frame_;
    if (drawDirect_) {
        rendered.pixels = CanvasPicture(surface);
        // A text that fails to render or convert is not cached, so it is tried again the next time
        // it is drawn.
        if (!rendered.pixels.ok()) return {};
    } else {
        rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!rendered.texture) return {};
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    }
    // The str reference points into key, so the key may be moved only now, after its last use.
    return {&texts_.emplace(std::move(key), std::move(rendered)).first->second, 1};
}

// Draws one rendering at an output position, in pixels and not design units. At scale 1 the size
// is the rendered one, so pixels map one to one.
void SdlRenderBackend::Blit(const ShownText& shown, float x, float y, Color tint) {
    const RenderedText& text = *shown.text;
    // Whole pixels at its own size, so a text is as sharp as it was rendered.
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(text.width) * shown.scale,
                        static_cast<float>(text.height) * shown.scale};
    if (drawDirect_) {
        canvas_.Copy(text.pixels, {0, 0, text.width, text.height}, dst, TintOf(tint), false, false);
        return;
    }
    SDL_SetTextureColorMod(text.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(text.texture, Channel(tint.a));
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dst);
}

void SdlRenderBackend::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (clipEmpty_ || text.empty() || style.color.a <= 0) return;
    float scale = letterbox_.scale;
    // Text is rendered at output size: 14 design pixels at scale 1.5 become 21. The lower bound
    // keeps tiny windows from asking for size 0.
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    // 0 stands for no wrapping, so a wrapped text in a very narrow box needs at least 1.
    int wrapWidth = style.wrap ? std::max(1, static_cast<int>(box.width * scale)) : 0;
    const ShownText main = Text(text, pixelSize, style.bold, 0, wrapWidth, style.align);
    if (!main.text) return;

    Vector2 origin = letterbox_.DesignToWindow({box.x, box.y});
    float freeX = box.width * scale - static_cast<float>(main.text->width) * main.scale,
          freeY = box.height * scale - static_cast<float>(main.text->height) * main.scale;
    float x = origin.x + (style.align == TextAlign::Center  ? freeX / 2
                          : style.align == TextAlign::Right ? freeX
                                                            : 0);
    float y = origin.y + (style.verticalAlign == TextVerticalAlign::Middle   ? freeY / 2
                          : style.verticalAlign == TextVerticalAlign::Bottom ? freeY
                                                                             : 0);
    // Rounded before the effects are placed, so that text and effect start from the same whole
    // pixel and do not shift against each other.
    x = std::round(x);
    y = std::round(y);

    if (style.effect == TextEffect::Outline) {
        // Only the x distance sets the thickness, with its sign ignored, and it is at least one
        // pixel.
        int outline = std::max(1, static_cast<int>(std::lround(std::fabs(style.effectDistance.x) * scale)));
        // This call can add to texts_ while main is still held, so entries must keep their address
        // when others are inserted.
        if (const ShownText thick = Text(text, pixelSize, style.bold, outline, wrapWidth, style.align);
            thick.text) {
            const float shift = static_cast<float>(thick.text->outline) * thick.scale;
            Blit(thick, x - shift, y - shift, style.effectColor);
        }
    } else if (style.effect == TextEffect::Shadow) {
        // The shadow is the same rendering in another tint, so it needs no second cache entry.
        Blit(main, x + std::round(style.effectDistance.x * scale),
             y + std::round(style.effectDistance.y * scale), style.effectColor);
    }
    // Drawn last, so the text lies on top of its outline or shadow.
    Blit(main, x, y, style.color);
}

// Measures with the font at output size and divides by the scale, so the result follows the
// rounding of the real font size. Nothing is rendered or cached.
Vector2 SdlRenderBackend::MeasureText(std::string_view text, const TextStyle& style) {
    float scale = letterbox_.scale;
    TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(style.size * scale))), style.bold);
    if (!font || text.empty()) return {};
    int widest = 0, lines = 0;
    size_t start = 0;
    // The comparison includes the end, so a trailing newline counts as one more line: "a\n" has 2.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        // Empty lines add height but no width.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {widest / scale, static_cast<float>(lines * TTF_FontLineSkip(font)) / scale};
}

void SdlRenderBackend::EvictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Runs only on every 60th frame, so a text can outlive the limit by up to 59 frames.
        if (frame_ - it->second.lastUsed > textKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the iterator is advanced only in the other branch.
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads back the whole output at its real pixel size. Called from EndFrame for a pending file, or
// directly while the frame's pixels are still there.
bool SdlRenderBackend::SaveScreenshot(const std::string& file) {
    if (drawDirect_) canvas_.Finish();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        Log::Error(std::string("Render: screenshot failed: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // An error here is left in ec; if the folder is really missing, writing the PNG fails and is
    // logged below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Each step runs only if the one before it worked, so pixels are not read into a missing
    // surface. Surface and read use the same format, so the rows can be written as they are.
    bool ok =
        shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Render: cannot write screenshot " + file + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
