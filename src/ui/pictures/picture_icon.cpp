// What the SVG and the PNG drawings have in common: the screen's own ratio and the icons.
#include <QGuiApplication>

#include "ui/pictures/svg_picture.h"

namespace qm310::ui {

QPixmap svgPicture(const QString& path, QSize size) {
    return svgPicture(path, size, qGuiApp->devicePixelRatio());
}

QIcon svgIcon(const QString& path, QSize size) {
    // The icon picks the pixmap that fits the screen it is shown on, and greys it out itself
    // for a disabled button.
    QIcon icon;
    icon.addPixmap(svgPicture(path, size, 1.0));
    if (const qreal sharpest = qGuiApp->devicePixelRatio(); sharpest > 1.0) {
        icon.addPixmap(svgPicture(path, size, sharpest));
    }
    return icon;
}

}  // namespace qm310::ui
