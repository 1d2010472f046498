#include "cli/write_job.h"

#include <unistd.h>

#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/cli_application.h"
#include "cli/field_differences.h"
#include "cli/fleet_log.h"
#include "cli/progress_board.h"
#include "cli/radio_backup.h"
#include "cli/radio_job.h"
#include "cli/stop_signals.h"
#include "cli/terminal_session.h"
#include "i18n/write_report.h"
#include "link/serial_link.h"
#include "model/memory_image.h"
#include "model/profile_diff.h"
#include "platform/user_folders.h"
#include "storage/backup_store.h"

namespace qm310::cli {

namespace {

using Clock = std::chrono::steady_clock;

// The words of the summary and of the record.
constexpr std::string_view kOk = "ok";
constexpr std::string_view kVerified = "verified";
constexpr std::string_view kDiffers = "differs";
constexpr std::string_view kNotVerified = "not verified";
constexpr std::string_view kCheckFailed = "failed";

// The stages a radio's line shows.
constexpr std::string_view kWriting = "writing";
constexpr std::string_view kChecking = "checking";
constexpr std::string_view kDone = "done";
constexpr std::string_view kFailed = "failed";

struct RadioRun {
    explicit RadioRun(std::string name) : port(std::move(name)) {}

    std::string port;
    // The device the port names, every link followed; empty for a slot without one.
    std::string device;
    link::SerialLink link;
    std::unique_ptr<TerminalSession> session;
    Clock::time_point started;
    double seconds = 0;
    bool done = false;
    int exitCode = kExitRadio;
    std::string result;
    std::string_view verify = kNotVerified;
    std::vector<std::string> differences;  // the lines of a check that found some
};

std::string canonicalDevice(const std::string& device) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(device, error);
    return error ? device : resolved.string();
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

class FleetWrite {
  public:
    FleetWrite(const WriteJob& job, const CommandIo& io)
        : job_(job), io_(io), terminal_(&io.err == &std::cerr && ::isatty(STDERR_FILENO) == 1) {
        for (const std::string& port : job.ports) {
            radios_.push_back(std::make_unique<RadioRun>(port));
        }
        if (single()) {
            line_ = std::make_unique<ProgressLine>(io.err, terminal_);
        } else {
            board_ = std::make_unique<ProgressBoard>(io.err, terminal_, job.ports);
        }
    }

    int run() {
        // The way back for a radio whose write breaks off: the last backup from before this job.
        // What the job keeps itself (the written image, the radios read back) is no way back.
        wayBack_ = storage::newestBackup(platform::backupFolder());
        // Ctrl+C and the like: every radio finishes the block on its line and is told to leave
        // programming mode; nothing new starts.
        const StopSignals stopSignals([this] { stopAll(); });
        for (std::size_t i = 0; i < radios_.size(); ++i) {
            startWrite(i);
        }
        if (running_ > 0) {
            loop_.exec();
        }
        if (board_) {
            board_->erase();
        }
        const int code = finish();
        // Where no radio was left with a mix of settings, the program ends as the signal would
        // have ended it; the ports are closed and the end commands gone by now.
        if (stopSignals.received() != 0 && code != kExitSuccess && code != kExitIncompleteWrite) {
            endBySignal(stopSignals.received());
        }
        return code;
    }

  private:
    bool single() const { return radios_.size() == 1; }

    SessionDisplay& displayOf(std::size_t i) { return single() ? *line_ : board_->row(i); }

    void setStage(std::size_t i, std::string_view stage) {
        if (board_) {
            board_->setStage(i, stage);
        }
    }

    // Lines for standard error: straight out for one radio, above the rows for several.
    void say(const std::string& lines) {
        if (board_) {
            std::istringstream in(lines);
            for (std::string line; std::getline(in, line);) {
                board_->print(line);
            }
        } else {
            io_.err << lines << std::flush;
        }
    }

    void startWrite(std::size_t i) {
        RadioRun& radio = *radios_[i];
        radio.started = Clock::now();
        // Two names for one port (a /dev/serial/by-id link and its device, a COM slot and its
        // device) are found before the second is opened: the system lets root open it twice,
        // and two sessions would mix their commands in the one radio; anyone else would find
        // the port busy, held by this very program.
        const std::string device = deviceOfPort(radio.port);
        radio.device = device.empty() ? std::string() : canonicalDevice(device);
        for (std::size_t j = 0; j < i; ++j) {
            if (!radio.device.empty() && radios_[j]->device == radio.device) {
                end(i, kExitUsage, "failed: the same port as " + radios_[j]->port, kNotVerified);
                return;
            }
        }
        std::ostringstream refusal;
        if (!openPort(radio.link, radio.port, refusal)) {
            say(refusal.str());
            end(i, kExitFile, "failed: the port cannot be opened", kNotVerified);
            return;
        }
        ++running_;
        setStage(i, kWriting);
        RadioJobSetup setup;
        setup.image = job_.image;
        setup.service = job_.service;
        startSession(i, RadioJob::Write, std::move(setup),
                     [this, i](link::SessionOutcome outcome) { writeEnded(i, outcome); });
    }

    void startSession(std::size_t i, RadioJob kind, RadioJobSetup setup,
                      std::function<void(link::SessionOutcome)> ended) {
        RadioRun& radio = *radios_[i];
        // The session before may be the one whose end brought us here: it stays until the end.
        if (radio.session) {
            ended_.push_back(std::move(radio.session));
        }
        radio.session =
            std::make_unique<TerminalSession>(radio.link, std::move(setup), displayOf(i));
        if (!radio.session->start(kind, std::move(ended))) {
            stop(i, kExitFile, "failed: the port is not open", kNotVerified);
        }
    }

    void stopAll() {
        stopRequested_ = true;
        for (const std::unique_ptr<RadioRun>& radio : radios_) {
            if (!radio->done && radio->session) {
                radio->session->requestStop();
            }
        }
    }

    void writeEnded(std::size_t i, link::SessionOutcome outcome) {
        RadioRun& radio = *radios_[i];
        if (outcome != link::SessionOutcome::Succeeded) {
            writeBrokeOff(i, outcome);
            return;
        }
        // One image, so one backup of it however many radios took it.
        if (!writtenBackupKept_) {
            writtenBackupKept_ = true;
            std::ostringstream warning;
            keepBackup(job_.image, storage::BackupKind::Written, warning);
            say(warning.str());
        }
        successText_ = radio.session->statusText();
        if (!job_.verify || stopRequested_) {
            stop(i, kExitSuccess, std::string(kOk), kNotVerified);
            return;
        }
        // The check reads the radio as a read command of its own would: the port closed after
        // the end command has left, and opened again.
        radio.link.close();
        std::ostringstream refusal;
        if (!openPort(radio.link, radio.port, refusal)) {
            say(refusal.str());
            stop(i, kExitFile, std::string(kOk), kCheckFailed);
            return;
        }
        setStage(i, kChecking);
        startSession(i, RadioJob::Read, {},
                     [this, i](link::SessionOutcome outcome) { checkEnded(i, outcome); });
    }

    // A write that did not complete says how far it got once a block had gone out; once the
    // radio has taken one, it may hold a mix of old and new settings, which the exit code tells.
    void writeBrokeOff(std::size_t i, link::SessionOutcome outcome) {
        RadioRun& radio = *radios_[i];
        std::string result = "failed: " + std::string(outcomeWords(outcome));
        int exitCode = kExitRadio;
        if (const std::optional<link::WriteBreakOff> breakOff = radio.session->writeBreakOff()) {
            say(std::string(kProgramName) + ": " + (single() ? "" : shown(radio.port) + ": ") +
                i18n::writeBreakOffReport(
                    breakOff->acknowledged, breakOff->total, i18n::Language::English,
                    wayBack_ ? std::optional<std::string>(shown(wayBack_->string()))
                             : std::nullopt) +
                "\n");
            result += " after " + std::to_string(breakOff->acknowledged) + " of " +
                      std::to_string(breakOff->total) + " blocks";
            if (breakOff->acknowledged > 0) {
                exitCode = kExitIncompleteWrite;
            }
        }
        stop(i, exitCode, std::move(result), kNotVerified);
    }

    void checkEnded(std::size_t i, link::SessionOutcome outcome) {
        RadioRun& radio = *radios_[i];
        if (outcome != link::SessionOutcome::Succeeded) {
            say(std::string(kProgramName) + ": " + shown(radio.port) +
                ": the write went through, but the radio could not be read back to check it: " +
                std::string(outcomeWords(outcome)) + "\n");
            stop(i, kExitRadio, std::string(kOk), kCheckFailed);
            return;
        }
        const std::vector<std::uint8_t>& readBack = radio.session->readBytes();
        std::ostringstream warning;
        keepBackup(model::imageOfRead(readBack), storage::BackupKind::Read, warning);
        say(warning.str());
        const model::WriteCheck check = model::checkWrite(job_.image, readBack, job_.service);
        if (check.matches()) {
            stop(i, kExitSuccess, std::string(kOk), kVerified);
            return;
        }
        for (const model::FieldDifference& difference : check.fields) {
            radio.differences.push_back(differenceLine(difference));
        }
        for (const model::WriteCheck::Byte& byte : check.bytes) {
            radio.differences.push_back(byteDifferenceLine(byte));
        }
        stop(i, kExitVerifyDiffers, std::string(kOk), kDiffers);
    }

    // A radio whose sessions ran: its port is closed (which lets the end command leave).
    void stop(std::size_t i, int exitCode, std::string result, std::string_view verify) {
        radios_[i]->link.close();
        --running_;
        end(i, exitCode, std::move(result), verify);
        if (running_ == 0) {
            loop_.quit();
        }
    }

    void end(std::size_t i, int exitCode, std::string result, std::string_view verify) {
        RadioRun& radio = *radios_[i];
        radio.done = true;
        radio.exitCode = exitCode;
        radio.result = std::move(result);
        radio.verify = verify;
        radio.seconds = std::chrono::duration<double>(Clock::now() - radio.started).count();
        setStage(i, exitCode == kExitSuccess         ? kDone
                    : exitCode == kExitVerifyDiffers ? kDiffers
                                                     : kFailed);
        if (job_.logPath) {
            std::ostringstream failure;
            const std::string line = csvLine({std::chrono::system_clock::now(), radio.port,
                                              job_.file, radio.result, std::string(verify)});
            if (!appendToLog(*job_.logPath, line, failure)) {
                logFailed_ = true;
                say(failure.str());
            }
        }
    }

    int finish() {
        if (single()) {
            reportOne(*radios_.front());
        } else {
            for (const std::unique_ptr<RadioRun>& radio : radios_) {
                io_.out << shown(radio->port) << ": " << shown(radio->result) << ", "
                        << secondsText(radio->seconds) << ", " << radio->verify << '\n';
                for (const std::string& line : radio->differences) {
                    io_.out << "    " << line << '\n';
                }
            }
        }
        std::vector<int> codes;
        for (const std::unique_ptr<RadioRun>& radio : radios_) {
            codes.push_back(radio->exitCode);
        }
        const int code = single() ? codes.front() : fleetExitCode(codes);
        // The radios are fine, but the record the user asked for is not complete.
        return code == kExitSuccess && logFailed_ ? kExitFile : code;
    }

    void reportOne(const RadioRun& radio) {
        if (radio.result != kOk) {
            return;  // the session or the port has said why
        }
        if (radio.verify != kDiffers) {
            io_.out << englishText(successText_.value_or(i18n::MessageId::WriteSuccess)) << '\n';
            return;
        }
        // No success first: the radio took the write but holds something else.
        io_.out << englishText(i18n::MessageId::CliWrittenButDiffers) << '\n';
        for (const std::string& line : radio.differences) {
            io_.out << line << '\n';
        }
        errorLine(io_.err) << "the radio does not hold what was written: "
                           << radio.differences.size()
                           << (radio.differences.size() == 1 ? " value differs" : " values differ")
                           << " (listed on standard output)\n";
    }

    const WriteJob& job_;
    const CommandIo& io_;
    bool terminal_;
    std::unique_ptr<ProgressLine> line_;
    std::unique_ptr<ProgressBoard> board_;
    std::vector<std::unique_ptr<RadioRun>> radios_;
    std::vector<std::unique_ptr<TerminalSession>> ended_;  // sessions done with, kept to the end
    QEventLoop loop_;
    std::size_t running_ = 0;
    bool writtenBackupKept_ = false;
    std::optional<std::filesystem::path> wayBack_;
    bool stopRequested_ = false;
    bool logFailed_ = false;
    std::optional<i18n::MessageId> successText_;
};

}  // namespace

int fleetExitCode(const std::vector<int>& radioExitCodes) {
    const auto all = [&](auto test) {
        return std::all_of(radioExitCodes.begin(), radioExitCodes.end(), test);
    };
    // A radio left with a mix of old and new settings is what a script must hear of first.
    if (std::find(radioExitCodes.begin(), radioExitCodes.end(), kExitIncompleteWrite) !=
        radioExitCodes.end()) {
        return kExitIncompleteWrite;
    }
    if (all([](int code) { return code == kExitSuccess; })) {
        return kExitSuccess;
    }
    if (all([](int code) { return code == kExitSuccess || code == kExitVerifyDiffers; })) {
        return kExitVerifyDiffers;
    }
    return kExitRadio;
}

int runWriteJob(const WriteJob& job, const CommandIo& io) {
    const std::unique_ptr<QCoreApplication> application = ensureApplication();
    // The record is checked before any radio is touched: a log that cannot be written would
    // otherwise be found only once the radios are done.
    if (job.logPath && !appendToLog(*job.logPath, {}, io.err)) {
        return kExitFile;
    }
    FleetWrite fleet(job, io);
    return fleet.run();
}

}  // namespace qm310::cli
