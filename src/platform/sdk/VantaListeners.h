#pragma once
// What the second ad network's SDK reports, to the listeners the game gives it: one for
// its start-up, one for loading and one for showing. Every report arrives on the main
// loop. A listener that has been destroyed by then is not called (each carries a token the
// SDK watches).
#include <memory>
#include <string>

namespace gemhop::platform::vanta {

enum class ShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };
enum class InitializationError { Unknown, InternalError, InvalidArgument };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing,
                       InternalError };

class ListenerLifetime {
public:
    std::weak_ptr<const void> lifetime() const { return token_; }

protected:
    ListenerLifetime() = default;
    ListenerLifetime(const ListenerLifetime&) = delete;
    ListenerLifetime& operator=(const ListenerLifetime&) = delete;
    ~ListenerLifetime() = default;

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

class InitializationListener : public ListenerLifetime {
public:
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(InitializationError error, const std::string& message) = 0;

protected:
    ~InitializationListener() = default;
};

class LoadListener : public ListenerLifetime {
public:
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;

protected:
    ~LoadListener() = default;
};

class ShowListener : public ListenerLifetime {
public:
    virtual void onShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, ShowCompletionState state) = 0;

protected:
    ~ShowListener() = default;
};

}  // namespace gemhop::platform::vanta
