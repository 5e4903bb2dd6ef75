#pragma once
// The click of the buttons of the main menu and the level map: the sound player's
// "buttonClicked".
namespace gemhop {

class ButtonClick {
public:
    // Only while the sound setting is on (most buttons).
    static void Play();
    // Whatever the setting (a muted sound player keeps it silent).
    static void PlayAlways();
};

}  // namespace gemhop
