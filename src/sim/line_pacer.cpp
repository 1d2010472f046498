/*
 * Turns a baud rate into a time per byte and queues bytes behind one another; at 9600 baud a byte
 * takes 1,041,667 ns.
 */
#include "sim/line_pacer.h"

#include <algorithm>

namespace qm310::sim {

LinePacer::LinePacer(int baud)
    : byteTime_(baud > 0 ? std::chrono::duration_cast<Clock::duration>(
                               std::chrono::nanoseconds((10'000'000'000LL + baud / 2) / baud))
                         : Clock::duration::zero()) {}

LinePacer::Clock::time_point LinePacer::nextByte(Clock::time_point now) {
    lineFreeAt_ = std::max(now, lineFreeAt_) + byteTime_;
    return lineFreeAt_;
}

}  // namespace qm310::sim
