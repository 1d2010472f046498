// The main() of the widget tests: one QApplication for every test, on the offscreen platform
// unless the caller chose another (test discovery runs without the ctest environment).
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
