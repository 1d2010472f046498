// Paces one direction of the simulated line: when each byte has fully crossed a wire of the
// chosen speed, ten bits a byte (start, eight data bits, stop).
#pragma once

#include <chrono>

namespace qm310::sim {

class LinePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // baud 0: no pacing, every byte is through at once.
    explicit LinePacer(int baud);

    bool paced() const { return byteTime_ > Clock::duration::zero(); }
    Clock::duration byteTime() const { return byteTime_; }

    // The moment the next byte is through when it was handed to the line at `now`: a byte cannot
    // start before the one ahead of it is through.
    Clock::time_point nextByte(Clock::time_point now);

  private:
    Clock::duration byteTime_;
    Clock::time_point lineFreeAt_{};
};

}  // namespace qm310::sim
