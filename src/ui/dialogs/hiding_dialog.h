// A dialog that lives for the whole run: its close box and Escape only hide it, so every control
// keeps what it holds until the next opening. The close is never refused, so the program can
// still end while such a dialog is open.
#pragma once

#include <QDialog>
#include <functional>

namespace qm310::ui {

class HidingDialog : public QDialog {
    Q_OBJECT

  public:
    explicit HidingDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // How OK stores into the profile: the change runs through hook (the window's undo stack),
    // or directly when there is none.
    using StoreHook = std::function<void(const std::function<void()>& change)>;
    void setStoreHook(StoreHook hook) { storeHook_ = std::move(hook); }

    // Shows the dialog modeless and brings it to the front, in place of QDialog's window-modal
    // open(), wherever the dialog is opened from.
    void open() override;

  protected:
    void reject() override;
    // OK's change to the profile, through the hook.
    void store(const std::function<void()>& change) const;

  private:
    StoreHook storeHook_;
};

}  // namespace qm310::ui
