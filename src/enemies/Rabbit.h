#pragma once
// A rabbit that scurries along the ground; it can be stomped.
// A plain monster: everything it does is Monster's; its look and its level data
// (data/templates/enemies/Rabbit.json) are its own.
#include "enemies/Monster.h"

namespace gemhop {

class Rabbit : public Monster {};

}  // namespace gemhop
