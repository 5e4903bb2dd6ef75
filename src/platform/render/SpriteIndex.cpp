/*
 * Files each renderer either in the column of its x or in the moving list, and notes on the
 * renderer itself (place_, slot_, column_) where it went, so taking it out needs no search. add()
 * starts it as standing unless its position or reach is not finite; moved() shifts it to the
 * moving list, where it stays until it is removed and added again. The reaches kept for columns
 * only grow while the column exists, so they are upper bounds, not exact values.
 */
#include "platform/render/SpriteIndex.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

SpriteIndex& SpriteIndex::instance() {
    static SpriteIndex index;
    return index;
}

// Rounds down, so x = -0.5 gives column -1 (from -8 to 0) and x = 20 gives column 2. The limits
// keep the cast within int's range; the negated tests also send a NaN to the lowest column.
int SpriteIndex::columnOf(float x) {
    constexpr float kFarthest = 1e9f;
    float c = std::floor(x / kColumnWidth);
    if (!(c > -kFarthest)) return -static_cast<int>(kFarthest);
    if (!(c < kFarthest)) return static_cast<int>(kFarthest);
    return static_cast<int>(c);
}

void SpriteIndex::place(Renderer& r, std::vector<Renderer*>& list) {
    r.slot_ = static_cast<int>(list.size());
    list.push_back(&r);
}

// Fills the gap with the list's last renderer, so order is not kept but nothing shifts. When r is
// itself the last, the middle lines write its own slot back, which is why slot_ becomes -1 only at
// the end.
void SpriteIndex::take(Renderer& r, std::vector<Renderer*>& list) {
    Renderer* last = list.back();
    list[static_cast<size_t>(r.slot_)] = last;
    last->slot_ = r.slot_;
    list.pop_back();
    r.slot_ = -1;
}

void SpriteIndex::add(Renderer& r) {
    if (r.place_ != Renderer::Place::None) return;
    float x = r.transform().position().x;
    float reach = r.reach();
    // Somewhere no column can say (not a number, endlessly far): looked at every frame.
    if (!std::isfinite(x) || !std::isfinite(reach)) {
        r.place_ = Renderer::Place::Moving;
        place(r, moving_);
        return;
    }
    r.place_ = Renderer::Place::Standing;
    r.column_ = columnOf(x);
    Column& c = columns_[r.column_];
    c.reach = std::max(c.reach, reach);
    maxReach_ = std::max(maxReach_, reach);
    place(r, c.members);
}

void SpriteIndex::remove(Renderer& r) {
    switch (r.place_) {
        case Renderer::Place::None: return;
        case Renderer::Place::Moving: take(r, moving_); break;
        case Renderer::Place::Standing: {
            // An emptied column stays (until the scene goes): what is switched off and on
            // again, or thrown again and again (fireballs, bullets), finds its column and
            // its room there without allocating.
            take(r, columns_.find(r.column_)->second.members);
            break;
        }
    }
    r.place_ = Renderer::Place::None;
}

void SpriteIndex::moved(Renderer& r) {
    if (r.place_ != Renderer::Place::Standing) return;
    // remove() reads place_ to pick the list to take from, so it must run before place_ is set to
    // Moving.
    remove(r);
    r.place_ = Renderer::Place::Moving;
    place(r, moving_);
}

void SpriteIndex::reachChanged(Renderer& r) {
    if (r.place_ != Renderer::Place::Standing) return;
    float reach = r.reach();
    if (!std::isfinite(reach)) {
        moved(r);
        return;
    }
    Column& c = columns_[r.column_];
    c.reach = std::max(c.reach, reach);
    maxReach_ = std::max(maxReach_, reach);
}

size_t SpriteIndex::standing() const {
    size_t n = 0;
    for (auto& [index, c] : columns_) n += c.members.size();
    return n;
}

void SpriteIndex::forgetScene() {
    auto kept = [](const Renderer* r) {
        // The topmost parent decides: a child stays or goes with its root object.
        const Object* o = &r->object();
        while (o->parent()) o = o->parent();
        return o->keptAcrossLoads();
    };
    // Keeps the kept ones of a list, in their order, with their new places.
    auto sift = [&](std::vector<Renderer*>& list) {
        size_t out = 0;
        for (Renderer* r : list) {
            if (!kept(r)) {
                r->place_ = Renderer::Place::None;
                r->slot_ = -1;
                continue;
            }
            // out never passes the element being read, so the list is compacted in place without
            // losing an unread entry.
            r->slot_ = static_cast<int>(out);
            list[out++] = r;
        }
        list.resize(out);
    };
    sift(moving_);
    maxReach_ = 0;
    for (auto it = columns_.begin(); it != columns_.end();) {
        sift(it->second.members);
        if (it->second.members.empty()) {
            it = columns_.erase(it);
        } else {
            // maxReach_ is rebuilt from the columns that remain, which lets it shrink again once
            // far-reaching scenery is gone.
            maxReach_ = std::max(maxReach_, it->second.reach);
            ++it;
        }
    }
}

}  // namespace gemhop::platform
