#include "ui/main/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "i18n/language_mode.h"
#include "i18n/main_window_texts.h"
#include "storage/parameter_file.h"
#include "ui/common/twips.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/palette_shades.h"
#include "ui/language/localised_msg_box.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/channel_exchange_commands.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/port_dialog.h"
#include "ui/main/profile_file_commands.h"
#include "ui/main/profile_history.h"
#include "ui/main/safe_write_commands.h"
#include "ui/main/wheel_guard.h"
#include "ui/main/window_session.h"
#include "ui/pictures/svg_picture.h"

namespace qm310::ui {
namespace {

std::uint8_t asByte(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Asks for its whole content's size, where a plain scroll area asks for less so that a large
// content makes no large window: the window takes its first size and its growth after a
// language switch from it, as far as the screen has room.
class ContentArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        const QWidget* content = widget();
        const int frame = 2 * frameWidth();
        return content != nullptr ? content->sizeHint() + QSize(frame, frame)
                                  : QScrollArea::sizeHint();
    }

  protected:
    // The content sits in no layout of the area's: its new size is told to the window here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::Resize) {
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }
};

}  // namespace

MainWindow::MainWindow(MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      parameterFile_(setup.parameterFile.empty() ? parameterFilePath()
                                                 : std::move(setup.parameterFile)),
      settings_(setup.settings ? std::move(setup.settings) : userSettingsStore()) {
    setObjectName(QStringLiteral("Form1"));
    ui::setMsgBoxOwner(this);
    buildMenus();
    buildToolbar();
    buildCentralArea();
    setUpHistory();
    files_ = std::make_unique<ProfileFileCommands>(ProfileFileCommands::Host{
        this, &profile_, channelGrid, [this] { showDecodedProfile(); }, history_->runner(),
        [this] { return hasUnsavedChanges(); }, [this] { history_->markClean(); },
        [this](DataOrigin origin, const QString& path) { nameData(origin, path); }});
    deviceTree_ = setup.deviceTree != nullptr ? setup.deviceTree : &ports::systemDeviceTree();
    setUpChannelExchange();
    setUpLink(std::move(setup.slotMap));
    setUpSafeWriting(std::move(setup.backupFolder));
    setUpChannelCheck();
    connectCommands();
    registerLanguageWindows();
    startUp();
    // The designed client area, or more where the texts need it, as far as the screen has room;
    // on a smaller screen the content scrolls. The first size counts as the user's: the window
    // comes back to it after a language switch.
    const QSize designed(twips(this, 10800), twips(this, 8385) + menuBar()->sizeHint().height());
    resize(designed);
    resizeFor(fittedToScreen(designed.expandedTo(wholeContentSize())));
    userSize_ = size();
}

MainWindow::~MainWindow() {
    // The history goes last (an edit stored on the way out still runs through it), and tells the
    // menus nothing any more as it goes.
    disconnect(&history_->stack(), nullptr, this, nullptr);
    // The views edit profile_ in place and may still store an open edit while they go; they go
    // first, while the profile is there.
    deleteDialogs();
    delete takeCentralWidget();
}

void MainWindow::buildCentralArea() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The groups and the table keep their designed size and proportions; a smaller window, or
    // a small screen at a large scale, scrolls them, and a larger one shows them in its middle.
    contentArea = new ContentArea(central);
    contentArea->setObjectName(QStringLiteral("contentArea"));
    contentArea->setFrameShape(QFrame::NoFrame);
    contentArea->setWidgetResizable(false);
    contentArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));

    // The grid comes first: the band group hands it the band's limits as soon as it is built.
    channelGrid = new ChannelGrid(profile_, content);
    channelGrid->setObjectName(QStringLiteral("Grid1"));
    // The whole table always shows.
    channelGrid->setMinimumSize(channelGrid->sizeHint());
    bandGroup = new BandGroup(profile_, *channelGrid, content);
    functionSettingsGroup = new FunctionSettingsGroup(profile_, content);
    // Their lists change with the wheel only while they have the focus.
    guardListWheels(bandGroup);
    guardListWheels(functionSettingsGroup);

    auto* groups = new QHBoxLayout;
    groups->setSpacing(twips(this, 300));
    groups->addWidget(bandGroup, 0, Qt::AlignVCenter);
    groups->addWidget(functionSettingsGroup, 1);

    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(twips(this, 120), 0, twips(this, 165), 0);
    body->setSpacing(twips(this, 120));
    body->addLayout(groups);
    body->addWidget(channelGrid, 1, Qt::AlignLeft | Qt::AlignTop);
    // Always the size its texts need, in either language.
    body->setSizeConstraint(QLayout::SetFixedSize);
    contentArea->setWidget(content);

    progressBar = new QProgressBar(central);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setFixedHeight(twips(this, 420));
    // The bar comes and goes with each session; its room stays so that nothing moves.
    QSizePolicy barPolicy = progressBar->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    progressBar->setSizePolicy(barPolicy);

    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(twips(this, 120));
    outer->addWidget(contentArea, 1);
    outer->addWidget(progressBar);

    // Over the table, so it scrolls with it.
    statusLabel = new QLabel(content);
    statusLabel->setObjectName(QStringLiteral("Label"));
    // Red on the window's own background: it stands over the grid's last rows, whose numbers
    // and cells must not show through it.
    statusLabel->setAutoFillBackground(true);
    QFont bold = statusLabel->font();
    bold.setBold(true);
    statusLabel->setFont(bold);
    statusLabel->hide();
    applyPaletteShades();
    channelGrid->installEventFilter(this);
    // The current cell stays in view, however far the keys take it.
    connect(channelGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { showCell(row, column); });
}

void MainWindow::showCell(int row, int column) {
    if (row < 0 || column < 0) {
        return;
    }
    const QRect cell = channelGrid->visualRect(channelGrid->model()->index(row, column));
    const QPoint centre = channelGrid->viewport()->mapTo(contentArea->widget(), cell.center());
    contentArea->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 1, cell.height() / 2 + 1);
}

void MainWindow::applyPaletteShades() {
    // The red of the status text, lighter on a dark background so that it stays readable; the
    // background is the window's own, whatever the palette.
    QPalette red = statusLabel->palette();
    red.setResolveMask(0);
    red.setColor(QPalette::WindowText,
                 isDarkPalette(palette()) ? QColor(255, 128, 128) : QColor(255, 0, 0));
    statusLabel->setPalette(red);
}

QSize MainWindow::wholeContentSize() {
    // After new texts the sizes are asked afresh: the groups lay out their new texts now, then
    // every level up to the window forgets the sizes it kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    contentArea->widget()->layout()->activate();
    for (QWidget* part :
         {static_cast<QWidget*>(bandGroup), static_cast<QWidget*>(functionSettingsGroup),
          contentArea->widget(), static_cast<QWidget*>(contentArea), centralWidget()}) {
        part->updateGeometry();
    }
    return sizeHint();
}

QSize MainWindow::fittedToScreen(const QSize& wanted) const {
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shownOn != nullptr ? wanted.boundedTo(shownOn->availableGeometry().size()) : wanted;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placedOnScreen_) {
        placedOnScreen_ = true;
        fitFrameOnScreen();
    }
}

void MainWindow::fitFrameOnScreen() {
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shownOn == nullptr) {
        return;
    }
    // The frame is known once the window is on the screen: window and frame fit together.
    const QRect available = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize most = available.size() - frame;
    if (width() > most.width() || height() > most.height()) {
        resizeFor(size().boundedTo(most));
        userSize_ = size();
    }
    const QRect whole = frameGeometry();
    const QPoint corner(
        std::clamp(whole.left(), available.left(),
                   std::max(available.left(), available.right() - whole.width() + 1)),
        std::clamp(whole.top(), available.top(),
                   std::max(available.top(), available.bottom() - whole.height() + 1)));
    if (corner != whole.topLeft()) {
        move(corner);
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && statusLabel != nullptr) {
        applyPaletteShades();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::registerLanguageWindows() {
    languages_.addWindow({[this] { return static_cast<QWidget*>(this); }, &i18n::mainWindowTexts(),
                          [this](QWidget*) {
                              channelGrid->applyLanguage();
                              if (portDialog_ != nullptr) {
                                  portDialog_->applyLanguage();
                              }
                              history_->retranslate();
                              showUndoTexts();
                              // The table's title with what the window holds.
                              showTitle();
                              showSessionSummary();
                          }});
    addDialogWindows();
}

void MainWindow::startUp() {
    // 1. The channel table has set up its geometry and colours when it was built.
    // 2. The parameter file: lock, port number, language byte.
    const storage::ParameterValues parameters = storage::readParameterFile(parameterFile_);
    lockAction->setChecked(parameters.locked);
    portNumber_ = parameters.portNumber;
    // 3. The port dialog is loaded by finishStartUp(), after the first frame; until then the
    // link is closed and the saved port number stands.
    // 4. The time-out list.
    functionSettingsGroup->fillTimeoutList();
    // 5. Band 0, chosen by the program.
    bandGroup->selectBand(0);
    // 6. PF1 side key.
    profile_.keyAssignments.pf1Function = 10;
    // 7. Defaults.
    resetToDefaults();
    // 8. The language: a one-shot instruction in the user's settings, else the parameter byte.
    // This visit reaches the main window; the dialogs follow in finishStartUp().
    i18n::setLanguageMode(
        i18n::ResolveLanguage(*settings_, i18n::kLanguageKeyPath, parameters.languageByte));
    languages_.ApplyLanguage();
    // What start-up set is where the window's history begins.
    history_->stack().clear();
    history_->markClean();
}

void MainWindow::finishStartUp() {
    if (startUpFinished_ || shutDownDone_) {
        return;
    }
    startUpFinished_ = true;
    loadPortDialog();
    drawHiddenToolbarIcons();
    channelGrid->prepareEditors();
    // Now the language visit makes every dialog that is not there yet, in its order, each filled
    // from the profile as it is now, and gives it its texts.
    languages_.ApplyLanguage();
    emit startUpFinished();
}

bool MainWindow::event(QEvent* event) {
    // The rest of the start-up runs once the first paint pass has ended, that is once the window
    // is on the screen.
    if (event->type() == QEvent::Paint && !finishQueued_) {
        finishQueued_ = true;
        QTimer::singleShot(0, this, &MainWindow::finishStartUp);
    }
    return QMainWindow::event(event);
}

void MainWindow::resetToDefaults() {
    profile_.powerCalibration = {};
    serviceMode_.setFlag(0);
    profile_.optionalFunctions = {};
    profile_.functionSettings = {};
    functionSettingsGroup->refresh();
    progressBar->hide();
}

bool MainWindow::isLocked() const {
    return lockAction->isChecked();
}

void MainWindow::applyLock(bool locked) {
    // Menus and toolbar stay available: opening a file or reading the radio still works.
    bandGroup->setEnabled(!locked);
    functionSettingsGroup->setEnabled(!locked);
    channelGrid->setEnabled(!locked);
    // The locked grid keeps its text readable; the lock shows in its corner instead.
    channelGrid->item(0, 0)->setIcon(locked ? svgIcon(QStringLiteral(":/icons/lock.svg"),
                                                      QSize(twips(this, 240), twips(this, 240)))
                                            : QIcon());
}

void MainWindow::chooseChinese() {
    if (i18n::languageMode() == i18n::Language::English) {
        switchLanguage(i18n::Language::Chinese);
    }
}

void MainWindow::chooseEnglish() {
    if (i18n::languageMode() == i18n::Language::Chinese) {
        switchLanguage(i18n::Language::English);
    }
}

void MainWindow::switchLanguage(i18n::Language language) {
    // The switch reaches every dialog.
    finishStartUp();
    // The window grows to its new minimum while the texts change: that size is not the user's.
    const QSize chosen = userSize_;
    i18n::setLanguageMode(language);
    title_.followLanguage();
    languages_.ApplyLanguage();
    channelGrid->SetGrid1Text();
    const QSize whole = wholeContentSize();
    userSize_ = chosen;
    // The other language's texts may be longer: the window grows at once, as far as the screen
    // has room, rather than hiding them behind scroll bars. It never gets smaller than the user
    // made it, and goes back to that size when the texts need less room again.
    resizeFor(chosen.expandedTo(fittedToScreen(whole)));
}

void MainWindow::resizeFor(const QSize& size) {
    programSize_ = size;
    resize(size);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Every size but the ones the program asked for is the user's.
    if (event->size() != programSize_) {
        userSize_ = event->size();
    }
    QMainWindow::resizeEvent(event);
}

void MainWindow::showDecodedProfile() {
    // Only the flag: the leaving button and the calibration sliders stay as they are.
    serviceMode_.setFlag(0);
    refreshViews();
}

void MainWindow::setProfile(const model::RadioProfile& profile, const StepName& name) {
    history_->record(name, [&] {
        channelGrid->commitEdit();
        profile_ = profile;
        refreshViews();
    });
}

void MainWindow::refreshViews() {
    channelGrid->refresh();
    functionSettingsGroup->refresh();
    bandGroup->selectBand(profile_.band);
    for (const auto& refresh : decodedViews_) {
        refresh();
    }
}

void MainWindow::addDecodedProfileView(std::function<void()> refresh) {
    decodedViews_.push_back(std::move(refresh));
}

void MainWindow::openProfileFile(const QString& path) {
    files_->openProfileFile(path);
}

void MainWindow::setStatusText(const QString& text) {
    statusLabel->setText(text);
    statusLabel->setWordWrap(false);
    statusLabel->adjustSize();
    // A long text (the report of a broken write) wraps inside the table instead of running past
    // its edge.
    const int room = channelGrid->width() - 2 * twips(this, 45);
    if (room > 0 && statusLabel->width() > room) {
        statusLabel->setWordWrap(true);
        statusLabel->resize(room, statusLabel->heightForWidth(room));
    }
    placeStatusText();
}

void MainWindow::placeStatusText() {
    const QRect grid = channelGrid->geometry();
    statusLabel->move(grid.left() + twips(this, 45),
                      grid.bottom() - statusLabel->height() - twips(this, 45));
    statusLabel->raise();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == channelGrid &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        placeStatusText();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes are never lost without the question, and a write to the radio is not left
    // half-done without one either; Cancel keeps the window open.
    if (!shutDownDone_ && (!windowSession_->confirmQuit() || !settleUnsavedChanges())) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void MainWindow::shutDown() {
    if (shutDownDone_) {
        return;
    }
    shutDownDone_ = true;
    // Closing during a session ends it here: no time-out message after the window has gone.
    windowSession_->stop();
    const storage::ParameterValues values{isLocked(), asByte(portNumber_),
                                          i18n::languageMode().stored()};
    // A folder that cannot be written must not keep the program from ending.
    (void)storage::writeParameterFile(parameterFile_, values);
    // Nor may a dialog: their close boxes only hide them, and one without an owner that is
    // still open would keep the program running after its last main window has gone.
    deleteDialogs();
}

}  // namespace qm310::ui
