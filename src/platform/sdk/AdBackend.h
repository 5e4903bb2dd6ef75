#pragma once
// The far side of the two ad SDKs: the network that starts them, fills their requests
// and plays their ads. On this desktop it is a simulated network (SimulatedAdNetwork);
// tests put a scripted one in its place to decide every answer themselves.
//
// The SDKs never rely on where an answer comes from: callbacks may be called on any
// thread, and the SDKs hand them to the main loop themselves (except the first network's
// start-up report, which its SDK passes on where it arrives, as the real one does).
#include "platform/sdk/AdNetworkConfig.h"

#include <functional>
#include <optional>
#include <string>

namespace gemhop::platform {

class Input;
class Painter;

struct AdLoadResult {
    bool filled = false;
    int errorCode = 0;
    std::string errorMessage;
};

// How a shown ad ended.
enum class AdShowEnd { Skipped, Completed, Unknown };

struct AdShowEvents {
    std::function<void()> started;
    std::function<void()> clicked;
    std::function<void()> rewardEarned;
    std::function<void(AdShowEnd)> closed;
    std::function<void(int code, const std::string& message)> failed;
};

class AdBackend {
public:
    // Codes of a failed show.
    static constexpr int kShowInternalError = 1;
    static constexpr int kShowAlreadyShowing = 2;
    static constexpr int kShowNotReady = 3;

    virtual ~AdBackend() = default;

    // Starts a network's SDK; `done(ready, message)` is called once, later.
    virtual void initialize(AdNetwork network, std::function<void(bool ready, const std::string& message)> done) = 0;
    // Asks for one ad for `unit` (a unit id or a placement id); `done` is called once, later.
    virtual void load(AdNetwork network, AdKind kind, const std::string& unit,
                      std::function<void(const AdLoadResult&)> done) = 0;
    // Which kind of ad a placement id of the network serves (what the network's dashboard
    // says); nullopt for a placement it does not know.
    virtual std::optional<AdKind> placementKind(AdNetwork network, const std::string& placementId) const = 0;
    // Shows a loaded ad; its events follow.
    virtual void show(AdNetwork network, AdKind kind, const std::string& unit, AdShowEvents events) = 0;
    // A loaded banner is shown at the bottom of the screen, or hidden.
    virtual void setBanner(AdNetwork network, const std::string& unit, bool visible) {
        (void)network, (void)unit, (void)visible;
    }

    // Main loop, at the start of every frame: time passes, the shown ad takes this frame's input.
    virtual void update(double realTime, const Input& input) { (void)realTime, (void)input; }
    // A full-screen ad is on screen (the game is paused under it and gets no input).
    virtual bool covering() const { return false; }
    virtual void draw(Painter& painter) const { (void)painter; }
};

}  // namespace gemhop::platform
