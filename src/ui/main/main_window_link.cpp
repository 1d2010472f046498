// The main window's side of the radio: its one serial link, the port dialog loaded at start-up,
// and the programming session behind the read and write commands.
#include <QAction>
#include <QDir>

#include "link/port_probe.h"
#include "link/serial_link.h"
#include "link/settings_port_map_store.h"
#include "ui/main/app_paths.h"
#include "ui/main/main_window.h"
#include "ui/main/port_dialog.h"
#include "ui/main/window_session.h"

namespace qm310::ui {
namespace {

// The file of the port map inside a scratch configuration folder, beside the parameter file.
constexpr char kPortMapFileName[] = "qm310.ini";

// The COM slots as the user's port map and the system's ports give them; with a scratch folder
// (the demo, the tests) its own port map is read instead of the user's.
link::ComSlotMap settingsSlotMap() {
    if (const std::optional<QString> scratch = configFolderOverride()) {
        return link::systemComSlotMap(
            link::SettingsPortMapStore(QDir(*scratch).filePath(QLatin1String(kPortMapFileName))));
    }
    return link::systemComSlotMap(link::SettingsPortMapStore());
}

}  // namespace

void MainWindow::setUpLink(std::optional<link::ComSlotMap> slotMap) {
    link_ = new link::SerialLink(this);
    link_->setSlotMap(slotMap ? std::move(*slotMap) : settingsSlotMap());
    windowSession_ = new WindowSession(*this, *link_);
    connect(mnureadFre, &QAction::triggered, windowSession_, &WindowSession::mnureadFre_Click);
    connect(mnuwriteFre, &QAction::triggered, windowSession_, &WindowSession::mnuwriteFre_Click);
}

void MainWindow::loadPortDialog() {
    // Loaded hidden: the probe of COM1 to COM20 opens the saved port, or the only one there is.
    portDialog_ = new PortDialog(*link_, this);
    portDialog_->load(portNumber_);
    portNumber_ = portDialog_->portNumber();
    connect(portDialog_, &PortDialog::portNumberChanged, this,
            [this](int port) { portNumber_ = port; });
    connect(mnucom, &QAction::triggered, portDialog_, &PortDialog::open);
}

link::ProgrammingSession& MainWindow::session() {
    return windowSession_->session();
}

}  // namespace qm310::ui
