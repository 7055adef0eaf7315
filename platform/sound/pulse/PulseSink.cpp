// The sound sink on PulseAudio's simple API (PipeWire answers it as well),
// built as a plugin so that libpulse is loaded only when a chart first sounds.

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdio>

#include "sound/SoundSink.h"

struct SoundSink {
    pa_simple* stream;
};

extern "C" {

__attribute__((visibility("default"))) SoundSink* sound_sink_open(const char* application, int rate,
                                                                  int bufferMs, char* error,
                                                                  std::size_t errorSize) {
    const pa_sample_spec format{
        .format = PA_SAMPLE_S16LE, .rate = static_cast<uint32_t>(rate), .channels = 2};
    const auto bytes =
        static_cast<uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(bufferMs) * 1000, &format));
    const auto start = static_cast<uint32_t>(pa_usec_to_bytes(5000, &format));
    // A short queue: a key's tone starts within it. Playing starts as soon
    // as a few milliseconds are queued.
    const pa_buffer_attr attr{.maxlength = static_cast<uint32_t>(-1),
                              .tlength = bytes,
                              .prebuf = start,
                              .minreq = static_cast<uint32_t>(-1),
                              .fragsize = static_cast<uint32_t>(-1)};
    int code = 0;
    pa_simple* stream = pa_simple_new(nullptr, application, PA_STREAM_PLAYBACK, nullptr, "Gráfica", &format,
                                      nullptr, &attr, &code);
    if (!stream) {
        if (error && errorSize) {
            // Copied by hand: the caller's buffer has no size the compiler knows.
            const char* reason = pa_strerror(code);
            std::size_t length = 0;
            for (; reason && reason[length] && length + 1 < errorSize; ++length)
                error[length] = reason[length];
            error[length] = '\0';
        }
        return nullptr;
    }
    return new SoundSink{stream};
}

__attribute__((visibility("default"))) bool sound_sink_write(SoundSink* sink, const void* data,
                                                             std::size_t bytes) {
    int code = 0;
    return pa_simple_write(sink->stream, data, bytes, &code) == 0;
}

__attribute__((visibility("default"))) long long sound_sink_latency(SoundSink* sink) {
    int code = 0;
    const pa_usec_t latency = pa_simple_get_latency(sink->stream, &code);
    return latency == static_cast<pa_usec_t>(-1) ? 0 : static_cast<long long>(latency);
}

__attribute__((visibility("default"))) void sound_sink_close(SoundSink* sink) {
    pa_simple_free(sink->stream);
    delete sink;
}
}
