// A session observer for tests: remembers every effect the session asks for and hands each
// command to whoever plays the radio.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "link/session_observer.h"

namespace qm310::testing {

using Bytes = std::vector<std::uint8_t>;

class RecordingObserver : public link::SessionObserver {
  public:
    // --- what the test sets up ---
    bool linkOpen = true;
    std::function<void(std::span<const std::uint8_t>)> radio;
    // What commandStillLeaving answers: part of the last command is still in the port's output.
    bool outputLeaving = false;

    // --- what the session did ---
    std::vector<Bytes> sent;
    // For each discard of the port's input: how many commands had gone out before it.
    std::vector<std::size_t> inputDiscards;
    std::vector<link::SessionProgress> progressCalls;
    std::vector<link::SessionStatus> statusTexts;
    bool supervisionTimer = false;
    std::vector<Bytes> decoded;
    std::vector<link::SessionOutcome> outcomes;
    std::vector<link::SessionResult> results;
    // For each end reported: how many commands had gone out before it.
    std::vector<std::size_t> sentAtEnd;

    // The commands sent since the last call, so scenarios can check them step by step.
    std::vector<Bytes> takeSent() {
        std::vector<Bytes> fresh(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
        taken_ = sent.size();
        return fresh;
    }
    link::SessionProgress progress() const {
        return progressCalls.empty() ? link::SessionProgress{} : progressCalls.back();
    }

    bool isLinkOpen() const override { return linkOpen; }
    void send(std::span<const std::uint8_t> command) override {
        sent.emplace_back(command.begin(), command.end());
        if (radio) {
            radio(command);
        }
    }
    void discardWaitingInput() override { inputDiscards.push_back(sent.size()); }
    bool commandStillLeaving() const override { return outputLeaving; }
    void setSupervisionRunning(bool running) override { supervisionTimer = running; }
    void reportStatus(link::SessionStatus status) override { statusTexts.push_back(status); }
    void reportProgress(link::SessionProgress progress) override {
        progressCalls.push_back(progress);
    }
    void reportImage(std::span<const std::uint8_t> bytes) override {
        decoded.emplace_back(bytes.begin(), bytes.end());
    }
    void reportEnd(const link::SessionResult& result) override {
        outcomes.push_back(result.outcome);
        results.push_back(result);
        sentAtEnd.push_back(sent.size());
    }

  private:
    std::size_t taken_ = 0;
};

}  // namespace qm310::testing
