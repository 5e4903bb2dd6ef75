/*
 * Turns a key into a short upper-case label, taking the exceptions from a table and deriving the
 * others from the platform's key name.
 */
#include "ui/KeyLabel.h"

#include <cctype>

namespace gemhop {

using platform::Key;

std::string keyLabel(Key key) {
    switch (key) {
        case Key::Unknown: return "-";
        case Key::Escape: return "ESC";
        case Key::Backspace: return "BKSP";
        case Key::LeftShift: return "L SHIFT";
        case Key::RightShift: return "R SHIFT";
        case Key::LeftCtrl: return "L CTRL";
        case Key::RightCtrl: return "R CTRL";
        case Key::LeftAlt: return "L ALT";
        case Key::RightAlt: return "R ALT";
        case Key::PadLeftShoulder: return "PAD LB";
        case Key::PadRightShoulder: return "PAD RB";
        case Key::PadStart: return "START";
        default: break;
    }
    std::string name(platform::keyName(key));
    // Only names without a case above get here; "PadA" would become "PAD A", while a name without
    // the prefix is kept whole.
    std::string out = name.starts_with("Pad") ? "PAD " + name.substr(3) : name;
    // toupper is undefined for negative values other than EOF, which a plain char can hold, so
    // each character passes through unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace gemhop
