#pragma once
// Where the world's renderers are, so that drawing a frame looks only at those that can
// show in the view, however long the level is.
//
// Made of two parts: columns of the world, kColumnWidth units wide, holding the
// renderers that have stood still since they were enabled (chunks of ground and scenery,
// coins, dormant monsters), each in the column of its x; and one list of the renderers
// that have moved (the character, walking monsters, platforms), which every frame looks
// over. Each column knows the farthest any of its renderers can draw from its position,
// so a column whose renderers cannot reach the view is passed over. Adding, removing and
// moving a renderer cost O(1): each keeps its place.
//
// One index serves the process (renderers put themselves in when enabled, as cameras
// do). A scene that unloads leaves it in one pass (forgetScene), not renderer by renderer.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace gemhop::platform {

class Renderer;

class SpriteIndex {
public:
    static constexpr float kColumnWidth = 8;

    static SpriteIndex& instance();

    void add(Renderer& r);  // as standing
    void remove(Renderer& r);
    void moved(Renderer& r);  // a standing one joins the moving list
    void reachChanged(Renderer& r);

    // Calls f(Renderer*) for every moving renderer and every standing one of a column
    // that can reach [left, right] (world x); each once, in no particular order.
    template <class F>
    void forEachNear(float left, float right, F&& f) const;

    // Takes out, at once, every renderer whose object is not kept across scene loads
    // (their own removal then finds nothing to do).
    void forgetScene();

    size_t standing() const;
    size_t moving() const { return moving_.size(); }

private:
    struct Column {
        std::vector<Renderer*> members;
        float reach = 0;
    };

    static int columnOf(float x);
    void place(Renderer& r, std::vector<Renderer*>& list);
    void take(Renderer& r, std::vector<Renderer*>& list);

    std::unordered_map<int, Column> columns_;
    std::vector<Renderer*> moving_;
    float maxReach_ = 0;  // of every standing renderer so far
};

template <class F>
void SpriteIndex::forEachNear(float left, float right, F&& f) const {
    for (Renderer* r : moving_) f(r);
    if (columns_.empty() || !(left <= right)) return;
    auto visit = [&](const Column& c, int index) {
        float x0 = static_cast<float>(index) * kColumnWidth;
        if (x0 - c.reach > right || x0 + kColumnWidth + c.reach < left) return;
        for (Renderer* r : c.members) f(r);
    };
    int first = columnOf(left - maxReach_), last = columnOf(right + maxReach_);
    if (static_cast<long long>(last) - first >= static_cast<long long>(columns_.size())) {
        for (auto& [index, c] : columns_) visit(c, index);  // fewer columns than the range spans
        return;
    }
    for (int i = first; i <= last; ++i)
        if (auto it = columns_.find(i); it != columns_.end()) visit(it->second, i);
}

}  // namespace gemhop::platform
