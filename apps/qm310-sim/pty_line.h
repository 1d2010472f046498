// The pseudo-terminal the simulated radio sits on. The simulator holds the master side for its
// whole run; programs open, close and reopen the slave device like a serial port.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm310::sim {

class PtyLine {
  public:
    // Opens a raw pseudo-terminal (no echo, no line editing, no CR/LF translation), or gives the
    // system's reason why it could not.
    static std::optional<PtyLine> open(std::string& error);

    PtyLine(PtyLine&& other) noexcept;
    PtyLine& operator=(PtyLine&&) = delete;
    PtyLine(const PtyLine&) = delete;
    ~PtyLine();

    int fd() const { return master_; }
    const std::string& devicePath() const { return devicePath_; }

    enum class ReadStatus { Data, Nothing, Closed };
    // Whatever the program has sent so far; Closed once no program holds the device open.
    ReadStatus read(std::vector<std::uint8_t>& bytes);
    // False when the program closed the device before all bytes were taken.
    bool write(std::span<const std::uint8_t> bytes);
    // Replies that the last program left unread would greet the next one; drop them.
    void discardUnread();

  private:
    PtyLine(int master, std::string devicePath);

    int master_;
    std::string devicePath_;
};

}  // namespace qm310::sim
