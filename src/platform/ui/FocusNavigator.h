#pragma once
// Keyboard and gamepad use of the buttons of a screen: the arrow keys (or W A S D, the
// d-pad, the left stick) move a visible focus from button to button, Enter, Space or
// pad A presses the focused one (it is pressed while the key is down and clicks when
// the key comes up, as a touch would).
//
// Made of: one component on the object whose subtree holds the buttons (a menu, the
// level map, a dialog); the buttons it reaches are the active, interactable ones under
// that object that lie wholly on the canvas. Several canvases may be under it.
//
// Life: only the navigator enabled last among those enabled takes the keys, so a
// dialog that opens with a navigator of its own keeps the focus among its buttons
// until it closes. The focus frame shows from the first key and hides again when the
// screen is touched; the interface draws it above the canvases (FocusNavigator::top).
//
// When the focused button leaves the canvas (a view slides away), the focus moves to
// the button that arrives where it last stood still, or to the nearest one on the next key.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {

class Button;
class Selectable;
class UiLayout;

class FocusNavigator : public Component {
public:
    Ref<Selectable> firstSelected;   // where the focus starts; empty: the top-left button
    AssetRef<Sprite> focusSprite;    // drawn sliced around the focused button; none: an outline
    int padding = 2;                 // pixels between the button and the frame
    float repeatDelay = 0.35f;       // a held direction moves again after this (real time)…
    float repeatInterval = 0.12f;    // …and then this often

    Ref<Selectable> focused;
    bool focusVisible = false;
    // While set it keeps the keys from the navigators below but does nothing with them (a
    // screen that reads the next key itself, as rebinding does).
    bool resting = false;

    // The navigator that takes the keys now, or nullptr.
    static FocusNavigator* top();
    std::uint64_t enableSequence() const { return sequence_; }

    // Puts the focus on a button (the frame stays as it is: hidden until a key is used).
    void setFocus(Selectable* target);
    // Where the frame is drawn now (canvas pixels); false when nothing is shown.
    bool frameRect(Rect& out);

    void onEnable() override;
    void onDisable() override;
    void update() override;
    ~FocusNavigator() override;

private:
    struct Candidate {
        Button* button;
        Rect rect;
    };
    void collect(UiLayout& layout);
    const Candidate* find(const Selectable* s) const;
    const Candidate* nearestTo(Vec2 point) const;
    const Candidate* inDirection(const Rect& from, Vec2 direction) const;
    const Candidate* startingPoint() const;
    void moveTo(const Candidate* c);
    Vec2 directionPressed(float dt);

    std::vector<Candidate> candidates_;
    Rect lastSeen_{}, previousRect_{};
    bool seen_ = false;
    Ref<Button> pressedByKey_;
    Vec2 heldDirection_{};
    float repeatLeft_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace gemhop::platform
