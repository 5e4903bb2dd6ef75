#pragma once
// Game time, unscaled time and real time of the running engine.
namespace gemhop::platform {

class Time {
public:
    // The fixed length of one frame of real time.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    static float deltaTime();            // this frame's game time: 1/60 s × time scale
    static float unscaledDeltaTime();    // this frame's real length, 1/60 s
    static float fixedDeltaTime();       // the physics step, the same as deltaTime
    static double time();                // game time since start-up, up to this frame
    static double unscaledTime();        // frame time since start-up, ignoring the scale
    static double realtimeSinceStartup();  // measured (exact in headless runs)
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace gemhop::platform
