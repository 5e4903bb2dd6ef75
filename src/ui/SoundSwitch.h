#pragma once
// The master sound switch as a screen shows it: the music and sound players muted or
// not, and the switch button's picture to match. The main menu and the level run both
// apply the stored setting through here.
namespace gemhop::platform {
class Button;
struct Sprite;
}  // namespace gemhop::platform

namespace gemhop {

class SoundSwitch {
public:
    // `button` may be empty (no picture to change); missing players are skipped.
    static void Apply(bool soundOn, platform::Button* button, platform::Sprite* onSprite, platform::Sprite* offSprite);
};

}  // namespace gemhop
