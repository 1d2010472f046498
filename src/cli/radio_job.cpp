#include "cli/radio_job.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "cli/cli_application.h"
#include "cli/port_report.h"
#include "cli/stop_signals.h"
#include "link/serial_link.h"
#include "ports/com_slot_map.h"
#include "ports/port_status.h"
#include "ports/settings_port_map_store.h"
#include "ports/system_ports.h"

namespace qm310::cli {

namespace {

// Every end other than Succeeded gives kExitRadio, a stop included; runRadioJob treats a stop by
// signal separately.
int exitCodeOf(const std::optional<link::SessionOutcome>& outcome) {
    if (!outcome) {
        return kExitFile;  // the link was closed at the start
    }
    return *outcome == link::SessionOutcome::Succeeded ? kExitSuccess : kExitRadio;
}

}  // namespace

std::string deviceOfPort(const std::string& port) {
    if (const std::optional<int> slot = ports::parseSlotName(port)) {
        return ports::systemComSlotMap(ports::SettingsPortMapStore()).device(*slot);
    }
    return port;
}

bool openPort(link::SerialLink& link, const std::string& port, std::ostream& err) {
    const std::optional<int> slot = ports::parseSlotName(port);
    if (slot) {
        link.setSlotMap(ports::systemComSlotMap(ports::SettingsPortMapStore()));
    }
    if (link.openByName(QString::fromStdString(port))) {
        return true;
    }
    const ports::PortStatus& status = link.lastStatus();
    errorLine(err) << shown(port);
    if (slot && !status.device.empty()) {
        err << " (" << shown(status.device) << ")";
    }
    err << ": " << shown(ports::describePortStatus(status)) << '\n';
    std::ostringstream prefix;
    errorLine(prefix);
    printLines(err, prefix.str(),
               portDetailLines(ports::diagnosePort(ports::systemDeviceTree(), status)));
    // What to do about it on the command line (the window's message speaks of its menu).
    errorLine(err) << englishText(i18n::MessageId::CliPortHint) << '\n';
    return false;
}

std::string_view outcomeWords(link::SessionOutcome outcome) {
    switch (outcome) {
        case link::SessionOutcome::Succeeded:
            return "done";
        case link::SessionOutcome::TimedOut:
            return "the radio did not answer in time";
        case link::SessionOutcome::LinkLost:
            return "the port went away";
        case link::SessionOutcome::Stopped:
            return "stopped on request";
        case link::SessionOutcome::WrongPassword:
            // Leaves the switch for the return below, which gives the function a result on every
            // path without a default case.
            break;
    }
    return "the radio refused the password";
}

RadioJobResult runRadioJob(RadioJob job, const std::string& port, RadioJobSetup setup,
                           const CommandIo& io) {
    // The event loop in session.run() needs an application object; this one is held until the
    // function returns.
    const std::unique_ptr<QCoreApplication> application = ensureApplication();
    link::SerialLink link;
    if (!openPort(link, port, io.err)) {
        return {kExitFile, {}, std::nullopt};
    }
    // The bar redraws its line, which only makes sense on a terminal.
    const bool progressBar = &io.err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    RadioJobResult result;
    int stopSignal = 0;
    {
        TerminalSession session(link, std::move(setup), io.err, progressBar);
        // Declared after session and so destroyed before it: the captured reference cannot outlive
        // the session.
        const StopSignals stop([&session] { session.requestStop(); });
        const std::optional<link::SessionOutcome> outcome = session.run(job);
        result.exitCode = exitCodeOf(outcome);
        if (result.exitCode == kExitSuccess) {
            result.readBytes = session.readBytes();
            result.successText = session.statusText();
        } else if (outcome == link::SessionOutcome::Stopped) {
            // Nothing in the radio changed: the program ends as the signal would have ended it,
            // only with the radio told to leave programming mode first.
            stopSignal = stop.received();
        }
    }
    // Closing waits for the end command to leave.
    link.close();
    // endBySignal does not return and no destructor runs after it, so the link has to be closed by
    // now.
    if (stopSignal != 0) {
        endBySignal(stopSignal);
    }
    return result;
}

}  // namespace qm310::cli
