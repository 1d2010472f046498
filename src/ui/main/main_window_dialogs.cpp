// The main window's dialogs: each is created by the first language application at start-up,
// opened by its menu item, refreshed after a decode in the decoder's order and deleted when the
// window shuts down. The service mode's leaving button lives on the window's toolbar.
#include <QAction>
#include <QLineEdit>
#include <optional>

#include "i18n/about_box_texts.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/optional_functions_texts.h"
#include "i18n/password_dialog_texts.h"
#include "i18n/service_calibration_texts.h"
#include "i18n/test_frequency_texts.h"
#include "link/programming_session.h"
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

ServiceCalibrationDialog* MainWindow::form2() {
    // Shown without an owner.
    return existing(
        form2_, shutDownDone_,
        [this] { return new ServiceCalibrationDialog(profile_, serviceMode_); }, history_,
        i18n::MessageId::StepPowerCalibration);
}

TestFrequencyDialog* MainWindow::form4() {
    // Shown without an owner.
    return existing(
        form4_, shutDownDone_, [this] { return new TestFrequencyDialog(profile_); }, history_,
        i18n::MessageId::StepTestFrequencies);
}

OptionalFunctionsDialog* MainWindow::form5() {
    return existing(
        form5_, shutDownDone_,
        [this] { return new OptionalFunctionsDialog(profile_, serviceMode_, this); }, history_,
        i18n::MessageId::StepOptionalFunctions);
}

KeySettingDialog* MainWindow::form6() {
    return existing(
        form6_, shutDownDone_, [this] { return new KeySettingDialog(profile_, this); }, history_,
        i18n::MessageId::StepKeySetting);
}

EmbeddedInfoDialog* MainWindow::form7() {
    return existing(
        form7_, shutDownDone_, [this] { return new EmbeddedInfoDialog(profile_, this); }, history_,
        i18n::MessageId::StepEmbeddedInfo);
}

PasswordDialog* MainWindow::formUsePass() {
    // Without an owner; its close box deletes it, and the next need makes a new one with empty
    // boxes.
    return existing(
        formUsePass_, shutDownDone_,
        [this] {
            return new PasswordDialog(
                profile_,
                [this](const QString& oldPassword) { Frame1->Text2->setText(oldPassword); },
                [this] { return session().startPasswordChange(); });
        },
        history_, i18n::MessageId::StepPassword);
}

AboutDialog* MainWindow::frmAbout() {
    // Belongs to the window: it stays in front of it and opens centred on it.
    return existing(
        frmAbout_, shutDownDone_, [this] { return new AboutDialog(this); }, history_, std::nullopt);
}

ServiceCalibrationDialog* MainWindow::serviceCalibrationDialog() const {
    return form2_;
}
TestFrequencyDialog* MainWindow::testFrequencyDialog() const {
    return form4_;
}
OptionalFunctionsDialog* MainWindow::optionalFunctionsDialog() const {
    return form5_;
}
KeySettingDialog* MainWindow::keySettingDialog() const {
    return form6_;
}
EmbeddedInfoDialog* MainWindow::embeddedInfoDialog() const {
    return form7_;
}
PasswordDialog* MainWindow::passwordDialog() const {
    return formUsePass_;
}
AboutDialog* MainWindow::aboutDialog() const {
    return frmAbout_;
}

void MainWindow::addDialogWindows() {
    // After the main window, in this order; each visit creates its dialog when there is none.
    languages_.addWindow({[this] { return static_cast<QWidget*>(form2()); },
                          &i18n::serviceCalibrationTexts(), growToTexts});
    languages_.addWindow(
        {[this] { return static_cast<QWidget*>(form4()); }, &i18n::testFrequencyTexts(),
         [](QWidget* dialog) { static_cast<TestFrequencyDialog*>(dialog)->applyHeaderTexts(); }});
    languages_.addWindow({[this] { return static_cast<QWidget*>(form5()); },
                          &i18n::optionalFunctionsTexts(), growToTexts});
    languages_.addWindow(
        {[this] { return static_cast<QWidget*>(form6()); }, &i18n::keySettingTexts(), {}});
    languages_.addWindow(
        {[this] { return static_cast<QWidget*>(form7()); }, &i18n::embeddedInfoTexts(), {}});
    languages_.addWindow({[this] { return static_cast<QWidget*>(formUsePass()); },
                          &i18n::passwordDialogTexts(),
                          {}});
    languages_.addWindow(
        {[this] { return static_cast<QWidget*>(frmAbout()); }, &i18n::aboutBoxTexts(), {}});
}

void MainWindow::connectDialogCommands() {
    connect(mnudtmf, &QAction::triggered, this, [this] { openDialog(form5()); });
    connect(Key_enactment, &QAction::triggered, this, [this] { openDialog(form6()); });
    connect(mnusetin, &QAction::triggered, this, [this] { openDialog(form7()); });
    connect(mnudebug, &QAction::triggered, this, [this] { openDialog(form2()); });
    connect(mnutestfre, &QAction::triggered, this, [this] { openDialog(form4()); });
    connect(mnuPass, &QAction::triggered, this, [this] { openDialog(formUsePass()); });
    connect(mnuabout, &QAction::triggered, this, [this] { openDialog(frmAbout()); });

    // In the decoder's order: keys, power levels, test frequencies, embedded lines, and the
    // optional functions last, whose priority checks look at the channels just decoded.
    addDecodedProfileView([this] { refreshDialog(form6_); });
    addDecodedProfileView([this] { refreshDialog(form2_); });
    addDecodedProfileView([this] { refreshDialog(form4_); });
    addDecodedProfileView([this] { refreshDialog(form7_); });
    addDecodedProfileView([this] { refreshDialog(form5_); });

    // The calibration dialog follows the service mode itself; the window shows the leaving
    // button while service mode is on and passes its presses on.
    QAction* leaving = toolbarButton(QStringLiteral("TAnMa"));
    connect(&serviceMode_, &ServiceMode::unlocked, leaving,
            [leaving] { leaving->setVisible(true); });
    connect(&serviceMode_, &ServiceMode::left, leaving, [leaving] { leaving->setVisible(false); });
    connect(this, &MainWindow::serviceButtonPressed, &serviceMode_,
            &ServiceMode::leavingButtonPressed);
}

void MainWindow::refreshDialogs(unsigned parts) {
    if (parts & ProfileHistory::KeyAssignments) {
        refreshDialog(form6_);
    }
    if (parts & ProfileHistory::PowerCalibration) {
        refreshDialog(form2_);
    }
    if (parts & ProfileHistory::TestFrequencies) {
        refreshDialog(form4_);
    }
    if (parts & ProfileHistory::EmbeddedInfo) {
        refreshDialog(form7_);
    }
    if (parts & ProfileHistory::OptionalFunctions) {
        refreshDialog(form5_);
    }
}

void MainWindow::deleteDialogs() {
    // Nothing is stored: what was not confirmed with OK goes with the dialog.
    delete form2_;
    delete form4_;
    delete form5_;
    delete form6_;
    delete form7_;
    delete formUsePass_;
    delete frmAbout_;
}

}  // namespace qm310::ui
