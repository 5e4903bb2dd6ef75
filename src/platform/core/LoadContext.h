#pragma once
// What a field reader may ask of the loader: assets by name, and references to
// objects that are resolved once every object of the load exists.
#include <functional>
#include <string>

namespace gemhop::platform {

class Assets;
class Object;

class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Assets& assets() = 0;
    // `assign` runs after all objects exist, with the object at `path` (relative to
    // the template instance the field belongs to, then to the scene). It may throw
    // FieldError, e.g. when the object lacks the wanted component.
    virtual void deferReference(std::string path, std::function<void(Object*)> assign) = 0;
};

}  // namespace gemhop::platform
