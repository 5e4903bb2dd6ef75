#pragma once
// A trigger below the level (in pits and under the whole strip) that disables the
// monsters falling into it: knocked-out ones, which fall through the ground, and live
// ones that walked off an edge.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class Monster;

class bottomShredder : public platform::Component {
public:
    platform::Ref<Monster> monster;  // the last one disabled

    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
