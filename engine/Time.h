#pragma once
// Frame time as the game reads it. The clock is driven from outside: the window feeds real time,
// tests and the headless runner feed fixed steps.
namespace engine {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0;           // scaled frame time
    float unscaledDeltaTime = 0;   // real frame time
    double time = 0;               // scaled time since start
    double unscaledTime = 0;       // real time since start
    float fixedDeltaTime = 0.02f;  // physics step, in scaled time
    bool inFixedStep = false;      // deltaTime reads fixedDeltaTime inside the physics step
    long long frameCount = 0;
    // A long frame runs at most this many physics steps; the rest of the backlog is dropped.
    int maxFixedStepsPerFrame = 10;
    double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace engine
