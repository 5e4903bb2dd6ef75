#pragma once
// Application-wide requests that the game makes of its host: quitting and giving memory back;
// and the signals by which the host asks the game to stop.
namespace gemhop::platform {

class AppServices {
public:
    // Quitting is a request, not an exit: the main loop reads the flag at the end of a frame and
    // shuts down normally (which flushes the store). Safe from any thread.
    static void quit();
    // A quit asked by the game or by a stop signal.
    static bool quitRequested();
    // Forgets the game's quit request (a new engine starts); a stop signal is never forgotten.
    static void resetQuit();

    // From now on SIGINT (Ctrl-C), SIGTERM and SIGHUP ask for a quit instead of ending the
    // process at once, so the frame in progress finishes and the normal shutdown runs. Called
    // by the program before anything else starts (and before SDL, which then keeps its hands
    // off these signals).
    static void quitOnStopSignals();
    // The signal that asked to stop; 0 when none came.
    static int stopSignal();

    // Gives unused heap memory back to the system (called after unloading a scene).
    static void reclaimMemory();
};

}  // namespace gemhop::platform
