#pragma once
// Whether a pointer is over an interface widget (a press there belongs to the widget).
// The console asks this before it starts its long-press wait; tests give it a fake.
#include "platform/core/Math.h"

namespace gemhop {

class PointerOverWidgetTest {
public:
    virtual ~PointerOverWidgetTest() = default;
    // `touchId` 0 is the mouse; `position` is in canvas pixels from the top left.
    virtual bool isOverWidget(int touchId, platform::Vec2 position) const = 0;
};

}  // namespace gemhop
