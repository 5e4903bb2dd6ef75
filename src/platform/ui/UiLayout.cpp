/*
 * Turns the object tree into a flat list of nodes with canvas rectangles. build collects the
 * outermost active canvases, sorts them bottom to top and visits each depth first, so a parent
 * comes before its children and raycast can search from the back for the topmost hit. handlerOf
 * then climbs parent indices to the widget that takes the touch. The static rectangle queries do
 * without the list: they walk one object's parents up to its canvas and place them on the way back
 * down. Layout space has y up; toScreen flips it.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace gemhop::platform {

namespace {

struct Parts {
    UiRect* rect = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    Canvas* canvas = nullptr;
};

// The first live component of each kind wins. Disabled ones are returned too, so a disabled UiRect
// still shapes the layout; callers check the other kinds themselves.
Parts partsOf(const Object& o) {
    Parts p;
    for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        Component* raw = c.get();
        if (!p.rect) p.rect = dynamic_cast<UiRect*>(raw);
        if (!p.group) p.group = dynamic_cast<CanvasGroup*>(raw);
        if (!p.graphic) p.graphic = dynamic_cast<Graphic*>(raw);
        if (!p.selectable) p.selectable = dynamic_cast<Selectable*>(raw);
        if (!p.canvas) p.canvas = dynamic_cast<Canvas*>(raw);
    }
    return p;
}

// The root of a canvas: its layout rectangle and how that maps to canvas pixels.
bool canvasRoot(const Canvas& canvas, const Parts& parts, UiLayout::Node& n) {
    const auto& s = RenderSettings::current();
    if (canvas.renderMode == CanvasMode::Screen) {
        n.layout = {0, 0, static_cast<float>(s.canvasWidth), static_cast<float>(s.canvasHeight)};
        n.scale = {1, 1};
        n.offset = {};
        n.world = false;
        return true;
    }
    Camera* cam = Camera::main();
    // Without a main camera a world canvas has no place on the screen, so nothing under it gets a
    // rectangle.
    if (!cam) return false;
    Vec2 size = parts.rect ? parts.rect->sizeDelta : Vec2{100, 100};
    Vec2 pivot = parts.rect ? parts.rect->pivot : Vec2{0.5f, 0.5f};
    // The origin lies at the pivot: a size of 100 by 50 with a centred pivot starts at -50, -25.
    n.layout = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    const Transform& t = canvas.object().transform();
    Vec3 scale = t.lossyScale();
    // At scale 1 and 16 pixels per unit, one layout unit covers one canvas pixel; at 32 it covers
    // two.
    float k = cam->pixelsPerUnit() / 16.0f;
    n.scale = {scale.x * k, scale.y * k};
    Vec2 at = cam->worldToScreen(t.position());
    // The offset is kept with y up like the layout, so the camera's y is flipped here and toScreen
    // flips it back.
    n.offset = {at.x, s.canvasHeight - at.y};
    n.world = true;
    return true;
}

// A child's layout rectangle and mapping, from its parent's.
void place(const Object& o, const Parts& parts, const UiLayout::Node& parent, UiLayout::Node& n) {
    n.layout = parts.rect ? parts.rect->layoutIn(parent.layout) : parent.layout;
    Vec2 pivot = parts.rect ? parts.rect->pivot : Vec2{0.5f, 0.5f};
    // Scaling must leave the pivot where it is. With the pivot at 100, scale 2 and no movement,
    // the local offset is -100, so 100 stays at 100 and 110 goes to 120.
    Vec2 p{n.layout.x + n.layout.w * pivot.x, n.layout.y + n.layout.h * pivot.y};
    const Transform& t = o.transform();
    Vec3 ls = t.localScale(), lp = t.localPosition();
    // local(q) = (q - p) * s + p + position; then the parent's mapping.
    Vec2 localOffset{p.x - p.x * ls.x + lp.x, p.y - p.y * ls.y + lp.y};
    n.scale = {ls.x * parent.scale.x, ls.y * parent.scale.y};
    n.offset = {localOffset.x * parent.scale.x + parent.offset.x, localOffset.y * parent.scale.y + parent.offset.y};
    n.world = parent.world;
}

Rect toScreen(const UiLayout::Node& n) {
    const float H = static_cast<float>(RenderSettings::current().canvasHeight);
    Vec2 a{n.layout.x * n.scale.x + n.offset.x, n.layout.y * n.scale.y + n.offset.y};
    Vec2 b{(n.layout.x + n.layout.w) * n.scale.x + n.offset.x, (n.layout.y + n.layout.h) * n.scale.y + n.offset.y};
    Rect up = Rect::fromMinMax(a, b);
    // The top edge becomes the origin: on a canvas 200 high, a box from y 30 to 80 gets y 120.
    return {up.x, H - up.y - up.h, up.w, up.h};
}

// The outermost enabled canvas on the way up, or nullptr.
Canvas* rootCanvasOf(const Object& o, std::vector<const Object*>* chain) {
    Canvas* root = nullptr;
    size_t rootDepth = 0;
    for (const Object* p = &o; p; p = p->parent()) {
        if (chain) chain->push_back(p);
        if (Canvas* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) {
            // Each enabled canvas further up replaces the last, so the outermost remains. Its
            // depth is noted because the walk goes on to the top of the tree.
            root = c;
            rootDepth = chain ? chain->size() : 0;
        }
    }
    // Drops the objects above the canvas, which have no part in its layout; the canvas's own
    // object becomes the last entry.
    if (chain && root) chain->resize(rootDepth);
    return root;
}

bool chainNode(const Object& o, UiLayout::Node& out) {
    if (!o.activeInHierarchy()) return false;
    // Reused between calls: asking for a rectangle every frame costs no allocation.
    static std::vector<const Object*> chain;
    // The list is shared by all calls, so it must be emptied before each walk.
    chain.clear();
    Canvas* root = rootCanvasOf(o, &chain);
    if (!root) return false;
    UiLayout::Node n;
    if (!canvasRoot(*root, partsOf(root->object()), n)) return false;
    // Goes from just below the canvas down to the object itself: three entries are placed in the
    // order 1, 0. For the canvas's own object the loop does not run.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        UiLayout::Node child;
        place(*chain[i], partsOf(*chain[i]), n, child);
        n = child;
    }
    out = n;
    out.rect = toScreen(n);
    return true;
}

}  // namespace

void UiLayout::build() {
    nodes_.clear();
    canvases_.clear();
    for (Canvas* c : Canvas::all()) {
        // A canvas inside another canvas belongs to the outer one.
        bool nested = false;
        for (const Object* p = c->object().parent(); p && !nested; p = p->parent())
            if (Canvas* outer = p->getComponent<Canvas>(); outer && outer->isActiveAndEnabled()) nested = true;
        // Only an enabled outer canvas makes this one nested; if the outer one is disabled, this
        // one becomes a root itself.
        if (!nested && c->isActiveAndEnabled()) canvases_.push_back(c);
    }
    // Enable sequences are unique, so this is a total order (and std::sort allocates nothing).
    std::sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
        bool aw = a->renderMode == CanvasMode::World, bw = b->renderMode == CanvasMode::World;
        if (aw != bw) return aw;  // world canvases first, under the screen ones
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence() < b->enableSequence();
    });
    for (Canvas* c : canvases_) visit(c->object(), -1, c->renderMode == CanvasMode::World);
}

void UiLayout::visit(Object& o, int parent, bool) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    Parts parts = partsOf(o);
    Node n;
    n.object = &o;
    n.parent = parent;
    if (parent < 0) {
        // Returning before the node is added leaves out the whole subtree.
        if (!canvasRoot(*parts.canvas, parts, n)) return;
    } else {
        // This reference is good only until the push_back below, which may move the nodes;
        // everything needed from the parent is copied before that.
        const Node& p = nodes_[static_cast<size_t>(parent)];
        place(o, parts, p, n);
        n.alpha = p.alpha;
        n.interactable = p.interactable;
        n.blocksRaycasts = p.blocksRaycasts;
    }
    // Groups combine downwards: alpha 0.5 inside 0.5 gives 0.25, and a child group cannot switch
    // back on what one above it switched off.
    if (parts.group && parts.group->isActiveAndEnabled()) {
        n.alpha *= parts.group->alphaValue;
        n.interactable = n.interactable && parts.group->interactable;
        n.blocksRaycasts = n.blocksRaycasts && parts.group->blocksRaycasts;
    }
    n.rect = toScreen(n);
    n.graphic = parts.graphic && parts.graphic->isActiveAndEnabled() ? parts.graphic : nullptr;
    n.selectable = parts.selectable && parts.selectable->isActiveAndEnabled() ? parts.selectable : nullptr;
    // Children are given an index, not a pointer, because nodes_ may be reallocated while they are
    // visited.
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
    for (auto& child : o.children()) visit(*child, index, false);
}

int UiLayout::raycast(Vec2 p) const {
    // Later nodes are drawn over earlier ones, so the first hit from the back is the topmost. A
    // graphic needs no selectable to catch a touch.
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const Node& n = nodes_[static_cast<size_t>(i)];
        if (n.graphic && n.graphic->raycastTarget && n.blocksRaycasts && n.rect.contains(p)) return i;
    }
    return -1;
}

Selectable* UiLayout::handlerOf(int node) const {
    // Lets a label inside a button pass its touch to the button. A node of -1, as raycast gives
    // for a miss, yields nullptr.
    for (int i = node; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
        if (Selectable* s = nodes_[static_cast<size_t>(i)].selectable) return s;
    return nullptr;
}

bool UiLayout::screenRectOf(const Object& o, Rect& out) {
    Node n;
    if (!chainNode(o, n)) {
        out = {};
        return false;
    }
    out = n.rect;
    return true;
}

bool UiLayout::layoutRectOf(const Object& o, Rect& out) {
    Node n;
    if (!chainNode(o, n)) {
        // Not under a canvas: lay out against the whole screen.
        const auto& s = RenderSettings::current();
        out = {0, 0, static_cast<float>(s.canvasWidth), static_cast<float>(s.canvasHeight)};
        return false;
    }
    out = n.layout;
    return true;
}

}  // namespace gemhop::platform
