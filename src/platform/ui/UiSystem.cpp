#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

namespace {
[[maybe_unused]] const bool registered =
    SystemRegistry::add({"ui", UiSystem::kOrder, [](Engine& e) { return std::make_unique<UiSystem>(e); }});

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), self_(std::make_shared<UiSystem*>(this)) {
    if (auto* render = engine.system<RenderSystem>()) {
        // The overlays may outlive this system during shutdown: they check it is still there.
        std::weak_ptr<UiSystem*> weak = self_;
        render->addOverlay(0, [weak](GraphicsDevice& d) {
            if (auto s = weak.lock()) (*s)->paint(d, true);
        });
        render->addOverlay(10, [weak](GraphicsDevice& d) {
            if (auto s = weak.lock()) (*s)->paint(d, false);
        });
        render->addOverlay(100, [weak](GraphicsDevice& d) {
            if (auto s = weak.lock()) {
                Painter p(d);
                (*s)->gui_.replay(p);
            }
        });
    }
}

UiSystem::~UiSystem() = default;

UiLayout& UiSystem::freshLayout() {
    layout_.build();
    return layout_;
}

void UiSystem::inputReady() { deliverTouches(); }

void UiSystem::animate(float) { gui_.run(engine_.input()); }

void UiSystem::deliverTouches() {
    const auto& touches = engine_.input().touches();
    if (touches.empty() && holds_.empty()) return;
    layout_.build();

    // The node of a selectable in this frame's layout; nullptr when it is not on a canvas now.
    auto nodeOf = [this](const Selectable* s) -> const UiLayout::Node* {
        for (auto& n : layout_.nodes())
            if (n.selectable == s) return &n;
        return nullptr;
    };
    auto usable = [&](const Selectable* s) {
        const UiLayout::Node* n = s && s->interactable ? nodeOf(s) : nullptr;
        return n && n->interactable;
    };

    // A widget that can no longer be used lets go of its touches.
    for (auto& h : holds_) {
        Selectable* s = h.target.get();
        if (usable(s)) continue;
        if (s) s->pointerCancel(h.touch);
        h.target = nullptr;
    }

    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch t = touches[i];  // a copy: handlers may change the input
        auto hold = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.touch == t.id; });
        if (t.began) {
            if (hold != holds_.end()) {  // a press without the release of the one before
                if (Selectable* s = hold->target.get()) s->pointerCancel(t.id);
                holds_.erase(hold);
            }
            Selectable* target = nullptr;
            if (!gui_.windowAt(t.position)) {
                int hit = layout_.raycast(t.position);
                if (hit >= 0) {
                    target = layout_.handlerOf(hit);
                    // The handler's own node says whether the groups above let it be used.
                    if (!usable(target)) target = nullptr;
                }
            }
            holds_.push_back({t.id, Ref<Selectable>(target)});
            hold = holds_.end() - 1;
            if (target) target->pointerDown(t.id, t.position);
        }
        if (hold == holds_.end()) continue;
        Selectable* s = hold->target.get();
        const UiLayout::Node* node = s ? nodeOf(s) : nullptr;
        bool inside = node && node->rect.contains(t.position);
        if (t.ended) {
            int id = t.id;
            holds_.erase(hold);
            if (s) s->pointerUp(id, t.position, inside);
        } else if (s && !t.began) {
            s->pointerMove(t.id, t.position, inside);
        }
    }
    // Touches that vanished without an end (should not happen) let go too.
    std::erase_if(holds_, [&](const Hold& h) {
        bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == h.touch; });
        if (!present)
            if (Selectable* s = h.target.get()) s->pointerCancel(h.touch);
        return !present;
    });
}

void UiSystem::paint(GraphicsDevice& device, bool worldCanvases) {
    layout_.build();
    const auto& nodes = layout_.nodes();
    // Buttons and sliders tint their graphics first: a target may be drawn before its selectable.
    for (auto& n : nodes)
        if (n.selectable && n.world == worldCanvases)
            if (Graphic* g = n.selectable->graphic()) g->setTint(n.selectable->currentTint(n.interactable));
    Painter painter(device);
    const Rect screen{0, 0, static_cast<float>(device.canvasWidth()), static_cast<float>(device.canvasHeight())};
    for (auto& n : nodes) {
        if (n.world != worldCanvases || !n.graphic || n.alpha <= 0) continue;
        if (!n.rect.overlaps(screen)) continue;
        Color c = times(n.graphic->color, n.graphic->tint());
        c.a *= n.alpha;
        if (c.a <= 0) continue;
        n.graphic->paint(painter, n.rect.rounded(), c, n.scale.x < 0, n.scale.y < 0);
    }
    if (!worldCanvases) paintFocus(painter);
}

// The keyboard focus of the navigator in charge, over every canvas, gently pulsing.
void UiSystem::paintFocus(Painter& painter) {
    FocusNavigator* nav = FocusNavigator::top();
    if (!nav || !nav->focusVisible || !nav->focused) return;
    for (auto& n : layout_.nodes()) {
        if (n.selectable != nav->focused.get() || !n.interactable || n.alpha <= 0) continue;
        float pad = static_cast<float>(nav->padding);
        RectI r = Rect{n.rect.x - pad, n.rect.y - pad, n.rect.w + 2 * pad, n.rect.h + 2 * pad}.rounded();
        float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(Time::realtimeSinceStartup()) * 6.0f);
        Color tint{1, 1, 1, 0.7f + 0.3f * pulse};
        if (Sprite* s = nav->focusSprite.get()) painter.sliced(*s, r, tint);
        else painter.outline(r, tint);
        return;
    }
}

void UiSystem::dump(nlohmann::json& snapshot) const {
    nlohmann::json held = nlohmann::json::array();
    for (auto& h : holds_)
        if (Selectable* s = h.target.get()) held.push_back({{"touch", h.touch}, {"widget", s->object().path()}});
    snapshot["ui"] = {{"held", held}, {"guiWindows", gui_.windowCount()}};
}

}  // namespace gemhop::platform
