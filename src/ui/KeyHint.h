#pragma once
// A hint that names the player's keys: a text whose `format` says where the keys go
// ("{right} runs - {jump} jumps - {fire} throws"); each {action} becomes the first keyboard
// key bound to it (KeyLabel), and the text follows a rebinding at once.
//
// Made of one component beside a Text. It rewrites the text only when the bindings
// change, so a frame of play costs it a comparison.
#include "platform/core/Component.h"
#include "platform/input/KeyBindings.h"

#include <optional>
#include <string>

namespace gemhop {

class KeyHint : public platform::Component {
public:
    std::string format;

    // The format with the keys of `bindings` in it; an unknown {name} stays as it is.
    static std::string fill(const std::string& format, const platform::KeyBindings& bindings);

    void start() override;
    void update() override;

private:
    std::optional<platform::KeyBindings> shown_;
};

}  // namespace gemhop
