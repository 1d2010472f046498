// Whether a pixmap shows a picture at all: not null, and neither blank nor one flat colour.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>

namespace qm310::ui::test {

inline ::testing::AssertionResult showsAPicture(const QPixmap& pixmap) {
    if (pixmap.isNull()) {
        return ::testing::AssertionFailure() << "no pixmap";
    }
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    bool drawn = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            drawn = drawn || qAlpha(pixel) != 0;
        }
    }
    if (!drawn) {
        return ::testing::AssertionFailure() << "every pixel is transparent";
    }
    if (colours.size() < 2) {
        return ::testing::AssertionFailure() << "one flat colour";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qm310::ui::test
