// The main() of the widget tests: one QApplication for every test, on the offscreen platform
// unless the caller chose another (test discovery runs without the ctest environment).
// --screen=FILE puts the offscreen platform's screens of FILE (its JSON configuration) in place
// of its one default screen, and --scale=S scales the program as QT_SCALE_FACTOR=S does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The offscreen platform warns about every window feature it lacks; the tests need none of them.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietOffscreenWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    QByteArray platform = "offscreen";
    for (int k = 1; k < argc; ++k) {
        const QByteArray argument(argv[k]);
        if (argument.startsWith("--screen=")) {
            platform += ":configfile=" + argument.mid(9);
        } else if (argument.startsWith("--scale=")) {
            qputenv("QT_SCALE_FACTOR", argument.mid(8));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || platform.contains(':')) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    // Qt's own dialogs keep their state in the user's configuration folder (QtProject.conf): the
    // tests have a fresh one of their own, so that they neither find what an earlier run left
    // there nor write into the user's.
    const QTemporaryDir configuration;
    if (configuration.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
