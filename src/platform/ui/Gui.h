#pragma once
// Immediate-mode windows: each frame a client describes what is in its windows and
// learns from the same calls what was clicked.
//
//     rect = gui.window(123456, rect, "Console", [&](Gui& g) {
//         g.beginScrollView(scroll, g.remainingHeight() - Gui::kRowHeight - Gui::kSpacing);
//         for (auto& line : lines) g.label(line.text, line.colour);
//         g.endScrollView();
//         g.beginHorizontal();
//         if (g.button("Clear")) clear();
//         if (g.button("Hide")) hide();
//         collapse = g.toggle(collapse, "Collapse");
//         g.endHorizontal();
//     });
//
// A window is dragged by a press anywhere on it that no control takes (buttons and
// toggles take theirs; a scroll view takes presses on it while its contents are taller
// than it, and scrolls by dragging them). Items stack from the top; inside beginHorizontal/endHorizontal they go
// left to right at the width they need. Labels break between words to fit. The pointer
// is the lowest-numbered touch (the mouse is touch 0). Positions are canvas pixels
// from the top left; everything is drawn above the rest of the interface.
#include "platform/core/Math.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class GuiClient;
class Input;
class Painter;

class Gui {
public:
    static constexpr int kRowHeight = 12;   // a button or toggle
    static constexpr int kSpacing = 2;      // between items
    static constexpr int kPadding = 3;      // inside a window
    static constexpr int kTitleHeight = 11;

    static void addClient(GuiClient* client);
    static void removeClient(GuiClient* client);

    // A window at `rect` with a title bar; returns the rectangle, moved if it was dragged.
    RectI window(int id, RectI rect, std::string_view title, const std::function<void(Gui&)>& contents);
    void label(std::string_view text, Color colour = {1, 1, 1, 1});
    // True when clicked this frame (pressed and released on it).
    bool button(std::string_view text);
    // Returns the new value (flipped when clicked this frame).
    bool toggle(bool value, std::string_view text);
    void space(int pixels);
    void beginHorizontal();
    void endHorizontal();
    // A region `height` pixels tall whose contents scroll; `scroll.y` is kept within the contents.
    void beginScrollView(Vec2& scroll, int height);
    void endScrollView();
    // Height and width left for items in the current area.
    int remainingHeight() const;
    int availableWidth() const;

    // Engine side: runs every client with this frame's input, recording what to draw.
    void run(const Input& input);
    void replay(Painter& painter) const;
    // Whether a point is inside a window drawn in the last frame.
    bool windowAt(Vec2 point) const;
    size_t windowCount() const { return windows_.size(); }

private:
    struct Command {
        enum Kind { Fill, Outline, Text, Clip, Unclip } kind;
        RectI rect;
        Color colour;
        std::string text;
        TextAlign align = TextAlign::UpperLeft;
        bool wrap = false;
    };
    struct Area {
        RectI rect;           // where items go (width; y of the top)
        RectI clip;           // what is visible
        int cursorY = 0;
        bool horizontal = false;
        int cursorX = 0, rowY = 0, rowHeight = 0;
        Vec2* scroll = nullptr;  // a scroll view's position
        int viewHeight = 0;
        int contentTop = 0;
        int id = 0;
    };

    RectI place(int width, int height);
    int nextId() { return windowId_ * 4096 + ++counter_; }
    bool pressedIn(const RectI& r) const;
    bool pointerIn(const RectI& r) const;
    void add(Command c) { commands_.push_back(std::move(c)); }

    // Pointer of this frame.
    Vec2 pointer_{};
    bool down_ = false, began_ = false, ended_ = false, present_ = false;
    int active_ = 0;       // the control the pointer went down on
    Vec2 pressAt_{};
    int dragging_ = 0;     // a window being dragged, by id
    RectI dragStartRect_{};
    int scrolling_ = 0;    // a scroll view being dragged
    float scrollStart_ = 0;

    int windowId_ = 0, counter_ = 0;
    std::vector<Area> areas_;
    std::vector<Command> commands_;
    std::vector<RectI> windows_, windowsThisFrame_;
    std::vector<GuiClient*> clientsScratch_;
};

}  // namespace gemhop::platform
