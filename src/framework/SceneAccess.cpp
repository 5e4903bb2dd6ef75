/*
 * Hands out the running engine's scene, testing that an engine exists first so that
 * Engine::current() is reached only then.
 */
#include "framework/SceneAccess.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

namespace gemhop {

platform::Scene* SceneAccess::current(std::string_view who) {
    if (!platform::Engine::exists()) {
        platform::Log::error("[Singleton] Class {} asked for its instance while no scene is running", who);
        return nullptr;
    }
    return &platform::Engine::current().scene();
}

}  // namespace gemhop
