#include "ui/print/channel_card_print.h"

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextDocument>

namespace qm310::ui {
namespace {

// Large enough to read at arm's length, small enough for nine columns on a portrait page.
constexpr int kCardPointSize = 10;
constexpr qreal kMarginMillimetres = 15;

}  // namespace

QPageLayout channelCardPageLayout(QPageSize::PageSizeId size) {
    return QPageLayout(
        QPageSize(size), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

void printChannelCard(const QString& html, QPagedPaintDevice& device) {
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSize(kCardPointSize);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&device);
}

QByteArray channelCardPdf(const QString& html, const QString& title, QPageSize::PageSizeId size) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(channelCardPageLayout(size));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("qm310"));
        printChannelCard(html, writer);
    }
    return bytes;
}

}  // namespace qm310::ui
