#pragma once
// A seahorse that bobs up and down between its two markers under water.
// A plain looping monster: everything it does is LoopingMonster's; its look and its level
// data (data/templates/enemies/Seahorse.json) are its own.
#include "enemies/LoopingMonster.h"

namespace gemhop {

class Seahorse : public LoopingMonster {};

}  // namespace gemhop
