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
    QString filter;                // "<application title>(*.DAT)", or csvFileFilter()
    QString folder = QString();    // where the dialog starts; empty: where the last one ended
    QString fileName = QString();  // the name a save dialog offers, without its folder
};

// The chosen file's full path; empty when the dialog was cancelled. A name chosen in the save
// dialog without an extension gets the filter's ("plan" is saved as "plan.DAT"), so that the
// file shows in the dialogs of that filter; the save dialog asks no overwrite question of its own.
QString askFileName(QWidget* parent, const FileDialogRequest& request);

// Tests answer the dialogs here; an empty function restores the real dialogs. The answerer gets
// the request as the dialog would show it: its folder is where the dialog starts.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

// The save dialog until the user picks a new file or agrees to replace an existing one (the
// overwrite question); empty when cancelled. After No, the dialog offers the name again.
QString askSaveFileName(QWidget* parent, FileDialogRequest request);

// The first extension of a filter with its dot (".DAT", ".csv"); empty when it names none.
QString filterSuffix(const QString& filter);

// The save dialog of a file made from the window's profile, whose file is currentFile (empty:
// none yet): it starts in that file's folder and offers its name, with the filter's extension
// in place of another ("club.DAT" offers "club.csv" for a CSV list).
FileDialogRequest saveDialogFor(const QString& filter, const QString& currentFile);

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
