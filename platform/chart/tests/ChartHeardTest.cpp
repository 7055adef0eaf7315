// A chart heard through a real sound server: PulseAudio, started here in a
// private runtime folder with a null sink whose monitor parec records. An
// ascending class of five walked plays five tones of rising pitch, left to
// right; Space plays them in order, four a second. Without a server the walk
// goes on silent and the window says so once. Each test needs a process of
// its own (CTest runs them so): the player is the process's one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "../../sound/tests/Measure.h"
#include "ChartSamples.h"
#include "OpenedChart.h"
#include "chart/ChartLayout.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWalker.h"
#include "chart/ChartWindow.h"
#include "forms/access/Announcements.h"
#include "sound/TonePlayer.h"
#include "testing/FormTesting.h"

namespace {

using namespace std::chrono_literals;

ChartModel ascendingClass() {
    return Bars({{"Ana", 2}, {"Beto", 4}, {"Carla", 6}, {"Dora", 8}, {"Eva", 10}});
}

// One tone found in a recording.
struct Heard {
    double start;    // seconds into the recording
    double seconds;  // how long it sounded
    double hz;
    double balance;  // -1 all left .. 1 all right
};

// The tones of a recording: runs of 5 ms windows louder than a whisper,
// their pitch measured clear of their soft edges.
std::vector<Heard> tonesIn(const std::vector<std::int16_t>& s) {
    const std::size_t window = SampleRate / 200;
    std::vector<Heard> heard;
    std::size_t from = 0;
    bool sounding = false;
    const auto close = [&](std::size_t to) {
        const std::size_t edge = SampleRate / 50;  // 20 ms
        if (to - from < 3 * edge) return;          // a click, not a tone
        const double left = measure::Rms(s, from + edge, to - edge, 0);
        const double right = measure::Rms(s, from + edge, to - edge, 1);
        const int louder = right > left ? 1 : 0;
        heard.push_back({static_cast<double>(from) / SampleRate, static_cast<double>(to - from) / SampleRate,
                         measure::Pitch(s, from + edge, to - edge, louder), (right - left) / (right + left)});
    };
    for (std::size_t at = 0; at + window <= measure::Frames(s); at += window) {
        const bool loud =
            std::max(measure::Rms(s, at, at + window, 0), measure::Rms(s, at, at + window, 1)) > 300;
        if (loud && !sounding) from = at;
        if (!loud && sounding) close(at);
        sounding = loud;
    }
    if (sounding) close(measure::Frames(s));
    return heard;
}

// Whether PulseAudio's library is loaded in this process.
bool pulseLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse");
}

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "{at " << h.start << " s, " << h.seconds << " s, " << h.hz << " Hz, balance " << h.balance
               << "}";
}

// A window of the ascending class, the keyboard on its chart.
class ChartOnScreen : public OpenedChart {
protected:
    void openChart(const ChartModel& model = ascendingClass()) { OpenedChart::openChart(model); }
    void TearDown() override {
        OpenedChart::TearDown();
        TonePlayer::instance().allow(false);
    }
    // A key as the user presses it; it must come back at once, whatever the sound does.
    void press(Qt::Key key) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(chart->view(), key);
        EXPECT_LT(clock.elapsed(), 50) << "a key waited on the sound";
    }
    const ChartWalker& walker() const { return chart->view()->walker(); }
    // What the element reached should sound, on the axes as drawn.
    Tone planned(int place) const {
        const ChartModel& model = chart->model();
        return ToneOf(model, LayOutChart(model, QRectF(chart->view()->rect()), chart->view()->font()),
                      walker().order()[place]);
    }
};

class ChartHeard : public ChartOnScreen {
protected:
    static void SetUpTestSuite() {
        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        const QString parec = QStandardPaths::findExecutable("parec");
        if (pulseaudio.isEmpty() || parec.isEmpty()) {
            skip =
                "pulseaudio and parec are not installed (pulseaudio, pulseaudio-utils: scripts/install-deps)";
            return;
        }
        folder = std::make_unique<QTemporaryDir>();
        const QString run = folder->path() + "/run";
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        socket = run + "/native";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", run);
        env.insert("HOME", folder->path());
        env.insert("PULSE_SERVER", "unix:" + socket);
        server = std::make_unique<QProcess>();
        server->setProcessEnvironment(env);
        server->setStandardOutputFile(folder->path() + "/pulse.log");
        server->setStandardErrorFile(folder->path() + "/pulse.log");
        server->start(pulseaudio,
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                       "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
                       "--load=module-null-sink sink_name=heard rate=44100 channels=2"});
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket) && clock.elapsed() < 10000 && server->state() != QProcess::NotRunning)
            QTest::qWait(50);
        if (!QFile::exists(socket)) {
            skip.clear();
            failure = "PulseAudio did not start; its log: " + folder->path().toStdString() + "/pulse.log";
            return;
        }
        // The player finds the server as any program does.
        qputenv("XDG_RUNTIME_DIR", run.toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        qputenv("PULSE_SINK", "heard");
        environment = env;
    }
    static void TearDownTestSuite() {
        if (server) {
            server->terminate();
            server->waitForFinished(5000);
        }
        server.reset();
        folder.reset();
    }

    void SetUp() override {
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_EQ(TonePlayer::instance().state(), TonePlayer::State::NotStarted)
            << "run each test in a process of its own, as CTest does";
        TonePlayer::instance().allow(true);
        openChart();
        recording = folder->path() + "/heard.raw";
        recorder = std::make_unique<QProcess>();
        recorder->setProcessEnvironment(environment);
        recorder->setStandardOutputFile(recording);
        recorder->start(QStandardPaths::findExecutable("parec"),
                        {"-d", "heard.monitor", "--format=s16le", "--rate=44100", "--channels=2",
                         "--latency-msec=20", "--raw"});
        ASSERT_TRUE(ExpectSoon([this] { return QFileInfo(recording).size() > 0; }, "parec to record"));
    }
    // What was heard from the start of the recording until now.
    std::vector<Heard> heard() {
        QTest::qWait(300);  // the last tone's end reaches the recording
        recorder->terminate();
        recorder->waitForFinished(5000);
        QFile file(recording);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        samples.resize(samples.size() / Channels * Channels);
        return tonesIn(samples);
    }
    // Five tones, each the pitch planned for its bar, rising, and left to right.
    void expectTheClass(const std::vector<Heard>& tones) {
        ASSERT_EQ(tones.size(), 5u) << testing::PrintToString(tones);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(tones[i].hz / planned(i).fromHz, 1, 0.01) << i << " " << tones[i];
            EXPECT_NEAR(tones[i].seconds, planned(i).seconds, 0.03) << tones[i];
            if (i == 0) continue;
            EXPECT_GT(tones[i].hz, tones[i - 1].hz * 1.1) << testing::PrintToString(tones);
            EXPECT_GT(tones[i].balance, tones[i - 1].balance) << testing::PrintToString(tones);
        }
        EXPECT_LT(tones.front().balance, -0.9) << "the first on the left";
        EXPECT_GT(tones.back().balance, 0.9) << "the last on the right";
    }

    static inline std::string skip, failure;
    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<QProcess> server;
    static inline QString socket;
    static inline QProcessEnvironment environment;
    QString recording;
    std::unique_ptr<QProcess> recorder;
};

TEST_F(ChartHeard, WalkingAnAscendingClassPlaysFiveTonesOfRisingPitch) {
    // Nothing of the sound server's library before the first tone: a chart
    // opened and never walked costs none of it.
    EXPECT_FALSE(pulseLoaded());
    std::vector<std::chrono::microseconds> delays;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Right);
        EXPECT_EQ(walker().place(), i);
        QTest::qWait(300);
        EXPECT_EQ(TonePlayer::instance().tonesStarted(), i + 1) << TonePlayer::instance().silentReason();
        delays.push_back(TonePlayer::instance().lastStartDelay());
    }
    EXPECT_TRUE(pulseLoaded());
    expectTheClass(heard());
    // From the key to the tone's first sample heard; the first also loads
    // the server's library and connects.
    for (std::size_t i = 1; i < delays.size(); ++i) EXPECT_LT(delays[i], 50ms) << i;
    EXPECT_LT(delays[0], 250ms);
}

TEST_F(ChartHeard, SpacePlaysTheClassInOrderFourASecond) {
    press(Qt::Key_Space);
    ASSERT_TRUE(ExpectSoon([this] { return !walker().playing(); }, "the playing to end"));
    EXPECT_EQ(walker().place(), 4);
    const std::vector<Heard> tones = heard();
    expectTheClass(tones);
    for (std::size_t i = 1; i < tones.size(); ++i)
        EXPECT_NEAR(tones[i].start - tones[i - 1].start, Tones::PlayInterval, 0.06)
            << testing::PrintToString(tones);
}

TEST_F(ChartHeard, TheLineGlidesFromItsFirstEndToItsLast) {
    chart->setModel(Scatter({{0, 1}, {4, 2}}, XY{2, 1}));
    press(Qt::Key_End);
    ASSERT_EQ(walker().current(), (ChartElement{ChartElement::Kind::Line, 0}));
    const Tone glide = planned(walker().place());
    QTest::qWait(static_cast<int>(glide.seconds * 1000));
    const std::vector<Heard> tones = heard();
    ASSERT_EQ(tones.size(), 1u) << testing::PrintToString(tones);
    EXPECT_NEAR(tones[0].seconds, glide.seconds, 0.03);
    // Heard whole, its pitch is between its ends, evenly in octaves.
    EXPECT_GT(tones[0].hz, glide.fromHz * 1.05);
    EXPECT_LT(tones[0].hz, glide.toHz / 1.05);
    EXPECT_GT(glide.toHz, glide.fromHz * 2) << "the line rises steeply";
}

TEST_F(ChartHeard, MutedTheWalkIsSilent) {
    press(Qt::Key_M);
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Right);
        QTest::qWait(200);
    }
    EXPECT_EQ(walker().place(), 2);
    EXPECT_TRUE(heard().empty());
}

// ---- where no sound server answers ----

class ChartUnheard : public ChartOnScreen {
protected:
    void SetUp() override {
        ASSERT_EQ(TonePlayer::instance().state(), TonePlayer::State::NotStarted)
            << "run each test in a process of its own, as CTest does";
        // No server there, and none started in its place: the address is given.
        qputenv("PULSE_SERVER", ("unix:" + folder.path() + "/no-server-here").toUtf8());
        TonePlayer::instance().allow(true);
        openChart();
    }
    QTemporaryDir folder;
};

TEST_F(ChartUnheard, TheWalkGoesOnSilentAndTheWindowSaysItOnceAndPrintsNothing) {
    // What the process writes to its standard error while the chart is walked.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    dup2(fileno(caught), STDERR_FILENO);

    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(walker().place(), 1);
    const bool silent = ExpectSoon([] { return TonePlayer::instance().state() == TonePlayer::State::Silent; },
                                   "the player to give up");
    EXPECT_TRUE(ExpectSoon([this] { return LastAnnouncement(chart) == QString::fromUtf8(NoSoundText); },
                           "the window to say there is no sound"));
    // Said once: walked on and played, nothing more is said.
    chart->setProperty("lastAnnouncement", QString());
    press(Qt::Key_End);
    press(Qt::Key_Home);
    press(Qt::Key_Space);
    ASSERT_TRUE(ExpectSoon([this] { return !walker().playing(); }, "the playing to end"));
    EXPECT_EQ(walker().place(), 4);
    QTest::qWait(200);
    EXPECT_EQ(LastAnnouncement(chart), QString());

    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(caught);
    // Lines of the offscreen platform itself, which a real screen has not, aside.
    std::string printed;
    char line[1024];
    while (std::fgets(line, sizeof line, caught))
        if (!std::string(line).starts_with("This plugin does not support")) printed += line;
    std::fclose(caught);
    EXPECT_TRUE(silent) << TonePlayer::instance().silentReason();
    EXPECT_EQ(printed, "");
}

}  // namespace
