// An animation controller (data/anim): read as the game reads one, then played on an object of
// an empty scene for a second, its parameters set by name as the game's components set them.
#include "support/FuzzGame.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

using namespace gemhop::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& game = gemhop::fuzz::FuzzGame::instance();
    std::unique_ptr<AnimatorController> controller;
    try {
        nlohmann::json description = DataLoader::parseJson({reinterpret_cast<const char*>(data), size}, "fuzz.json");
        controller = AnimatorController::fromJson(description, "fuzz", "fuzz.json", &game.engine().assets());
    } catch (const std::exception&) {
        return 0;
    }
    Scene& scene = game.engine().scene();
    Object* object = scene.createObject("Animated");
    object->addComponent<SpriteRenderer>();
    auto* animator = object->addComponent<Animator>();
    animator->setController(controller.get(), "fuzz");
    for (const auto& parameter : controller->parameters()) {
        switch (parameter.type) {
        case AnimatorController::ParameterType::Bool: animator->setBool(parameter.id, true); break;
        case AnimatorController::ParameterType::Float: animator->setFloat(parameter.id, 0.5f); break;
        case AnimatorController::ParameterType::Trigger: animator->setTrigger(parameter.id); break;
        }
    }
    game.step(60);
    scene.destroy(object);
    game.step(1);
    return 0;
}
