// The window tests' own helpers, checked where a fault in them would let every
// window test pass unseen: a wait that never fails is no check.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "testing/FormTesting.h"
#include "testing/PeakMemory.h"

namespace {

using namespace std::chrono_literals;

// EXPECT_NONFATAL_FAILURE intercepts the expected failure, so it does not fail this test. held
// starts true, so that false can only come from what ExpectSoon returns.
TEST(ExpectSoon, FailsTheTestNamingWhatItWaitedForWhenTheConditionNeverHolds) {
    bool held = true;
    EXPECT_NONFATAL_FAILURE(held = ExpectSoon([] { return false; }, "the probe to hold", 50ms),
                            "waited 50 ms in vain for the probe to hold");
    EXPECT_FALSE(held);
}

TEST(ExpectSoon, FailsWhenTheConditionComesTrueOnlyAfterTheTimeout) {
    bool fired = false;
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, [&] { fired = true; });
    // Due at 2000 ms, well past the 50 ms wait: a wait that ran far over its limit would let fired
    // turn true.
    late.start(2000);
    EXPECT_NONFATAL_FAILURE(ExpectSoon([&] { return fired; }, "the late timer to fire", 50ms),
                            "the late timer to fire");
    EXPECT_FALSE(fired);
}

TEST(ExpectSoon, PassesOnceATimerMakesTheConditionTrueHandlingEventsMeanwhile) {
    bool fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
    timer.start(100);
    // No events have been handled since the timer started, so the flag can only be set by those
    // handled during the wait.
    ASSERT_FALSE(fired);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ExpectSoon([&] { return fired; }, "the timer to fire", 5s));
    EXPECT_TRUE(fired);
    EXPECT_LT(clock.elapsed(), 5000) << "it waited out its timeout instead of returning when the timer fired";
}

TEST(ExpectSoon, ReportsItsFailureAtTheLineThatWaited) {
    ::testing::TestPartResultArray results;
    int line = 0;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The call must stay on the very next line, since its expected line number is worked out
        // here.
        line = __LINE__ + 1;
        ExpectSoon([] { return false; }, "nothing", 10ms);
    }
    // The fake reporter is gone by now, so these checks report to the real test; the size comes
    // first because element 0 must exist.
    ASSERT_EQ(results.size(), 1);
    const ::testing::TestPartResult& failure = results.GetTestPartResult(0);
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_EQ(failure.line_number(), line);
    EXPECT_STREQ(failure.file_name(), __FILE__);
}

char* volatile seen = nullptr;

// The paste tests' measure of "refused without being copied": it must see a
// copy of the size they guard against, freed again before it is read.
TEST(PeakMemoryGrowth, SeesABlockTouchedAndFreedDuringTheStepAndNotOneBefore) {
    constexpr std::size_t Size = 64 << 20;
    auto earlier = std::make_unique<char[]>(Size);
    std::memset(earlier.get(), 1, Size);
    earlier.reset();
    const std::optional<std::size_t> idle = PeakMemoryGrowth([] {});
    ASSERT_TRUE(idle.has_value()) << "the kernel's high-water mark could not be reset";
    EXPECT_LT(*idle, Size / 8) << "an earlier peak counted";
    const std::optional<std::size_t> copying = PeakMemoryGrowth([] {
        auto copy = std::make_unique<char[]>(Size);
        std::memset(copy.get(), 1, Size);
        seen = copy.get();  // so that the compiler keeps the block
    });
    ASSERT_TRUE(copying.has_value());
    EXPECT_GE(*copying, Size * 3 / 4);
}

}  // namespace
