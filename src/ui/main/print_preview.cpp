#include "ui/main/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

#include "ui/print/channel_card_print.h"

namespace qm310::ui {
namespace {

PrintPreviewAnswerer gAnswerer;

}  // namespace

void showPrintPreview(QWidget* parent, const PrintPreviewRequest& request) {
    if (gAnswerer) {
        gAnswerer(request);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The paper the system chooses (A4 or Letter by its locale), the card's layout on it.
    printer.setPageLayout(channelCardPageLayout(printer.pageLayout().pageSize().id()));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("FormPrintPreview"));
    preview.setWindowTitle(request.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&request](QPrinter* target) { printChannelCard(request.card, *target); });
    preview.exec();
}

void setPrintPreviewAnswerer(PrintPreviewAnswerer answerer) {
    gAnswerer = std::move(answerer);
}

}  // namespace qm310::ui
