#pragma once
// The few calls through which the player reaches a sound server, made by a
// plugin (pulse/PulseSink.cpp) that the player loads on a chart's first tone:
// the server's library is never loaded by a program that sounds nothing.
// Plain C, looked up by name. Every call may block; the player makes them
// from its own thread.

#include <cstddef>

extern "C" {

struct SoundSink;

// A stream of 16-bit stereo frames at rate, holding about bufferMs queued
// ahead of what is heard; nullptr where no server answers (error says why).
using SoundSinkOpen = SoundSink* (*)(const char* application, int rate, int bufferMs, char* error,
                                     std::size_t errorSize);
// Queues bytes, waiting for room; false once the server is gone.
using SoundSinkWrite = bool (*)(SoundSink* sink, const void* data, std::size_t bytes);
// How long until what is queued now is heard, in microseconds.
using SoundSinkLatency = long long (*)(SoundSink* sink);
using SoundSinkClose = void (*)(SoundSink* sink);
}

inline constexpr char SoundSinkOpenName[] = "sound_sink_open";
inline constexpr char SoundSinkWriteName[] = "sound_sink_write";
inline constexpr char SoundSinkLatencyName[] = "sound_sink_latency";
inline constexpr char SoundSinkCloseName[] = "sound_sink_close";
