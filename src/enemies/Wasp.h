#pragma once
// A wasp that hovers up and down between its two markers; stompable (a stomp knocks it out).
// A plain looping monster: everything it does is LoopingMonster's; its look and its level
// data (data/templates/enemies/Wasp.json) are its own.
#include "enemies/LoopingMonster.h"

namespace gemhop {

class Wasp : public LoopingMonster {};

}  // namespace gemhop
