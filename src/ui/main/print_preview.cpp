#include "ui/main/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRect>
#include <utility>

#include "ui/language/language_follower.h"
#include "ui/print/channel_card_print.h"

namespace qm310::ui {
namespace {

PrintPreviewAnswerer gAnswerer;

// Qt's preview of the printout that the maker makes, in the language in force. Qt makes the
// preview's own buttons in the language of the moment and never changes them, so a switch of
// the language closes the preview, to be opened again in the new one where it stood.
class PrintPreview : public QPrintPreviewDialog, public LanguageFollower {
  public:
    static constexpr int kLanguageSwitched = 2;  // beside QDialog::Accepted and Rejected

    PrintPreview(QPrinter* printer, const PrintPreviewMaker& make, QWidget* parent)
        : QPrintPreviewDialog(printer, parent), request_(make()) {
        setObjectName(QStringLiteral("FormPrintPreview"));
        setWindowTitle(request_.title);
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { printChannelCard(request_.card, *target); });
    }

    void applyLanguage() override { done(kLanguageSwitched); }

  private:
    PrintPreviewRequest request_;
};

}  // namespace

void showPrintPreview(QWidget* parent, const PrintPreviewMaker& make) {
    if (gAnswerer) {
        gAnswerer(make());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The paper the system chooses (A4 or Letter by its locale), the card's layout on it.
    printer.setPageLayout(channelCardPageLayout(printer.pageLayout().pageSize().id()));
    QRect place;
    for (;;) {
        PrintPreview preview(&printer, make, parent);
        if (place.isValid()) {
            preview.setGeometry(place);
        }
        if (preview.exec() != PrintPreview::kLanguageSwitched) {
            return;
        }
        place = preview.geometry();
    }
}

void setPrintPreviewAnswerer(PrintPreviewAnswerer answerer) {
    gAnswerer = std::move(answerer);
}

}  // namespace qm310::ui
