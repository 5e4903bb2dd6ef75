#pragma once
// A marker with no behaviour of its own; levels may carry it on shredder objects.
#include "platform/core/Component.h"

namespace gemhop {

class enemyShredder : public platform::Component {};

}  // namespace gemhop
