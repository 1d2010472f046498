/*
 * Gathers the program's bytes and writes them as one '>' line only when an answer, a session end
 * or a closed line follows, so line breaks follow the dialogue, not the read sizes. The first byte
 * after a session has ended opens the next one and restarts its counts.
 */
#include "transcript.h"

#include <cstdio>

namespace qm310::sim {

Transcript::Transcript(const std::string& path) : enabled_(!path.empty()) {
    if (enabled_) {
        out_.open(path, std::ios::binary | std::ios::trunc);
    }
}

void Transcript::received(std::uint8_t byte, Clock::time_point at) {
    if (!enabled_) {
        return;
    }
    if (!inSession_) {
        inSession_ = true;
        started_ = at;
        bytesIn_ = bytesOut_ = 0;
    }
    pending_.push_back(byte);
    ++bytesIn_;
}

void Transcript::answered(const std::vector<std::vector<std::uint8_t>>& pieces) {
    if (!enabled_) {
        return;
    }
    // The command must stand above its answer. Joining the pieces then gives a split reply the
    // same single '<' line as a whole one.
    flushReceived();
    std::vector<std::uint8_t> answer;
    for (const auto& piece : pieces) {
        answer.insert(answer.end(), piece.begin(), piece.end());
    }
    bytesOut_ += answer.size();
    writeLine('<', answer);
}

void Transcript::sessionEnded(Clock::time_point at) {
    if (!enabled_ || !inSession_) {
        return;
    }
    // Bytes that got no answer are still pending here; left unflushed, they would run into the
    // next session's first '>' line.
    flushReceived();
    const double seconds = std::chrono::duration<double>(at - started_).count();
    char line[96];
    std::snprintf(line, sizeof line, "= session: %zu bytes in, %zu bytes out, %.3f s\n", bytesIn_,
                  bytesOut_, seconds);
    out_ << line << std::flush;
    inSession_ = false;
}

void Transcript::lineClosed() {
    if (!enabled_ || !inSession_) {
        return;
    }
    flushReceived();
    out_ << "= line closed\n" << std::flush;
    inSession_ = false;
}

void Transcript::flushReceived() {
    if (!pending_.empty()) {
        writeLine('>', pending_);
        pending_.clear();
    }
}

void Transcript::writeLine(char mark, std::span<const std::uint8_t> bytes) {
    std::string line(1, mark);
    // Holds a space, two digits and the terminating null: 0x0A becomes " 0A".
    char hex[4];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", byte);
        line += hex;
    }
    out_ << line << '\n' << std::flush;
}

}  // namespace qm310::sim
