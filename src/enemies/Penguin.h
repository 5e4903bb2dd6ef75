#pragma once
// A penguin that waddles along the ice; it can be stomped.
// A plain monster: everything it does is Monster's; its look and its level data
// (data/templates/enemies/Penguin.json) are its own.
#include "enemies/Monster.h"

namespace gemhop {

class Penguin : public Monster {};

}  // namespace gemhop
