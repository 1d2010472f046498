// The Windows build's pictures: PNG drawings made from the SVGs at build time, the one for the
// screen's device pixel ratio taken as it is and any other size scaled from the next sharper one.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/pictures/svg_picture.h"

namespace qm310::ui::test {
namespace {

QImage drawing(const char* name) {
    return QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Choice {
    qreal devicePixelRatio;
    const char* drawing;  // the one the pixmap is made from
};

// The logo's own size is 176 x 44.
constexpr Choice kChoices[] = {
    {1.0, ":/pictures/logo@1x.png"},
    {1.5, ":/pictures/logo@1.5x.png"},
    {2.0, ":/pictures/logo@2x.png"},
};

TEST(PngPicture, TheDrawingForTheScreensRatioIsTakenAsItIs) {
    for (const Choice& choice : kChoices) {
        SCOPED_TRACE(choice.drawing);
        const QImage expected = drawing(choice.drawing);
        ASSERT_FALSE(expected.isNull());
        const QPixmap pixmap = svgPicture(QStringLiteral(":/pictures/logo.svg"), QSize(176, 44),
                                          choice.devicePixelRatio);
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        EXPECT_EQ(pixmap.devicePixelRatio(), choice.devicePixelRatio);
    }
}

TEST(PngPicture, ASizeBetweenTheDrawingsComesFromTheNextSharperOne) {
    // 1.25 times the logo: scaled down from the 1.5 drawing, not up from the plain one.
    const QPixmap pixmap = svgPicture(QStringLiteral(":/pictures/logo.svg"), QSize(176, 44), 1.25);
    ASSERT_EQ(pixmap.size(), QSize(220, 55));
    const QImage fromSharper =
        drawing(":/pictures/logo@1.5x.png")
            .scaled(220, 55, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage fromPlain = drawing(":/pictures/logo@1x.png")
                                 .scaled(220, 55, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage got = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(got, fromSharper.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_NE(got, fromPlain.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(PngPicture, EverySvgOfTheResourcesHasItsThreeDrawings) {
    const QStringList svgs = svgResources();
    ASSERT_GE(svgs.size(), 11);
    for (QString svg : svgs) {
        SCOPED_TRACE(svg.toStdString());
        ASSERT_TRUE(svg.endsWith(QLatin1String(".svg")));
        svg.chop(4);
        const QSize plain = QImage(svg + QStringLiteral("@1x.png")).size();
        EXPECT_FALSE(plain.isEmpty());
        EXPECT_EQ(QImage(svg + QStringLiteral("@2x.png")).size(), plain * 2);
        EXPECT_EQ(QImage(svg + QStringLiteral("@1.5x.png")).size(),
                  QSize(qRound(plain.width() * 1.5), qRound(plain.height() * 1.5)));
    }
}

}  // namespace
}  // namespace qm310::ui::test
