#include "ui/dialogs/password_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <utility>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "i18n/password_dialog_texts.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

// Compares code units instead of asking for letters in general, so an accented letter or a digit
// of another script is refused.
bool isPasswordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'.';
}

// Keys that move the focus or the cursor, or delete, put no character into the box and pass.
bool isEditingKey(int key) {
    // Several of these keys carry a control character as their text, so without this list the
    // character test in eventFilter would swallow them. Escape has to pass to reach reject().
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

void showMessage(i18n::MessageId id) {
    ui::LocalisedMsgBox(ui::catalogText(id), ui::MsgBoxStyle::Ok);
}

}  // namespace

PasswordDialog::PasswordDialog(model::RadioProfile& profile, StartSession startSession,
                               QWidget* parent)
    : QDialog(parent, kDialogWindowFlags),
      profile_(profile),
      startSession_(std::move(startSession)) {
    setObjectName(QStringLiteral("FormUsePass"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    oldPasswordLabel = makeControl<QLabel>(this, "Label1");
    oldPasswordBox = passwordBox("Text1");
    newPasswordLabel = makeControl<QLabel>(this, "Label2");
    newPasswordBox = passwordBox("Text2");
    confirmationLabel = makeControl<QLabel>(this, "Label3");
    confirmationBox = passwordBox("Text3");
    createButton = makeControl<QPushButton>(this, "Command3");
    cancelButton = makeControl<QPushButton>(this, "Command2");
    // Enter is the confirmation box's own key (it creates); no button takes it.
    createButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(twips(this, 180));
    boxes->setVerticalSpacing(twips(this, 240));
    const std::pair<QLabel*, QLineEdit*> rows[] = {{oldPasswordLabel, oldPasswordBox},
                                                   {newPasswordLabel, newPasswordBox},
                                                   {confirmationLabel, confirmationBox}};
    int row = 0;
    for (const auto& [label, box] : rows) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(this, 360), twips(this, 360), twips(this, 360),
                               twips(this, 240));
    layout->setSpacing(twips(this, 360));
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(createButton, &QPushButton::clicked, this, &PasswordDialog::createPassword);
    connect(cancelButton, &QPushButton::clicked, this, &PasswordDialog::clearAndHide);

    ui::applyWindowTexts(this, i18n::passwordDialogTexts(), i18n::currentLanguage());
}

// The box belongs to the dialog, and the validator to the box. The length limit also cuts a longer
// pasted text.
QLineEdit* PasswordDialog::passwordBox(const char* name) {
    auto* box = makeControl<QLineEdit>(this, name);
    box->setEchoMode(QLineEdit::Password);
    // A star for every character, whatever mask the style would draw.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setMaxLength(kPasswordLength);
    box->setMinimumWidth(twips(this, 2400));
    // The key filter below decides what typing adds; this keeps a pasted text to the same
    // characters, as the radio's password block takes no others.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z.]*")), box));
    box->installEventFilter(this);
    return box;
}

// Replaces QDialog::open(), which would make the dialog window-modal.
void PasswordDialog::open() {
    show();
    raise();
    activateWindow();
}

bool PasswordDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        (watched != oldPasswordBox && watched != newPasswordBox && watched != confirmationBox)) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (watched == confirmationBox) {
            createPassword();
        }
        return true;
    }
    if (isEditingKey(key->key()) || key->text().isEmpty()) {
        return QDialog::eventFilter(watched, event);
    }
    // A key that brings a character: only digits, letters and the period get through.
    const QString text = key->text();
    return !(text.size() == 1 && isPasswordCharacter(text.at(0)));
}

void PasswordDialog::createPassword() {
    if (oldPasswordBox->text().isEmpty() || newPasswordBox->text().isEmpty()) {
        showMessage(i18n::MessageId::PasswordEmpty);
        return;
    }
    if (confirmationBox->text() != newPasswordBox->text()) {
        confirmationBox->clear();
        showMessage(i18n::MessageId::PasswordMismatch);
        return;
    }
    // The new password stays in the profile even when the session cannot start.
    const std::string newPassword = confirmationBox->text().toStdString();
    const auto change = [this, &newPassword] { profile_.commPassword = newPassword; };
    if (storeHook_) {
        storeHook_(change);
    } else {
        change();
    }
    if (startSession_(oldPasswordBox->text().toStdString(), newPassword)) {
        hide();
    }
}

void PasswordDialog::clearAndHide() {
    clearBoxes();
    hide();
}

void PasswordDialog::clearBoxes() {
    // setText, which forgets the box's undo history along with its text.
    for (QLineEdit* box : {oldPasswordBox, newPasswordBox, confirmationBox}) {
        box->setText(QString());
    }
}

void PasswordDialog::hideEvent(QHideEvent* event) {
    // However the dialog goes (a started session, Cancel, Escape, the close box, the program's
    // end), no password stays behind in it; a window minimised by the desktop keeps them.
    if (!event->spontaneous()) {
        clearBoxes();
    }
    QDialog::hideEvent(event);
}

void PasswordDialog::reject() {
    clearAndHide();
}

}  // namespace qm310::ui
