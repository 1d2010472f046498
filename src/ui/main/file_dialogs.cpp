/*
 * Asks for the file to open or save and words the failures of file operations. A request passes
 * through askFileName, which takes the name from the answerer or from a real dialog, completes it
 * and remembers its folder; askSaveFileName repeats that until the name is free or its replacement
 * is agreed. The answerer and the last folder are shared by all callers in the process.
 */
#include "ui/main/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <utility>

#include "i18n/language_mode.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

FileDialogAnswerer gAnswerer;
// The folder of the last chosen file, so the next dialog starts where the user was.
QString gLastFolder;

// Qt's own dialog (where the platform offers no native one) gives the size, type and date
// columns a fixed width that cuts their texts, in Chinese most of all: they take the width of
// their texts, the name the rest, and the dialog grows to make room for the name.
void widenColumns(QFileDialog& dialog) {
    // The view is looked up by its object name inside Qt's dialog, so a null result is accepted:
    // the dialog then keeps its own layout.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;
    }
    QHeaderView* header = view->header();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The dialog gets a third more width, 800 for a hint of 600; multiplying first keeps the
    // integer division from losing the fraction.
    dialog.resize(dialog.sizeHint().width() * 4 / 3, dialog.sizeHint().height());
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request) {
    const bool open = request.kind == FileDialogKind::Open;
    QFileDialog dialog(parent, QString(), request.folder, request.filter);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog sees the name before its extension is added, so its own overwrite question could
    // concern another file. askSaveFileName asks about the finished path instead.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !open);
    if (!open && !request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    widenColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// As the file dialogs of the usual desktops do: a name with a dot anywhere has an extension.
QString withFilterSuffix(const QString& path, const QString& filter) {
    // The folder's dots do not count: with "(*.DAT)", "/a.b/plan" becomes "/a.b/plan.DAT", while
    // "plan.v2" stays as it is.
    return QFileInfo(path).fileName().contains(u'.') ? path : path + filterSuffix(filter);
}

}  // namespace

QString askFileName(QWidget* parent, const FileDialogRequest& request) {
    FileDialogRequest shown = request;
    if (shown.folder.isEmpty()) {
        shown.folder = gLastFolder;
    }
    QString name = gAnswerer ? gAnswerer(shown) : runFileDialog(parent, shown);
    if (name.isEmpty()) {
        return {};
    }
    // This runs on an answerer's name too, so tests get the same completion as a user.
    if (request.kind == FileDialogKind::Save) {
        name = withFilterSuffix(name, request.filter);
    }
    const QFileInfo chosen(name);
    // Reached with a chosen name only, so a cancelled dialog leaves the remembered folder alone.
    gLastFolder = chosen.absolutePath();
    return chosen.absoluteFilePath();
}

void setFileDialogAnswerer(FileDialogAnswerer answerer) {
    gAnswerer = std::move(answerer);
}

QString askSaveFileName(QWidget* parent, FileDialogRequest request) {
    request.kind = FileDialogKind::Save;
    for (;;) {
        const QString path = askFileName(parent, request);
        // The path already has its extension here, so typing "plan" finds an existing "plan.DAT".
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return path;
        }
        const int answer =
            ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::OverwriteQuestion),
                                ui::MsgBoxStyle::YesNo | ui::MsgBoxStyle::IconQuestion);  // 36
        if (answer == ui::Yes) {
            return path;
        }
        const QFileInfo refused(path);
        // The request is this function's own copy; changing it makes the next round start at the
        // refused file and leaves the caller's untouched.
        request.folder = refused.absolutePath();
        request.fileName = refused.fileName();
    }
}

QString filterSuffix(const QString& filter) {
    // The pattern is compiled once. "(*.DAT)" gives ".DAT" and "*.csv *.txt" gives ".csv"; "*.*"
    // has no match, and its capture is an empty string.
    static const QRegularExpression firstPattern(QStringLiteral(R"(\*(\.[^\s;()*]+))"));
    return firstPattern.match(filter).captured(1);
}

FileDialogRequest saveDialogFor(const QString& filter, const QString& currentFile) {
    FileDialogRequest request{FileDialogKind::Save, filter};
    if (currentFile.isEmpty()) {
        return request;
    }
    const QFileInfo file(currentFile);
    const QString suffix = filterSuffix(filter);
    request.folder = file.absolutePath();
    // A name that already has the extension keeps its spelling, "club.dat" included. Otherwise
    // only the part after the last dot is replaced: "plan.v2.DAT" becomes "plan.v2.csv".
    request.fileName = file.fileName().endsWith(suffix, Qt::CaseInsensitive)
                           ? file.fileName()
                           : file.completeBaseName() + suffix;
    return request;
}

QString profileFileFilter() {
    return ui::toQString(i18n::kApplicationTitle) + QStringLiteral("(*.DAT)");
}

QString csvFileFilter() {
    return ui::catalogText(i18n::MessageId::CsvFileFilter);
}

QString fileErrorReason(const storage::FileError& error) {
    switch (error.refusal) {
        case storage::FileRefusal::ForeignLink:
            return ui::catalogText(i18n::MessageId::RefusedForeignLink);
        case storage::FileRefusal::ForeignFile:
            return ui::catalogText(i18n::MessageId::RefusedForeignFile);
        case storage::FileRefusal::ForeignFolder:
            return ui::catalogText(i18n::MessageId::RefusedForeignFolder);
        case storage::FileRefusal::WritableFolder:
            return ui::catalogText(i18n::MessageId::RefusedOpenFolder);
        // Not a refusal of the program's own, so the error's detail text below serves as the
        // reason.
        case storage::FileRefusal::None:
            break;
    }
    return QString::fromStdString(error.detail);
}

QString fileFailureText(i18n::MessageId id, const QString& path, const storage::FileError& error) {
    QString text = ui::catalogText(id) + u'\n' + path;
    if (const QString reason = fileErrorReason(error); !reason.isEmpty()) {
        text += u'\n' + reason;
    }
    return text;
}

}  // namespace qm310::ui
