#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"

namespace {
constexpr const char* regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A see-through opaque picture covering at least this share of the output is drawn as a veil.
constexpr float kVeilShare = 0.25f;
// A veil made at a size within this share of the one asked for is drawn again, centred on the
// asked-for place, instead of being made afresh every frame of a zoom.
constexpr float kVeilSizeSlack = 0.03f;
// Scaled copies not drawn for this many frames are dropped.
constexpr long kCopyKeepFrames = 60;
// A text rendered at a size within this share of the one asked for may stand in for it.
constexpr float kTextStandInSlack = 0.1f;
// A picture scaled inside the output over at least this share of it is scaled here first.
constexpr float kStretchShare = 0.25f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool HasExtension(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.find_last_of('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

using RowCover = SdlRenderBackend::RowCover;

// How each row of a 32-bit surface whose alpha bits are `mask` covers what is behind it.
std::vector<RowCover> RowCovers32(SDL_Surface* surface, Uint32 mask) {
    std::vector<RowCover> rows(static_cast<size_t>(surface->h), RowCover::Mixed);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface->pitch);
        bool clear = true, opaque = true;
        for (int x = 0; x < surface->w && (clear || opaque); ++x) {
            const Uint32 alpha = row[x] & mask;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == mask;
        }
        rows[static_cast<size_t>(y)] = clear ? RowCover::Clear : opaque ? RowCover::Opaque : RowCover::Mixed;
    }
    SDL_UnlockSurface(surface);
    return rows;
}

// How each row of the picture covers what is behind it. A 32-bit picture (what PNGs load as) is
// read as it is; other layouts are converted first.
std::vector<RowCover> RowCovers(SDL_Surface* surface) {
    if (!surface->format->Amask)
        return std::vector<RowCover>(static_cast<size_t>(surface->h), RowCover::Opaque);
    if (surface->format->BytesPerPixel == 4) return RowCovers32(surface, surface->format->Amask);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::vector<RowCover>(static_cast<size_t>(surface->h), RowCover::Mixed);
    std::vector<RowCover> rows = RowCovers32(rgba, rgba->format->Amask);
    SDL_FreeSurface(rgba);
    return rows;
}
}  // namespace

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
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "offscreen" && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name).starts_with("opengl"))
        finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    for (SizedFont& sized : fonts_)
        if (sized.font) TTF_CloseFont(sized.font);
    for (Picture& picture : pictures_) SDL_DestroyTexture(picture.texture);
    for (ScaledCopy& copy : copies_)
        if (copy.copy) SDL_DestroyTexture(copy.copy);
    for (Scratch& scratch : scratches_)
        if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    if (ttfReady_) TTF_Quit();
}

TextureId SdlRenderBackend::LoadTexture(std::string_view path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::vector<std::string> candidates;
    // Pictures of the resource tree come first, then those made at build time.
    if (HasExtension(path)) candidates.emplace_back(path);
    for (const std::string& root : Resources::roots()) {
        const std::string base = root + "/" + std::string(path);
        if (HasExtension(path))
            candidates.push_back(base);
        else
            for (const char* ext : {".png", ".jpg"}) candidates.push_back(base + ext);
    }
    TextureId id = NoTexture;
    std::error_code ec;
    for (const std::string& file : candidates) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        SDL_Surface* surface = IMG_Load(file.c_str());
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        std::vector<RowCover> rows = surface ? RowCovers(surface) : std::vector<RowCover>{};
        if (surface) SDL_FreeSurface(surface);
        if (!texture) {
            Log::Warn("Render: cannot read picture " + file + ": " + IMG_GetError());
            break;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        Picture picture;
        picture.texture = texture;
        picture.opaque =
            std::all_of(rows.begin(), rows.end(), [](RowCover c) { return c == RowCover::Opaque; });
        picture.rows = std::move(rows);
        SDL_QueryTexture(texture, &picture.format, nullptr, &picture.width, &picture.height);
        id = static_cast<TextureId>(pictures_.size());
        pictures_.push_back(picture);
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
    if (texture < 0 || texture >= static_cast<int>(pictures_.size())) return {};
    const Picture& p = pictures_[static_cast<size_t>(texture)];
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}

void SdlRenderBackend::UpdateLetterbox() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    if (w != letterbox_.outputWidth || h != letterbox_.outputHeight) letterbox_ = Letterbox::Fit(w, h);
    if (Screen::letterbox().outputWidth != w || Screen::letterbox().outputHeight != h)
        Screen::SetOutputSize(w, h);
}

void SdlRenderBackend::BeginFrame(Color background) {
    ++frame_;
    if (frame_ % 60 == 0) {
        EvictTexts();
        EvictCopies();
    }
    UpdateLetterbox();
    clips_.clear();
    background_ = background;
    commands_.clear();
    vertexBuffer_.clear();
    indices_.clear();
    RecordClip();
}

void SdlRenderBackend::EndFrame() {
    const bool same = software_ && lastDrawn_ && background_ == lastBackground_ &&
                      letterbox_.outputWidth == lastOutputWidth_ &&
                      letterbox_.outputHeight == lastOutputHeight_ && commands_ == lastCommands_ &&
                      indices_ == lastIndices_ && vertexBuffer_.size() == lastVertices_.size() &&
                      (vertexBuffer_.empty() || std::memcmp(vertexBuffer_.data(), lastVertices_.data(),
                                                            vertexBuffer_.size() * sizeof(SDL_Vertex)) == 0);
    if (!same) Run();
    std::swap(commands_, lastCommands_);
    std::swap(vertexBuffer_, lastVertices_);
    std::swap(indices_, lastIndices_);
    lastBackground_ = background_;
    lastOutputWidth_ = letterbox_.outputWidth;
    lastOutputHeight_ = letterbox_.outputHeight;
    lastDrawn_ = true;
    if (!pendingScreenshot_.empty()) {
        SaveScreenshot(pendingScreenshot_);
        pendingScreenshot_.clear();
    }
    if (finishFrame_) {
        SDL_RenderFlush(renderer_);
        finishFrame_();
    }
    if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::Run() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g), Channel(background_.b),
                           255);
    SDL_FRect area{letterbox_.offsetX, letterbox_.offsetY, letterbox_.width(), letterbox_.height()};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Kind::Clip:
                clipPixels_ = c.clip;
                RestoreClip();
                break;
            case Command::Kind::Picture:
                RunPicture(c);
                break;
            case Command::Kind::Triangles: {
                SDL_Texture* texture = c.texture >= 0 && c.texture < static_cast<int>(pictures_.size())
                                           ? pictures_[static_cast<size_t>(c.texture)].texture
                                           : nullptr;
                SDL_RenderGeometry(renderer_, texture, vertexBuffer_.data() + c.first, c.count,
                                   c.indexCount ? indices_.data() + c.firstIndex : nullptr, c.indexCount);
                break;
            }
            case Command::Kind::Fill:
                RunFill(c);
                break;
            case Command::Kind::Text: {
                SDL_SetTextureColorMod(c.text, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
                SDL_SetTextureAlphaMod(c.text, Channel(c.color.a));
                const SDL_Rect dst{static_cast<int>(c.dest.x), static_cast<int>(c.dest.y),
                                   static_cast<int>(c.dest.width), static_cast<int>(c.dest.height)};
                SDL_RenderCopy(renderer_, c.text, nullptr, &dst);
                break;
            }
        }
    }
}

void SdlRenderBackend::RunFill(const Command& fill) {
    const Vector2 p = letterbox_.DesignToWindow({fill.dest.x, fill.dest.y});
    const SDL_FRect rect{p.x, p.y, fill.dest.width * letterbox_.scale, fill.dest.height * letterbox_.scale};
    const Uint8 r = Channel(fill.color.r), g = Channel(fill.color.g), b = Channel(fill.color.b),
                a = Channel(fill.color.a);
    if (BlendFillOnSurface(rect, r, g, b, a)) return;
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &rect);
}

bool SdlRenderBackend::BlendFillOnSurface(const SDL_FRect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (!surface_ || surface_->format->format != SDL_PIXELFORMAT_RGB888 || SDL_GetRenderTarget(renderer_))
        return false;
    // Where SDL's software renderer fills: the rectangle truncated to whole pixels, at least one
    // across, inside the clip and the surface.
    SDL_Rect at{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
    }
    if (!SDL_IntersectRect(&at, &bounds, &at)) return true;
    SDL_RenderFlush(renderer_);
    // SDL blends each channel d as d * (255 - a) / 255 + c * a / 255, rounding down. The red and
    // blue channels are worked together, one in each half of a word: v / 255 rounds down to
    // (v + 1 + v / 256) / 256 for every v up to 255 * 255.
    const Uint32 keep = 255u - a;
    const Uint32 add = ((r * a / 255u) << 16) | ((g * a / 255u) << 8) | (b * a / 255u);
    // Bounds held in locals: a store to a pixel may alias any int, so members would be read again.
    auto* pixels = static_cast<Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(at.y) * surface_->pitch;
    const ptrdiff_t pitch = surface_->pitch, width = at.w;
    for (int y = 0; y < at.h; ++y, pixels += pitch) {
        Uint32* row = reinterpret_cast<Uint32*>(pixels) + at.x;
        for (ptrdiff_t x = 0; x < width; ++x) {
            const Uint32 d = row[x];
            Uint32 redBlue = (d & 0x00FF00FFu) * keep;
            redBlue = ((redBlue + 0x00010001u + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            Uint32 green = ((d >> 8) & 0xFFu) * keep;
            green = (green + 1 + (green >> 8)) >> 8;
            row[x] = redBlue + (green << 8) + add;
        }
    }
    return true;
}

void SdlRenderBackend::RestoreClip() {
    if (clipPixels_.w <= 0 || clipPixels_.h <= 0) return;
    const SDL_Rect pixels{clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderBackend::RecordClip() {
    Rect clip{0, 0, Letterbox::designWidth, Letterbox::designHeight};
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    Vector2 a = letterbox_.DesignToWindow({clip.x, clip.y});
    Vector2 b = letterbox_.DesignToWindow({clip.x + clip.width, clip.y + clip.height});
    SDL_Rect pixels{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    pixels.w = static_cast<int>(std::lround(b.x)) - pixels.x;
    pixels.h = static_cast<int>(std::lround(b.y)) - pixels.y;
    // An empty clip rectangle means "no clipping" to some renderers, so skip drawing instead.
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    Command clipTo;
    clipTo.kind = Command::Kind::Clip;
    clipTo.clip = {pixels.x, pixels.y, pixels.w, pixels.h};
    commands_.push_back(clipTo);
}

void SdlRenderBackend::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    RecordClip();
}

void SdlRenderBackend::PopClip() {
    if (clips_.empty()) {
        Log::Warn("Render: PopClip without a PushClip");
        return;
    }
    clips_.pop_back();
    RecordClip();
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    if (clipEmpty_ || vertices.empty()) return;
    Command draw;
    draw.kind = Command::Kind::Triangles;
    draw.texture = texture;
    draw.first = static_cast<int>(vertexBuffer_.size());
    draw.count = static_cast<int>(vertices.size());
    draw.firstIndex = static_cast<int>(indices_.size());
    draw.indexCount = static_cast<int>(indices.size());
    for (const Vertex& v : vertices) {
        Vector2 p = letterbox_.DesignToWindow(v.position);
        vertexBuffer_.push_back(
            SDL_Vertex{{p.x, p.y},
                       {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                       {v.uv.x, v.uv.y}});
    }
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(draw);
}

void SdlRenderBackend::DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint,
                                   bool flipX, bool flipY) {
    if (clipEmpty_ || texture < 0 || texture >= static_cast<int>(pictures_.size())) return;
    Command draw;
    draw.kind = Command::Kind::Picture;
    draw.texture = texture;
    draw.source = source;
    draw.dest = dest;
    draw.color = tint;
    draw.flipX = flipX;
    draw.flipY = flipY;
    commands_.push_back(draw);
}

void SdlRenderBackend::RunPicture(const Command& draw) {
    const TextureId texture = draw.texture;
    const Rect &source = draw.source, &dest = draw.dest;
    const Color tint = draw.color;
    const bool flipX = draw.flipX, flipY = draw.flipY;
    const Picture& picture = pictures_[static_cast<size_t>(texture)];
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_Texture* sdlTexture = picture.texture;
    SDL_SetTextureColorMod(sdlTexture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdlTexture, Channel(tint.a));
    // Blending a picture without a see-through pixel changes nothing but costs the most of a frame
    // in software (the background tiles cover the screen).
    const bool copy = picture.opaque && Channel(tint.a) == 255;
    SDL_SetTextureBlendMode(sdlTexture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Vector2 p = letterbox_.DesignToWindow({dest.x, dest.y});
    SDL_FRect dst{p.x, p.y, dest.width * letterbox_.scale, dest.height * letterbox_.scale};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (!copy && picture.opaque && DrawVeil(texture, src, dst, tint, flip)) return;
    if (DrawScaledCopy(texture, src, dst, tint, !copy, flip)) return;
    SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Texture* SdlRenderBackend::MakeCopy(const ScaledCopy& made, uint32_t format) {
    if (SDL_BYTESPERPIXEL(format) != 4) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, made.width, made.height);
    if (!copy) return nullptr;
    SDL_Texture* picture = pictures_[static_cast<size_t>(made.picture)].texture;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureColorMod(picture, made.r, made.g, made.b);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const SDL_Rect source{made.sx, made.sy, made.sw, made.sh};
    const SDL_Rect whole{0, 0, made.width, made.height};
    bool ok = SDL_RenderCopy(renderer_, picture, &source, &whole) == 0;
    if (ok && made.flip) {
        // Mirrored by hand: SDL's own mirroring blends through masks and more temporaries.
        const int pitch = made.width * 4;
        std::vector<Uint32> pixels(static_cast<size_t>(made.width) * static_cast<size_t>(made.height));
        ok = SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), pitch) == 0;
        if (ok) {
            const auto w = static_cast<ptrdiff_t>(made.width), h = static_cast<ptrdiff_t>(made.height);
            if (made.flip & SDL_FLIP_HORIZONTAL)
                for (ptrdiff_t y = 0; y < h; ++y)
                    std::reverse(pixels.begin() + y * w, pixels.begin() + (y + 1) * w);
            if (made.flip & SDL_FLIP_VERTICAL)
                for (ptrdiff_t y = 0; y < h / 2; ++y)
                    std::swap_ranges(pixels.begin() + y * w, pixels.begin() + (y + 1) * w,
                                     pixels.begin() + (h - 1 - y) * w);
            ok = SDL_UpdateTexture(copy, nullptr, pixels.data(), pitch) == 0;
        }
    }
    SDL_SetRenderTarget(renderer_, target);
    RestoreClip();
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

SdlRenderBackend::ScaledCopy& SdlRenderBackend::AddCopy(const ScaledCopy& made) {
    // A new size of a picture (a zoom) replaces those it was drawn at before this frame: each copy
    // may hold a screenful of pixels.
    std::erase_if(copies_, [&made, this](const ScaledCopy& c) {
        if (c.picture != made.picture || c.lastUsed == frame_) return false;
        if (c.copy) SDL_DestroyTexture(c.copy);
        return true;
    });
    copies_.push_back(made);
    copies_.back().lastUsed = frame_;
    return copies_.back();
}

bool SdlRenderBackend::DrawVeil(TextureId texture, const SDL_Rect& source, const SDL_FRect& dest, Color tint,
                                int flip) {
    const int width = static_cast<int>(std::lround(dest.w)), height = static_cast<int>(std::lround(dest.h));
    if (!software_ || width <= 0 || height <= 0 ||
        static_cast<float>(width) * static_cast<float>(height) <
            kVeilShare * static_cast<float>(letterbox_.outputWidth) *
                static_cast<float>(letterbox_.outputHeight))
        return false;
    const Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b);
    auto near = [](int made, int asked) {
        return std::abs(made - asked) <= kVeilSizeSlack * static_cast<float>(asked);
    };
    auto same = [&](const ScaledCopy& v) {
        return v.veil && v.picture == texture && v.sx == source.x && v.sy == source.y && v.sw == source.w &&
               v.sh == source.h && near(v.width, width) && near(v.height, height) && v.r == r && v.g == g &&
               v.b == b && v.flip == flip;
    };
    auto it = std::find_if(copies_.begin(), copies_.end(), same);
    ScaledCopy* veil = it == copies_.end() ? nullptr : &*it;
    if (!veil) {
        ScaledCopy made{texture, source.x, source.y, source.w, source.h, width, height, flip, true, r, g, b};
        // Made on a texture without an alpha channel: the renderer then blends it with the draw's
        // alpha alone, its fastest way.
        made.copy = MakeCopy(made, SDL_PIXELFORMAT_RGB888);
        if (!made.copy) return false;
        veil = &AddCopy(made);
    }
    veil->lastUsed = frame_;
    SDL_SetTextureBlendMode(veil->copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(veil->copy, Channel(tint.a));
    const SDL_Rect at{static_cast<int>(std::lround(dest.x + (dest.w - static_cast<float>(veil->width)) / 2)),
                      static_cast<int>(std::lround(dest.y + (dest.h - static_cast<float>(veil->height)) / 2)),
                      veil->width, veil->height};
    SDL_RenderCopy(renderer_, veil->copy, nullptr, &at);
    return true;
}

bool SdlRenderBackend::DrawScaledCopy(TextureId texture, const SDL_Rect& asked, const SDL_FRect& dest,
                                      Color tint, bool blend, int flip) {
    if (!software_) return false;
    const Picture& picture = pictures_[static_cast<size_t>(texture)];
    const Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
    // SDL tints an unblended draw before it mirrors it: left to SDL.
    if (!blend && (r & g & b) != 255) return false;
    const SDL_Rect bounds{0, 0, picture.width, picture.height};
    SDL_Rect source;
    if (!SDL_IntersectRect(&asked, &bounds, &source)) return true;
    // The whole pixels the software renderer truncates a draw to.
    const SDL_Rect at{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                      static_cast<int>(dest.h)};
    if (at.w <= 0 || at.h <= 0) return false;
    const bool scaled = at.w != source.w || at.h != source.h;
    const bool pastEdge =
        at.x < 0 || at.y < 0 || at.x + at.w > letterbox_.outputWidth || at.y + at.h > letterbox_.outputHeight;
    const SDL_Rect clip{clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h};
    SDL_Rect shown;
    SDL_IntersectRect(&at, &clip, &shown);
    // SDL scales and blends a large picture inside the output in one pass, blending every row; made
    // here at twice its width, SDL's own scaled blend halves it again with the very same pixels, and
    // its wholly opaque and see-through rows are copied or skipped.
    if (!flip && scaled && !pastEdge && blend && SDL_RectEquals(&shown, &at) &&
        static_cast<float>(at.w) * static_cast<float>(at.h) >=
            kStretchShare * static_cast<float>(letterbox_.outputWidth) *
                static_cast<float>(letterbox_.outputHeight))
        return DrawStretched(texture, source, at, 0, picture.format, r, g, b, a, true, true);
    if (!flip && !(scaled && pastEdge)) return false;
    // In the layout of what SDL would blend onto the output, so the blend picks the same blitter
    // and gives the same pixels: a mirrored draw is blended from 32-bit ARGB unless the whole of a
    // 32-bit picture with alpha is mirrored as it is; a plain one from the picture's.
    const bool asItIs = !scaled && source.x == 0 && source.y == 0 && source.w == picture.width &&
                        source.h == picture.height && SDL_ISPIXELFORMAT_ALPHA(picture.format) &&
                        SDL_PIXELLAYOUT(picture.format) == SDL_PACKEDLAYOUT_8888;
    const uint32_t format =
        flip && !asItIs ? static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888) : picture.format;
    auto same = [&](const ScaledCopy& c) {
        return !c.veil && c.picture == texture && c.sx == source.x && c.sy == source.y && c.sw == source.w &&
               c.sh == source.h && c.width == at.w && c.height == at.h && c.flip == flip;
    };
    auto it = std::find_if(copies_.begin(), copies_.end(), same);
    ScaledCopy* entry = it == copies_.end() ? nullptr : &*it;
    // A size first asked for is scaled straight onto the output, as a zoom asks for a new one
    // every frame; asked for again the next frame, it is made into a copy.
    if (!entry) {
        AddCopy({texture, source.x, source.y, source.w, source.h, at.w, at.h, flip});
        return DrawStretched(texture, source, at, flip, format, r, g, b, a, blend, false);
    }
    if (!entry->copy) {
        const bool again = entry->lastUsed == frame_ - 1;
        entry->lastUsed = frame_;
        if (!again || !(entry->copy = MakeCopy(*entry, format)))
            return DrawStretched(texture, source, at, flip, format, r, g, b, a, blend, false);
    }
    entry->lastUsed = frame_;
    if (SDL_RectEmpty(&shown)) return true;
    SDL_SetTextureColorMod(entry->copy, r, g, b);
    SDL_SetTextureAlphaMod(entry->copy, a);
    BlendRows(entry->copy, {shown.x - at.x, shown.y - at.y}, shown, texture, source, at, flip, blend, false);
    return true;
}

const std::vector<uint32_t>* SdlRenderBackend::PicturePixels(TextureId texture, uint32_t format) {
    Picture& picture = pictures_[static_cast<size_t>(texture)];
    if (!picture.pixels.empty() && picture.pixelsFormat == format) return &picture.pixels;
    // Read back from the picture itself: exactly what SDL would scale.
    ScaledCopy whole{texture, 0, 0, picture.width, picture.height, picture.width, picture.height};
    SDL_Texture* copy = MakeCopy(whole, picture.format);
    if (!copy) return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), picture.width * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    RestoreClip();
    SDL_DestroyTexture(copy);
    if (!ok) return nullptr;
    picture.pixels = std::move(pixels);
    picture.pixelsFormat = format;
    return &picture.pixels;
}

bool SdlRenderBackend::DrawStretched(TextureId texture, const SDL_Rect& source, const SDL_Rect& at, int flip,
                                     uint32_t format, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool blend,
                                     bool doubled) {
    const SDL_Rect clip{clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&at, &clip, &visible)) return true;
    const std::vector<uint32_t>* pixels = PicturePixels(texture, format);
    if (!pixels) return false;
    const int across = doubled ? 2 : 1;  // scratch pixels per output pixel
    auto scratch = std::find_if(scratches_.begin(), scratches_.end(),
                                [format](const Scratch& s) { return s.format == format; });
    if (scratch == scratches_.end()) scratch = scratches_.insert(scratches_.end(), {format});
    if (scratch->texture && (scratch->width < across * visible.w || scratch->height < visible.h)) {
        SDL_DestroyTexture(scratch->texture);
        scratch->texture = nullptr;
    }
    if (!scratch->texture) {
        scratch->width = std::max(across * visible.w, letterbox_.outputWidth);
        scratch->height = std::max(visible.h, letterbox_.outputHeight);
        scratch->texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, scratch->width,
                                             scratch->height);
        if (!scratch->texture) return false;
    }
    SDL_Texture* made = scratch->texture;
    const SDL_Rect area{0, 0, across * visible.w, visible.h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(made, &area, &out, &pitch) != 0) return false;
    // SDL's nearest scaling, in its fixed point, of the draw's whole rectangle, of which only the
    // visible part is made.
    const int width = pictures_[static_cast<size_t>(texture)].width;
    const Uint32 stepX = (static_cast<Uint32>(source.w) << 16) / static_cast<Uint32>(at.w);
    const Uint32 stepY = (static_cast<Uint32>(source.h) << 16) / static_cast<Uint32>(at.h);
    const int left = visible.x - at.x, top = visible.y - at.y;
    // Held in locals: a store to a pixel may alias any int, so the rectangles would be read again.
    const int count = visible.w, rows = visible.h, tall = at.h;
    const auto right = static_cast<Uint32>(at.w - 1 - left);  // a mirrored row's first pixel
    const bool mirrored = flip & SDL_FLIP_HORIZONTAL, upsideDown = flip & SDL_FLIP_VERTICAL;
    const size_t rowBytes = static_cast<size_t>(across) * static_cast<size_t>(count) * sizeof(uint32_t);
    const uint32_t* last = nullptr;  // the row made last, and the picture's row it was made from
    Uint32 lastY = 0;
    for (int j = 0; j < rows; ++j) {
        const int y = upsideDown ? tall - 1 - (top + j) : top + j;
        const Uint32 sourceY =
            static_cast<Uint32>(source.y) + ((stepY / 2 + static_cast<Uint32>(y) * stepY) >> 16);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(out) + static_cast<ptrdiff_t>(j) * pitch);
        // Rows scaled from the same row of the picture are alike (a picture drawn larger).
        if (last && sourceY == lastY) {
            std::memcpy(to, last, rowBytes);
            continue;
        }
        last = to;
        lastY = sourceY;
        const uint32_t* from = pixels->data() + static_cast<size_t>(sourceY) * static_cast<size_t>(width) +
                               static_cast<size_t>(source.x);
        if (mirrored) {
            for (int i = 0; i < count; ++i)
                to[i] = from[(stepX / 2 + (right - static_cast<Uint32>(i)) * stepX) >> 16];
        } else if (doubled) {
            Uint32 position = stepX / 2 + static_cast<Uint32>(left) * stepX;
            for (int i = 0; i < count; ++i, position += stepX)
                to[2 * i] = to[2 * i + 1] = from[position >> 16];
        } else {
            Uint32 position = stepX / 2 + static_cast<Uint32>(left) * stepX;
            for (int i = 0; i < count; ++i, position += stepX) to[i] = from[position >> 16];
        }
    }
    SDL_UnlockTexture(made);
    SDL_SetTextureColorMod(made, r, g, b);
    SDL_SetTextureAlphaMod(made, a);
    BlendRows(made, {0, 0}, visible, texture, source, at, flip, blend, doubled);
    return true;
}

void SdlRenderBackend::BlendRows(SDL_Texture* from, SDL_Point corner, const SDL_Rect& to, TextureId texture,
                                 const SDL_Rect& source, const SDL_Rect& at, int flip, bool blend,
                                 bool doubled) {
    const int across = doubled ? 2 : 1;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(from, &r, &g, &b);
    SDL_GetTextureAlphaMod(from, &a);
    const std::vector<RowCover>& covers = pictures_[static_cast<size_t>(texture)].rows;
    if (!blend || covers.empty()) {
        SDL_SetTextureBlendMode(from, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const SDL_Rect part{across * corner.x, corner.y, across * to.w, to.h};
        SDL_RenderCopy(renderer_, from, &part, &to);
        return;
    }
    // Blending a wholly see-through pixel leaves what is behind it, and blending a wholly opaque one
    // untinted puts its colour: such runs of rows are skipped or copied, for the same pixels.
    const bool plain = (r & g & b & a) == 255;
    const Uint32 stepY = (static_cast<Uint32>(source.h) << 16) / static_cast<Uint32>(at.h);
    auto cover = [&](int j) {
        const int y = to.y - at.y + j;
        const auto drawn = static_cast<Uint32>(flip & SDL_FLIP_VERTICAL ? at.h - 1 - y : y);
        const RowCover c = covers[static_cast<size_t>(source.y) + ((stepY / 2 + drawn * stepY) >> 16)];
        return c == RowCover::Opaque && !plain ? RowCover::Mixed : c;
    };
    for (int j = 0; j < to.h;) {
        const RowCover c = cover(j);
        int end = j + 1;
        while (end < to.h && cover(end) == c) ++end;
        if (c != RowCover::Clear) {
            SDL_SetTextureBlendMode(from, c == RowCover::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_Rect part{across * corner.x, corner.y + j, across * to.w, end - j};
            const SDL_Rect rows{to.x, to.y + j, to.w, end - j};
            SDL_RenderCopy(renderer_, from, &part, &rows);
        }
        j = end;
    }
}

void SdlRenderBackend::EvictCopies() {
    std::erase_if(copies_, [this](const ScaledCopy& c) {
        if (frame_ - c.lastUsed <= kCopyKeepFrames) return false;
        if (c.copy) SDL_DestroyTexture(c.copy);
        return true;
    });
}

void SdlRenderBackend::FillRect(const Rect& rect, Color color) {
    if (clipEmpty_) return;
    Command fill;
    fill.kind = Command::Kind::Fill;
    fill.dest = rect;
    fill.color = color;
    commands_.push_back(fill);
}

TTF_Font* SdlRenderBackend::Font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    SizedFont& sized = fonts_[bold ? 1 : 0];
    if (!sized.opened) {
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

SdlRenderBackend::SizedText SdlRenderBackend::Text(std::string_view text, int pixelSize, bool bold,
                                                   int outline, int wrapWidth, TextAlign align) {
    TextKey key{std::string(text), pixelSize, bold, outline, wrapWidth, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        it->second.shownAt = Time::frameCount;
        return {&it->second, 1};
    }
    // A size not asked for the game frame before (a panel growing or shrinking) is drawn scaled from
    // a rendering of nearly that size the last game frame showed, when there is one: rasterising
    // every text at every size of a tween costs more than the rest of the frame. A size asked for
    // two game frames running is rendered.
    auto asked = askedTexts_.find(key);
    const bool again = asked != askedTexts_.end() && asked->second == Time::frameCount - 1;
    if (!again) {
        askedTexts_.insert_or_assign(key, Time::frameCount);
        for (auto it = texts_.lower_bound(TextKey{std::string(text), 0, false, 0, 0, 0});
             it != texts_.end() && std::get<0>(it->first) == text; ++it) {
            const auto& [str, size, itsBold, itsOutline, itsWrap, itsAlign] = it->first;
            const float scale = static_cast<float>(pixelSize) / static_cast<float>(size);
            if (it->second.shownAt == Time::frameCount - 1 && std::fabs(scale - 1) <= kTextStandInSlack &&
                itsBold == bold && (itsOutline > 0) == (outline > 0) && (itsWrap > 0) == (wrapWidth > 0) &&
                itsAlign == static_cast<int>(align)) {
                it->second.lastUsed = frame_;
                it->second.shownAt = Time::frameCount;
                return {&it->second, scale};
            }
        }
    } else {
        askedTexts_.erase(asked);
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    const std::string& str = std::get<0>(key);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    // Rendered white: DrawText tints it, so a colour change or fade reuses the texture.
    SDL_Color white{255, 255, 255, 255};
    bool multiline = wrapWidth > 0 || str.find('\n') != std::string::npos;
    SDL_Surface* surface =
        multiline ? TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), white, static_cast<Uint32>(wrapWidth))
                  : TTF_RenderUTF8_Blended(font, str.c_str(), white);
    TTF_SetFontOutline(font, 0);
    if (!surface) return {};
    RenderedText rendered{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_,
                          Time::frameCount};
    SDL_FreeSurface(surface);
    if (!rendered.texture) return {};
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return {&texts_.emplace(std::move(key), rendered).first->second, 1};
}

void SdlRenderBackend::Blit(const SizedText& text, int x, int y, Color tint) {
    Command blit;
    blit.kind = Command::Kind::Text;
    blit.text = text.rendered->texture;
    blit.dest = {static_cast<float>(x), static_cast<float>(y), std::round(text.width()),
                 std::round(text.height())};
    blit.color = tint;
    commands_.push_back(blit);
}

void SdlRenderBackend::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (clipEmpty_ || text.empty() || style.color.a <= 0) return;
    float scale = letterbox_.scale;
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    int wrapWidth = style.wrap ? std::max(1, static_cast<int>(box.width * scale)) : 0;
    const SizedText main = Text(text, pixelSize, style.bold, 0, wrapWidth, style.align);
    if (!main.rendered) return;

    Vector2 origin = letterbox_.DesignToWindow({box.x, box.y});
    float freeX = box.width * scale - main.width(), freeY = box.height * scale - main.height();
    float x = origin.x + (style.align == TextAlign::Center  ? freeX / 2
                          : style.align == TextAlign::Right ? freeX
                                                            : 0);
    float y = origin.y + (style.verticalAlign == TextVerticalAlign::Middle   ? freeY / 2
                          : style.verticalAlign == TextVerticalAlign::Bottom ? freeY
                                                                             : 0);
    int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));

    if (style.effect == TextEffect::Outline) {
        int outline = std::max(1, static_cast<int>(std::lround(std::fabs(style.effectDistance.x) * scale)));
        if (const SizedText thick = Text(text, pixelSize, style.bold, outline, wrapWidth, style.align);
            thick.rendered) {
            // The thick text's margin, as drawn: a stand-in's own outline, scaled.
            const int margin = thick.scale == 1
                                   ? outline
                                   : static_cast<int>(std::lround((thick.width() - main.width()) / 2));
            Blit(thick, ix - margin, iy - margin, style.effectColor);
        }
    } else if (style.effect == TextEffect::Shadow) {
        Blit(main, ix + static_cast<int>(std::lround(style.effectDistance.x * scale)),
             iy + static_cast<int>(std::lround(style.effectDistance.y * scale)), style.effectColor);
    }
    Blit(main, ix, iy, style.color);
}

Vector2 SdlRenderBackend::MeasureText(std::string_view text, const TextStyle& style) {
    float scale = letterbox_.scale;
    TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(style.size * scale))), style.bold);
    if (!font || text.empty()) return {};
    int widest = 0, lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {widest / scale, static_cast<float>(lines * TTF_FontLineSkip(font)) / scale};
}

void SdlRenderBackend::EvictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > textKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(askedTexts_, [](const auto& entry) { return entry.second < Time::frameCount - 1; });
}

bool SdlRenderBackend::SaveScreenshot(const std::string& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        Log::Error(std::string("Render: screenshot failed: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok =
        shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Render: cannot write screenshot " + file + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
