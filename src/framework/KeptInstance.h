#pragma once
// The one live copy of a class that lives for the whole run of the app (progress, music,
// sound): the first object created claims `instance` and is kept across scene loads; a
// later copy destroys its own object, so the first stays the only one.
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace gemhop {

// Returns false for a later copy (its object is on its way out).
template <class T>
bool claimKeptInstance(T* self, T*& instance) {
    if (instance && instance != self) {
        self->object().scene().destroy(&self->object());
        return false;
    }
    instance = self;
    self->object().scene().keepAcrossLoads(&self->object());
    return true;
}

template <class T>
void releaseKeptInstance(T* self, T*& instance) {
    if (instance == self) instance = nullptr;
}

}  // namespace gemhop
