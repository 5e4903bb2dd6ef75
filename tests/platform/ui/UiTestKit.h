#pragma once
// Building interface trees in code for the tests.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace gemhop::testing {

inline platform::Object* makeCanvas(platform::Scene& s, const std::string& name, int order = 0) {
    platform::Object* o = s.createObject(name);
    o->addComponent<platform::Canvas>()->sortingOrder = order;
    return o;
}

// A rectangle anchored at one point of its parent, `size` pixels, pivot in the centre by default.
inline platform::Object* makeRect(platform::Scene& s, const std::string& name, platform::Object* parent,
                                  platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                                  platform::Vec2 pivot = {0.5f, 0.5f}) {
    platform::Object* o = s.createObject(name, parent);
    auto* r = o->addComponent<platform::UiRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return o;
}

// A plain coloured image (catches touches).
inline platform::Image* makeImage(platform::Scene& s, const std::string& name, platform::Object* parent,
                                  platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                                  platform::Color colour = {1, 1, 1, 1}) {
    platform::Object* o = makeRect(s, name, parent, anchor, position, size);
    auto* image = o->addComponent<platform::Image>();
    image->color = colour;
    return image;
}

}  // namespace gemhop::testing
