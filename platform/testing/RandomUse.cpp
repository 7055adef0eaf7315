/*
 * Plays a random user against a window and measures what long use costs in memory and processor
 * time. One seeded engine supplies the draws for texts, replies and choice of control, so a run
 * repeats only when the seed and the order of draws are both the same. Run makes each action and
 * hands it to the caller's check; Soak calls Run in stretches and reseeds the engine to repeat the
 * opening one for comparison. SoakInCycles needs no random user and judges memory alone. A failed
 * assertion leaves only the function it stands in, so the loops ask the test for its failure state
 * and stop.
 */
#include "testing/RandomUse.h"

#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "forms/Controls.h"

namespace {

// Read in base 10 up to the first other character: "12abc" gives 12, and a text with no number
// gives 0, not the default.
std::uint64_t chosenSeed() {
    if (const char* text = std::getenv("RANDOM_USE_SEED")) return std::strtoull(text, nullptr, 10);
    return 20261222;
}

// clang-format off
const char* const fixedTexts[] = {"",     " ",       "   ",    "0",     "-0",       "1",      "-1",
                                  "100",  "101",     "-3",     "2.5",   "2,5",      "0.1",    "0,1",
                                  "1e39", "-1e39",   "3.4e38", "1e-50", "1e4000",   "$1F",    "$",
                                  "abc",  "Ana",     "ñandú",  "Ángel", "8.5x",     ".",      "e5",
                                  "1e",   "16777217", "99999999999999999999", "2147483648", "-2147483649",
                                  "1.00000001", " 7 ", "+4", "--1", "1,5e3", "<b>x</b>"};
// clang-format on

// The process's resident memory in MiB. Linux's /proc: the standard library
// and Qt give no portable way to read it.
double residentMiB() {
    // Objects given to deleteLater() wait for the event loop; freeing them here keeps them out of
    // the figure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first number, the total size, is read only to reach the second. 2560 resident pages of
    // 4096 bytes make 10 MiB; if the read fails the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Processor time, not the clock on the wall: boxes are answered by a timer
// that waits, and a shared machine's neighbours would be timed too.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The steady clock starts at an arbitrary point, so only the difference of two readings means
// anything.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Capitals are matched anywhere in the text, inside a longer word too.
void AssertShowsNoNonFinite(const AnsiString& text) {
    ASSERT_EQ(text.str().find("INF"), std::string::npos) << text;
    ASSERT_EQ(text.str().find("NAN"), std::string::npos) << text;
}

void SoakInCycles(const AnsiString& caption, int cycles, const std::function<void()>& cycle,
                  double limitMiB) {
    // 100 cycles warm up for 10 and are judged on the other 90; fewer than 20 warm up for one.
    // cycles must be above 1, because the figure per cycle divides by cycles - warm.
    const int warm = std::max(1, cycles / 10);
    double residentWarm = 0;
    const double processor = processorSeconds();
    for (int done = 1; done <= cycles; ++done) {
        SCOPED_TRACE("cycle " + std::to_string(done));
        cycle();
        if (::testing::Test::HasFailure()) return;
        if (done == warm) residentWarm = residentMiB();
    }
    const double residentAll = residentMiB();
    std::printf("soak: %s: resident %.2f MiB after %d cycles, %.2f MiB after %d (%.1f KiB a cycle); %.3f s\n",
                caption.c_str(), residentWarm, warm, residentAll, cycles,
                (residentAll - residentWarm) * 1024.0 / (cycles - warm), processorSeconds() - processor);
    // Puts the figures out before a failure message of the check below.
    std::fflush(stdout);
    EXPECT_LT(residentAll - residentWarm, limitMiB)
        << "resident memory grew by " << residentAll - residentWarm << " MiB over " << cycles - warm
        << " cycles";
}

// The engine takes its seed from seed_, which must therefore stay declared before engine_.
RandomUser::RandomUser() : seed_(chosenSeed()), engine_(seed_) {}

std::string RandomUser::RandomText() {
    switch (below(5)) {
        case 0: return fixedTexts[below(std::size(fixedTexts))];
        // From -100 to 100, both included.
        case 1: return std::to_string(below(201) - 100);
        case 2: {  // a decimal in either separator, maybe with an exponent
            // Appended in turn: the draws in a fixed order, and no g++ 12 -Wrestrict false alarm.
            std::string text = below(4) == 0 ? "-" : "";
            // Draws of 1, 12, 0, 5, 0 and 40 give no sign, "12", a comma, "5", an exponent and -5:
            // "12,5e-5".
            text += std::to_string(below(1000));
            text += below(2) ? "." : ",";
            text += std::to_string(below(1000));
            if (below(3) == 0) {
                text += 'e';
                // Exponents run from -45 to 44, so some values lie beyond what a float can hold at
                // either end.
                text += std::to_string(below(90) - 45);
            }
            return text;
        }
        case 3: {  // a short word, names included
            static const char letters[] = "abcdeAZ xyz";
            std::string text;
            // sizeof counts the closing zero, and the - 1 keeps it from being drawn. The length is
            // 0 to 7, so this can be empty too.
            for (int i = below(8); i > 0; --i) text += letters[below(sizeof letters - 1)];
            return text;
        }
        default: {  // stray characters
            static const char symbols[] = "0123456789.,+-eE$ xX";
            std::string text;
            for (int i = below(10); i > 0; --i) text += symbols[below(sizeof symbols - 1)];
            return text;
        }
    }
}

// Only a prompt takes text: a third of its replies cancel or close it and the rest type. Other
// boxes are closed once in four times and otherwise accepted.
Reply RandomUser::RandomReply(const ModalBox& box) {
    if (box.kind != ModalBox::Kind::Prompt) return below(4) == 0 ? Reply::CloseBox() : Reply::Ok();
    switch (below(6)) {
        case 0: return Reply::Cancel();
        case 1: return Reply::CloseBox();
        default: return Reply::Type(RandomText());
    }
}

// buttons must not be empty: a click is what happens when there are no edits, and on about half
// the draws when there are.
void RandomUser::Run(TForm* form, const std::vector<TEdit*>& edits, const std::vector<TButton*>& buttons,
                     int actions, const std::function<void(const RandomAction&)>& check) {
    for (int action = 1; action <= actions; ++action) {
        // done_ runs on from one call of Run to the next, so in a soak by a new user the first
        // replay starts at action 99001.
        SCOPED_TRACE("RANDOM_USE_SEED=" + std::to_string(seed_) + ", action " + std::to_string(++done_));
        RandomAction done;
        if (!edits.empty() && below(2) == 0) {
            done.typedInto = edits[below(static_cast<int>(edits.size()))];
            const std::string text = RandomText();
            if (below(4) == 0)
                done.typedInto->SetText(text);  // as pasted
            else
                TypeInto(done.typedInto, text);
        } else {
            done.clicked = buttons[below(static_cast<int>(buttons.size()))];
            // Boxes are answered while the click is still being handled. Each answer draws from
            // the same engine, so one box more or less changes all the actions after it.
            done.boxes = WithResponder([this](const ModalBox& box) { return RandomReply(box); },
                                       [&] { Click(done.clicked); });
        }
        // Comes before the check, which can then count on a visible window with no box in front of
        // it.
        ASSERT_TRUE(form->Window()->isVisible()) << "the window closed";
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a box was left open";
        check(done);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
    }
}

void RandomUser::Soak(const SoakedWindow& window, const std::function<void(const RandomAction&)>& check) {
    constexpr int total = 100000, span = 1000;
    struct Span {
        double processor, wall;
    };
    // Asks for the edits and buttons at each call, since reopening the window replaces them.
    auto timed = [&](TForm* form) {
        const double processor = processorSeconds(), wall = wallSeconds();
        Run(form, window.edits(), window.buttons(), span, check);
        return Span{processorSeconds() - processor, wallSeconds() - wall};
    };
    // Starts the first stretch from the same engine state as the replays, even if this user has
    // drawn before.
    engine_.seed(seed_);
    TForm* form = window.open();
    const AnsiString caption = form->Caption();  // the form itself is gone by the end
    const Span first = timed(form);
    const double residentFirst = residentMiB();
    if (::testing::Test::HasFailure()) return;
    // 98,000 actions, leaving the last 1,000 of the total to the first replay.
    Run(form, window.edits(), window.buttons(), total - 2 * span, check);
    if (::testing::Test::HasFailure()) return;
    // The quickest of three replays: a neighbour on a shared machine slows a
    // run, it never speeds one up, and the first run sets the bar once.
    Span last{1e9, 1e9};
    double residentAll = 0;
    for (int replay = 0; replay < 3; ++replay) {
        engine_.seed(seed_);
        // The window is opened before timed() reads its clocks, so opening it is not counted.
        const Span run = timed(window.open());
        // Taken after the first replay, when exactly 100,000 actions are done; the other two
        // replays only serve the timing.
        if (replay == 0) residentAll = residentMiB();
        if (::testing::Test::HasFailure()) return;
        // Each clock keeps its own minimum: runs of 1.0 s (wall 1.4) and 0.9 s (wall 1.6) leave
        // 0.9 and 1.4.
        last = {std::min(last.processor, run.processor), std::min(last.wall, run.wall)};
    }

    std::printf(
        "soak: %s: resident %.2f MiB after %d actions, %.2f MiB after %d; first %d %.3f s "
        "(wall %.3f s), last %d %.3f s (wall %.3f s)\n",
        caption.c_str(), residentFirst, span, residentAll, total, span, first.processor, first.wall, span,
        last.processor, last.wall);
    std::fflush(stdout);
    EXPECT_LE(residentAll - residentFirst, 2.0) << "resident memory grew by more than 2 MiB";
    // Wall time is printed but not judged. A first stretch of 0.50 s allows 0.60 s here.
    EXPECT_LE(last.processor, 1.2 * first.processor)
        << "the last 1,000 actions took more than 1.2 times the first";
}
