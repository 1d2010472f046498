// The one message box of the program: a modal box owned by the main window whose buttons carry
// the captions of the interface language, whatever the language of the system.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace qm310::ui {

// Style flags, combined as the program has always passed them (values of the classic message
// box): 0 OK, 16 OK + stop icon, 36 Yes/No + question, 64 OK + information,
// 305 OK/Cancel + warning with Cancel as default, 4385 OK/Cancel + question, Cancel default,
// system-modal.
namespace MsgBoxStyle {
inline constexpr int Ok = 0x0;
inline constexpr int OkCancel = 0x1;
inline constexpr int AbortRetryIgnore = 0x2;
inline constexpr int YesNoCancel = 0x3;
inline constexpr int YesNo = 0x4;
inline constexpr int RetryCancel = 0x5;
// Not a classic style: the program's own question before unsaved changes would be lost.
inline constexpr int SaveDiscardCancel = 0x7;
inline constexpr int IconStop = 0x10;
inline constexpr int IconQuestion = 0x20;
inline constexpr int IconWarning = 0x30;
inline constexpr int IconInformation = 0x40;
inline constexpr int DefaultButton2 = 0x100;
inline constexpr int DefaultButton3 = 0x200;
inline constexpr int SystemModal = 0x1000;
}  // namespace MsgBoxStyle

// The button that closed the box; Save and Discard belong to SaveDiscardCancel only.
enum MsgBoxResult {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    Save = 8,
    Discard = 9
};

// What a box shows, as handed to the box or to a test's answerer.
struct MsgBoxRequest {
    QString text;
    int style = 0;
    QString title;          // the application title when the caller gave none
    QStringList buttons;    // captions in the box's order; empty for the system's own captions
    int defaultButton = 0;  // index into the box's buttons
};

// Shows the box and returns the button pressed (MsgBoxResult).
int LocalisedMsgBox(const QString& text, int style, const QString& title = QString());

// Shows a request made by msgBoxRequest, whose button captions the caller may have changed to
// say what each button does, and returns the button pressed.
int LocalisedMsgBox(const MsgBoxRequest& request);

// The owner of every box (the main window).
void setMsgBoxOwner(QWidget* owner);

// Tests answer boxes here instead of showing them; an empty function restores the real box.
using MsgBoxAnswerer = std::function<int(const MsgBoxRequest&)>;
void setMsgBoxAnswerer(MsgBoxAnswerer answerer);

// The request a call would make, for the real box and the answerer alike.
MsgBoxRequest msgBoxRequest(const QString& text, int style, const QString& title);

}  // namespace qm310::ui
