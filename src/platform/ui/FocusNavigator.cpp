/*
 * Moves a focus among the on-screen buttons by keyboard or gamepad and works them through press(),
 * release() and click(). Of the enabled navigators, the one enabled last acts. Its update() reads
 * a direction, rebuilds candidates_ from the layout, follows or moves the focus, then handles
 * confirm. The lookup methods return pointers into candidates_, so these hold only until the next
 * collect(). lastSeen_ keeps the place where the focused button last stood still, which lets the
 * focus carry on when that button slides away.
 */
#include "platform/ui/FocusNavigator.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace gemhop::platform {

GEMHOP_COMPONENT(FocusNavigator, Component) {
    t.field("firstSelected", &FocusNavigator::firstSelected);
    t.field("focusSprite", &FocusNavigator::focusSprite);
    t.field("padding", &FocusNavigator::padding);
    t.field("repeatDelay", &FocusNavigator::repeatDelay);
    t.field("repeatInterval", &FocusNavigator::repeatInterval);
    t.field("focused", &FocusNavigator::focused);
    t.field("focusVisible", &FocusNavigator::focusVisible);
    t.field("resting", &FocusNavigator::resting);
}

namespace {

std::vector<FocusNavigator*>& navigators() {
    static std::vector<FocusNavigator*> list;
    return list;
}
std::uint64_t nextFocusSequence = 1;

// The focus follows a button that slid away when another one arrives this close to where it was.
constexpr float kFollowDistance = 12;

bool anyDown(const Input& in, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) { return in.getKeyDown(k); });
}
bool anyHeld(const Input& in, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) { return in.getKey(k); });
}

constexpr std::initializer_list<Key> kLeft{Key::Left, Key::A, Key::PadLeft};
constexpr std::initializer_list<Key> kRight{Key::Right, Key::D, Key::PadRight};
constexpr std::initializer_list<Key> kUp{Key::Up, Key::W, Key::PadUp};
constexpr std::initializer_list<Key> kDown{Key::Down, Key::S, Key::PadDown};
constexpr std::initializer_list<Key> kConfirm{Key::Enter, Key::Space, Key::PadA};

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An object counts as being under itself; a null object is under nothing.
bool isUnder(const Object* o, const Object& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

FocusNavigator::~FocusNavigator() { std::erase(navigators(), this); }

void FocusNavigator::onEnable() {
    // Enabling again gives a higher number, which puts this navigator back on top in top().
    sequence_ = nextFocusSequence++;
    if (std::find(navigators().begin(), navigators().end(), this) == navigators().end()) navigators().push_back(this);
}

void FocusNavigator::onDisable() {
    std::erase(navigators(), this);
    // Lets go of a button the confirm key still holds: it can get its Release but no click from
    // here, and the later key-up finds nothing to act on.
    if (Button* b = pressedByKey_.get()) b->release();
    pressedByKey_ = nullptr;
    heldDirection_ = {};
}

FocusNavigator* FocusNavigator::top() {
    FocusNavigator* best = nullptr;
    for (FocusNavigator* n : navigators())
        if (n->isActiveAndEnabled() && (!best || n->sequence_ > best->sequence_)) best = n;
    return best;
}

void FocusNavigator::setFocus(Selectable* target) {
    focused = target;
    // Forgets the old resting place, so startingPoint() does not fall back to where the previous
    // focus stood.
    seen_ = false;
}

void FocusNavigator::collect(UiLayout& layout) {
    candidates_.clear();
    const auto& s = RenderSettings::current();
    const Rect screen{0, 0, static_cast<float>(s.canvasWidth), static_cast<float>(s.canvasHeight)};
    for (const auto& n : layout.nodes()) {
        auto* button = dynamic_cast<Button*>(n.selectable);
        if (!button || !button->interactable || !n.interactable || n.alpha <= 0) continue;
        const Rect& r = n.rect;
        // The whole button must be on the canvas, give or take half a pixel: on a canvas 320 wide,
        // a right edge at 320.4 counts as inside and one at 321 does not.
        bool inside = r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.right() <= screen.right() + 0.5f &&
                      r.bottom() <= screen.bottom() + 0.5f;
        if (!inside || !isUnder(n.object, object())) continue;
        candidates_.push_back({button, r});
    }
}

const FocusNavigator::Candidate* FocusNavigator::find(const Selectable* s) const {
    for (const auto& c : candidates_)
        if (c.button == s) return &c;
    return nullptr;
}

const FocusNavigator::Candidate* FocusNavigator::nearestTo(Vec2 point) const {
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& c : candidates_) {
        float d = distance(c.rect.center(), point);
        // Strictly less, so of two equally near buttons the first in layout order wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    return best;
}

// The button the direction leads to: ahead of the current one (within about 60 degrees of
// the direction), preferring those in line with it over those off to the side.
const FocusNavigator::Candidate* FocusNavigator::inDirection(const Rect& from, Vec2 dir) const {
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    Vec2 origin = from.center();
    for (const auto& c : candidates_) {
        Vec2 d = c.rect.center() - origin;
        float along = d.x * dir.x + d.y * dir.y;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Needing at least one pixel ahead also rules out the current button, whose offset is
        // zero. Going right, an offset of (40, 30) passes with along 40 and across 30, while (10,
        // 30) fails because 30 is more than 20.
        if (along < 1 || across > 2 * along) continue;
        // Sideways distance counts double: (40, 30) scores 100, so a button at (90, 0) scoring 90
        // wins although it is farther away.
        float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    return best;
}

const FocusNavigator::Candidate* FocusNavigator::startingPoint() const {
    // Tried in order: the focused button, the one nearest to where it last stood, firstSelected,
    // then the one nearest the top left corner. Null when there are no candidates.
    if (const Candidate* c = find(focused.get())) return c;
    if (seen_)
        if (const Candidate* c = nearestTo(lastSeen_.center())) return c;
    if (const Candidate* c = find(firstSelected.get())) return c;
    return nearestTo({0, 0});
}

void FocusNavigator::moveTo(const Candidate* c) {
    if (!c) return;
    // Moving off a button while confirm is held releases it and clears the pointer, so the key-up
    // makes no click.
    if (Button* held = pressedByKey_.get(); held && held != c->button) {
        held->release();
        pressedByKey_ = nullptr;
    }
    focused = c->button;
    // Setting both makes the new button's present place its resting place at once, without waiting
    // a frame to see it stand still.
    lastSeen_ = previousRect_ = c->rect;
    seen_ = true;
}

// This frame's step of a direction key: at its press, then again while it is held.
Vec2 FocusNavigator::directionPressed(float dt) {
    const Input& in = object().scene().engine().input();
    Vec2 pressed{};
    // The order settles keys pressed in the same frame: left before right, sideways before up and
    // down, so a step is never diagonal.
    if (anyDown(in, kLeft)) pressed = {-1, 0};
    else if (anyDown(in, kRight)) pressed = {1, 0};
    else if (anyDown(in, kUp)) pressed = {0, -1};
    else if (anyDown(in, kDown)) pressed = {0, 1};
    if (pressed.x != 0 || pressed.y != 0) {
        heldDirection_ = pressed;
        repeatLeft_ = repeatDelay;
        return pressed;
    }
    bool stillHeld = (heldDirection_.x < 0 && anyHeld(in, kLeft)) || (heldDirection_.x > 0 && anyHeld(in, kRight)) ||
                     (heldDirection_.y < 0 && anyHeld(in, kUp)) || (heldDirection_.y > 0 && anyHeld(in, kDown));
    if (!stillHeld) {
        heldDirection_ = {};
        return {};
    }
    repeatLeft_ -= dt;
    if (repeatLeft_ > 0) return {};
    // Adding the interval, not resetting to it, keeps the overshoot: 0.01 left, a frame of 0.03
    // and an interval of 0.1 leave 0.08. A frame gives one step at most.
    repeatLeft_ += repeatInterval;
    return heldDirection_;
}

void FocusNavigator::update() {
    // top() does not look at resting, so a resting navigator on top also keeps the ones below it
    // silent.
    if (top() != this || resting) return;
    Engine& engine = object().scene().engine();
    const Input& in = engine.input();
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    if (in.pointerPressed()) focusVisible = false;  // touching the screen puts the frame away

    Vec2 dir = directionPressed(Time::unscaledDeltaTime());
    bool confirmDown = anyDown(in, kConfirm);
    // Depends on pressedByKey_, so letting go of confirm counts only after this navigator pressed
    // a button.
    bool confirmUp = pressedByKey_ && !anyHeld(in, kConfirm);
    bool keyUsed = dir.x != 0 || dir.y != 0 || confirmDown;
    // With no key and no frame shown there is nothing to follow or draw this frame.
    if (!keyUsed && !confirmUp && !(focused && focusVisible)) return;

    collect(ui->freshLayout());
    const Candidate* current = find(focused.get());
    if (current) {
        // Where it stands still is where a button coming in takes its place.
        if (current->rect == previousRect_) {
            lastSeen_ = current->rect;
            seen_ = true;
        }
        // While the button slides, its rectangle differs from the previous one and lastSeen_ keeps
        // the place it left.
        previousRect_ = current->rect;
    } else if (focused && seen_ && !keyUsed) {
        // The focused button slid off the canvas: follow it to the one arriving in its place.
        const Candidate* arriving = nearestTo(lastSeen_.center());
        if (arriving && distance(arriving->rect.center(), lastSeen_.center()) <= kFollowDistance) moveTo(arriving);
    }
    // Comes after the follow step, which needs focused still set to the button that is leaving.
    if (focused && !focused->isActiveAndEnabled()) focused = nullptr;

    if (dir.x != 0 || dir.y != 0) {
        // The first key shows where the focus is; the next ones move it.
        if (!focusVisible || !current) moveTo(startingPoint());
        else moveTo(inDirection(current->rect, dir));
        focusVisible = focused.get() != nullptr;
    }
    if (confirmDown) {
        const Candidate* target = current ? current : startingPoint();
        if (target) {
            // Must precede press(): moveTo() first releases a different button the key may still
            // hold.
            moveTo(target);
            focusVisible = true;
            target->button->press();
            pressedByKey_ = target->button;
        }
    }
    if (confirmUp) {
        Button* b = pressedByKey_.get();
        // Cleared before handlers run, so if one disables this navigator, onDisable() does not
        // find the button again.
        pressedByKey_ = nullptr;
        if (b) {
            b->release();
            // A click only when the button is still the focused one and still usable.
            if (b == focused.get() && find(b)) b->click();
        }
    }
}

bool FocusNavigator::frameRect(Rect& out) {
    if (!focusVisible || !focused) return false;
    UiSystem* ui = object().scene().engine().system<UiSystem>();
    if (!ui) return false;
    for (const auto& n : ui->freshLayout().nodes())
        if (n.selectable == focused.get() && n.interactable && n.alpha > 0) {
            // Padding is added on all four sides: with 4, a 40 by 20 button at (10, 10) gets a 48
            // by 28 frame at (6, 6).
            float p = static_cast<float>(padding);
            out = {n.rect.x - p, n.rect.y - p, n.rect.w + 2 * p, n.rect.h + 2 * p};
            return true;
        }
    return false;
}

}  // namespace gemhop::platform
