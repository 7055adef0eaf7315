#pragma once
// A seeded random user: types random texts into random edits, clicks random
// buttons and answers every box at random, checking after each action what
// must always hold. The seed comes from RANDOM_USE_SEED when set, and is in
// every failure message, so a failing run can be replayed.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "testing/FormTesting.h"

// What the random user just did, for the check that follows it.
struct RandomAction {
    TEdit* typedInto = nullptr;   // the edit typed or pasted into, or
    TButton* clicked = nullptr;   // the button clicked
    std::vector<ModalBox> boxes;  // and the boxes that click opened, in order
};

// What a window shows never holds a value that is not a finite number.
void AssertShowsNoNonFinite(const AnsiString& text);

// Long use as a user fills a window and empties it, again and again: cycle()
// run cycles times. Resident memory after the last stays within limitMiB of
// what it was after the first tenth (what the first fillings leave, Qt's
// caches and the allocator's pools, is not taken for growth). Prints the
// figures, one "soak:" line.
void SoakInCycles(const AnsiString& caption, int cycles, const std::function<void()>& cycle, double limitMiB);

class RandomUser {
public:
    RandomUser();

    std::uint64_t Seed() const { return seed_; }

    // Numbers of every size and form in both separators, letters, blanks,
    // empty texts and stray symbols.
    std::string RandomText();
    Reply RandomReply(const ModalBox& box);

    // Runs the actions; check runs after each one.
    void Run(TForm* form, const std::vector<TEdit*>& edits, const std::vector<TButton*>& buttons, int actions,
             const std::function<void(const RandomAction&)>& check);

    // The window a soak uses: opened afresh, its program's data reset, and its
    // edits and buttons as they are now.
    struct SoakedWindow {
        std::function<TForm*()> open;
        std::function<std::vector<TEdit*>()> edits;
        std::function<std::vector<TButton*>()> buttons;
    };

    // A long day's use: 100,000 actions as Run does them. Resident memory after
    // them stays within 2 MiB of what it was after the first 1,000, and the last
    // 1,000 take at most 1.2 times the processor time of the first 1,000. The
    // last 1,000 are the first 1,000 again, on the window opened afresh, so that
    // the same handlers do the same work on the same data: what a full table
    // costs more is not taken for a slower process; the quickest of three such
    // replays counts. Prints the figures, one "soak:" line.
    void Soak(const SoakedWindow& window, const std::function<void(const RandomAction&)>& check);

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

    std::uint64_t seed_;
    int done_ = 0;  // actions run so far, for the failure messages
    std::mt19937_64 engine_;
};
