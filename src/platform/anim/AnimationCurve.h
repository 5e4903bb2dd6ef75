#pragma once
// A curve of keyframes over the time of one animation state. Values are up to two
// numbers (alpha and the active flag use x only; scale and offset use x and y).
// Between two keys the value is interpolated linearly, unless the earlier key holds
// (then it keeps its value up to the next key). Before the first key the curve reads
// the first key's value, after the last key the last key's value.
#include "platform/core/Math.h"

#include <vector>

namespace gemhop::platform {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        Vec2 value{};
        bool hold = false;
    };

    // Keys must be given in increasing time order (equal times make a jump).
    void addKey(float time, Vec2 value, bool hold = false) { keys_.push_back({time, value, hold}); }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    Vec2 evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace gemhop::platform
