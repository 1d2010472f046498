// The channel card on paper: painted on one page of a printer or a PDF writer, inside the page's
// margins on any paper, in either language. Needs Qt GUI only, so the window and qm310-cli print
// it the same way.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>

#include "interchange/channel_card.h"

class QPaintDevice;

namespace qm310::ui {

// Portrait, 15 mm margins.
QPageLayout channelCardPageLayout(QPageSize::PageSizeId size);

// Paints the card inside the device's paint area (for a printer or a PDF writer, the page within
// its margins): the title, the facts and the channel table. The type is the largest up to 10
// points at which every column fits the width and the card the height; headings break into lines
// before the type gets smaller. The cells of a row share one baseline, whichever fonts their
// scripts are drawn in.
void printChannelCard(const interchange::ChannelCard& card, QPaintDevice& device);

// The card as a one-page PDF document, ready to be written to a file.
QByteArray channelCardPdf(const interchange::ChannelCard& card, QPageSize::PageSizeId size);

}  // namespace qm310::ui
