// The main window ("Form1"): the program's one top-level window. It owns the profile and every
// piece of program state, starts up in a fixed order and writes the parameter file when it closes.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language_preference.h"
#include "model/radio_profile.h"
#include "ports/com_slot_map.h"
#include "ports/device_tree.h"
#include "ui/dialogs/service_mode.h"
#include "ui/grid/profile_change.h"
#include "ui/language/language_switch.h"
#include "ui/main/session_summary.h"
#include "ui/main/session_window.h"
#include "ui/main/window_title.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QToolBar;

namespace qm310::link {
class ProgrammingSession;
class SerialLink;
}  // namespace qm310::link

namespace qm310::ui {

class AboutDialog;
class BandGroup;
class ChannelExchangeCommands;
class SafeWriteCommands;
class ChannelGrid;
class EmbeddedInfoDialog;
class FunctionSettingsGroup;
class KeySettingDialog;
class OptionalFunctionsDialog;
class PasswordDialog;
class PortDialog;
class ProfileFileCommands;
class ProfileHistory;
class ServiceCalibrationDialog;
class TestFrequencyDialog;
class WindowSession;

// Where the window keeps what outlives a run; the defaults are the user's own places.
struct MainWindowSetup {
    // Empty: parameterFilePath().
    std::filesystem::path parameterFile;
    // Null: userSettingsStore().
    std::unique_ptr<i18n::SettingsStore> settings;
    // Empty: the port map of the settings file (the scratch folder's when one is set) with the
    // system's serial ports.
    std::optional<ports::ComSlotMap> slotMap;
    // Null: the running system's. What the port dialog asks why a port does not open; it must
    // outlive the window.
    const ports::DeviceTree* deviceTree = nullptr;
    // Empty: platform::backupFolder(). Where the backups of reads and writes go.
    std::filesystem::path backupFolder;
};

class MainWindow : public QMainWindow, private SessionWindow {
    Q_OBJECT

  public:
    // Builds the window and runs the start-up up to what can wait for the first frame (see
    // finishStartUp); the window is not shown.
    explicit MainWindow(MainWindowSetup setup = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The part of the start-up that waits for the window's first frame, so that a serial driver
    // slow to open never holds the window up: the system's serial ports listed, the port dialog
    // loaded (COM1 to COM20 probed, the port doctor's look at the ones that do not open, the saved
    // port opened), then the hidden dialogs made by the language visit. Runs once, by itself right
    // after the first paint, or earlier when a command needs the link or a dialog.
    void finishStartUp();
    bool hasFinishedStartUp() const { return startUpFinished_; }

    model::RadioProfile& profile() override { return profile_; }
    // After DecodeImage has filled the profile (a read or an opened file): service mode off,
    // then the channel table, the function settings, the band (chosen by the program, so no
    // question and no channel cleared) and the views added below: the
    // dialogs, in the decoder's order, the optional functions last.
    void showDecodedProfile() override;
    // A view outside the main window that shows decoded fields (a dialog); refreshed by
    // showDecodedProfile in the order added.
    void addDecodedProfileView(std::function<void()> refresh);
    // Opens a profile file named on the command line, as File > Open does with a chosen one.
    void openProfileFile(const QString& path);
    // Makes profile the window's, as one undo step called name, and shows it in every view as
    // an opened file is shown, without touching the service mode: how a CSV import changes the
    // window.
    void setProfile(const model::RadioProfile& profile, const StepName& name);

    // The one undo stack of the window's profile.
    ProfileHistory& history() { return *history_; }
    // Makes change to the profile as one undo step called name (a read).
    void recordChange(const StepName& name, const std::function<void()>& change) override;
    // Whether the profile differs from the last file opened or saved (the title shows a "*").
    bool hasUnsavedChanges() const;
    // What the title names: where the window's data came from.
    const WindowTitle& title() const { return title_; }
    // Asks whether to save unsaved changes before they would be lost; true when the caller may
    // go on (see ProfileFileCommands::settleUnsavedChanges).
    bool settleUnsavedChanges();

    // The one service mode: the gesture in the optional functions switches it on, toolbar
    // button 7 switches it off, and a write sends the calibration block only while it is on.
    ServiceMode& serviceMode() { return serviceMode_; }
    // 1 while service mode is on.
    int serviceFlag() const override { return serviceMode_.flag(); }
    // The serial port number (1..20, 0 none) that the parameter file keeps.
    int portNumber() const { return portNumber_; }
    void setPortNumber(int port) { portNumber_ = port; }
    bool isLocked() const;
    // The one programming session with the radio (read, write, password change).
    const link::ProgrammingSession& session() const;
    link::SerialLink& serialLink() { return *link_; }
    // The port dialog ("FormCOM"), loaded at start-up.
    PortDialog* portDialog() const { return portDialog_; }
    // The dialogs, all created by the first language application at start-up and null once the
    // window has shut down; the password dialog is also null after its close box, until it is
    // needed again.
    ServiceCalibrationDialog* serviceCalibrationDialog() const;
    TestFrequencyDialog* testFrequencyDialog() const;
    OptionalFunctionsDialog* optionalFunctionsDialog() const;
    KeySettingDialog* keySettingDialog() const;
    EmbeddedInfoDialog* embeddedInfoDialog() const;
    PasswordDialog* passwordDialog() const;
    AboutDialog* aboutDialog() const;

    // The red status text over the grid's lower left corner, sized to its text and kept there;
    // the caller shows and hides it.
    void setStatusText(const QString& text) override;

    // The toolbar button with that key: "new", "open", "save", "read", "write", "TAnMa", "Login".
    QAction* toolbarButton(const QString& key) const;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QToolBar* toolbar = nullptr;  // Toolbar1
    // The groups and the table, at their designed size, scrolled in a smaller window.
    QScrollArea* contentArea = nullptr;
    BandGroup* bandGroup = nullptr;                          // Frame1
    FunctionSettingsGroup* functionSettingsGroup = nullptr;  // Frame2
    ChannelGrid* channelGrid = nullptr;                      // Grid1
    QLabel* statusLabel = nullptr;                           // Label: status text
    QProgressBar* progressBar = nullptr;                     // ProgressBar1
    // The status bar's line: the last session with the radio, until the next one ends.
    QLabel* sessionLine = nullptr;

    QMenu* fileMenu = nullptr;      // mnuFile
    QAction* newAction = nullptr;   // mnuNew
    QAction* openAction = nullptr;  // mnuOpen
    QAction* saveAction = nullptr;  // mnuAssave
    // Around reading and writing (main_window_safety.cpp): a backup opened, a file compared.
    QAction* openBackupAction = nullptr;  // mnuOpenBackup
    QAction* compareAction = nullptr;     // mnuCompare
    // The channel exchange (main_window_exchange.cpp): CSV import and export, the channel card.
    QAction* importCsvAction = nullptr;     // mnuImportCsv
    QAction* channelPlansAction = nullptr;  // mnuChannelPlans: the picker on a built-in plan
    QAction* exportCsvAction = nullptr;     // mnuExportCsv
    QAction* printCardAction = nullptr;     // mnuPrintCard
    QAction* quitAction = nullptr;          // mnuQuit
    // Edit: the undo stack and the commands on the selected cells and channels; the grid's
    // context menu (gridMenu) shows the same items.
    QMenu* editMenu = nullptr;               // mnuEdit
    QAction* undoAction = nullptr;           // mnuUndo
    QAction* redoAction = nullptr;           // mnuRedo
    QAction* cutAction = nullptr;            // mnuCut
    QAction* copyAction = nullptr;           // mnuCopy
    QAction* pasteAction = nullptr;          // mnuPaste
    QAction* fillDownAction = nullptr;       // mnuFillDown
    QAction* clearChannelsAction = nullptr;  // mnuDelete: clears the channels
    QAction* insertChannelAction = nullptr;  // mnuInsertChannel
    QAction* deleteChannelAction = nullptr;  // mnuDeleteChannel
    QAction* moveUpAction = nullptr;         // mnuMoveUp
    QAction* moveDownAction = nullptr;       // mnuMoveDown
    QMenu* gridMenu = nullptr;
    // Programming: read and write run the programming session, the rest open the dialogs.
    QMenu* programmingMenu = nullptr;  // mnupro
    QAction* readAction = nullptr;     // mnureadFre
    QAction* writeAction = nullptr;    // mnuwriteFre
    QAction* verifyAction = nullptr;   // mnuVerify: the radio read back and set against the window
    // main_window_check.cpp: the channels against the built-in plans and the band; nothing changes.
    QAction* checkChannelsAction = nullptr;       // mnuCheckChannels
    QAction* optionalFunctionsAction = nullptr;   // mnudtmf
    QAction* keySettingAction = nullptr;          // Key_enactment
    QAction* embeddedInfoAction = nullptr;        // mnusetin
    QAction* serviceCalibrationAction = nullptr;  // mnudebug
    QAction* testFrequencyAction = nullptr;       // mnutestfre
    QMenu* settingsMenu = nullptr;                // mnuset
    QAction* lockAction = nullptr;                // mnulock
    QAction* passwordAction = nullptr;            // mnuPass: the communication-password change
    QAction* portAction = nullptr;                // mnucom: shows the port dialog
    QMenu* languageMenu = nullptr;                // mnuLanguage
    QAction* chineseAction = nullptr;             // mnuChinese
    QAction* englishAction = nullptr;             // mnuEnglish
    QMenu* helpMenu = nullptr;                    // mnuhelp
    QAction* aboutAction = nullptr;               // mnuabout

  signals:
    // Toolbar button 7 ("TAnMa"), the service mode's leaving button, was pressed.
    void serviceButtonPressed();
    // finishStartUp() has run: the port dialog is loaded and every dialog exists.
    void startUpFinished();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QMenu* createPopupMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    // main_window_exchange.cpp: the channel exchange's items in the File menu and their commands.
    void setUpChannelExchange();
    // main_window_safety.cpp: Verify radio, Open backup, Compare with file, the backups folder.
    void setUpSafeWriting(std::filesystem::path backupFolder);
    // main_window_check.cpp: Programming > Check channels and its dialog, and the question
    // before a write: true when the check finds nothing or the user writes all the same.
    void setUpChannelCheck();
    void showChannelCheck();
    bool writeDespiteFindings();
    void refreshViews();
    // main_window_edit.cpp
    void buildEditMenu();
    void connectEditCommands();
    void updateEditCommands();
    void showUndoTexts();
    // The title in the current language, with a "*" in front while there are unsaved changes.
    void showTitle();
    // The window's data now come from origin (the file at path for File and SavedFile).
    void nameData(DataOrigin origin, const QString& path = QString());
    void showProfileParts(unsigned parts);
    void showGridMenu(const QPoint& position);
    void buildToolbar();
    // The pictures of the buttons that are hidden at start (the service mode's).
    void drawHiddenToolbarIcons();
    void buildCentralArea();
    void connectCommands();
    void registerLanguageWindows();
    // main_window_dialogs.cpp
    void addDialogWindows();
    void connectDialogCommands();
    void deleteDialogs();
    // Refreshes the dialogs whose parts of the profile are in parts (ProfileHistory::Part).
    void refreshDialogs(unsigned parts);
    ServiceCalibrationDialog* ensureServiceCalibrationDialog();
    TestFrequencyDialog* ensureTestFrequencyDialog();
    OptionalFunctionsDialog* ensureOptionalFunctionsDialog();
    KeySettingDialog* ensureKeySettingDialog();
    EmbeddedInfoDialog* ensureEmbeddedInfoDialog();
    PasswordDialog* ensurePasswordDialog();
    AboutDialog* ensureAboutDialog();

    void setUpHistory();
    void setUpLink(std::optional<ports::ComSlotMap> slotMap);
    // The status bar's session line, in the current language.
    void showSessionSummary();
    // SessionWindow (main_window_link.cpp), for the programming session.
    bool programmingCommandsEnabled() const override;
    void setProgrammingControlsEnabled(bool enabled) override;
    void focusBandSelection() override;
    void showProgress(int maximum, int value) override;
    void hideProgress() override;
    void setStatusVisible(bool visible) override;
    void commitOpenEdit() override;

    void startUp();
    // Lists the system's serial ports into the link's slots and loads the port dialog.
    void loadPortDialog();
    void resetToDefaults();

    void toolbarButtonClicked(const QString& key);
    void applyLock(bool locked);
    void chooseChinese();
    void chooseEnglish();
    void switchLanguage(i18n::Language language);
    void resizeFor(const QSize& size);
    // The window's size at which its whole content shows without scroll bars.
    QSize wholeContentSize();
    // wanted, or less where the screen the window is on has not that much room.
    QSize fittedToScreen(const QSize& wanted) const;
    // At the first show: the window with its frame inside the screen's free area.
    void fitFrameOnScreen();
    // Scrolls the content so that the grid's cell shows.
    void showCell(int row, int column);
    // The status text's red from the palette in force.
    void applyPaletteShades();
    void placeStatusText();
    void shutDown();

    model::RadioProfile profile_;
    std::filesystem::path parameterFile_;
    std::unique_ptr<i18n::SettingsStore> settings_;
    ui::LanguageSwitch languages_;  // the main window first, then its dialogs in their order
    std::unique_ptr<ProfileFileCommands> files_;
    std::unique_ptr<ChannelExchangeCommands> exchange_;
    ProfileHistory* history_ = nullptr;  // a child of the window
    WindowTitle title_;                  // where the data came from, for the title
    QSize userSize_;     // the size the user gave the window (at first the program's own)
    QSize programSize_;  // the size the program asked for last
    std::unique_ptr<SafeWriteCommands> safeWrite_;
    // Children of the window, which deletes them; none of them uses the link on its way out.
    link::SerialLink* link_ = nullptr;
    // The slots a caller gave, until loadPortDialog() hands them (or the system's) to the link.
    std::optional<ports::ComSlotMap> givenSlotMap_;
    WindowSession* windowSession_ = nullptr;
    PortDialog* portDialog_ = nullptr;
    const ports::DeviceTree* deviceTree_ = nullptr;
    std::vector<std::function<void()>> decodedViews_;
    std::optional<SessionSummary> lastSession_;  // what the session line tells
    int portNumber_ = 0;
    ServiceMode serviceMode_;
    // Created by the ensure...Dialog() functions. The calibration, test-frequency and password
    // dialogs have no owner; the others belong to the window. All are deleted by deleteDialogs().
    QPointer<ServiceCalibrationDialog> serviceCalibrationDialog_;
    QPointer<TestFrequencyDialog> testFrequencyDialog_;
    QPointer<OptionalFunctionsDialog> optionalFunctionsDialog_;
    QPointer<KeySettingDialog> keySettingDialog_;
    QPointer<EmbeddedInfoDialog> embeddedInfoDialog_;
    QPointer<PasswordDialog> passwordDialog_;
    QPointer<AboutDialog> aboutDialog_;
    bool shutDownDone_ = false;
    bool finishQueued_ = false;    // the first paint has asked for finishStartUp()
    bool placedOnScreen_ = false;  // fitFrameOnScreen() has run
    bool startUpFinished_ = false;
};

}  // namespace qm310::ui
