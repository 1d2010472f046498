// Build-time tool: draws the program's SVG pictures for places that cannot draw SVG themselves.
//   qm310_render_icon ICON.svg SIZE OUT.png             a square PNG, for the icon theme
//   qm310_render_icon --scale FACTOR PICTURE.svg OUT.png the picture at FACTOR times its own size,
//                                                        for a build without Qt's SVG module
//   qm310_render_icon --ico ICON.svg OUT.ico SIZE...    a Windows icon holding each size
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] =
    "usage: qm310_render_icon ICON.svg SIZE OUT.png\n"
    "       qm310_render_icon --scale FACTOR PICTURE.svg OUT.png\n"
    "       qm310_render_icon --ico ICON.svg OUT.ico SIZE...\n";

std::optional<QImage> draw(QSvgRenderer& renderer, QSize size) {
    if (!renderer.isValid() || size.isEmpty()) {
        return std::nullopt;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

std::optional<QImage> drawFile(const char* svg, QSize size) {
    QSvgRenderer renderer(QString::fromLocal8Bit(svg));
    return draw(renderer, size);
}

std::optional<QImage> drawScaled(const char* svg, double factor) {
    QSvgRenderer renderer(QString::fromLocal8Bit(svg));
    const QSize natural = renderer.defaultSize();
    if (factor <= 0) {
        return std::nullopt;
    }
    return draw(renderer,
                QSize(qRound(natural.width() * factor), qRound(natural.height() * factor)));
}

bool savePng(const QImage& image, const char* out) {
    return image.save(QString::fromLocal8Bit(out), "PNG");
}

void putLe16(QByteArray& bytes, int value) {
    quint16 le = qToLittleEndian(static_cast<quint16>(value));
    bytes.append(reinterpret_cast<const char*>(&le), 2);
}

void putLe32(QByteArray& bytes, quint32 value) {
    quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

// An icon file whose entries are PNG images, as Windows reads them since Vista: a header, one
// directory entry per size, then the images.
bool saveIco(const std::vector<QImage>& images, const char* out) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            return false;
        }
        pngs.push_back(png);
    }
    QByteArray ico;
    putLe16(ico, 0);  // reserved
    putLe16(ico, 1);  // an icon, not a cursor
    putLe16(ico, static_cast<int>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t k = 0; k < images.size(); ++k) {
        const int side = images[k].width();
        ico.append(static_cast<char>(side >= 256 ? 0 : side));  // 0 stands for 256
        ico.append(static_cast<char>(side >= 256 ? 0 : side));
        ico.append('\0');  // no palette
        ico.append('\0');
        putLe16(ico, 1);   // colour planes
        putLe16(ico, 32);  // bits per pixel
        putLe32(ico, static_cast<quint32>(pngs[k].size()));
        putLe32(ico, offset);
        offset += static_cast<quint32>(pngs[k].size());
    }
    for (const QByteArray& png : pngs) {
        ico.append(png);
    }
    QFile file(QString::fromLocal8Bit(out));
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
}

int fail(const std::string& what) {
    std::fprintf(stderr, "qm310_render_icon: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A build machine may have no display; the offscreen platform draws all the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--scale") {
        const std::optional<QImage> image = drawScaled(argv[3], std::atof(argv[2]));
        if (!image) {
            return fail("cannot draw " + args[2] + " at " + args[1] + " times its size");
        }
        return savePng(*image, argv[4]) ? 0 : fail("cannot write " + args[3]);
    }
    if (args.size() >= 4 && args[0] == "--ico") {
        std::vector<QImage> images;
        for (std::size_t k = 3; k < args.size(); ++k) {
            const int size = std::atoi(args[k].c_str());
            const std::optional<QImage> image =
                size > 0 && size <= 256 ? drawFile(argv[2], QSize(size, size)) : std::nullopt;
            if (!image) {
                return fail("cannot draw " + args[1] + " at size " + args[k]);
            }
            images.push_back(*image);
        }
        return saveIco(images, argv[3]) ? 0 : fail("cannot write " + args[2]);
    }
    if (args.size() != 3 || args[0].starts_with("--")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    const std::optional<QImage> image =
        size > 0 ? drawFile(argv[1], QSize(size, size)) : std::nullopt;
    if (!image) {
        return fail("cannot draw " + args[0] + " at size " + args[1]);
    }
    return savePng(*image, argv[3]) ? 0 : fail("cannot write " + args[2]);
}
