#include "ui/dialogs/embedded_info_dialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

#include "i18n/apply_captions.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/language_mode.h"
#include "ui/dialogs/dialog_place.h"

namespace qm310::ui {
namespace {

// The client area the dialog was designed for, in twips.
constexpr int kWidthTwips = 5970;
constexpr int kHeightTwips = 2235;

// Characters as the radio counts them: one position each, whatever their UTF-16 length.
qsizetype characterCount(const QString& text) {
    return text.toUcs4().size();
}

// A key that puts text into the box: a printable character, or the paste shortcut. Moving the
// cursor, selecting, Delete and Backspace never add a character.
bool addsText(const QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste)) {
        return true;
    }
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

EmbeddedInfoDialog::EmbeddedInfoDialog(model::RadioProfile& profile, QWidget* parent)
    : HidingDialog(parent, kDialogWindowFlags), profile_(profile) {
    setObjectName(QStringLiteral("Form7"));
    Text1 = makeControl<QLineEdit>(this, "Text1");
    place(Text1, 360, 360, 5295, 375);
    Text2 = makeControl<QLineEdit>(this, "Text2");
    place(Text2, 360, 960, 5295, 375);
    Command1 = makeControl<QPushButton>(this, "Command1");
    Command1->setDefault(true);
    place(Command1, 3120, 1680, 1095, 375);
    Command2 = makeControl<QPushButton>(this, "Command2");
    place(Command2, 4560, 1680, 1095, 375);

    for (QLineEdit* line : {Text1, Text2}) {
        line->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, &EmbeddedInfoDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);

    i18n::applyWindowTexts(this, i18n::embeddedInfoTexts(), i18n::currentLanguage());
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
    refreshFromProfile();
}

void EmbeddedInfoDialog::refreshFromProfile() {
    Text1->setText(QString::fromStdString(profile_.embeddedInfo.line1));
    Text2->setText(QString::fromStdString(profile_.embeddedInfo.line2));
}

bool EmbeddedInfoDialog::eventFilter(QObject* watched, QEvent* event) {
    // The length is checked before the key: a full line takes no further character unless part
    // of it is selected, which the key then replaces. No character is refused for what it is.
    if ((watched == Text1 || watched == Text2) && event->type() == QEvent::KeyPress) {
        auto* line = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (characterCount(line->text()) > kLineLength - 1 && !line->hasSelectedText() &&
            key->key() != Qt::Key_Backspace && addsText(key)) {
            return true;
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

void EmbeddedInfoDialog::Command1_Click() {
    // Stored as they stand: nothing trimmed, nothing cut.
    store([this] {
        profile_.embeddedInfo.line1 = Text1->text().toStdString();
        profile_.embeddedInfo.line2 = Text2->text().toStdString();
    });
    hide();
}

}  // namespace qm310::ui
