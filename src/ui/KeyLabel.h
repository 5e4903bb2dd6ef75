#pragma once
// How the interface names a key or pad button, short enough for a small button:
// "SPACE", "ESC", "L SHIFT", "PAD A", "PAD LB"; "-" for no key.
#include "platform/input/Key.h"

#include <string>

namespace gemhop {

std::string keyLabel(platform::Key key);

}  // namespace gemhop
