#pragma once
// The process's one player of tones. A thread of its own feeds the sound
// server, so a tone never waits on the window's thread nor the window on it;
// the server's library is loaded on the first tone (SoundSink.h), so a program
// that sounds nothing starts as fast as before. Where no server answers, or
// the plugin or the server's library is missing, it stays silent for the rest
// of the run, and says so once, on the thread of the application's events.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "sound/TonePlan.h"
#include "sound/ToneSynth.h"

class TonePlayer {
public:
    static TonePlayer& instance();

    // Starts the tone now, cutting short the one sounding.
    void play(const Tone& tone);
    // Fades out what sounds.
    void stop();

    // Whether tones reach a sound server at all; on unless a caller turns it
    // off (the window tests, which run where there is none to hear).
    void allow(bool allowed);

    enum class State { NotStarted, Opening, Sounding, Silent };
    State state() const;
    // Why it is silent, for a test's failure message.
    std::string silentReason() const;
    // Told once, on the application's thread, when it falls silent.
    void whenSilent(std::function<void()> tell);

    // The time from the last play() to its tone's first sample heard: the
    // wait for the player's thread and what the server still had queued.
    std::chrono::microseconds lastStartDelay() const;
    int tonesStarted() const;

private:
    TonePlayer() = default;
    void run(const QString& plugin, const QByteArray& application);
    void fallSilent(const std::string& reason);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    ToneStream stream_;
    State state_ = State::NotStarted;
    bool allowed_ = true;
    std::string reason_;
    std::function<void()> tellSilent_;
    std::chrono::steady_clock::time_point asked_;
    bool timing_ = false;  // a tone asked for and not yet handed to the server
    std::chrono::microseconds startDelay_{0};
    int started_ = 0;
};
