#include "ui/dialogs/embedded_info_dialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "i18n/embedded_info_texts.h"
#include "i18n/language_mode.h"
#include "model/codecs.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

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

// A line never holds more than the radio's 32 characters, however text arrives: typed, from an
// input method or pasted. What would go beyond is cut from the text that just went in, which
// ends at the cursor; the rest of the line stays.
class LineLength : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QList<uint> chars = input.toUcs4();
        const qsizetype excess = chars.size() - EmbeddedInfoDialog::kLineLength;
        if (excess <= 0) {
            return Acceptable;
        }
        const qsizetype cursor = QStringView(input).left(pos).toUcs4().size();
        const qsizetype cutEnd = std::max(cursor, excess);
        const qsizetype cutStart = cutEnd - excess;
        const QList<uint> before = chars.mid(0, cutStart);
        input = fromChars(before) + fromChars(chars.mid(cutEnd));
        pos = static_cast<int>(fromChars(before).size());
        return Acceptable;
    }

  private:
    static QString fromChars(const QList<uint>& chars) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()),
                                 chars.size());
    }
};

// The characters of a line that the radio cannot hold, each once, in their order.
QString unstorableCharacters(const QString& line) {
    QString found;
    for (const uint c : line.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        if (!model::radioTextHolds(c) && !found.contains(character)) {
            found += character;
        }
    }
    return found;
}

}  // namespace

EmbeddedInfoDialog::EmbeddedInfoDialog(model::RadioProfile& profile, QWidget* parent)
    : HidingDialog(parent, kDialogWindowFlags), profile_(profile) {
    setObjectName(QStringLiteral("Form7"));
    line1Box = makeControl<QLineEdit>(this, "Text1");
    place(line1Box, 360, 360, 5295, 375);
    line2Box = makeControl<QLineEdit>(this, "Text2");
    place(line2Box, 360, 960, 5295, 375);
    okButton = makeControl<QPushButton>(this, "Command1");
    okButton->setDefault(true);
    place(okButton, 3120, 1680, 1095, 375);
    cancelButton = makeControl<QPushButton>(this, "Command2");
    place(cancelButton, 4560, 1680, 1095, 375);

    for (QLineEdit* line : {line1Box, line2Box}) {
        line->installEventFilter(this);
        line->setValidator(new LineLength(line));
    }
    connect(okButton, &QPushButton::clicked, this, &EmbeddedInfoDialog::storeLines);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);

    ui::applyWindowTexts(this, i18n::embeddedInfoTexts(), i18n::currentLanguage());
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
    refreshFromProfile();
}

void EmbeddedInfoDialog::refreshFromProfile() {
    line1Box->setText(QString::fromStdString(profile_.embeddedInfo.line1));
    line2Box->setText(QString::fromStdString(profile_.embeddedInfo.line2));
}

bool EmbeddedInfoDialog::eventFilter(QObject* watched, QEvent* event) {
    // The length is checked before the key: a full line takes no further character unless part
    // of it is selected, which the key then replaces. No character is refused for what it is.
    if ((watched == line1Box || watched == line2Box) && event->type() == QEvent::KeyPress) {
        auto* line = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (characterCount(line->text()) > kLineLength - 1 && !line->hasSelectedText() &&
            key->key() != Qt::Key_Backspace && addsText(key)) {
            return true;
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

// Says which lines hold characters that will become "?" in the radio; true when the user wants
// them stored so (or there are none), false to go back to the lines.
bool EmbeddedInfoDialog::acceptUnstorableCharacters() const {
    QStringList lines;
    for (const QLineEdit* line : {line1Box, line2Box}) {
        const QString characters = unstorableCharacters(line->text());
        if (!characters.isEmpty()) {
            lines << ui::catalogText(i18n::MessageId::UnstorableLine)
                         .arg(line == line1Box ? 1 : 2)
                         .arg(characters);
        }
    }
    if (lines.isEmpty()) {
        return true;
    }
    const QString text =
        ui::catalogText(i18n::MessageId::UnstorableCharacters).arg(lines.join(u'\n'));
    return ui::LocalisedMsgBox(text, ui::MsgBoxStyle::OkCancel | ui::MsgBoxStyle::IconWarning) ==
           ui::Ok;
}

void EmbeddedInfoDialog::storeLines() {
    if (!acceptUnstorableCharacters()) {
        return;  // the dialog stays, with the lines as they were typed
    }
    // Stored as they stand: nothing trimmed, nothing cut.
    store([this] {
        profile_.embeddedInfo.line1 = line1Box->text().toStdString();
        profile_.embeddedInfo.line2 = line2Box->text().toStdString();
    });
    hide();
}

}  // namespace qm310::ui
