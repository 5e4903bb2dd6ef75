#pragma once
// The drawing backend on SDL's 2D renderer. Everything is drawn into a canvas of
// the native pixel-art resolution; a window shows the canvas scaled by the largest
// whole number that fits, letterboxed.
//
//   window:    as RendererChoice says: an accelerated renderer with vsync (the canvas
//              is a target texture the GPU scales into the window), or the software
//              path below, shown in the window's own framebuffer
//   headless:  software renderer on a memory surface the size of the canvas
//   offscreen: the software path into a memory surface of any size, as into a window
//              (benchmarks of the whole path)
//
// The software path draws the canvas into a memory surface and scales it into the
// output by whole numbers itself (each pixel written `scale` times, rows copied),
// several times faster than a general scaled blit.
//
// Only the platform layer includes this header; it names SDL types only by pointer.
#include "platform/core/Math.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/Rect.h"
#include "platform/render/RendererChoice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace gemhop::platform {

class Texture;

class GraphicsDevice {
public:
    enum class Mode { Window, Headless, Offscreen };

    // nullptr with `error` set when SDL cannot provide it.
    // An accelerated choice falls back to the software path when SDL has no accelerated
    // renderer, or (a trial) when the one it has draws in software.
    // The window is shown as `display` asks (fullscreen, scale or exact size, vsync).
    static std::unique_ptr<GraphicsDevice> openWindow(const std::string& title, int canvasWidth, int canvasHeight,
                                                      const DisplaySettings& display, RendererChoice choice,
                                                      std::string& error);
    static std::unique_ptr<GraphicsDevice> openHeadless(int canvasWidth, int canvasHeight, std::string& error);
    static std::unique_ptr<GraphicsDevice> openOffscreen(int canvasWidth, int canvasHeight, int outputWidth,
                                                         int outputHeight, std::string& error);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    Mode mode() const { return mode_; }
    int canvasWidth() const { return canvasW_; }
    int canvasHeight() const { return canvasH_; }
    const std::string& rendererName() const { return rendererName_; }
    // Whether a window is drawn by an accelerated renderer (else by the software path).
    bool accelerated() const { return canvas_ != nullptr; }

    // Frame: clear the canvas, draw into it, then show it (window, offscreen) or keep it (headless).
    void beginFrame(Color clear);
    void endFrame();

    // Draws `source` of a texture into `dest` (canvas pixels), tinted. A rotation (degrees,
    // counter-clockwise) turns about `center`, given in pixels from dest's top left.
    void drawTexture(Texture& texture, const RectI& source, const RectI& dest, Color tint, bool flipX = false,
                     bool flipY = false, float rotation = 0, Vec2 center = {});
    void fillRect(const RectI& rect, Color color);
    void outlineRect(const RectI& rect, Color color);
    // Limits drawing to a rectangle of the canvas until cleared (nullptr).
    void setClip(const RectI* rect);

    // The last finished frame of the canvas as RGBA rows from the top.
    bool readCanvas(std::vector<std::uint8_t>& rgba);
    bool saveCanvasPng(const std::string& path, int scale = 1);
    // The window's icon (the title bar, the task bar); nothing without a window.
    void setWindowIcon(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Offscreen devices: the last shown output (bars and scaled canvas) as RGBA rows.
    bool readOutput(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // Window coordinates (as SDL reports mouse and touch positions) to canvas pixels.
    Vec2 windowToCanvas(Vec2 windowPoint) const;
    // Normalised (0..1) window coordinates, as touch events report them, to canvas pixels.
    Vec2 normalizedToCanvas(Vec2 normalized) const;
    // The area of the window (output pixels) the canvas is shown in.
    RectI viewport() const;

    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // A window's size as canvas pixels times `scale` (0: the largest that fits the desktop),
    // centred; kept for when fullscreen is left.
    void setWindowScale(int scale);
    // The largest whole-number scale whose window fits the desktop with its decorations.
    int largestWindowScale() const;
    // Whether presenting waits for the display; only a GPU-drawn window has it.
    void setVsync(bool vsync);
    SDL_Window* window() const { return window_; }

    // Textures tell the device when they go away.
    void forget(Texture& texture);
    size_t uploadedTextures() const { return uploaded_.size(); }

private:
    GraphicsDevice() = default;
    bool init(std::string& error);
    bool initSoftwareCanvas(std::string& error);
    SDL_Texture* handle(Texture& texture);
    void outputSize(int& w, int& h) const;
    // Shows the software canvas in `out`: black bars, the picture scaled into viewport().
    void present(SDL_Surface* out);

    Mode mode_ = Mode::Headless;
    int canvasW_ = 0, canvasH_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;        // offscreen output
    SDL_Surface* canvasSurface_ = nullptr;  // the software path's canvas
    SDL_Texture* canvas_ = nullptr;         // accelerated window: the canvas as a target texture
    bool fullscreen_ = false;
    bool videoInitialised_ = false;
    std::string rendererName_;
    std::unordered_set<Texture*> uploaded_;
    // Pixels converted for an upload; kept so a texture changed every frame (a video) costs no
    // allocation.
    std::vector<std::uint8_t> uploadScratch_;
};

}  // namespace gemhop::platform
