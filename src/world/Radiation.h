#pragma once
// A decoration that keeps turning about the axis facing the viewer, 80 degrees a
// second (a shine, a spinning star): the object with this component and its picture.
// It turns in every state of the run; nothing freezes it.
#include "platform/core/Component.h"

namespace gemhop {

class Radiation : public platform::Component {
public:
    static constexpr float kDegreesPerSecond = 80;
    bool isRight = false;  // level data: true turns with increasing angle

    void update() override;
};

}  // namespace gemhop
