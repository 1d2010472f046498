// qm310: the programming program for the radio, with its one main window.
#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ui/main/main_window.h"
#include "ui/main/window_command_line.h"
#include "version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::vector<std::string> argumentsOf(const QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments[i].toStdString());
    }
    return args;
}

int answerInText(const qm310::ui::WindowCommandLine& line) {
#ifdef _WIN32
    // A program of the Windows GUI subsystem has no console of its own: --help and --version
    // go to the console it was started from, unless its output was sent elsewhere.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        std::cout.clear();
        std::cerr.clear();
    }
#endif
    if (!line.error.empty()) {
        std::cerr << "qm310: " << line.error << '\n';
        return 2;
    }
    if (line.help) {
        std::cout << qm310::ui::windowUsage();
    } else {
        std::cout << "qm310 " << qm310::kVersion << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qm310::ui;
    const std::vector<std::string> rawArgs(argv + 1, argv + argc);
    if (asksForTextOnly(rawArgs)) {
        return answerInText(parseWindowCommandLine(rawArgs));
    }
    QApplication app(argc, argv);
    // Names the per-user configuration folder; the window titles come from the caption table.
    QApplication::setApplicationName(QStringLiteral("qm310"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(qm310::kVersion.data(), static_cast<int>(qm310::kVersion.size())));
    // Lets the desktop match the window to qm310.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("qm310"));
    const WindowCommandLine line = parseWindowCommandLine(argumentsOf(QApplication::arguments()));
    if (!line.error.empty()) {
        return answerInText(line);
    }
    MainWindow window;
    window.show();
    if (line.file) {
        window.openProfileFile(QString::fromStdString(*line.file));
    }
    return QApplication::exec();
}
