// Every SVG compiled into the program is drawn, at the sizes and device pixel ratios the window
// asks for, whichever image plugins the machine has.
#include "ui/pictures/svg_picture.h"

#include <gtest/gtest.h>

#include <QtMath>

#include "ui/support/picture_check.h"

namespace qm310::ui::test {
namespace {

struct Drawing {
    QSize size;
    qreal devicePixelRatio;
};

// A small icon, a toolbar icon on a sharp screen, a stretched dialog picture on a scaled one.
constexpr Drawing kDrawings[] = {
    {QSize(16, 16), 1.0}, {QSize(20, 20), 2.0}, {QSize(113, 257), 1.25}, {QSize(176, 44), 1.0}};

TEST(SvgPicture, EveryPictureAndIconOfTheResourcesIsDrawn) {
    const QStringList paths = svgResources();
    // The toolbar's icons, the logo, the key-setting pictures and the about box's two.
    ASSERT_GE(paths.size(), 11) << paths.join(QLatin1Char(' ')).toStdString();
    for (const QString& path : paths) {
        for (const Drawing& drawing : kDrawings) {
            SCOPED_TRACE(path.toStdString() + " at " + std::to_string(drawing.size.width()) + "x" +
                         std::to_string(drawing.size.height()) + " @" +
                         std::to_string(drawing.devicePixelRatio));
            const QPixmap pixmap = svgPicture(path, drawing.size, drawing.devicePixelRatio);
            EXPECT_TRUE(showsAPicture(pixmap));
            EXPECT_EQ(pixmap.size(),
                      QSize(qRound(drawing.size.width() * drawing.devicePixelRatio),
                            qRound(drawing.size.height() * drawing.devicePixelRatio)));
            EXPECT_EQ(pixmap.devicePixelRatio(), drawing.devicePixelRatio);
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), drawing.size);
        }
    }
}

TEST(SvgPicture, AnIconShowsAtItsSizeAndGreysOutWhenDisabled) {
    const QSize size(20, 20);
    for (const QString& path : svgResources()) {
        SCOPED_TRACE(path.toStdString());
        const QIcon icon = svgIcon(path, size);
        const QPixmap normal = icon.pixmap(size);
        EXPECT_TRUE(showsAPicture(normal));
        EXPECT_EQ(normal.deviceIndependentSize().toSize(), size);
        const QPixmap disabled = icon.pixmap(size, QIcon::Disabled);
        EXPECT_TRUE(showsAPicture(disabled));
        EXPECT_NE(disabled.toImage(), normal.toImage());
    }
}

TEST(SvgPicture, WhatCannotBeDrawnGivesNoPixmap) {
    EXPECT_TRUE(svgPicture(QStringLiteral(":/icons/missing.svg"), QSize(20, 20), 1.0).isNull());
    EXPECT_TRUE(svgPicture(QStringLiteral(":/icons/new.svg"), QSize(0, 20), 1.0).isNull());
    EXPECT_TRUE(svgIcon(QStringLiteral(":/icons/missing.svg"), QSize(20, 20)).isNull());
}

}  // namespace
}  // namespace qm310::ui::test
