// The communication-password dialog ("FormUsePass"): the old password, a new one and its
// confirmation; creating the new password starts a password-change session with the radio.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "model/radio_profile.h"
#include "model/setting_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm310::ui {

// Shown modeless and without an owner. Unlike the other dialogs its close box destroys it
// (the owner keeps a QPointer and makes a new one at the next opening); Cancel and a started
// session only hide it. However it goes, its boxes are emptied: no password waits in it for the
// next opening. Texts: i18n::passwordDialogTexts().
class PasswordDialog : public QDialog {
    Q_OBJECT

  public:
    // Starts the password-change session: the radio's password must be oldPassword and
    // becomes newPassword. False when it could not start (the link is closed, which has been
    // said).
    using StartSession =
        std::function<bool(const std::string& oldPassword, const std::string& newPassword)>;

    // The radio keeps at most 16 characters.
    static constexpr int kPasswordLength =
        static_cast<int>(model::domainOf<&model::RadioProfile::commPassword>().length);

    // profile outlives the dialog; the new password goes into its commPassword.
    PasswordDialog(model::RadioProfile& profile, StartSession startSession,
                   QWidget* parent = nullptr);

    // How the new password is stored into the profile: through hook (the window's undo stack),
    // or directly when there is none.
    using StoreHook = std::function<void(const std::function<void()>& change)>;
    void setStoreHook(StoreHook hook) { storeHook_ = std::move(hook); }

    // Shows the dialog modeless and brings it to the front.
    void open() override;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLabel* oldPasswordLabel = nullptr;    // Label1
    QLineEdit* oldPasswordBox = nullptr;   // Text1
    QLabel* newPasswordLabel = nullptr;    // Label2
    QLineEdit* newPasswordBox = nullptr;   // Text2
    QLabel* confirmationLabel = nullptr;   // Label3
    QLineEdit* confirmationBox = nullptr;  // Text3: the new password again
    QPushButton* createButton = nullptr;   // Command3
    QPushButton* cancelButton = nullptr;   // Command2

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape cancels, like the cancel button.
    void reject() override;
    void hideEvent(QHideEvent* event) override;

  private:
    QLineEdit* passwordBox(const char* name);
    void createPassword();
    void clearAndHide();
    void clearBoxes();

    model::RadioProfile& profile_;
    StoreHook storeHook_;
    StartSession startSession_;
};

}  // namespace qm310::ui
