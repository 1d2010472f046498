/*
 * Turns a text, a classic style number and a title into a modal QMessageBox and reports which
 * button closed it. A call first becomes a request, which fixes the captions and the default
 * button; the request then goes to the installed answerer or, without one, to a real box. The
 * style is decoded the same way when the request is made and when the box is built, so caption
 * positions and button ids match. Owner and answerer are module-wide state that holds until it is
 * set again.
 */
#include "ui/language/localised_msg_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

#include "i18n/language_mode.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {

using i18n::ButtonCaptions;
using i18n::kApplicationTitle;
using i18n::languageMode;

namespace {

// Becomes null by itself when the owner is destroyed, so a later box is built without a parent
// instead of on a dangling pointer.
QPointer<QWidget> gOwner;
MsgBoxAnswerer gAnswerer;

struct ButtonCaption {
    int id;
    const char* chinese;
    const char* english;
    const char* traditional;
    QMessageBox::StandardButton standard;
    QMessageBox::ButtonRole role;
};

// Kept in the order of MsgBoxResult, starting at 1 without gaps, because button() finds an entry
// by position: Yes is 6 and sits at index 5. A new result needs its row at the matching place.
constexpr std::array kButtons{
    ButtonCaption{Ok, "确定", "OK", "確定", QMessageBox::Ok, QMessageBox::AcceptRole},
    ButtonCaption{Cancel, "取消", "Cancel", "取消", QMessageBox::Cancel, QMessageBox::RejectRole},
    ButtonCaption{Abort, "放弃", "Abort", "放棄", QMessageBox::Abort, QMessageBox::RejectRole},
    ButtonCaption{Retry, "重试", "Retry", "重試", QMessageBox::Retry, QMessageBox::AcceptRole},
    ButtonCaption{Ignore, "忽略", "Ignore", "忽略", QMessageBox::Ignore, QMessageBox::AcceptRole},
    ButtonCaption{Yes, "是", "Yes", "是", QMessageBox::Yes, QMessageBox::YesRole},
    ButtonCaption{No, "否", "No", "否", QMessageBox::No, QMessageBox::NoRole},
    ButtonCaption{Save, "保存", "Save", "儲存", QMessageBox::Save, QMessageBox::AcceptRole},
    ButtonCaption{Discard, "不保存", "Discard", "不儲存", QMessageBox::Discard,
                  QMessageBox::DestructiveRole},
};

const ButtonCaption& button(int id) {
    return kButtons[static_cast<std::size_t>(id - 1)];
}

// The buttons of a style, in the order the box shows them.
std::vector<int> buttonsOf(int style) {
    // The low four bits hold one number, not separate flags: 305 is 0x131, which leaves 1, OK and
    // Cancel. A number without a case, such as 6, gets a lone OK.
    switch (style & 0xF) {
        case MsgBoxStyle::OkCancel:
            return {Ok, Cancel};
        case MsgBoxStyle::AbortRetryIgnore:
            return {Abort, Retry, Ignore};
        case MsgBoxStyle::YesNoCancel:
            return {Yes, No, Cancel};
        case MsgBoxStyle::YesNo:
            return {Yes, No};
        case MsgBoxStyle::RetryCancel:
            return {Retry, Cancel};
        case MsgBoxStyle::SaveDiscardCancel:
            return {Save, Discard, Cancel};
        default:
            return {Ok};
    }
}

// The caption of a button in the caption set; the system's set has none of its own.
QString captionOf(int id, ButtonCaptions captions) {
    const ButtonCaption& b = button(id);
    switch (captions) {
        case ButtonCaptions::SimplifiedChinese:
            return QString::fromUtf8(b.chinese);
        case ButtonCaptions::English:
            return QString::fromUtf8(b.english);
        case ButtonCaptions::TraditionalChinese:
            return QString::fromUtf8(b.traditional);
        case ButtonCaptions::System:
            break;
    }
    return {};
}

QMessageBox::Icon iconOf(int style) {
    // Compared as a whole because the warning value 0x30 contains the bits of both stop (0x10) and
    // question (0x20). For 36, which is 0x24, the mask leaves 0x20, the question icon.
    switch (style & 0xF0) {
        case MsgBoxStyle::IconStop:
            return QMessageBox::Critical;
        case MsgBoxStyle::IconQuestion:
            return QMessageBox::Question;
        case MsgBoxStyle::IconWarning:
            return QMessageBox::Warning;
        case MsgBoxStyle::IconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int showBox(const MsgBoxRequest& request) {
    QMessageBox box(gOwner.data());
    box.setWindowTitle(request.title);
    // Messages quote files' names and cells; none is markup, whatever it looks like.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setIcon(iconOf(request.style));
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<int> ids = buttonsOf(request.style);
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const ButtonCaption& b = button(ids[k]);
        // Without captions Qt supplies the standard button and its text. Otherwise caption k
        // belongs to ids[k], so a caller that changes captions must keep at least as many as the
        // style has buttons.
        QPushButton* pushButton =
            request.buttons.isEmpty()
                ? box.addButton(b.standard)
                : box.addButton(request.buttons.at(static_cast<int>(k)), b.role);
        made.emplace_back(pushButton, ids[k]);
        if (static_cast<int>(k) == request.defaultButton) {
            box.setDefaultButton(pushButton);
        }
        // Escape and the close box answer Cancel where the box has one, OK on an OK-only box.
        if (ids[k] == Cancel || (ids.size() == 1 && ids[k] == Ok)) {
            box.setEscapeButton(pushButton);
        }
    }
    box.exec();
    // The clicked button is matched by pointer, since a button added with its own caption has no
    // standard id to ask for.
    for (const auto& [pushButton, id] : made) {
        if (box.clickedButton() == pushButton) {
            return id;
        }
    }
    // Reached when none of the buttons above was clicked. A style without a Cancel button can
    // therefore still answer Cancel, and callers should test for the answer they act on.
    return ids.size() == 1 ? ids.front() : Cancel;
}

}  // namespace

MsgBoxRequest msgBoxRequest(const QString& text, int style, const QString& title) {
    MsgBoxRequest request;
    request.text = text;
    request.style = style;
    request.title = title.isEmpty() ? toQString(kApplicationTitle) : title;
    const std::vector<int> ids = buttonsOf(style);
    const ButtonCaptions captions = languageMode().buttonCaptions();
    // For the system's captions the list stays empty, which is how showBox knows to use standard
    // buttons.
    if (captions != ButtonCaptions::System) {
        for (int id : ids) {
            request.buttons << captionOf(id, captions);
        }
    }
    // With 305 (0x131) bit 0x100 is set, which gives index 1, the Cancel of OK/Cancel.
    const int defaultIndex = (style & MsgBoxStyle::DefaultButton3)   ? 2
                             : (style & MsgBoxStyle::DefaultButton2) ? 1
                                                                     : 0;
    // A default beyond the last button falls back to the first: DefaultButton3 on OK/Cancel gives
    // 2, there are two buttons, so 0 is used.
    request.defaultButton = defaultIndex < static_cast<int>(ids.size()) ? defaultIndex : 0;
    return request;
}

int LocalisedMsgBox(const QString& text, int style, const QString& title) {
    return LocalisedMsgBox(msgBoxRequest(text, style, title));
}

int LocalisedMsgBox(const MsgBoxRequest& request) {
    if (gAnswerer) {
        return gAnswerer(request);
    }
    return showBox(request);
}

void setMsgBoxOwner(QWidget* owner) {
    gOwner = owner;
}

void setMsgBoxAnswerer(MsgBoxAnswerer answerer) {
    gAnswerer = std::move(answerer);
}

}  // namespace qm310::ui
