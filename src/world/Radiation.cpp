#include "world/Radiation.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <cmath>

namespace gemhop {

void Radiation::update() {
    float step = kDegreesPerSecond * platform::Time::deltaTime() * (isRight ? 1.0f : -1.0f);
    // Kept within one turn so the angle keeps its precision however long the level runs.
    transform().setLocalRotation(std::fmod(transform().localRotation() + step, 360.0f));
}

GEMHOP_COMPONENT(Radiation, platform::Component) { t.field("isRight", &Radiation::isRight); }

}  // namespace gemhop
