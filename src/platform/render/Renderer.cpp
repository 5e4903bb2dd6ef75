/*
 * Ties a renderer's life to the SpriteIndex: enabling lists it, the first move reports it as
 * moving, and disabling or destruction takes it out.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Reflection.h"
#include "platform/render/SpriteIndex.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(Renderer, Component) {
    t.field("sortingLayer", &Renderer::sortingLayer);
    t.field("order", &Renderer::order);
}

namespace {
std::uint64_t nextSequence = 1;
}  // namespace

// Also runs after onDisable(), so remove() has to accept a renderer that is no longer listed.
Renderer::~Renderer() { SpriteIndex::instance().remove(*this); }

void Renderer::onEnable() {
    // A fresh number each time, so re-enabling puts it in front of its equals.
    sequence_ = nextSequence++;
    SpriteIndex::instance().add(*this);
    watchObject(true);
}

void Renderer::onDisable() {
    watchObject(false);
    SpriteIndex::instance().remove(*this);
}

void Renderer::objectChanged(ObjectChange change) {
    if (change != ObjectChange::Transform) return;
    SpriteIndex::instance().moved(*this);
    watchObject(false);  // moving for good: nothing more to hear
}

void Renderer::reachChanged() { SpriteIndex::instance().reachChanged(*this); }

}  // namespace gemhop::platform
