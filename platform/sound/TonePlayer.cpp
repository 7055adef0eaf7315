/*
 * Passes tones from its callers to one detached thread through a ToneStream guarded by mutex_. The
 * first play starts run, which loads the plugin, opens the server and then loops: it waits until
 * the stream has something to sound, renders a chunk under the lock and writes it outside the
 * lock. The state goes from NotStarted through Opening to Sounding. A failed load, open or write
 * ends the thread and leaves the player Silent, after which play does nothing.
 */
#include "sound/TonePlayer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaObject>
#include <vector>

#include "sound/SoundSink.h"

namespace {

// Queued ahead of what is heard: a new tone waits at most this long, and the
// player's thread has this much time to come back to the server.
constexpr int BufferMs = 25;
// Five chunks fill the 25 ms buffer. A play or stop takes effect at the next chunk rendered, so
// larger chunks would answer later.
constexpr std::size_t ChunkFrames = SampleRate / 200;  // 5 ms

struct Sink {
    SoundSinkOpen open = nullptr;
    SoundSinkWrite write = nullptr;
    SoundSinkLatency latency = nullptr;
    SoundSinkClose close = nullptr;
};

// The plugin beside the programs: <prefix>/lib/programas-numericos, as
// installed and as built.
bool loadSink(const QString& path, Sink& sink, std::string& reason) {
    // The QLibrary object goes away on return, but its destructor does not unload the library, so
    // the resolved pointers stay valid.
    QLibrary library(path);
    if (!library.load()) {
        reason = library.errorString().toStdString();
        return false;
    }
    sink.open = reinterpret_cast<SoundSinkOpen>(library.resolve(SoundSinkOpenName));
    sink.write = reinterpret_cast<SoundSinkWrite>(library.resolve(SoundSinkWriteName));
    sink.latency = reinterpret_cast<SoundSinkLatency>(library.resolve(SoundSinkLatencyName));
    sink.close = reinterpret_cast<SoundSinkClose>(library.resolve(SoundSinkCloseName));
    // run calls all four without checking them again.
    if (!sink.open || !sink.write || !sink.latency || !sink.close) {
        reason = "the sound plugin lacks its calls";
        return false;
    }
    return true;
}

}  // namespace

TonePlayer& TonePlayer::instance() {
    // Never destroyed: its thread may be waiting on a server when the
    // program ends, and the program does not wait for it.
    static TonePlayer* player = new TonePlayer;
    return *player;
}

void TonePlayer::play(const Tone& tone) {
    std::lock_guard lock(mutex_);
    // Returning before anything is stored means a player that is not allowed never starts its
    // thread or loads the plugin.
    if (!allowed_ || state_ == State::Silent) return;
    stream_.start(tone);
    asked_ = std::chrono::steady_clock::now();
    // A second play before the thread takes this flag only moves asked_ forward, so tonesStarted
    // counts the two as one.
    timing_ = true;
    if (state_ == State::NotStarted) {
        // Set under the lock, so a play that arrives while the server is being opened starts no
        // second thread; its tone waits in the stream.
        state_ = State::Opening;
        // Asked of the application here, on its own thread.
        const QString plugin =
            QCoreApplication::applicationDirPath() + QStringLiteral("/" SOUND_PLUGIN_FROM_BIN);
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        std::thread([this, plugin, name] { run(plugin, name); }).detach();
    }
    wake_.notify_one();
}

void TonePlayer::stop() {
    std::lock_guard lock(mutex_);
    stream_.stop();
    wake_.notify_one();
}

void TonePlayer::allow(bool allowed) {
    std::lock_guard lock(mutex_);
    allowed_ = allowed;
    if (!allowed) stream_.stop();
}

TonePlayer::State TonePlayer::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::string TonePlayer::silentReason() const {
    std::lock_guard lock(mutex_);
    return reason_;
}

void TonePlayer::whenSilent(std::function<void()> tell) {
    std::lock_guard lock(mutex_);
    tellSilent_ = std::move(tell);
}

std::chrono::microseconds TonePlayer::lastStartDelay() const {
    std::lock_guard lock(mutex_);
    return startDelay_;
}

int TonePlayer::tonesStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void TonePlayer::fallSilent(const std::string& reason) {
    std::function<void()> tell;
    {
        std::lock_guard lock(mutex_);
        state_ = State::Silent;
        reason_ = reason;
        stream_.stop();
        // Copied under the lock and posted after releasing it, to run later from the application's
        // event loop. A callback registered after this point is not told.
        tell = tellSilent_;
    }
    if (QCoreApplication* application = QCoreApplication::instance(); application && tell)
        QMetaObject::invokeMethod(application, tell, Qt::QueuedConnection);
}

void TonePlayer::run(const QString& plugin, const QByteArray& application) {
    Sink sink;
    std::string reason;
    if (!loadSink(plugin, sink, reason)) return fallSilent(reason);
    char error[256] = "";
    SoundSink* server = sink.open(application.constData(), SampleRate, BufferMs, error, sizeof error);
    if (!server) return fallSilent(error);
    {
        std::lock_guard lock(mutex_);
        state_ = State::Sounding;
    }
    std::vector<std::int16_t> chunk(Channels * ChunkFrames);
    for (;;) {
        bool timed = false;
        std::chrono::steady_clock::time_point asked;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so a tone asked for while the server was
            // opening is not missed.
            wake_.wait(lock, [this] { return !stream_.idle(); });
            stream_.render(chunk.data(), ChunkFrames);
            timed = std::exchange(timing_, false);
            asked = asked_;
        }
        if (timed) {
            // The tone's first sample is heard once what the server holds is.
            const auto queued = std::chrono::microseconds(sink.latency(server));
            std::lock_guard lock(mutex_);
            startDelay_ = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - asked) +
                          queued;
            ++started_;
        }
        // The write may block until there is room, which also paces the loop. Holding the lock
        // here would make play and stop wait on the server.
        if (!sink.write(server, chunk.data(), chunk.size() * sizeof chunk[0])) {
            sink.close(server);
            return fallSilent("the sound server went away");
        }
    }
}
