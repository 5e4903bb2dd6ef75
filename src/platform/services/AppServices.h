#pragma once
// Application-wide requests that the game makes of its host: quitting and giving memory back.
namespace gemhop::platform {

class AppServices {
public:
    // Quitting is a request, not an exit: the main loop reads the flag at the end of a frame and
    // shuts down normally (which flushes the store). Safe from any thread.
    static void quit();
    static bool quitRequested();
    static void resetQuit();

    // Gives unused heap memory back to the system (called after unloading a scene).
    static void reclaimMemory();
};

}  // namespace gemhop::platform
