#include "ui/main/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "i18n/language_mode.h"
#include "i18n/qstring_text.h"

namespace qm310::ui {
namespace {

FileDialogAnswerer gAnswerer;
// The folder of the last chosen file, so the next dialog starts where the user was.
QString gLastFolder;

}  // namespace

QString askFileName(QWidget* parent, const FileDialogRequest& request) {
    QString name;
    if (gAnswerer) {
        name = gAnswerer(request);
    } else if (request.kind == FileDialogKind::Open) {
        name = QFileDialog::getOpenFileName(parent, QString(), gLastFolder, request.filter);
    } else {
        name = QFileDialog::getSaveFileName(parent, QString(), gLastFolder, request.filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    if (name.isEmpty()) {
        return {};
    }
    const QFileInfo chosen(name);
    gLastFolder = chosen.absolutePath();
    return chosen.absoluteFilePath();
}

void setFileDialogAnswerer(FileDialogAnswerer answerer) {
    gAnswerer = std::move(answerer);
}

QString profileFileFilter() {
    return i18n::toQString(i18n::kApplicationTitle) + QStringLiteral("(*.DAT)");
}

}  // namespace qm310::ui
