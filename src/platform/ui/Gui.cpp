#include "platform/ui/Gui.h"

#include "platform/input/Input.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Painter.h"
#include "platform/ui/GuiClient.h"

#include <algorithm>

namespace gemhop::platform {

namespace {
constexpr Color kWindow{0.08f, 0.09f, 0.14f, 0.88f};
constexpr Color kEdge{0.58f, 0.65f, 0.76f, 1};
constexpr Color kTitle{0.2f, 0.24f, 0.36f, 1};
constexpr Color kControl{0.28f, 0.33f, 0.46f, 1};
constexpr Color kControlHeld{0.46f, 0.52f, 0.66f, 1};
constexpr Color kWhite{1, 1, 1, 1};

std::vector<GuiClient*>& clients() {
    static std::vector<GuiClient*> list;
    return list;
}

RectI intersect(const RectI& a, const RectI& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

void Gui::addClient(GuiClient* client) {
    auto& list = clients();
    if (client && std::find(list.begin(), list.end(), client) == list.end()) list.push_back(client);
}

void Gui::removeClient(GuiClient* client) { std::erase(clients(), client); }

bool Gui::pointerIn(const RectI& r) const {
    if (!present_ || !r.contains(static_cast<int>(pointer_.x), static_cast<int>(pointer_.y))) return false;
    // Only what is visible can be touched.
    for (auto& a : areas_)
        if (!a.clip.contains(static_cast<int>(pointer_.x), static_cast<int>(pointer_.y))) return false;
    return true;
}

bool Gui::pressedIn(const RectI& r) const { return began_ && pointerIn(r); }

void Gui::run(const Input& input) {
    // The pointer: the lowest-numbered touch.
    const Touch* t = nullptr;
    for (auto& touch : input.touches())
        if (!t || touch.id < t->id) t = &touch;
    present_ = t != nullptr;
    if (t) {
        pointer_ = t->position;
        began_ = t->began;
        ended_ = t->ended;
        down_ = !t->ended;
        if (began_) pressAt_ = pointer_;
    } else {
        began_ = ended_ = down_ = false;
    }
    commands_.clear();
    windowsThisFrame_.clear();
    // Clients are copied (into a kept buffer): one may add or remove clients while drawing.
    clientsScratch_.assign(clients().begin(), clients().end());
    for (GuiClient* c : clientsScratch_)
        if (std::find(clients().begin(), clients().end(), c) != clients().end()) c->onGui(*this);
    windows_ = windowsThisFrame_;
    if (!down_) {
        active_ = 0;
        dragging_ = 0;
        scrolling_ = 0;
    }
}

RectI Gui::window(int id, RectI rect, std::string_view title, const std::function<void(Gui&)>& contents) {
    windowId_ = id;
    counter_ = 0;
    RectI titleBar{rect.x, rect.y, rect.w, kTitleHeight};
    if (dragging_ == id && down_) {
        rect.x = dragStartRect_.x + static_cast<int>(pointer_.x - pressAt_.x);
        rect.y = dragStartRect_.y + static_cast<int>(pointer_.y - pressAt_.y);
        titleBar = {rect.x, rect.y, rect.w, kTitleHeight};
    }
    windowsThisFrame_.push_back(rect);
    add({Command::Fill, rect, kWindow, {}});
    add({Command::Fill, titleBar, kTitle, {}});
    add({Command::Outline, rect, kEdge, {}});
    add({Command::Text, {titleBar.x, titleBar.y + 2, titleBar.w, kTitleHeight - 2}, kWhite, std::string(title),
         TextAlign::UpperCenter});

    Area a;
    a.rect = {rect.x + kPadding, rect.y + kTitleHeight + kPadding, rect.w - 2 * kPadding,
              rect.h - kTitleHeight - 2 * kPadding};
    a.clip = {rect.x + 1, rect.y + kTitleHeight, rect.w - 2, rect.h - kTitleHeight - 1};
    a.cursorY = a.rect.y;
    areas_.push_back(a);
    add({Command::Clip, a.clip, {}, {}});
    if (contents) contents(*this);
    while (areas_.size() > 1) endScrollView();  // unbalanced calls are closed here
    areas_.clear();
    add({Command::Unclip, {}, {}, {}});
    // A press anywhere on the window that no control took drags it.
    if (began_ && active_ == 0 && scrolling_ == 0 && !dragging_ && present_ &&
        rect.contains(static_cast<int>(pointer_.x), static_cast<int>(pointer_.y))) {
        dragging_ = id;
        dragStartRect_ = rect;
    }
    windowId_ = 0;
    return rect;
}

RectI Gui::place(int width, int height) {
    if (areas_.empty()) return {0, 0, 0, 0};  // outside a window: nothing is placed
    Area& a = areas_.back();
    if (a.horizontal) {
        RectI r{a.cursorX, a.rowY, width, height};
        a.cursorX += width + kSpacing;
        a.rowHeight = std::max(a.rowHeight, height);
        return r;
    }
    RectI r{a.rect.x, a.cursorY, width > 0 ? std::min(width, a.rect.w) : a.rect.w, height};
    a.cursorY += height + kSpacing;
    return r;
}

int Gui::remainingHeight() const {
    if (areas_.empty()) return 0;
    const Area& a = areas_.back();
    int used = (a.horizontal ? a.rowY : a.cursorY) - a.rect.y;
    return std::max(0, (a.scroll ? a.viewHeight : a.rect.h) - used);
}

int Gui::availableWidth() const { return areas_.empty() ? 0 : areas_.back().rect.w; }

void Gui::label(std::string_view text, Color colour) {
    if (areas_.empty()) return;
    const BitmapFont& font = BitmapFont::builtin();
    bool horizontal = areas_.back().horizontal;
    int width = horizontal ? font.measure(text) : availableWidth();
    int lines = horizontal ? 1 : static_cast<int>(font.lines(text, width).size());
    int height = BitmapFont::textHeight(lines) + 3;
    RectI r = place(width, height);
    add({Command::Text, {r.x, r.y + 1, r.w, r.h}, colour, std::string(text), TextAlign::UpperLeft, !horizontal});
}

bool Gui::button(std::string_view text) {
    if (areas_.empty()) return false;
    int id = nextId();
    int width = areas_.back().horizontal ? BitmapFont::builtin().measure(text) + 10 : 0;
    RectI r = place(width, kRowHeight);
    if (pressedIn(r)) active_ = id;
    bool held = active_ == id && down_ && pointerIn(r);
    bool clicked = active_ == id && ended_ && pointerIn(r);
    add({Command::Fill, r, held ? kControlHeld : kControl, {}});
    add({Command::Outline, r, kEdge, {}});
    add({Command::Text, r, kWhite, std::string(text), TextAlign::MiddleCenter});
    return clicked;
}

bool Gui::toggle(bool value, std::string_view text) {
    if (areas_.empty()) return value;
    int id = nextId();
    int width = areas_.back().horizontal ? BitmapFont::builtin().measure(text) + 13 : 0;
    RectI r = place(width, kRowHeight);
    if (pressedIn(r)) active_ = id;
    if (active_ == id && ended_ && pointerIn(r)) value = !value;
    RectI box{r.x + 1, r.y + 2, 8, 8};
    add({Command::Fill, box, kControl, {}});
    add({Command::Outline, box, kEdge, {}});
    if (value) add({Command::Fill, {box.x + 2, box.y + 2, 4, 4}, kWhite, {}});
    add({Command::Text, {r.x + 12, r.y, r.w - 12, r.h}, kWhite, std::string(text), TextAlign::MiddleLeft});
    return value;
}

void Gui::space(int pixels) { place(pixels, pixels); }

void Gui::beginHorizontal() {
    if (areas_.empty()) return;
    Area& a = areas_.back();
    if (a.horizontal) return;
    a.horizontal = true;
    a.cursorX = a.rect.x;
    a.rowY = a.cursorY;
    a.rowHeight = 0;
}

void Gui::endHorizontal() {
    if (areas_.empty()) return;
    Area& a = areas_.back();
    if (!a.horizontal) return;
    a.horizontal = false;
    a.cursorY = a.rowY + a.rowHeight + kSpacing;
}

void Gui::beginScrollView(Vec2& scroll, int height) {
    if (areas_.empty()) return;
    int id = nextId();
    RectI view = place(0, std::max(0, height));
    Area inner;
    inner.id = id;
    inner.scroll = &scroll;
    inner.rect = {view.x + 3, view.y + 2, view.w - 8, view.h - 2};  // a margin, and room for the scroll bar
    inner.clip = intersect(view, areas_.back().clip);
    inner.contentTop = inner.rect.y;
    inner.viewHeight = inner.rect.h;
    if (pressedIn(view)) {
        scrolling_ = id;
        scrollStart_ = scroll.y;
    }
    if (scrolling_ == id && down_) scroll.y = scrollStart_ - (pointer_.y - pressAt_.y);
    inner.cursorY = inner.rect.y - static_cast<int>(scroll.y);
    areas_.push_back(inner);
    add({Command::Outline, view, {kEdge.r, kEdge.g, kEdge.b, 0.5f}, {}});
    add({Command::Clip, inner.clip, {}, {}});
}

void Gui::endScrollView() {
    if (areas_.size() < 2 || !areas_.back().scroll) return;
    Area a = areas_.back();
    areas_.pop_back();
    if (a.horizontal) a.cursorY = a.rowY + a.rowHeight + kSpacing;
    int content = a.cursorY - (a.contentTop - static_cast<int>(a.scroll->y));
    float maxScroll = static_cast<float>(std::max(0, content - a.viewHeight));
    a.scroll->y = std::clamp(a.scroll->y, 0.0f, maxScroll);
    a.scroll->x = 0;
    // Contents that fit have nothing to scroll: a press on them is the window's.
    if (scrolling_ == a.id && began_ && maxScroll <= 0) scrolling_ = 0;
    add({Command::Unclip, {}, {}, {}});
    if (maxScroll > 0) {  // a thumb showing where the view is
        int track = a.viewHeight;  // from one pixel below the view's top to one above its bottom
        int thumb = std::max(4, track * a.viewHeight / std::max(1, content));
        int y = a.contentTop - 1 + static_cast<int>((track - thumb) * (a.scroll->y / maxScroll));
        add({Command::Fill, {a.rect.right() + 2, y, 2, thumb}, kEdge, {}});
    }
}

void Gui::replay(Painter& p) const {
    std::vector<RectI> clips;
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Fill: p.fill(c.rect, c.colour); break;
            case Command::Outline: p.outline(c.rect, c.colour); break;
            case Command::Text: p.text(c.text, c.rect, c.align, c.colour, 1, c.wrap); break;
            case Command::Clip:
                clips.push_back(c.rect);
                p.device().setClip(&clips.back());
                break;
            case Command::Unclip:
                if (!clips.empty()) clips.pop_back();
                p.device().setClip(clips.empty() ? nullptr : &clips.back());
                break;
        }
    }
    p.device().setClip(nullptr);
}

bool Gui::windowAt(Vec2 point) const {
    for (auto& w : windows_)
        if (w.contains(static_cast<int>(point.x), static_cast<int>(point.y))) return true;
    return false;
}

}  // namespace gemhop::platform
