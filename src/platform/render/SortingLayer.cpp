/*
 * Keeps a layer's list position cached with the settings' generation, so index() searches by name
 * again only after that generation changes.
 */
#include "platform/render/SortingLayer.h"

#include "platform/services/Log.h"

namespace gemhop::platform {

SortingLayer::SortingLayer(std::string name) : name_(std::move(name)) {
    if (RenderSettings::current().sortingLayerIndex(name_) < 0) {
        Log::error("Unknown sorting layer '{}'; using 'Default'", name_);
        name_ = "Default";
    }
    resolve();
}

void SortingLayer::resolve() const {
    const auto& s = RenderSettings::current();
    int i = s.sortingLayerIndex(name_);
    if (i < 0) i = s.sortingLayerIndex("Default");
    // With no "Default" in the list either, 0 stands in, so index_ is never negative.
    index_ = i < 0 ? 0 : i;
    generation_ = RenderSettings::generation();
}

}  // namespace gemhop::platform
