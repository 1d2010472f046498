// qm310_screenshot: the main window with a profile loaded, in one language, saved as a PNG. For
// the pictures in the README (scripts/screenshots runs it on a virtual display); no ports are
// probed and no settings of the user are read or written.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "i18n/user_settings_store.h"
#include "model/memory_image.h"
#include "storage/parameter_file.h"
#include "storage/profile_file.h"
#include "ui/main/app_paths.h"
#include "ui/main/main_window.h"

namespace {

constexpr char kUsage[] = "usage: qm310_screenshot PROFILE.DAT zh|en OUT.png\n";
// Long enough for the window to be laid out and painted on a virtual display.
constexpr int kSettleMs = 700;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm310"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 4 || (args[2] != QLatin1String("zh") && args[2] != QLatin1String("en"))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    using namespace qm310;
    const auto image = storage::readProfileFile(ui::toPath(args[1]));
    if (!image.ok()) {
        std::fprintf(stderr, "qm310_screenshot: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }

    // The language comes from the parameter file, as at a real start.
    QTemporaryDir scratch;
    const std::filesystem::path parameterFile = ui::toPath(scratch.filePath("parameter"));
    const std::uint8_t language = args[2] == QLatin1String("en") ? 1 : 0;
    if (scratch.path().isEmpty() ||
        storage::writeParameterFile(parameterFile, {false, 0, language})) {
        std::fputs("qm310_screenshot: no scratch folder\n", stderr);
        return 1;
    }
    ui::MainWindowSetup setup;
    setup.parameterFile = parameterFile;
    setup.settings = std::make_unique<i18n::UserSettingsStore>(scratch.path());
    setup.slotMap = link::ComSlotMap{};
    ui::MainWindow window(std::move(setup));
    model::DecodeImage(image.value(), window.profile());
    window.showDecodedProfile();
    window.show();

    int status = 0;
    QTimer::singleShot(kSettleMs, &window, [&] {
        if (!window.grab().save(args[3], "PNG")) {
            std::fprintf(stderr, "qm310_screenshot: cannot write %s\n", qPrintable(args[3]));
            status = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
