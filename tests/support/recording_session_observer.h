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

struct ProgressState {
    bool visible = false;
    int maximum = 0;
    int value = 0;
    bool operator==(const ProgressState&) const = default;
};

class RecordingObserver : public link::SessionObserver {
  public:
    // --- what the test sets up ---
    bool linkOpen = true;
    bool service = false;
    std::string passwordFieldText;
    std::string commPasswordText;
    model::MemoryImage image = model::MemoryImage(model::kImageSize, 0xFF);
    std::function<void(std::span<const std::uint8_t>)> radio;
    // What commandStillLeaving answers: part of the last command is still in the port's output.
    bool outputLeaving = false;

    // --- what the session did ---
    std::vector<Bytes> sent;
    // For each discard of the port's input: how many commands had gone out before it.
    std::vector<std::size_t> inputDiscards;
    std::vector<bool> controlsCalls;
    int focusCalls = 0;
    std::vector<ProgressState> progressCalls;
    std::vector<i18n::MessageId> statusTexts;
    bool statusVisible = false;
    bool supervisionTimer = false;
    bool displayTimer = false;
    std::vector<std::pair<i18n::MessageId, link::MessageIcon>> messages;
    int encodeCalls = 0;
    std::vector<Bytes> decoded;
    std::vector<link::SessionOutcome> outcomes;

    // The commands sent since the last call, so scenarios can check them step by step.
    std::vector<Bytes> takeSent() {
        std::vector<Bytes> fresh(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
        taken_ = sent.size();
        return fresh;
    }
    std::optional<bool> controlsEnabled() const {
        return controlsCalls.empty() ? std::nullopt : std::optional(controlsCalls.back());
    }
    ProgressState progress() const {
        return progressCalls.empty() ? ProgressState{} : progressCalls.back();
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
    void setControlsEnabled(bool enabled) override { controlsCalls.push_back(enabled); }
    void focusBandSelection() override { ++focusCalls; }
    void setProgress(bool visible, int maximum, int value) override {
        progressCalls.push_back({visible, maximum, value});
    }
    void setStatusText(i18n::MessageId text) override { statusTexts.push_back(text); }
    void setStatusVisible(bool visible) override { statusVisible = visible; }
    void setTimerEnabled(link::SessionTimer timer, bool enabled) override {
        (timer == link::SessionTimer::Supervision ? supervisionTimer : displayTimer) = enabled;
    }
    void showMessage(i18n::MessageId message, link::MessageIcon icon) override {
        messages.emplace_back(message, icon);
    }
    model::MemoryImage encodeImage() override {
        ++encodeCalls;
        return image;
    }
    void decodeImage(std::span<const std::uint8_t> bytes) override {
        decoded.emplace_back(bytes.begin(), bytes.end());
    }
    bool serviceFlag() const override { return service; }
    std::string passwordField() const override { return passwordFieldText; }
    std::string commPassword() const override { return commPasswordText; }
    void sessionEnded(link::SessionOutcome outcome) override { outcomes.push_back(outcome); }

  private:
    std::size_t taken_ = 0;
};

}  // namespace qm310::testing
