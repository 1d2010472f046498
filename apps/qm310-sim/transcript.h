// --transcript: every byte between the program and the simulated radio, written down as hex lines
// that do not depend on how the bytes happened to be split on the line, so that two programs
// (or one program on two systems) that speak alike give the same lines.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace qm310::sim {

class Transcript {
  public:
    using Clock = std::chrono::steady_clock;

    // Writes nothing when path is empty; false from ok() when the file cannot be written.
    explicit Transcript(const std::string& path);
    bool ok() const { return !enabled_ || out_.good(); }

    // One byte from the program, and when it arrived.
    void received(std::uint8_t byte, Clock::time_point at);
    // The radio's answer to what came before it, all its pieces.
    void answered(const std::vector<std::vector<std::uint8_t>>& pieces);
    // The end command's last byte has come: the session is over.
    void sessionEnded(Clock::time_point at);
    // The program closed the line, in a session or between two.
    void lineClosed();

  private:
    void writeLine(char mark, std::span<const std::uint8_t> bytes);
    void flushReceived();

    bool enabled_ = false;
    std::ofstream out_;
    std::vector<std::uint8_t> pending_;
    bool inSession_ = false;
    Clock::time_point started_{};
    std::size_t bytesIn_ = 0;
    std::size_t bytesOut_ = 0;
};

}  // namespace qm310::sim
