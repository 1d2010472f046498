/*
 * Keeps a block of progress lines at the bottom of a terminal and rewrites it in place. Sessions
 * report through their Row, which stores the new state and asks the board to redraw; messages go
 * through print, which lifts the block, writes the line and puts the block back. drawn_ tells
 * whether the block stands and the cursor is below it, and the upward moves depend on that. Off a
 * terminal drawn_ stays false, so no cursor moves are written.
 */
#include "cli/progress_board.h"

#include <algorithm>

#include "cli/command.h"

namespace qm310::cli {

namespace {

// A device path can be long; its end tells the ports apart.
constexpr std::size_t kMostLabelWidth = 24;

std::string shortLabel(const std::string& label) {
    if (label.size() <= kMostLabelWidth) {
        return label;
    }
    // A label of 30 characters becomes "..." and its last 21, which is 24 in all.
    return "..." + label.substr(label.size() - (kMostLabelWidth - 3));
}

// The cursor moves: to the start of the line n lines up, and clearing from the cursor down.
std::string up(std::size_t lines) {
    // Counts one terminal line per row. The count is never 0, since drawing is only ever reached
    // through an existing row.
    return "\r\x1b[" + std::to_string(lines) + "A";
}
constexpr std::string_view kClearBelow = "\x1b[J";

}  // namespace

class ProgressBoard::Row : public SessionDisplay {
  public:
    Row(ProgressBoard& board, std::string label) : label_(std::move(label)), board_(board) {}

    void showProgress(int maximum, int value, std::optional<i18n::MessageId>) override {
        bar_ = progressBar(maximum, value);
        board_.redraw();
    }
    void hideProgress() override {
        // Without a bar there is nothing to take away, so the redraw is spared.
        if (!bar_.empty()) {
            bar_.clear();
            board_.redraw();
        }
    }
    void showMessage(i18n::MessageId message) override {
        board_.print(std::string(kProgramName) + ": " + label_ + ": " +
                     std::string(englishText(message)));
    }

    std::string label_;
    std::string stage_;
    std::string bar_;

  private:
    ProgressBoard& board_;
};

ProgressBoard::ProgressBoard(std::ostream& err, bool terminal,
                             const std::vector<std::string>& labels)
    : err_(err), terminal_(terminal) {
    for (const std::string& label : labels) {
        // A port's name, as the command line gave it.
        rows_.push_back(std::make_unique<Row>(*this, shown(label)));
        labelWidth_ = std::max(labelWidth_, shortLabel(label).size());
    }
}

ProgressBoard::~ProgressBoard() {
    erase();
}

SessionDisplay& ProgressBoard::row(std::size_t index) {
    return *rows_.at(index);
}

void ProgressBoard::setStage(std::size_t index, std::string_view stage) {
    Row& row = *rows_.at(index);
    // A repeated stage keeps its bar and, off a terminal, writes no second line.
    if (row.stage_ == stage) {
        return;
    }
    row.stage_ = stage;
    row.bar_.clear();
    if (terminal_) {
        redraw();
    } else {
        err_ << kProgramName << ": " << row.label_ << ": " << stage << '\n' << std::flush;
    }
}

void ProgressBoard::print(std::string_view line) {
    // Remembered first because erase resets drawn_. Rows that were not standing are not brought up
    // by a message.
    const bool wasDrawn = drawn_;
    erase();
    err_ << line << '\n';
    if (wasDrawn) {
        redraw();
    }
    err_ << std::flush;
}

void ProgressBoard::erase() {
    if (drawn_) {
        err_ << up(rows_.size()) << kClearBelow << std::flush;
        drawn_ = false;
    }
}

void ProgressBoard::redraw() {
    if (!terminal_) {
        return;
    }
    // Moves up only over a standing block; the first drawing starts at the cursor. The block is
    // gathered in one string and written at once.
    std::string text = drawn_ ? up(rows_.size()) : std::string();
    for (const std::unique_ptr<Row>& row : rows_) {
        std::string label = shortLabel(row->label_);
        label.resize(labelWidth_, ' ');
        std::string stage = row->stage_;
        // Pads short stages to 9 characters so that the bars line up: "writing" gets 2 blanks. The
        // maximum keeps a longer stage from being cut.
        stage.resize(std::max<std::size_t>(stage.size(), 9), ' ');
        // Each line cleared first: a shorter line leaves nothing of the last behind.
        text += "\x1b[2K" + label + "  " + stage + " " + row->bar_ + "\n";
    }
    err_ << text << std::flush;
    drawn_ = true;
}

}  // namespace qm310::cli
