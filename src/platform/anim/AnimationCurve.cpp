#include "platform/anim/AnimationCurve.h"

namespace gemhop::platform {

Vec2 AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    // The last key at or before `time`; keys are few, a linear walk is cheapest.
    size_t i = 0;
    while (i + 1 < keys_.size() && keys_[i + 1].time <= time) ++i;
    const Key& a = keys_[i];
    if (i + 1 == keys_.size() || a.hold) return a.value;
    const Key& b = keys_[i + 1];
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    return {lerp(a.value.x, b.value.x, t), lerp(a.value.y, b.value.y, t)};
}

}  // namespace gemhop::platform
