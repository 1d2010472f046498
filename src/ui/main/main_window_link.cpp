// The main window's side of the radio: its one serial link, the port dialog loaded at start-up,
// and the programming session behind the read and write commands, with what the session shows
// in the window.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "link/serial_link.h"
#include "ports/settings_port_map_store.h"
#include "ports/system_ports.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/main_window.h"
#include "ui/main/port_dialog.h"
#include "ui/main/window_session.h"

namespace qm310::ui {
namespace {

// The file of the port map inside a scratch configuration folder, beside the parameter file.
constexpr char kPortMapFileName[] = "qm310.ini";

// The COM slots as the user's port map and the system's ports give them; with a scratch folder
// (the demo, the tests) its own port map is read instead of the user's.
ports::ComSlotMap settingsSlotMap() {
    if (const std::optional<QString> scratch = configFolderOverride()) {
        return ports::systemComSlotMap(
            ports::SettingsPortMapStore(QDir(*scratch).filePath(QLatin1String(kPortMapFileName))));
    }
    return ports::systemComSlotMap(ports::SettingsPortMapStore());
}

}  // namespace

void MainWindow::setUpLink(std::optional<ports::ComSlotMap> slotMap) {
    link_ = new link::SerialLink(this);
    // Listing the system's ports waits for the port dialog's load, after the first frame.
    givenSlotMap_ = std::move(slotMap);
    windowSession_ = new WindowSession(*this, *link_, this);
    sessionLine = new QLabel(statusBar());
    sessionLine->setObjectName(QStringLiteral("sessionLine"));
    sessionLine->setTextFormat(Qt::PlainText);  // it names ports and files
    sessionLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(sessionLine, 1);
    connect(windowSession_, &WindowSession::summarized, this,
            [this](const SessionSummary& summary) {
                lastSession_ = summary;
                showSessionSummary();
            });
    connect(windowSession_, &WindowSession::profileRead, this,
            [this] { nameData(DataOrigin::Radio); });
    connect(readAction, &QAction::triggered, this, [this] {
        finishStartUp();
        // A read replaces the window's data: unsaved changes are asked about first. With the
        // menu disabled or no port open the read starts nothing (or only says why), so nothing
        // is asked then.
        if (programmingMenu->isEnabled() && link_->isOpen() && !settleUnsavedChanges()) {
            return;
        }
        windowSession_->readFromRadio();
    });
    connect(writeAction, &QAction::triggered, this, [this] {
        finishStartUp();
        // The channel check's findings are asked about where the write would start, as unsaved
        // changes are before a read.
        if (programmingMenu->isEnabled() && link_->isOpen() && !writeDespiteFindings()) {
            return;
        }
        windowSession_->writeToRadio();
    });
    connect(portAction, &QAction::triggered, this, [this] {
        finishStartUp();
        if (portDialog_ != nullptr) {
            portDialog_->open();
        }
    });
}

void MainWindow::showSessionSummary() {
    // As high empty as with a text of the language (the Chinese font's lines are taller), so
    // that the first one takes no room from the window's content; a switch grows it once.
    sessionLine->setText(ui::catalogText(i18n::MessageId::SummaryReadDone));
    sessionLine->setMinimumHeight(
        std::max(sessionLine->minimumHeight(), sessionLine->sizeHint().height()));
    sessionLine->setText(lastSession_ ? summaryText(*lastSession_, i18n::currentLanguage())
                                      : QString());
    // The line's name says what it is; what it says is read as its description.
    sessionLine->setAccessibleDescription(sessionLine->text());
}

void MainWindow::loadPortDialog() {
    link_->setSlotMap(givenSlotMap_ ? std::move(*givenSlotMap_) : settingsSlotMap());
    givenSlotMap_.reset();
    // Loaded hidden: the probe of COM1 to COM20 opens the saved port, or the only one there is.
    portDialog_ = new PortDialog(*link_, *deviceTree_, this);
    portDialog_->load(portNumber_);
    portNumber_ = portDialog_->portNumber();
    connect(portDialog_, &PortDialog::portNumberChanged, this,
            [this](int port) { portNumber_ = port; });
}

const link::ProgrammingSession& MainWindow::session() const {
    return windowSession_->session();
}

bool MainWindow::programmingCommandsEnabled() const {
    return programmingMenu->isEnabled();
}

void MainWindow::setProgrammingControlsEnabled(bool enabled) {
    toolbar->setEnabled(enabled);
    programmingMenu->setEnabled(enabled);
    for (const char* key : {"read", "write"}) {
        if (QAction* button = toolbarButton(QString::fromLatin1(key))) {
            button->setEnabled(enabled);
        }
    }
}

void MainWindow::focusBandSelection() {
    bandGroup->setEnabled(true);
    bandGroup->bandList->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showProgress(int maximum, int value) {
    progressBar->setRange(0, maximum);
    progressBar->setValue(value);
    progressBar->setVisible(true);
}

void MainWindow::hideProgress() {
    progressBar->setVisible(false);
}

void MainWindow::setStatusVisible(bool visible) {
    statusLabel->setVisible(visible);
}

void MainWindow::commitOpenEdit() {
    channelGrid->commitEdit();
}

}  // namespace qm310::ui
