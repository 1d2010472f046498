// The fields in which the window's profile and another one differ (what a radio holds after
// Verify radio, or a profile file after Compare with file), with both values, in the window's
// language. It only shows; nothing in the window changes.
#pragma once

#include <QDialog>
#include <vector>

#include "i18n/message_catalog.h"
#include "model/profile_diff.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qm310::ui {

struct ProfileDifferences {
    i18n::MessageId title;        // VerifyTitle or CompareTitle
    QString summary;              // the sentence above the table
    i18n::MessageId otherColumn;  // DiffColumnRadio or DiffColumnFile
    // before: the window's value, after: the other one's.
    std::vector<model::FieldDifference> fields;
    std::vector<model::WriteCheck::Byte> bytes;  // bytes that no field shows (verify only)
};

class ProfileDifferencesDialog : public QDialog {
    Q_OBJECT

  public:
    ProfileDifferencesDialog(const ProfileDifferences& differences, QWidget* parent = nullptr);

    QLabel* summary = nullptr;
    QTableWidget* differencesTable = nullptr;  // field, the window's value, the other value
    QPushButton* closeButton = nullptr;
};

}  // namespace qm310::ui
