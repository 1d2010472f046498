// The embedded-information dialog ("Form7"): the two free text lines the radio keeps.
#pragma once

#include "model/radio_profile.h"
#include "model/setting_table.h"
#include "ui/dialogs/hiding_dialog.h"

class QLineEdit;
class QPushButton;

namespace qm310::ui {

// Lives for the whole run beside the main window. The boxes keep what was typed while the dialog
// is hidden: only OK stores it and only a refresh after a decode reloads them. Texts:
// i18n::embeddedInfoTexts().
class EmbeddedInfoDialog : public HidingDialog {
    Q_OBJECT

  public:
    // The radio keeps 32 characters a line; typing, an input method and a paste all stop there.
    static constexpr int kLineLength =
        static_cast<int>(model::domainOf<&model::EmbeddedInfo::line1>().length);
    static_assert(kLineLength == model::domainOf<&model::EmbeddedInfo::line2>().length,
                  "both lines are as long");

    // Shows the profile's lines. profile outlives the dialog.
    explicit EmbeddedInfoDialog(model::RadioProfile& profile, QWidget* parent = nullptr);

    // The two boxes show the profile's lines.
    void refreshFromProfile();

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLineEdit* line1Box = nullptr;        // Text1
    QLineEdit* line2Box = nullptr;        // Text2
    QPushButton* okButton = nullptr;      // Command1
    QPushButton* cancelButton = nullptr;  // Command2

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void storeLines();
    bool acceptUnstorableCharacters() const;

    model::RadioProfile& profile_;
};

}  // namespace qm310::ui
