#pragma once

#include <cstdint>

// The engine's clocks, in seconds. Game code reads no other, so that a stepped run repeats exactly.
namespace varnex::Time {

inline constexpr float kFrameSeconds = 1.0f / 30.0f;

// Scaled time. Inside a physics step these give the step's length and time.
float Delta();
float Now();

float UnscaledDelta();
float UnscaledNow();

// Time since launch, including stalls and pauses. It advances once per frame.
double Real();

// The calendar clock: microseconds since 1970 UTC. It advances with Real().
int64_t UnixMicroseconds();

int FrameCount();

// A new scale takes effect with the next frame.
float Scale();
void SetScale(float scale);

// Scaled seconds per physics step. While it is zero or next to it, no step runs.
float PhysicsStep();
void SetPhysicsStep(float seconds);

// The frame loop's side.
void BeginFrame(double realSeconds);
bool BeginPhysicsStep();
void EndPhysicsStep();

}  // namespace varnex::Time
