#pragma once
// A shell covered in spikes; stomping it hurts, so only an invincible character or a fireball kills it.
// A plain monster: everything it does is Monster's; its look and its level data
// (data/templates/enemies/Spiky.json) are its own.
#include "enemies/Monster.h"

namespace gemhop {

class Spiky : public Monster {};

}  // namespace gemhop
