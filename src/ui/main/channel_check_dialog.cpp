/*
 * Shows the findings handed to the constructor, one list row each in the same order, so a row
 * number is also an index into findings_. The constructor builds the controls with blank texts,
 * and applyLanguage() fills them in, at the end of construction and again after a switch of
 * language. Activating a row emits its channel and closes the dialog as accepted, while the close
 * button rejects it.
 */
#include "ui/main/channel_check_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "i18n/channel_check_texts.h"
#include "interchange/plan_check_text.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
ChannelCheckDialog::ChannelCheckDialog(model::RadioProfile profile,
                                       std::vector<model::Finding> findings, QWidget* parent)
    : QDialog(parent), profile_(std::move(profile)), findings_(std::move(findings)) {
    setObjectName(QStringLiteral("FormChannelCheck"));
    summaryLabel = makeControl<QLabel>(this, "summaryLabel");
    summaryLabel->setWordWrap(true);
    findingsLabel = makeControl<QLabel>(this, "findingsLabel");
    findingsList = makeControl<QListWidget>(this, "findingsList");
    findingsLabel->setBuddy(findingsList);
    // A finding is one sentence, which wraps instead of running out of sight.
    findingsList->setWordWrap(true);
    findingsList->setResizeMode(QListView::Adjust);
    findingsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows start blank; applyLanguage() writes into them by number, so there must be exactly
    // one for each finding.
    for (std::size_t k = 0; k < findings_.size(); ++k) {
        findingsList->addItem(QString());
    }
    findingsList->setCurrentRow(0);
    findingsHint = makeControl<QLabel>(this, "findingsHint");
    findingsHint->setWordWrap(true);
    legalNote = makeControl<QLabel>(this, "legalNote");
    legalNote->setWordWrap(true);
    // Without findings, only the summary, the legal note and the close button remain.
    for (QWidget* shown :
         {static_cast<QWidget*>(findingsLabel), static_cast<QWidget*>(findingsList),
          static_cast<QWidget*>(findingsHint)}) {
        shown->setVisible(!findings_.empty());
    }

    auto* buttons = new QDialogButtonBox(this);
    closeButton = makeControl<QPushButton>(this, "closeButton");
    buttons->addButton(closeButton, QDialogButtonBox::RejectRole);
    // Enter on a finding chooses it; the list takes it before the default button.
    closeButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findingsList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = findingsList->row(item);
        // row() gives -1 for an item that is not in the list, so the range is tested before
        // findings_ is indexed.
        if (row >= 0 && row < static_cast<int>(findings_.size())) {
            emit channelChosen(findings_[static_cast<std::size_t>(row)].channel);
            accept();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    layout->addWidget(findingsLabel);
    layout->addWidget(findingsList, 1);
    layout->addWidget(findingsHint);
    layout->addWidget(legalNote);
    layout->addWidget(buttons);
    // The texts must be in place before sizeHint() is asked below, or the size would be that of
    // blank labels.
    applyLanguage();

    QSize size =
        sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 110,
                                    fontMetrics().height() * (findings_.empty() ? 8 : 24)));
    // The screen limit comes last and wins over the minimum: 1366 by 728 available pixels allow at
    // most 1229 by 655.
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    }
    resize(size);
    // A hidden list cannot take the focus, so the close button gets it when there are no findings.
    if (findings_.empty()) {
        closeButton->setFocus();
    } else {
        findingsList->setFocus();
    }
}

void ChannelCheckDialog::applyLanguage() {
    const i18n::Language language = i18n::currentLanguage();
    applyWindowTexts(this, i18n::channelCheckTexts(), language);
    summaryLabel->setText(toQString(interchange::checkSummary(findings_, profile_, language)));
    for (int row = 0; row < findingsList->count(); ++row) {
        findingsList->item(row)->setText(toQString(interchange::findingText(
            findings_[static_cast<std::size_t>(row)], profile_, language)));
    }
    legalNote->setText(toQString(interchange::noLegalClaim(language)));
}

}  // namespace qm310::ui
