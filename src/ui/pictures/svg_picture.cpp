#include "ui/pictures/svg_picture.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

// A static library's resources are only linked in when somebody asks for them.
static void initPictureResources() {
    Q_INIT_RESOURCE(qm310);
}

namespace qm310::ui {

namespace {

void ensureResources() {
    static const bool initialised = [] {
        initPictureResources();
        return true;
    }();
    (void)initialised;
}

}  // namespace

QStringList svgResources() {
    ensureResources();
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths.append(it.next());
    }
    paths.sort();
    return paths;
}

QPixmap svgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    ensureResources();
    QSvgRenderer renderer(path);
    const QSize pixels(qRound(size.width() * devicePixelRatio),
                       qRound(size.height() * devicePixelRatio));
    if (!renderer.isValid() || pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace qm310::ui
