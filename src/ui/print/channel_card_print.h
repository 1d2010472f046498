// The channel card on paper: its HTML laid out by QTextDocument on one page of a printer or a
// PDF writer. Needs Qt GUI only, so the window and qm310-cli print it the same way.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace qm310::ui {

// Portrait, 15 mm margins: the card's table fits on A4 and on Letter alike.
QPageLayout channelCardPageLayout(QPageSize::PageSizeId size);

// Paints the card's HTML on the device's pages in its page layout; the card fills one page.
void printChannelCard(const QString& html, QPagedPaintDevice& device);

// The card as a PDF document, ready to be written to a file.
QByteArray channelCardPdf(const QString& html, const QString& title, QPageSize::PageSizeId size);

}  // namespace qm310::ui
