/*
 * Checks each request against the SDK's state, passes it to the ad backend and turns the answers
 * into listener calls. The state belongs to the current AdNetworkSystem: a started flag and two
 * sets of placement ids, loading and loaded. A successful load moves an id from the first set to
 * the second, and the start of a show removes it. Changes that follow a backend answer are made on
 * the main loop by report, just before the listener is called. Loads and shows are accepted only
 * once a successful start-up has been reported.
 */
#include "platform/sdk/VantaAdvertisement.h"

#include "platform/sdk/AdNetworkSystem.h"
#include "platform/sdk/MainLoopHandOver.h"
#include "platform/services/Log.h"

#include <functional>

namespace gemhop::platform::vanta {

namespace {

// Null when no ad system is current, so callers have to test it.
AdNetworkSystem::SdkState* state() {
    auto* ads = AdNetworkSystem::current();
    return ads ? &ads->sdk() : nullptr;
}

// Every report reaches the main loop; there the SDK first updates what it keeps (`update`),
// then the listener hears it if it is still there.
template <class L>
void report(L* listener, std::function<void(L&)> call,
            std::function<void(AdNetworkSystem::SdkState&)> update = {}) {
    std::weak_ptr<const void> life = listener ? listener->lifetime() : std::weak_ptr<const void>{};
    MainLoopHandOver::shared().post([listener, life, call = std::move(call), update = std::move(update)] {
        // Updating first means a listener that asks isInitialized or loads again from its callback
        // sees the new state. The update does not depend on the listener, so a null one still
        // leaves the state correct.
        if (auto* s = state(); s && update) update(*s);
        if (listener && !life.expired()) call(*listener);
    });
}

ShowError showError(int code) {
    switch (code) {
        case AdBackend::kShowAlreadyShowing: return ShowError::AlreadyShowing;
        case AdBackend::kShowNotReady: return ShowError::NotReady;
        // Other codes end up here, among them kShowInternalError, which the simulated network
        // gives for a show configured to fail.
        default: return ShowError::VideoPlayerError;
    }
}

ShowCompletionState completion(AdShowEnd end) {
    switch (end) {
        case AdShowEnd::Skipped: return ShowCompletionState::Skipped;
        case AdShowEnd::Completed: return ShowCompletionState::Completed;
        case AdShowEnd::Unknown: return ShowCompletionState::Unknown;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when an enumerator is added and not handled.
    return ShowCompletionState::Unknown;
}

}  // namespace

void Advertisement::initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
    auto* ads = AdNetworkSystem::current();
    // Without an ad system the listener gets no report; the log entry is the only sign.
    if (!ads) {
        Log::error("Ads: the second network's SDK cannot start without a running game");
        return;
    }
    ads->sdk().secondTestMode = testMode;
    if (gameId.empty()) {
        report<InitializationListener>(listener, [](InitializationListener& l) {
            l.onInitializationFailed(InitializationError::InvalidArgument, "No game id");
        });
        return;
    }
    ads->backend().initialize(AdNetwork::Vanta, [listener](bool ready, const std::string& message) {
        report<InitializationListener>(
            listener,
            [ready, message](InitializationListener& l) {
                if (ready) l.onInitializationComplete();
                else l.onInitializationFailed(InitializationError::InternalError, message);
            },
            [ready](AdNetworkSystem::SdkState& s) { s.secondInitialized = s.secondInitialized || ready; });
    });
}

bool Advertisement::isInitialized() {
    auto* s = state();
    return s && s->secondInitialized;
}

void Advertisement::load(const std::string& placementId, LoadListener* listener) {
    auto* ads = AdNetworkSystem::current();
    if (!ads) return;
    auto fail = [&](LoadError error, std::string message) {
        // The report runs after load has returned, so it holds its own copies of the id and
        // message; only the outer lambda, used within this call, captures by reference.
        report<LoadListener>(listener, [placementId, error, message = std::move(message)](LoadListener& l) {
            l.onAdFailedToLoad(placementId, error, message);
        });
    };
    auto& sdk = ads->sdk();
    if (!sdk.secondInitialized) return fail(LoadError::InitializeFailed, "The SDK has not started");
    auto kind = ads->backend().placementKind(AdNetwork::Vanta, placementId);
    if (!kind) {
        Log::warning("Ads: the second network has no placement '{}'", placementId);
        return fail(LoadError::InvalidArgument, "Unknown placement");
    }
    // Answered from the kept state, without a new backend request that might come back unfilled.
    if (sdk.secondLoaded.contains(placementId)) {
        report<LoadListener>(listener, [placementId](LoadListener& l) { l.onAdLoaded(placementId); });
        return;
    }
    // The insert is both test and mark: it reports false when the id is already in the set. The
    // answer goes to the listener of the call that started the load.
    if (!sdk.secondLoading.insert(placementId).second) return;  // the load on the way answers
    ads->backend().load(AdNetwork::Vanta, *kind, placementId, [listener, placementId](const AdLoadResult& result) {
        report<LoadListener>(
            listener,
            [placementId, result](LoadListener& l) {
                if (result.filled) l.onAdLoaded(placementId);
                else l.onAdFailedToLoad(placementId, LoadError::NoFill, result.errorMessage);
            },
            [placementId, filled = result.filled](AdNetworkSystem::SdkState& s) {
                // Cleared whether or not an ad came, since an id left here would make later loads
                // return without a request. After a no-fill the placement is in neither set and
                // can be asked for again.
                s.secondLoading.erase(placementId);
                if (filled) s.secondLoaded.insert(placementId);
            });
    });
}

void Advertisement::show(const std::string& placementId, ShowListener* listener) {
    auto* ads = AdNetworkSystem::current();
    if (!ads) return;
    auto failed = [listener, placementId](int code, const std::string& message) {
        report<ShowListener>(listener, [placementId, error = showError(code), message](ShowListener& l) {
            l.onShowFailure(placementId, error, message);
        });
    };
    auto& sdk = ads->sdk();
    if (!sdk.secondInitialized) {
        report<ShowListener>(listener, [placementId](ShowListener& l) {
            l.onShowFailure(placementId, ShowError::NotInitialized, "The SDK has not started");
        });
        return;
    }
    auto kind = ads->backend().placementKind(AdNetwork::Vanta, placementId);
    // An unknown placement and one that is not loaded get the same NotReady answer here, while
    // load tells an unknown one apart as InvalidArgument.
    if (!kind || !sdk.secondLoaded.contains(placementId)) return failed(AdBackend::kShowNotReady, "Placement not ready");

    AdShowEvents events;
    // A failed show has no state update, so the placement stays loaded: after AlreadyShowing it
    // can be shown later without another load.
    events.failed = failed;
    events.started = [listener, placementId] {
        report<ShowListener>(
            listener, [placementId](ShowListener& l) { l.onShowStart(placementId); },
            [placementId](AdNetworkSystem::SdkState& s) { s.secondLoaded.erase(placementId); });  // load it again
    };
    events.clicked = [listener, placementId] {
        report<ShowListener>(listener, [placementId](ShowListener& l) { l.onShowClick(placementId); });
    };
    events.closed = [listener, placementId](AdShowEnd end) {
        report<ShowListener>(listener, [placementId, state = completion(end)](ShowListener& l) {
            l.onShowComplete(placementId, state);
        });
    };
    ads->backend().show(AdNetwork::Vanta, *kind, placementId, std::move(events));
}

}  // namespace gemhop::platform::vanta
