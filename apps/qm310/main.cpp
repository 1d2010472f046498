// qm310: the programming program for the radio, with its one main window.
#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the per-user configuration folder; the window titles come from the caption table.
    QApplication::setApplicationName(QStringLiteral("qm310"));
    qm310::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
