// The progress of several radios at once on the terminal: one line per radio, redrawn in place
// with the terminal's cursor moves, and the messages printed above the lines. On anything but a
// terminal there is nothing to redraw: each stage and message is a line of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/terminal_session.h"

namespace qm310::cli {

class ProgressBoard {
  public:
    // One row per label (the ports), in that order. terminal: err is a terminal.
    ProgressBoard(std::ostream& err, bool terminal, const std::vector<std::string>& labels);
    ~ProgressBoard();
    ProgressBoard(const ProgressBoard&) = delete;
    ProgressBoard& operator=(const ProgressBoard&) = delete;

    // What a radio's session shows goes to its row; its messages name the row's label.
    SessionDisplay& row(std::size_t index);
    // The stage a row is in, shown before its bar: "writing", "checking", "done", "failed".
    void setStage(std::size_t index, std::string_view stage);
    // A message line above the rows.
    void print(std::string_view line);
    // Takes the rows off the terminal; the messages stay.
    void erase();

  private:
    class Row;
    void redraw();

    std::ostream& err_;
    bool terminal_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::size_t labelWidth_ = 0;
    bool drawn_ = false;  // the rows stand on the terminal, the cursor below them
};

}  // namespace qm310::cli
