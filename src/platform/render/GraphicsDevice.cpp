/*
 * Draws frames onto a canvas of fixed size and shows it, scaled and letterboxed, in a window or on
 * an offscreen surface, or just keeps it when headless. The canvas is either a target texture of
 * an accelerated renderer (canvas_) or plain memory under SDL's software renderer
 * (canvasSurface_), and which one is set picks the branch in the frame and reading code. A frame
 * is beginFrame, draw calls, endFrame. handle() uploads textures on first use and lists them in
 * uploaded_, so the destructor can detach them. Presenting and pointer conversion share
 * viewport(), which keeps touches aligned with the picture.
 */
#include "platform/render/GraphicsDevice.h"

#include "platform/render/ImageFile.h"
#include "platform/render/Texture.h"
#include "platform/services/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <cmath>
#include <cstring>

namespace gemhop::platform {

namespace {

// A pixel is one 32-bit word, 0xAARRGGBB. present() tests the output for the same colour masks
// before it copies whole words.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kUploadBandRows = 32;

// Clamped first, since a value above 1 would wrap in eight bits; 0.5 gives 127.5, which rounds to
// 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

SDL_Rect sdl(const RectI& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

}  // namespace

namespace {

// The renderer's name, with OpenGL's own name for what rasterises (llvmpipe, a GPU's).
std::string rendererLabel(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    std::string label = info.name;
    // A substring test, so it also takes in SDL's "opengles2" renderer.
    if (label.find("opengl") == std::string::npos) return label;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link against OpenGL. A missing function or a
    // null answer leaves the plain renderer name.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const unsigned char* gl = getString ? getString(0x1F01) : nullptr)  // GL_RENDERER
        label += std::string(" on ") + reinterpret_cast<const char*>(gl);
    return label;
}

// False for SDL's software renderer and for OpenGL on a software rasteriser (llvmpipe,
// softpipe…), as on machines without a GPU or under a virtual display.
bool drawsOnGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The flag catches SDL's own software renderer. A software OpenGL still reports itself as
    // accelerated, which is why the names below are searched for too.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
    std::string r = rendererLabel(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (r.find(software) != std::string::npos) return false;
    return true;
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::openWindow(const std::string& title, int canvasWidth,
                                                           int canvasHeight, const DisplaySettings& display,
                                                           RendererChoice choice, std::string& error) {
    const bool fullscreen = display.fullscreen;
    // Owned from the start: an early return destroys the half-built device, and the destructor
    // frees just the handles that were set.
    std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
    d->mode_ = Mode::Window;
    d->canvasW_ = canvasWidth;
    d->canvasH_ = canvasHeight;
    d->fullscreen_ = fullscreen;
    // Without this SDL decides how to show a window's framebuffer by opening a hidden OpenGL
    // window of its own, which loads the GL library and keeps it: the software path shows
    // the framebuffer as plain memory.
    if (choice.kind == RendererChoice::Kind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after the start succeeded, so that the destructor's quit matches an init that took
    // place.
    d->videoInitialised_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Comes after the video start because it asks SDL for the desktop's bounds. A wish for 6 where
    // 5 fits gives 5; with no wish it gives 4.
    int largest = d->largestWindowScale();
    // Without a choice: the largest that fits, up to 4 (bigger windows are the player's to ask for).
    int scale = display.scale > 0 ? std::min(display.scale, largest) : std::min(largest, 4);
    // An exact size counts only when both numbers are positive; otherwise both sides come from the
    // scale.
    int width = display.width > 0 && display.height > 0 ? display.width : canvasWidth * scale;
    int height = display.width > 0 && display.height > 0 ? display.height : canvasHeight * scale;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!d->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // A phone-sized window (--window) may be smaller than the canvas: it is shrunk to fit.
    if (display.width <= 0) SDL_SetWindowMinimumSize(d->window_, canvasWidth, canvasHeight);
    if (choice.kind == RendererChoice::Kind::Accelerated) {
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                              (display.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!d->renderer_) {
            Log::warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
        } else if (choice.trial && !drawsOnGpu(d->renderer_)) {
            // SDL's own software renderer, or OpenGL on a software rasteriser (no GPU): our
            // software path is far cheaper than either. This start pays for the look once.
            Log::info("The accelerated renderer '{}' draws in software; drawing in software from now on",
                      rendererLabel(d->renderer_));
            // SDL does not allow a renderer and a window surface on the same window, so this one
            // has to go before endFrame first asks for the surface.
            SDL_DestroyRenderer(d->renderer_);
            d->renderer_ = nullptr;
        }
    }
    // Reached by choice, after a failed creation and after a rejected trial alike; from here on
    // the three cases are the same.
    if (!d->renderer_) {
        // Repeated for the fallback cases, where the hint was not set above. It must be in place
        // before the first SDL_GetWindowSurface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!d->initSoftwareCanvas(error)) return nullptr;
    }
    if (!d->init(error)) return nullptr;
    return d;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::openHeadless(int canvasWidth, int canvasHeight, std::string& error) {
    std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
    d->mode_ = Mode::Headless;
    d->canvasW_ = canvasWidth;
    d->canvasH_ = canvasHeight;
    // The order matters: init() needs the renderer made here, and it sees from canvasSurface_ that
    // no canvas texture is wanted.
    if (!d->initSoftwareCanvas(error) || !d->init(error)) return nullptr;
    return d;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::openOffscreen(int canvasWidth, int canvasHeight, int outputWidth,
                                                              int outputHeight, std::string& error) {
    std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
    d->mode_ = Mode::Offscreen;
    d->canvasW_ = canvasWidth;
    d->canvasH_ = canvasHeight;
    // The output, with a size of its own; the canvas stays separate and present() scales it onto
    // this surface as it would onto a window's.
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, kFormat);
    if (!d->surface_) {
        error = std::string("no drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    if (!d->initSoftwareCanvas(error) || !d->init(error)) return nullptr;
    return d;
}

bool GraphicsDevice::initSoftwareCanvas(std::string& error) {
    canvasSurface_ = SDL_CreateRGBSurfaceWithFormat(0, canvasW_, canvasH_, 32, kFormat);
    if (!canvasSurface_) {
        error = std::string("no drawing surface: ") + SDL_GetError();
        return false;
    }
    // The renderer draws straight into the surface's memory, so the surface has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(canvasSurface_);
    if (!renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool GraphicsDevice::init(std::string& error) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    // No canvas surface means an accelerated renderer, which draws into a texture that endFrame
    // later scales in one copy.
    if (!canvasSurface_) {
        canvas_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, canvasW_, canvasH_);
        if (!canvas_) {
            error = std::string("no canvas texture: ") + SDL_GetError();
            return false;
        }
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
        // The canvas is opaque: shown by a plain copy, not blended (much faster in software).
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

GraphicsDevice::~GraphicsDevice() {
    // The renderer frees its textures; the Texture objects only need to forget them.
    for (Texture* t : uploaded_) t->setBackend(nullptr, nullptr, 0);
    uploaded_.clear();
    // The renderer goes before the surface or window it draws to, and the video subsystem goes
    // last, once the window is closed.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (canvasSurface_) SDL_FreeSurface(canvasSurface_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Does nothing for a texture that belongs to another device, as only the renderer that made the
// handle may destroy it.
void GraphicsDevice::forget(Texture& texture) {
    if (texture.backendOwner() != this) return;
    if (auto* h = static_cast<SDL_Texture*>(texture.backendHandle())) SDL_DestroyTexture(h);
    texture.setBackend(nullptr, nullptr, 0);
    uploaded_.erase(&texture);
}

SDL_Texture* GraphicsDevice::handle(Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    auto* h = static_cast<SDL_Texture*>(texture.backendHandle());
    // The usual case: the upload belongs to this device and the picture has not changed since, so
    // nothing is converted again.
    if (h && texture.backendOwner() == this && texture.backendVersion() == texture.version()) return h;
    // Let go by another device's window, or a picture whose source failed: nothing to upload.
    if (!texture.ensurePixels()) return nullptr;
    if (texture.backendOwner() && texture.backendOwner() != this) {
        // The other device destroys its SDL texture here, so the handle read above is dead and
        // must be dropped.
        texture.backendOwner()->forget(texture);
        h = nullptr;
    }
    // A changed picture of the same size is uploaded into the texture it already has. A new size
    // needs a new texture, because SDL cannot resize one.
    if (h) {
        int w = 0, ht = 0;
        SDL_QueryTexture(h, nullptr, nullptr, &w, &ht);
        if (w != texture.width() || ht != texture.height()) {
            SDL_DestroyTexture(h);
            h = nullptr;
        }
    }
    if (!h) {
        h = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        if (!h) {
            Log::error("A {}x{} texture could not be made: {}", texture.width(), texture.height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(h, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(h, SDL_ScaleModeNearest);
    }
    // Converted and uploaded a band of rows at a time: a scratch as large as the atlas would
    // stay with the device for the whole run.
    const int pitch = texture.width() * 4;
    const int band = std::min(texture.height(), kUploadBandRows);
    // Grows but does not shrink, so the widest texture so far sets its size. A width of 1024 needs
    // 1024 * 4 * 32 = 131072 bytes.
    if (uploadScratch_.size() < static_cast<size_t>(pitch) * band) uploadScratch_.resize(static_cast<size_t>(pitch) * band);
    // The last band may be shorter: 70 rows go up as 32, 32 and 6. RGBA32 names a byte order and
    // kFormat a packed word, hence the conversion.
    for (int y = 0; y < texture.height(); y += band) {
        SDL_Rect rows{0, y, texture.width(), std::min(band, texture.height() - y)};
        SDL_ConvertPixels(rows.w, rows.h, SDL_PIXELFORMAT_RGBA32, texture.pixels().data() + static_cast<size_t>(y) * pitch,
                          pitch, kFormat, uploadScratch_.data(), pitch);
        SDL_UpdateTexture(h, &rows, uploadScratch_.data(), pitch);
    }
    // Records the version just uploaded, which the check at the top compares next time.
    texture.setBackend(this, h, texture.version());
    uploaded_.insert(&texture);
    // Has to follow the upload loop, which reads these pixels. Headless and offscreen devices do
    // not release them; after a release, a later upload depends on ensurePixels() above.
    if (mode_ == Mode::Window && texture.heldByWindowOnceUploaded()) texture.releasePixels();
    return h;
}

void GraphicsDevice::beginFrame(Color clear) {
    // The software renderer needs no switch: its target is the canvas surface already.
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    // A clip left from earlier drawing would otherwise cut into this frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void GraphicsDevice::endFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (canvas_) {  // accelerated: the GPU scales the canvas into the window
        // A null target is the window itself. Clearing it to black paints the letterbox bars, and
        // the canvas is then copied between them.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect dst = sdl(viewport());
        SDL_RenderCopy(renderer_, canvas_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        return;
    }
    // SDL queues draw commands; without the flush the surface could be read before the last of
    // them are carried out. A headless device stops after this, its frame being available through
    // readCanvas().
    SDL_RenderFlush(renderer_);
    if (mode_ == Mode::Offscreen) {
        present(surface_);
    } else if (mode_ == Mode::Window) {
        // Asked for in each frame because resizing the window invalidates the surface SDL handed
        // out before.
        if (SDL_Surface* out = SDL_GetWindowSurface(window_)) {
            present(out);
            SDL_UpdateWindowSurface(window_);
        }
    }
}

void GraphicsDevice::present(SDL_Surface* out) {
    if (!out || !canvasSurface_) return;
    RectI v = viewport();
    // Top and bottom bars span the full width, the side bars just the picture's height. With a
    // 960x540 picture at (20, 30) in 1000x600, they are 1000x30 at y 0 and y 570, and 20x540 at x
    // 0 and x 980.
    SDL_Rect bars[4] = {{0, 0, out->w, v.y}, {0, v.bottom(), out->w, out->h - v.bottom()}, {0, v.y, v.x, v.h},
                        {v.right(), v.y, out->w - v.right(), v.h}};
    Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    for (auto& b : bars)
        if (b.w > 0 && b.h > 0) SDL_FillRect(out, &b, black);
    // Whole-number division: a shrunk picture is narrower than the canvas and gives 0, which sends
    // it to SDL's blit below.
    int scale = v.w / canvasW_;
    bool sameLayout = out->format->BytesPerPixel == 4 && out->format->Rmask == 0x00FF0000u &&
                      out->format->Gmask == 0x0000FF00u && out->format->Bmask == 0x000000FFu;
    // The hand-written copy below writes straight into the surface: only when the picture
    // lies wholly inside it (a surface sized otherwise than the window reports goes to SDL).
    bool inside = v.x >= 0 && v.y >= 0 && v.right() <= out->w && v.bottom() <= out->h;
    if (scale < 1 || v.w != canvasW_ * scale || v.h != canvasH_ * scale || !sameLayout || !inside) {
        SDL_Rect dst = sdl(v);  // shrinking, or an unusual window format: SDL's general blit
        SDL_BlitScaled(canvasSurface_, nullptr, out, &dst);
        return;
    }
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    if (SDL_MUSTLOCK(canvasSurface_)) SDL_LockSurface(canvasSurface_);
    const auto* src = static_cast<const std::uint8_t*>(canvasSurface_->pixels);
    auto* dst = static_cast<std::uint8_t*>(out->pixels);
    const size_t rowBytes = static_cast<size_t>(v.w) * 4;
    for (int y = 0; y < canvasH_; ++y) {
        // Rows are found by the pitch and not by width times 4, since a surface may pad its rows.
        const auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<size_t>(y) * canvasSurface_->pitch);
        std::uint8_t* firstRow = dst + static_cast<size_t>(v.y + y * scale) * out->pitch + static_cast<size_t>(v.x) * 4;
        auto* d = reinterpret_cast<std::uint32_t*>(firstRow);
        for (int x = 0; x < canvasW_; ++x) {
            std::uint32_t px = s[x] | 0xFF000000u;  // opaque, whatever the window does with alpha
            for (int k = 0; k < scale; ++k) *d++ = px;
        }
        // Only the first output row is built pixel by pixel; at scale 3 the other two are copies
        // of it.
        for (int k = 1; k < scale; ++k) std::memcpy(firstRow + static_cast<size_t>(k) * out->pitch, firstRow, rowBytes);
    }
    if (SDL_MUSTLOCK(canvasSurface_)) SDL_UnlockSurface(canvasSurface_);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

// The size in real pixels, not in the window units that mouse events use; the two differ on
// high-density displays. The canvas size is the starting value and stands for a headless device.
void GraphicsDevice::outputSize(int& w, int& h) const {
    w = canvasW_;
    h = canvasH_;
    if (surface_ && mode_ == Mode::Offscreen) {
        w = surface_->w;
        h = surface_->h;
    } else if (mode_ == Mode::Window) {
        if (canvas_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        else SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
}

// Centres the picture at the largest whole scale that fits both ways. A 320x180 canvas in 1000x600
// has min(3, 3) = 3, so 960x540 at (20, 30).
RectI GraphicsDevice::viewport() const {
    int ow = 0, oh = 0;
    outputSize(ow, oh);
    if (mode_ == Mode::Headless || ow <= 0 || oh <= 0) return {0, 0, canvasW_, canvasH_};
    int scale = std::min(ow / canvasW_, oh / canvasH_);
    int w = 0, h = 0;
    if (scale >= 1) {
        w = canvasW_ * scale;
        h = canvasH_ * scale;
    } else {  // a window smaller than the canvas: shrink to fit
        // The same canvas in 160x100 has a factor of min(0.5, 0.55), giving 160x90 at (0, 5). At
        // least one pixel is kept each way.
        float f = std::min(static_cast<float>(ow) / canvasW_, static_cast<float>(oh) / canvasH_);
        w = std::max(1, static_cast<int>(canvasW_ * f));
        h = std::max(1, static_cast<int>(canvasH_ * f));
    }
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

// Goes from window units to output pixels, then takes off the picture's offset and divides by its
// scale. With a 500x300 window of 1000x600 pixels, (250, 150) becomes (500, 300) and, on a 320x180
// canvas, (160, 90), its centre. Points on the bars fall outside the canvas range and are not
// clamped.
Vec2 GraphicsDevice::windowToCanvas(Vec2 p) const {
    float ratioX = 1, ratioY = 1;
    if (window_) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        outputSize(ow, oh);
        if (ww > 0 && wh > 0) {
            ratioX = static_cast<float>(ow) / ww;
            ratioY = static_cast<float>(oh) / wh;
        }
    }
    RectI v = viewport();
    return {(p.x * ratioX - v.x) * canvasW_ / std::max(1, v.w), (p.y * ratioY - v.y) * canvasH_ / std::max(1, v.h)};
}

// The input is a fraction of the whole output, so multiplying by the output size gives pixels
// directly and no window ratio is needed.
Vec2 GraphicsDevice::normalizedToCanvas(Vec2 n) const {
    int ow = 0, oh = 0;
    outputSize(ow, oh);
    RectI v = viewport();
    return {(n.x * ow - v.x) * canvasW_ / std::max(1, v.w), (n.y * oh - v.y) * canvasH_ / std::max(1, v.h)};
}

void GraphicsDevice::drawTexture(Texture& texture, const RectI& source, const RectI& dest, Color tint, bool flipX,
                                 bool flipY, float rotation, Vec2 center) {
    if (dest.w == 0 || dest.h == 0 || source.empty() || tint.a <= 0) return;
    SDL_Texture* h = handle(texture);
    if (!h) return;
    // Set at each draw because SDL keeps these on the texture, where the last sprite's tint would
    // still apply.
    SDL_SetTextureColorMod(h, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(h, channel(tint.a));
    SDL_Rect src = sdl(source), dst = sdl(dest);
    if (!flipX && !flipY && rotation == 0) {
        SDL_RenderCopy(renderer_, h, &src, &dst);
        return;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Point c{static_cast<int>(std::lround(center.x)), static_cast<int>(std::lround(center.y))};
    // SDL turns clockwise for positive angles, so the sign is reversed and a positive rotation
    // here turns counter-clockwise. The centre is measured from the top left of dest.
    SDL_RenderCopyEx(renderer_, h, &src, &dst, -rotation, &c, static_cast<SDL_RendererFlip>(flip));
}

void GraphicsDevice::fillRect(const RectI& rect, Color color) {
    if (rect.empty() || color.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_Rect r = sdl(rect);
    SDL_RenderFillRect(renderer_, &r);
}

void GraphicsDevice::outlineRect(const RectI& rect, Color color) {
    if (rect.empty() || color.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_Rect r = sdl(rect);
    SDL_RenderDrawRect(renderer_, &r);
}

void GraphicsDevice::setClip(const RectI* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = sdl(*rect);
    // This one pixel lies just outside the canvas at its top left, so no drawing gets through.
    if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};  // an empty clip hides everything
    SDL_RenderSetClipRect(renderer_, &r);
}

bool GraphicsDevice::readCanvas(std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<size_t>(canvasW_) * canvasH_ * 4, 0);
    if (canvasSurface_) {
        // Queued draw commands have to reach the surface before its memory is read.
        SDL_RenderFlush(renderer_);
        SDL_Surface* c = canvasSurface_;
        if (SDL_MUSTLOCK(c)) SDL_LockSurface(c);
        int rc = SDL_ConvertPixels(canvasW_, canvasH_, c->format->format, c->pixels, c->pitch, SDL_PIXELFORMAT_RGBA32,
                                   rgba.data(), canvasW_ * 4);
        if (SDL_MUSTLOCK(c)) SDL_UnlockSurface(c);
        return rc == 0;
    }
    // Between frames the target is the window and within one it is the canvas, so the one found is
    // put back after reading.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), canvasW_ * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) Log::error("The frame could not be read: {}", SDL_GetError());
    return rc == 0;
}

// Gives the picture as last presented, bars included, whereas readCanvas() gives the unscaled
// canvas. Other modes have no such surface and get false.
bool GraphicsDevice::readOutput(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (mode_ != Mode::Offscreen || !surface_) return false;
    width = surface_->w;
    height = surface_->h;
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    int rc = SDL_ConvertPixels(width, height, surface_->format->format, surface_->pixels, surface_->pitch,
                               SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return rc == 0;
}

bool GraphicsDevice::saveCanvasPng(const std::string& path, int scale) {
    std::vector<std::uint8_t> rgba;
    if (!readCanvas(rgba)) return false;
    // The canvas is opaque: store it without an alpha channel's noise.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // Zero or a negative scale saves at canvas size; 3 turns 320x180 into 960x540.
    scale = std::max(scale, 1);
    return ImageFile::savePng(path, canvasW_ * scale, canvasH_ * scale, ImageFile::scaledUp(rgba, canvasW_, canvasH_, scale));
}

void GraphicsDevice::setWindowIcon(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The size has to match exactly, because SDL will read height rows of width * 4 bytes from
    // this buffer.
    if (!window_ || width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return;
    // The surface borrows the caller's pixels without copying them, so it is freed before this
    // function returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning("The window's icon could not be made: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
}

int GraphicsDevice::largestWindowScale() const {
    SDL_Rect usable;
    // Without a usable measurement 3 is assumed.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 3;
    // room for the window's decorations
    int fit = std::min((usable.w - 32) / canvasW_, (usable.h - 64) / canvasH_);
    return std::clamp(fit, 1, DisplaySettings::kMaxScale);
}

void GraphicsDevice::setWindowScale(int scale) {
    if (!window_) return;
    int largest = largestWindowScale();
    // The same rule as at opening: a wish is cut to what fits, and 0 means the largest up to 4.
    scale = scale > 0 ? std::min(scale, largest) : std::min(largest, 4);
    SDL_SetWindowSize(window_, canvasW_ * scale, canvasH_ * scale);
    if (!fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GraphicsDevice::setVsync(bool vsync) {
    // canvas_ exists only with an accelerated renderer, so a window drawn in software is left
    // alone.
    if (!window_ || !canvas_) return;
    if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0) Log::warning("Vsync could not be switched: {}", SDL_GetError());
}

void GraphicsDevice::setFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    // The desktop kind of fullscreen keeps the display's own resolution. fullscreen_ changes only
    // on success, so it goes on describing the real window after a refusal.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
    else
        Log::warning("Fullscreen could not be switched: {}", SDL_GetError());
}

}  // namespace gemhop::platform
