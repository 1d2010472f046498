// A main window started on a scratch folder: its own parameter file, an in-memory settings
// store, and recording answerers for the message box and the file dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "i18n/main_window_texts.h"
#include "storage/temp_folder.h"
#include "support/fake_device_tree.h"
#include "support/fake_settings_store.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/profile_history.h"
#include "ui/support/typed_channel.h"
#include "ui/support/user_input.h"
#include "ui/support/widget_test.h"

namespace qm310::ui::test {

using qm310::testing::FakeSettingsStore;
using storage::test::Bytes;
using storage::test::readBytes;
using storage::test::writeBytes;

// The captions of the main window that its state changes: the title names what the window holds
// and marks unsaved changes with a "*" in front, and Undo and Redo name their steps.
inline std::map<std::string, QString> mainWindowStateTexts(MainWindow& window,
                                                           i18n::Language language) {
    const auto caption = [language](std::string_view name) {
        return ui::toQString(
            *i18n::captionText(i18n::mainWindowTexts(), name, i18n::CaptionTarget::Text, language));
    };
    const QUndoStack& stack = window.history().stack();
    return {
        {"Form1", (window.hasUnsavedChanges() ? QStringLiteral("*") : QString()) +
                      titleText(window.title(), language)},
        {"mnuUndo",
         stack.canUndo()
             ? ui::catalogText(i18n::MessageId::UndoMenuItem, language).arg(stack.undoText())
             : caption("mnuUndo")},
        {"mnuRedo",
         stack.canRedo()
             ? ui::catalogText(i18n::MessageId::RedoMenuItem, language).arg(stack.redoText())
             : caption("mnuRedo")},
    };
}

class MainWindowTest : public WidgetTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        WidgetTest::SetUp();
        setFileDialogAnswerer([this](const FileDialogRequest& request) {
            dialogs.push_back(request);
            if (fileAnswers.empty()) {
                ADD_FAILURE() << "unexpected file dialog";
                return QString();
            }
            const QString answer = fileAnswers.front();
            fileAnswers.pop_front();
            return answer;
        });
    }

    void TearDown() override {
        window.reset();
        setFileDialogAnswerer({});
        WidgetTest::TearDown();
        EXPECT_TRUE(answers.empty()) << "boxes that were never asked";
        EXPECT_TRUE(fileAnswers.empty()) << "file dialogs that were never shown";
    }

    // Every box is one the test expects: it takes the next of the scripted answers.
    int answerBox(const ui::MsgBoxRequest& request) override {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected box: " << request.text.toStdString();
            return static_cast<int>(ui::Cancel);
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::filesystem::path parameterFile() const {
        return std::filesystem::path(folder.filePath(QStringLiteral("parameter")).toStdString());
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    std::filesystem::path backupFolder() const {
        return std::filesystem::path(folder.filePath(QStringLiteral("backups")).toStdString());
    }

    // Builds the window as the program does, on the scratch folder, without showing it: the
    // start-up has run up to what waits for the first frame.
    void build() {
        MainWindowSetup setup;
        setup.parameterFile = parameterFile();
        setup.settings = std::make_unique<FakeSettingsStore>(&settings, &deletedSettings);
        // Only the slots a test maps: the machine's own serial ports stay out of the probe, and
        // its USB adapters out of the port doctor's tooltips.
        setup.slotMap = slotMap;
        // The backups of the window's reads and writes stay in the scratch folder.
        setup.backupFolder = backupFolder();
        setup.deviceTree = &deviceTree;
        window = std::make_unique<MainWindow>(std::move(setup));
    }

    // Starts the window as the program does, on the scratch folder; shown and active, with the
    // start-up's work after the first frame done (the port dialog loaded, the dialogs made).
    void start() {
        build();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->hasFinishedStartUp(); }));
    }

    void startWithParameters(const Bytes& bytes) {
        writeBytes(parameterFile(), bytes);
        start();
    }

    void trigger(QAction* action) {
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // The item chosen with the mouse from the window's menu bar.
    void choose(QMenu* menu, QAction* item) { chooseMenuItem(window->menuBar(), menu, item); }

    // Create in the password dialog as a user gives it: Set > Password, the old password, the
    // new one twice and Enter in the last box.
    PasswordDialog& createPassword(const char* oldPassword, const char* newPassword) {
        choose(window->settingsMenu, window->passwordAction);
        PasswordDialog& dialog = *window->passwordDialog();
        activate(&dialog);
        QTest::keyClicks(dialog.oldPasswordBox, oldPassword);
        QTest::keyClicks(dialog.newPasswordBox, newPassword);
        QTest::keyClicks(dialog.confirmationBox, newPassword);
        QTest::keyClick(dialog.confirmationBox, Qt::Key_Return);
        return dialog;
    }

    // The same with no port open: the window says so (the box is answered here) and sets both
    // passwords; the dialog stays open.
    PasswordDialog& createPasswordWithoutAPort(const char* oldPassword, const char* newPassword) {
        answers.push_back(ui::Ok);
        return createPassword(oldPassword, newPassword);
    }

    QTemporaryDir folder;
    // Outlives the window, which asks it.
    ports::test::FakeDeviceTree deviceTree;
    std::unique_ptr<MainWindow> window;
    ports::ComSlotMap slotMap;
    std::map<std::string, std::string> settings;
    std::vector<std::string> deletedSettings;
    std::deque<int> answers;
    std::vector<FileDialogRequest> dialogs;
    std::deque<QString> fileAnswers;
};

}  // namespace qm310::ui::test
