// The main window's dialogs: each is created by the first language application at start-up,
// opened by its menu item, refreshed after a decode in the decoder's order and deleted when the
// window shuts down. The service mode's leaving button lives on the window's toolbar.
#include <QAction>
#include <optional>

#include "i18n/about_box_texts.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/optional_functions_texts.h"
#include "i18n/password_dialog_texts.h"
#include "i18n/service_calibration_texts.h"
#include "i18n/test_frequency_texts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/dialog_size.h"
#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/dialogs/service_calibration_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"
#include "ui/main/band_group.h"
#include "ui/main/main_window.h"
#include "ui/main/profile_history.h"
#include "ui/main/wheel_guard.h"
#include "ui/main/window_session.h"

namespace qm310::ui {
namespace {

// The dialog, made the first time it is needed; none once the window has shut down, so nothing
// comes back to life on the way out. What its OK stores is one undo step called step, and its
// lists change with the wheel only while they have the focus.
template <typename Dialog, typename Make>
Dialog* existing(QPointer<Dialog>& dialog, bool shutDown, Make make, ProfileHistory* history,
                 std::optional<i18n::MessageId> step) {
    if (dialog.isNull() && !shutDown) {
        dialog = make();
        if (step) {
            dialog->setStoreHook(
                [history, name = namedStep(*step)](const std::function<void()>& change) {
                    history->record(name, change);
                });
        }
        guardListWheels(dialog.data());
    }
    return dialog.data();
}

// Opening shows the controls as they are: only a decode reloads them from the profile.
template <typename Dialog>
void openDialog(Dialog* dialog) {
    if (dialog != nullptr) {
        dialog->open();
    }
}

template <typename Dialog>
void refreshDialog(const QPointer<Dialog>& dialog) {
    if (!dialog.isNull()) {
        dialog->refreshFromProfile();
    }
}

}  // namespace

ServiceCalibrationDialog* MainWindow::ensureServiceCalibrationDialog() {
    // Shown without an owner.
    return existing(
        serviceCalibrationDialog_, shutDownDone_,
        [this] { return new ServiceCalibrationDialog(profile_, serviceMode_); }, history_,
        i18n::MessageId::StepPowerCalibration);
}

TestFrequencyDialog* MainWindow::ensureTestFrequencyDialog() {
    // Shown without an owner.
    return existing(
        testFrequencyDialog_, shutDownDone_, [this] { return new TestFrequencyDialog(profile_); },
        history_, i18n::MessageId::StepTestFrequencies);
}

OptionalFunctionsDialog* MainWindow::ensureOptionalFunctionsDialog() {
    return existing(
        optionalFunctionsDialog_, shutDownDone_,
        [this] { return new OptionalFunctionsDialog(profile_, serviceMode_, this); }, history_,
        i18n::MessageId::StepOptionalFunctions);
}

KeySettingDialog* MainWindow::ensureKeySettingDialog() {
    return existing(
        keySettingDialog_, shutDownDone_, [this] { return new KeySettingDialog(profile_, this); },
        history_, i18n::MessageId::StepKeySetting);
}

EmbeddedInfoDialog* MainWindow::ensureEmbeddedInfoDialog() {
    return existing(
        embeddedInfoDialog_, shutDownDone_,
        [this] { return new EmbeddedInfoDialog(profile_, this); }, history_,
        i18n::MessageId::StepEmbeddedInfo);
}

PasswordDialog* MainWindow::ensurePasswordDialog() {
    // Without an owner; its close box deletes it, and the next need makes a new one with empty
    // boxes.
    return existing(
        passwordDialog_, shutDownDone_,
        [this] {
            return new PasswordDialog(
                profile_, [this](const std::string& oldPassword, const std::string& newPassword) {
                    finishStartUp();
                    return windowSession_->changePassword(oldPassword, newPassword);
                });
        },
        history_, i18n::MessageId::StepPassword);
}

AboutDialog* MainWindow::ensureAboutDialog() {
    // Belongs to the window: it stays in front of it and opens centred on it.
    return existing(
        aboutDialog_, shutDownDone_, [this] { return new AboutDialog(this); }, history_,
        std::nullopt);
}

ServiceCalibrationDialog* MainWindow::serviceCalibrationDialog() const {
    return serviceCalibrationDialog_;
}
TestFrequencyDialog* MainWindow::testFrequencyDialog() const {
    return testFrequencyDialog_;
}
OptionalFunctionsDialog* MainWindow::optionalFunctionsDialog() const {
    return optionalFunctionsDialog_;
}
KeySettingDialog* MainWindow::keySettingDialog() const {
    return keySettingDialog_;
}
EmbeddedInfoDialog* MainWindow::embeddedInfoDialog() const {
    return embeddedInfoDialog_;
}
PasswordDialog* MainWindow::passwordDialog() const {
    return passwordDialog_;
}
AboutDialog* MainWindow::aboutDialog() const {
    return aboutDialog_;
}

void MainWindow::addDialogWindows() {
    // After the main window, in this order. Until finishStartUp() a visit reaches only the
    // dialogs already made (by their commands); from then on it makes any that is missing.
    const auto visit = [this](auto ensure, auto& made) {
        return [this, ensure, &made] {
            return static_cast<QWidget*>(startUpFinished_ ? (this->*ensure)() : made.data());
        };
    };
    languages_.addWindow(
        {visit(&MainWindow::ensureServiceCalibrationDialog, serviceCalibrationDialog_),
         &i18n::serviceCalibrationTexts(), growToTexts});
    languages_.addWindow({visit(&MainWindow::ensureTestFrequencyDialog, testFrequencyDialog_),
                          &i18n::testFrequencyTexts(), [](QWidget* dialog) {
                              static_cast<TestFrequencyDialog*>(dialog)->applyHeaderTexts();
                          }});
    languages_.addWindow(
        {visit(&MainWindow::ensureOptionalFunctionsDialog, optionalFunctionsDialog_),
         &i18n::optionalFunctionsTexts(), growToTexts});
    languages_.addWindow({visit(&MainWindow::ensureKeySettingDialog, keySettingDialog_),
                          &i18n::keySettingTexts(),
                          {}});
    languages_.addWindow({visit(&MainWindow::ensureEmbeddedInfoDialog, embeddedInfoDialog_),
                          &i18n::embeddedInfoTexts(),
                          {}});
    languages_.addWindow({visit(&MainWindow::ensurePasswordDialog, passwordDialog_),
                          &i18n::passwordDialogTexts(),
                          {}});
    languages_.addWindow(
        {visit(&MainWindow::ensureAboutDialog, aboutDialog_), &i18n::aboutBoxTexts(), {}});
}

void MainWindow::connectDialogCommands() {
    connect(optionalFunctionsAction, &QAction::triggered, this,
            [this] { openDialog(ensureOptionalFunctionsDialog()); });
    connect(keySettingAction, &QAction::triggered, this,
            [this] { openDialog(ensureKeySettingDialog()); });
    connect(embeddedInfoAction, &QAction::triggered, this,
            [this] { openDialog(ensureEmbeddedInfoDialog()); });
    connect(serviceCalibrationAction, &QAction::triggered, this,
            [this] { openDialog(ensureServiceCalibrationDialog()); });
    connect(testFrequencyAction, &QAction::triggered, this,
            [this] { openDialog(ensureTestFrequencyDialog()); });
    connect(passwordAction, &QAction::triggered, this,
            [this] { openDialog(ensurePasswordDialog()); });
    connect(aboutAction, &QAction::triggered, this, [this] { openDialog(ensureAboutDialog()); });

    // In the decoder's order: keys, power levels, test frequencies, embedded lines, and the
    // optional functions last, whose priority checks look at the channels just decoded.
    addDecodedProfileView([this] { refreshDialog(keySettingDialog_); });
    addDecodedProfileView([this] { refreshDialog(serviceCalibrationDialog_); });
    addDecodedProfileView([this] { refreshDialog(testFrequencyDialog_); });
    addDecodedProfileView([this] { refreshDialog(embeddedInfoDialog_); });
    addDecodedProfileView([this] { refreshDialog(optionalFunctionsDialog_); });

    // The calibration dialog follows the service mode itself; the window shows the leaving
    // button while service mode is on and passes its presses on.
    QAction* leaving = toolbarButton(QStringLiteral("TAnMa"));
    connect(&serviceMode_, &ServiceMode::unlocked, leaving, [this, leaving] {
        drawHiddenToolbarIcons();
        leaving->setVisible(true);
    });
    connect(&serviceMode_, &ServiceMode::left, leaving, [leaving] { leaving->setVisible(false); });
    connect(this, &MainWindow::serviceButtonPressed, &serviceMode_,
            &ServiceMode::leavingButtonPressed);
}

void MainWindow::refreshDialogs(unsigned parts) {
    if (parts & ProfileHistory::KeyAssignments) {
        refreshDialog(keySettingDialog_);
    }
    if (parts & ProfileHistory::PowerCalibration) {
        refreshDialog(serviceCalibrationDialog_);
    }
    if (parts & ProfileHistory::TestFrequencies) {
        refreshDialog(testFrequencyDialog_);
    }
    if (parts & ProfileHistory::EmbeddedInfo) {
        refreshDialog(embeddedInfoDialog_);
    }
    if (parts & ProfileHistory::OptionalFunctions) {
        refreshDialog(optionalFunctionsDialog_);
    }
}

void MainWindow::deleteDialogs() {
    // Nothing is stored: what was not confirmed with OK goes with the dialog.
    delete serviceCalibrationDialog_;
    delete testFrequencyDialog_;
    delete optionalFunctionsDialog_;
    delete keySettingDialog_;
    delete embeddedInfoDialog_;
    delete passwordDialog_;
    delete aboutDialog_;
}

}  // namespace qm310::ui
