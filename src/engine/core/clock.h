#pragma once

#include <cstdint>

namespace engine {

/// The source of all time. Nothing else reads the system's clocks, so a driven run repeats exactly.
/// Every value is in seconds and stands still during a frame.
class Clock {
public:
    static constexpr double kStep = 1.0 / 60;
    /// After a stall, game time catches up by this many steps at most.
    static constexpr int kMaxStepsPerFrame = 4;
    /// Waits compare with this much slack, so that 60 frames make a second despite rounding.
    static constexpr double kSlack = 1e-5;

    explicit Clock(double utcAtStart = 0) : utcOrigin(utcAtStart) {}

    /// Begins a frame `elapsed` real seconds after the last. Returns the number of physics steps that are due.
    int Advance(double elapsed);
    /// Lets real time pass without a frame, as while the application is suspended.
    void Skip(double elapsed) { realTime += elapsed; }

    /// Scaled time: the game's own.
    double Time() const { return time; }
    double RealTime() const { return realTime; }
    /// Since 1970.
    double UtcTime() const { return utcOrigin + realTime; }

    /// Scaled length of this frame, or of the step during a physics step.
    float DeltaTime() const { return static_cast<float>(inStep ? kStep : delta); }
    float RealDeltaTime() const { return static_cast<float>(realDelta); }
    std::int64_t FrameCount() const { return frameCount; }

    void SetInStep(bool stepping) { inStep = stepping; }
    bool InStep() const { return inStep; }

    float timeScale = 1;

private:
    double utcOrigin;
    double time = 0;
    double realTime = 0;
    double delta = 0;
    double realDelta = 0;
    double unstepped = 0;
    std::int64_t frameCount = 0;
    bool inStep = false;
};

}  // namespace engine
