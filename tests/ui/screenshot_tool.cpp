// qm310_screenshot: every window of the program in one language, opened from the main window as
// a user would right after starting it and opening a profile, for docs/screenshots
// (scripts/screenshots runs it once per language on a virtual display). No ports are probed and
// no settings of the user are read or written.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/profile_json.h"
#include "i18n/language_preference.h"
#include "model/memory_image.h"
#include "model/value_tables.h"
#include "storage/parameter_file.h"
#include "storage/profile_file.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/dialogs/service_calibration_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"
#include "ui/language/localised_msg_box.h"
#include "ui/main/app_paths.h"
#include "ui/main/channel_check_dialog.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/port_dialog.h"
#include "ui/support/dark_palette.h"

namespace {

using namespace qm310;

constexpr char kUsage[] =
    "usage: qm310_screenshot PROFILE.json zh|en OUT_FOLDER [dark]\n"
    "  dark: on a dark desktop palette (Fusion), the pictures named ...-dark.png\n";
// Long enough for a window to be mapped, laid out and painted on a virtual display.
constexpr int kSettleMs = 400;

// Per-user settings that hold nothing: the language comes from the scratch parameter file.
class EmptySettings : public i18n::SettingsStore {
  public:
    std::string ReadRegistryText(std::string_view, std::string_view) override { return {}; }
    void DeleteRegistryValue(std::string_view, std::string_view) override {}
};

// What a dealer would have filled in where the profile leaves a group out, so that the
// test-frequency, key and embedded-information dialogs show something.
void addSampleGroups(nlohmann::json& json) {
    if (!json.contains("testFrequencies")) {
        json["testFrequencies"] = nlohmann::json::array({
            {{"rxFrequency", "438.50000"}, {"txFrequency", "438.50000"}},
            {{"rxFrequency", "446.00625"}, {"txFrequency", "446.00625"}},
            {{"rxFrequency", "462.56250"}, {"txFrequency", "467.56250"}},
            {{"rxFrequency", "409.75000"}, {"txFrequency", ""}},
        });
    }
    if (!json.contains("keyAssignments")) {
        json["keyAssignments"] = {{"pf1Function", 4}, {"pf2Function", 8}};
    }
    if (!json.contains("embeddedInfo")) {
        json["embeddedInfo"] = {{"line1", "QM310 FIELD UNIT 07"},
                                {"line2", "Service: 0571-8888 0000"}};
    }
}

std::optional<model::RadioProfile> readProfile(const QString& path) {
    std::ifstream in(ui::toPath(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
        std::fprintf(stderr, "qm310_screenshot: %s is not a JSON profile\n", qPrintable(path));
        return std::nullopt;
    }
    addSampleGroups(json);
    cli::JsonReadResult read = cli::profileFromJson(json, cli::ImportRules::Window);
    if (!read.ok) {
        std::fprintf(stderr, "qm310_screenshot: %s: %s\n", qPrintable(path), read.error.c_str());
        return std::nullopt;
    }
    return read.profile;
}

// Lets the window be shown, laid out and painted; no event loop is left running.
void settle(QWidget* window) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kSettleMs ||
           (clock.elapsed() < 10 * kSettleMs && window->windowHandle() != nullptr &&
            !window->windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// The gesture on the optional-functions dialog's three labels: the calibration sliders unlock.
void enterServiceMode(ui::MainWindow& window) {
    using Label = ui::ServiceMode::GestureLabel;
    for (Label label : {Label::PriorityMode, Label::RevertTimeA, Label::ReturnChannel}) {
        window.serviceMode().labelClicked(label);
    }
}

// The shown one of the window's dialogs of a kind: a hidden one is of an earlier picture.
template <typename Dialog>
Dialog* shownDialog(ui::MainWindow& window) {
    for (Dialog* dialog : window.findChildren<Dialog*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// The picker on PMR446 as a user sets it for channels 1 to 8 with one tone.
QWidget* pmrOneToEight(ui::MainWindow& window) {
    window.channelPlansAction->trigger();
    auto* picker = shownDialog<ui::ChannelPickerDialog>(window);
    if (picker == nullptr) {
        return nullptr;
    }
    std::vector<int> upper;
    for (int row = 8; row < picker->rows().rowCount(); ++row) {
        upper.push_back(row);
    }
    picker->rows().setTicked(upper, false);
    const std::optional<int> tone = model::tonePosition(model::ToneCode::ctcss(885));
    picker->toneList->setCurrentIndex(tone ? *tone + 1 : 0);
    return picker;
}

struct Shot {
    const char* name;
    // Opens the window as its command does and returns it.
    std::function<QWidget*()> open;
};

std::vector<Shot> shotsOf(ui::MainWindow& window) {
    auto menu = [](QAction* item, auto get) {
        return [item, get] {
            item->trigger();
            return static_cast<QWidget*>(get());
        };
    };
    ui::MainWindow* w = &window;
    return {
        {"main-window", [w] { return static_cast<QWidget*>(w); }},
        {"optional-functions",
         menu(window.optionalFunctionsAction, [w] { return w->optionalFunctionsDialog(); })},
        {"service-calibration",
         [w, open = menu(window.serviceCalibrationAction,
                         [w] { return w->serviceCalibrationDialog(); })] {
             enterServiceMode(*w);
             return open();
         }},
        {"test-frequency",
         menu(window.testFrequencyAction, [w] { return w->testFrequencyDialog(); })},
        {"key-setting", menu(window.keySettingAction, [w] { return w->keySettingDialog(); })},
        {"embedded-info", menu(window.embeddedInfoAction, [w] { return w->embeddedInfoDialog(); })},
        {"password",
         [w, open = menu(window.passwordAction, [w] { return w->passwordDialog(); })] {
             QWidget* dialog = open();
             ui::PasswordDialog* password = w->passwordDialog();
             password->oldPasswordBox->setText(QStringLiteral("1234"));
             password->newPasswordBox->setText(QStringLiteral("5678"));
             password->confirmationBox->setText(QStringLiteral("5678"));
             return dialog;
         }},
        {"about", menu(window.aboutAction, [w] { return w->aboutDialog(); })},
        {"port-dialog", menu(window.portAction, [w] { return w->portDialog(); })},
        // The import's picker on a long list of mixed bands, a plan's picker, the check.
        {"channel-picker",
         menu(window.importCsvAction, [w] { return shownDialog<ui::ChannelPickerDialog>(*w); })},
        {"channel-plans", [w] { return pmrOneToEight(*w); }},
        {"channel-check",
         menu(window.checkChannelsAction, [w] { return shownDialog<ui::ChannelCheckDialog>(*w); })},
    };
}

// Takes every window in the window's current language; false when a picture was not written.
bool takeShots(ui::MainWindow& window, const QDir& folder, const QString& language) {
    bool written = true;
    for (const Shot& shot : shotsOf(window)) {
        QWidget* shown = shot.open();
        if (shown == nullptr) {
            std::fprintf(stderr, "qm310_screenshot: no %s window\n", shot.name);
            written = false;
            continue;
        }
        settle(shown);
        const QString path = folder.filePath(QString::fromLatin1(shot.name) + '-' + language +
                                             QStringLiteral(".png"));
        if (!shown->grab().save(path, "PNG")) {
            std::fprintf(stderr, "qm310_screenshot: cannot write %s\n", qPrintable(path));
            written = false;
        }
        if (auto* dialog = qobject_cast<QDialog*>(shown); dialog != nullptr && dialog->isModal()) {
            dialog->reject();  // a job's window, which goes when it is answered
        } else if (shown != &window) {
            shown->hide();
        }
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm310"));
    const QStringList args = QApplication::arguments();
    const bool dark = args.size() == 5 && args[4] == QLatin1String("dark");
    if ((args.size() != 4 && !dark) ||
        (args[2] != QLatin1String("zh") && args[2] != QLatin1String("en"))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ui::test::darkPalette());
    }
    const QString language = dark ? args[2] + QStringLiteral("-dark") : args[2];
    const QDir folder(args[3]);
    // A steady text cursor, so that the same run gives the same pictures.
    QApplication::setCursorFlashTime(0);
    const std::optional<model::RadioProfile> profile = readProfile(args[1]);
    if (!profile) {
        return 1;
    }

    // A scratch folder: a parameter file that starts the window in Chinese and the .DAT file
    // that the File menu opens.
    QTemporaryDir scratch;
    const QString profileFile = scratch.filePath(QStringLiteral("demo.DAT"));
    if (!scratch.isValid() ||
        storage::writeParameterFile(ui::toPath(scratch.filePath(QStringLiteral("parameter"))),
                                    {false, 0, 0}) ||
        storage::writeProfileFile(ui::toPath(profileFile), model::EncodeImage(*profile))) {
        std::fputs("qm310_screenshot: cannot write the scratch folder\n", stderr);
        return 1;
    }
    // No box may wait for a click that never comes; one that shows up is a fault in the pictures.
    bool boxShown = false;
    ui::setMsgBoxAnswerer([&boxShown](const ui::MsgBoxRequest& request) {
        std::fprintf(stderr, "qm310_screenshot: message box: %s\n", qPrintable(request.text));
        boxShown = true;
        return static_cast<int>(ui::Cancel);
    });
    // File > Import channels gets a long list of mixed bands, everything else the profile.
    ui::setFileDialogAnswerer([&profileFile](const ui::FileDialogRequest& request) {
        return request.filter == ui::csvFileFilter() ? QStringLiteral(QM310_SAMPLE_CHANNEL_LIST)
                                                     : profileFile;
    });

    ui::MainWindowSetup setup;
    setup.parameterFile = ui::toPath(scratch.filePath(QStringLiteral("parameter")));
    setup.settings = std::make_unique<EmptySettings>();
    setup.slotMap = ports::ComSlotMap{};
    ui::MainWindow window(std::move(setup));
    window.show();
    window.openAction->trigger();

    // The window starts in Chinese; English comes through the Language menu, as for a user.
    if (args[2] == QLatin1String("en")) {
        window.englishAction->trigger();
    }
    const bool written = takeShots(window, folder, language);
    window.close();
    return written && !boxShown ? 0 : 1;
}
