// The open and save dialogs of the file commands (profile files, CSV channel lists), reached
// through one function that tests answer instead of a person, and the texts they share.
#pragma once

#include <QString>
#include <functional>

#include "i18n/message_catalog.h"
#include "storage/file_result.h"

class QWidget;

namespace qm310::ui {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString filter;              // "<application title>(*.DAT)", or csvFileFilter()
    QString folder = QString();  // where the dialog starts; empty: where the last one ended
};

// The chosen file's full path; empty when the dialog was cancelled. The save dialog asks no
// overwrite question of its own and adds no extension.
QString askFileName(QWidget* parent, const FileDialogRequest& request);

// Tests answer the dialogs here; an empty function restores the real dialogs.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

// The save dialog until the user picks a new file or agrees to replace an existing one (the
// overwrite question); empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& filter);

// The one filter of both profile-file dialogs: the application title followed by "(*.DAT)".
QString profileFileFilter();
// The filter of the CSV channel lists' dialogs, in the current language.
QString csvFileFilter();

// Why a file or folder failed: the program's own refusals in the current language, the
// system's reason as it stands.
QString fileErrorReason(const storage::FileError& error);

// The catalogue's sentence, then the file and the reason on lines of their own.
QString fileFailureText(i18n::MessageId id, const QString& path, const storage::FileError& error);

}  // namespace qm310::ui
