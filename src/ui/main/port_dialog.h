// The port dialog ("FormCOM"): twenty options COM1 to COM20. Loaded once at start-up, when it
// probes the slots and opens the saved port; a click on an option switches the link at once.
// Its close box hides it, as closing any dialog does, so the options keep their states; the
// close is not refused, which would keep Qt from ending the program while the dialog is open.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "i18n/language_mode.h"
#include "link/slot_probe.h"
#include "ports/port_doctor.h"
#include "ports/port_selection.h"

class QRadioButton;

namespace qm310::link {
class SerialLink;
}

namespace qm310::ui {

// What the option of a slot says when the pointer rests on it: the device and the USB adapter
// behind it, and for a slot that does not open, why not and the port doctor's causes and fixes;
// a slot without a device also names the adapters plugged in without a port (unported).
QString portOptionTip(const link::SlotReport& report, const ports::PortDiagnosis& diagnosis,
                      const std::vector<ports::DoctorNote>& unported, i18n::Language language);

class PortDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kOptionCount = ports::kSlotCount;

    // The dialog switches link and asks tree why a port does not open; both belong to owner
    // (the main window) and outlive the dialog.
    PortDialog(link::SerialLink& link, const ports::DeviceTree& tree, QWidget* owner);

    // The start-up load, once: probes COM1 to COM20 on the link, enables the options of the
    // slots that opened and applies the saved port number from the parameter file. The dialog
    // is not shown; showing it later probes nothing.
    void load(int savedPort);

    // The link's port number as the dialog left it: what the parameter file gets at shut-down.
    int portNumber() const { return selection_.portNumber(); }

    // Shows the dialog modeless in front of its owner.
    void open() override;

    // The tooltips in the current language (i18n::currentLanguage()).
    void applyLanguage();

    // The options, index i standing for port i + 1.
    std::array<QRadioButton*, kOptionCount> portOptions{};  // OptionCOM

  signals:
    // A click on an option made port the port number (whether or not it opened).
    void portNumberChanged(int port);

  private:
    void portOptionClicked(int index);
    void placeOptions();

    link::SerialLink& link_;
    const ports::DeviceTree& tree_;
    ports::PortSelection selection_;
    // The probe's finding for every slot, in slot order, with the doctor's; a click updates its
    // slot's.
    std::vector<link::SlotReport> reports_;
    std::vector<ports::PortDiagnosis> diagnoses_;
    std::vector<ports::DoctorNote> unported_;
};

}  // namespace qm310::ui
