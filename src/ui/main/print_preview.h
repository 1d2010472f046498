// The print preview of the window's printouts, reached through one function that tests answer
// instead of a person: Qt's preview dialog of the channel card, from which the user prints or
// makes a PDF.
#pragma once

#include <QString>
#include <functional>

#include "interchange/channel_card.h"

class QWidget;

namespace qm310::ui {

struct PrintPreviewRequest {
    QString title;
    interchange::ChannelCard card;  // the printout, laid out by printChannelCard
};

// Makes the request in i18n::currentLanguage().
using PrintPreviewMaker = std::function<PrintPreviewRequest()>;

// Shows the preview of the printout on the default printer's paper, in portrait with the card's
// margins, and returns when the user closes it. A switch of the language while it is open shows
// it again in the new language, printout and all.
void showPrintPreview(QWidget* parent, const PrintPreviewMaker& make);

// Tests answer the preview here; an empty function restores the real one.
using PrintPreviewAnswerer = std::function<void(const PrintPreviewRequest&)>;
void setPrintPreviewAnswerer(PrintPreviewAnswerer answerer);

}  // namespace qm310::ui
