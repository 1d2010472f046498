// The pictures for a Qt without its SVG module (the Windows build): the build has drawn every SVG
// of the resources at 1, 1.5 and 2 times its own size ("icons/new@1.5x.png" for "icons/new.svg"),
// and the drawing that suits the screen is taken, scaled to the exact size when it differs.
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <array>

#include "ui/pictures/svg_picture.h"

// A static library's resources are only linked in when somebody asks for them.
static void initPictureResources() {
    Q_INIT_RESOURCE(qm310);
}

namespace qm310::ui {

namespace {

constexpr std::array<qreal, 3> kScales{1.0, 1.5, 2.0};
const QString kSvgSuffix = QStringLiteral(".svg");
const QString kPlainSuffix = QStringLiteral("@1x.png");

void ensureResources() {
    static const bool initialised = [] {
        initPictureResources();
        return true;
    }();
    (void)initialised;
}

QString drawingOf(const QString& svgPath, qreal scale) {
    QString base = svgPath;
    if (base.endsWith(kSvgSuffix)) {
        base.chop(kSvgSuffix.size());
    }
    return base + u'@' + QString::number(scale) + QStringLiteral("x.png");
}

// The smallest drawing with at least the pixels wanted, or the largest there is.
qreal scaleFor(QSize natural, QSize pixels) {
    const qreal wanted = std::max(qreal(pixels.width()) / natural.width(),
                                  qreal(pixels.height()) / natural.height());
    for (const qreal scale : kScales) {
        if (scale + 0.01 >= wanted) {
            return scale;
        }
    }
    return kScales.back();
}

}  // namespace

QStringList svgResources() {
    ensureResources();
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {QLatin1Char('*') + kPlainSuffix}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        path.chop(kPlainSuffix.size());
        paths.append(path + kSvgSuffix);
    }
    paths.sort();
    return paths;
}

QPixmap svgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    ensureResources();
    const QSize pixels(qRound(size.width() * devicePixelRatio),
                       qRound(size.height() * devicePixelRatio));
    const QSize natural = QImageReader(drawingOf(path, 1.0)).size();
    if (!natural.isValid() || natural.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    // Scaled premultiplied, so that the see-through edges do not darken.
    QImage image = QImage(drawingOf(path, scaleFor(natural, pixels)))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    if (image.size() != pixels) {
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace qm310::ui
