#pragma once
// What a trigger or contact report tells a component about the other side.
#include "platform/core/Math.h"

#include <string>

namespace gemhop::platform {

class Object;
class Collider;

struct Contact {
    Collider* collider = nullptr;  // the other collider
    Object* object = nullptr;      // the other collider's object
    const std::string* tag = nullptr;
    int layer = 0;
    Collider* ownCollider = nullptr;  // this side's collider
    Vec2 normal{};                    // contacts only: from this side towards the other
    Vec2 point{};

    const std::string& otherTag() const { static const std::string none; return tag ? *tag : none; }
    bool compareTag(const std::string& t) const { return tag && *tag == t; }
};

}  // namespace gemhop::platform
