#pragma once
// The integer event keys the game dispatches.
namespace gemhop {

struct EventKey {
    // The reveal add-on was bought: fake-hidden reward boxes on screen show themselves.
    static constexpr int OnRewardboxFakeHiddenShow = 100;
};

}  // namespace gemhop
