// The line pacing: ten bits a byte at the chosen speed, one byte after the other.
#include "sim/line_pacer.h"

#include <gtest/gtest.h>

namespace qm310::sim {
namespace {

using namespace std::chrono_literals;
using Clock = LinePacer::Clock;

TEST(LinePacer, AByteTakesTenBitTimes) {
    // Ten bits at 9600 baud last 1,041,666.67 ns, which must round up, while 8,333,333.33 ns at
    // 1200 baud rounds down: the time is rounded to the nearest nanosecond.
    EXPECT_EQ(LinePacer(9600).byteTime(), std::chrono::nanoseconds(1'041'667));
    EXPECT_EQ(LinePacer(1200).byteTime(), std::chrono::nanoseconds(8'333'333));
    EXPECT_TRUE(LinePacer(9600).paced());
    EXPECT_FALSE(LinePacer(0).paced());
}

TEST(LinePacer, BytesHandedOverTogetherFollowEachOther) {
    LinePacer pacer(10'000);  // 1 ms a byte
    const Clock::time_point start{1s};
    EXPECT_EQ(pacer.nextByte(start), start + 1ms);
    EXPECT_EQ(pacer.nextByte(start), start + 2ms);
    // Handed over at 0.5 ms, but the line is busy until 2 ms, so the byte ends at 3 ms.
    EXPECT_EQ(pacer.nextByte(start + 500us), start + 3ms);
}

TEST(LinePacer, AnIdleLineStartsAfresh) {
    LinePacer pacer(10'000);
    const Clock::time_point start{1s};
    pacer.nextByte(start);
    // The first byte ended at 1 ms; idle time earns no credit, so 10 ms plus one byte gives 11 ms.
    EXPECT_EQ(pacer.nextByte(start + 10ms), start + 11ms);
}

TEST(LinePacer, UnpacedLineHandsEveryByteOverAtOnce) {
    LinePacer pacer(0);
    const Clock::time_point start{1s};
    EXPECT_EQ(pacer.nextByte(start), start);
    EXPECT_EQ(pacer.nextByte(start), start);
}

}  // namespace
}  // namespace qm310::sim
