// qm310_dialog_screenshots: the key-setting, embedded-information, test-frequency, password and
// about dialogs in one language, each saved as a PNG, for the pictures in docs/screenshots
// (scripts/dialog-screenshots runs it on a virtual display).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"

namespace {

constexpr char kUsage[] = "usage: qm310_dialog_screenshots zh|en OUT_FOLDER\n";
// Long enough for a dialog to be laid out and painted on a virtual display.
constexpr int kSettleMs = 400;

// A profile as a dealer might have left it.
qm310::model::RadioProfile sampleProfile() {
    qm310::model::RadioProfile profile;
    profile.keyAssignments = {4, 8};
    profile.embeddedInfo = {"QM310 FIELD UNIT 07", "Service: 0571-8888 0000"};
    const char* pairs[][2] = {{"438.12500", "438.12500"},
                              {"438.13125", "430.13125"},
                              {"446.00625", "446.00625"},
                              {"462.56250", "467.56250"},
                              {"145.50000", "145.50000"}};
    for (std::size_t row = 0; row < std::size(pairs); ++row) {
        profile.testFrequencies[row] = {pairs[row][0], pairs[row][1]};
    }
    return profile;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 || (args[1] != QLatin1String("zh") && args[1] != QLatin1String("en"))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    using namespace qm310;
    const QString language = args[1];
    const QDir folder(args[2]);
    i18n::setLanguageMode(language == QLatin1String("en") ? 1 : 0);
    model::RadioProfile profile = sampleProfile();

    QWidget owner;  // stands in for the main window, which owns the about box
    ui::KeySettingDialog keys(profile);
    ui::EmbeddedInfoDialog info(profile);
    ui::TestFrequencyDialog tests(profile);
    ui::PasswordDialog password(
        profile, [](const QString&) {}, [] { return false; });
    ui::AboutDialog about(&owner);
    password.Text1->setText(QStringLiteral("1234"));
    password.Text2->setText(QStringLiteral("5678"));

    const std::vector<std::pair<QWidget*, QString>> shots{
        {&keys, QStringLiteral("key-setting")},     {&info, QStringLiteral("embedded-info")},
        {&tests, QStringLiteral("test-frequency")}, {&password, QStringLiteral("password")},
        {&about, QStringLiteral("about")},
    };
    for (const auto& [dialog, name] : shots) {
        dialog->show();
    }
    keys.Command1->setFocus();  // an open list would hide part of the dialog
    tests.Command1->setFocus();

    // Let the dialogs be laid out and painted, then take them; no event loop is left running.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < kSettleMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    int status = 0;
    for (const auto& [dialog, name] : shots) {
        const QString path = folder.filePath(name + "-" + language + ".png");
        if (!dialog->grab().save(path, "PNG")) {
            std::fprintf(stderr, "qm310_dialog_screenshots: cannot write %s\n", qPrintable(path));
            status = 1;
        }
    }
    return status;
}
