#pragma once
// A walking mushroom; it can be stomped.
// A plain monster: everything it does is Monster's; its look and its level data
// (data/templates/enemies/Shroom.json) are its own.
#include "enemies/Monster.h"

namespace gemhop {

class Shroom : public Monster {};

}  // namespace gemhop
