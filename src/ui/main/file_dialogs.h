// The open and save dialogs of the profile-file commands, reached through one function that
// tests answer instead of a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace qm310::ui {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString filter;  // "<application title>(*.DAT)"
};

// The chosen file's full path; empty when the dialog was cancelled. The save dialog asks no
// overwrite question of its own and adds no extension.
QString askFileName(QWidget* parent, const FileDialogRequest& request);

// Tests answer the dialogs here; an empty function restores the real dialogs.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

// The one filter of both dialogs: the application title followed by "(*.DAT)".
QString profileFileFilter();

}  // namespace qm310::ui
