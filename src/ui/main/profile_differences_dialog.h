// The fields in which the window's profile and another one differ (what a radio holds after
// Verify radio, or a profile file after Compare with file), with both values, in the window's
// language. It only shows; nothing in the window changes.
#pragma once

#include <QDialog>
#include <vector>

#include "i18n/message_catalog.h"
#include "model/profile_diff.h"
#include "ui/language/language_follower.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qm310::ui {

struct ProfileDifferences {
    i18n::MessageId title;  // VerifyTitle or CompareTitle
    // The sentence above the table, VerifyDiffers or CompareDiffers: %1 the number of
    // differences, %2 the file's name.
    i18n::MessageId summary;
    QString fileName;             // the file compared with; empty after Verify radio
    i18n::MessageId otherColumn;  // DiffColumnRadio or DiffColumnFile
    // before: the window's value, after: the other one's.
    std::vector<model::FieldDifference> fields;
    std::vector<model::WriteCheck::Byte> bytes;  // bytes that no field shows (verify only)
};

// Its texts follow a switch of the language while it is open.
class ProfileDifferencesDialog : public QDialog, public LanguageFollower {
    Q_OBJECT

  public:
    ProfileDifferencesDialog(ProfileDifferences differences, QWidget* parent = nullptr);

    void applyLanguage() override;

    QLabel* summary = nullptr;
    QTableWidget* differencesTable = nullptr;  // field, the window's value, the other value
    QPushButton* closeButton = nullptr;

  private:
    ProfileDifferences differences_;
};

}  // namespace qm310::ui
