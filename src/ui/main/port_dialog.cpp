#include "ui/main/port_dialog.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "i18n/qstring_text.h"
#include "link/serial_link.h"
#include "ui/common/twips.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// The dialog's title is the same word in every language.
constexpr char kTitle[] = "Com";

// The classic arrangement in twips: four rows of five options.
constexpr int kColumns = 5;
constexpr int kOptionWidth = 895;
constexpr int kOptionHeight = 375;
constexpr std::array kLeftEdges{120, 1080, 2040, 3000, 3960};
constexpr std::array kTopEdges{240, 720, 1200, 1680};
// The dialog's size includes its frame: a border of 60 on each side and a title bar of 375.
constexpr int kDialogWidth = 5152 - 2 * 60;
constexpr int kDialogHeight = 3000 - 375 - 2 * 60;

QString reasonOf(const link::PortStatus& status, i18n::Language language) {
    switch (status.problem) {
        case link::PortProblem::None:
            return {};
        case link::PortProblem::NoDevice:
            return i18n::catalogText(MessageId::PortNoDevice, language);
        case link::PortProblem::Missing:
            return i18n::catalogText(MessageId::PortMissing, language);
        case link::PortProblem::Busy:
            return i18n::catalogText(MessageId::PortBusy, language);
        case link::PortProblem::PermissionDenied: {
            QString reason = i18n::catalogText(MessageId::PortNoPermission, language);
            if (!status.group.empty()) {
                reason += u'\n' + i18n::catalogText(MessageId::PortGroupHint, language)
                                      .arg(QString::fromStdString(status.group));
            }
            return reason;
        }
        case link::PortProblem::Other:
            break;
    }
    QString reason = i18n::catalogText(MessageId::PortOpenFailed, language);
    if (!status.detail.empty()) {
        reason += u' ' + QString::fromStdString(status.detail);
    }
    return reason;
}

}  // namespace

QString portOptionTip(const link::SlotReport& report, i18n::Language language) {
    const QString device = QString::fromStdString(report.device);
    QString reason = reasonOf(report.status, language);
    if (device.isEmpty()) {
        return reason;
    }
    return reason.isEmpty() ? device : device + u'\n' + reason;
}

PortDialog::PortDialog(link::SerialLink& link, QWidget* owner) : QDialog(owner), link_(link) {
    setObjectName(QStringLiteral("FormCOM"));
    setModal(false);
    setWindowTitle(QString::fromLatin1(kTitle));
    for (int index = 0; index < kOptionCount; ++index) {
        auto* option = new QRadioButton(
            QString::fromStdString(link::slotName(index + link::kFirstSlot)), this);
        option->setObjectName(QStringLiteral("OptionCOM_%1").arg(index));
        // One group for all twenty: exactly one port can be chosen, or none before the first
        // choice.
        option->setAutoExclusive(true);
        connect(option, &QRadioButton::clicked, this, [this, index] { OptionCOM_Click(index); });
        OptionCOM[static_cast<std::size_t>(index)] = option;
    }
    placeOptions();
}

void PortDialog::placeOptions() {
    // A font larger than the classic one widens every cell by the same factor, so the captions
    // stay whole and the arrangement keeps its proportions.
    int widest = 0;
    for (const QRadioButton* option : OptionCOM) {
        widest = std::max(widest, option->sizeHint().width());
    }
    const double grow = std::max(1.0, static_cast<double>(widest) / twips(this, kOptionWidth));
    const auto scaled = [&](int value) {
        return static_cast<int>(std::lround(twips(this, value) * grow));
    };
    for (int index = 0; index < kOptionCount; ++index) {
        const auto column = static_cast<std::size_t>(index % kColumns);
        const auto row = static_cast<std::size_t>(index / kColumns);
        OptionCOM[static_cast<std::size_t>(index)]->setGeometry(
            scaled(kLeftEdges[column]), scaled(kTopEdges[row]), scaled(kOptionWidth),
            std::max(scaled(kOptionHeight), OptionCOM[0]->sizeHint().height()));
    }
    setFixedSize(scaled(kDialogWidth), scaled(kDialogHeight));
}

void PortDialog::load(int savedPort) {
    reports_.clear();
    selection_ = link::probeAndSelect(link_, savedPort, &reports_);
    for (int index = 0; index < kOptionCount; ++index) {
        OptionCOM[static_cast<std::size_t>(index)]->setEnabled(
            selection_.isEnabled(index + link::kFirstSlot));
    }
    // Checking an option by code is no click: the link was opened by the load itself.
    if (const std::optional<int> selected = selection_.selectedSlot()) {
        OptionCOM[static_cast<std::size_t>(*selected - link::kFirstSlot)]->setChecked(true);
    }
    applyLanguage();
}

void PortDialog::open() {
    show();
    raise();
    activateWindow();
}

void PortDialog::applyLanguage() {
    const i18n::Language language = i18n::currentLanguage();
    for (const link::SlotReport& report : reports_) {
        if (link::isSlotNumber(report.slot)) {
            OptionCOM[static_cast<std::size_t>(report.slot - link::kFirstSlot)]->setToolTip(
                portOptionTip(report, language));
        }
    }
}

void PortDialog::OptionCOM_Click(int index) {
    const int slot = index + link::kFirstSlot;
    link::selectPort(link_, selection_, slot);
    // The option stays as the start-up probe left it; its tooltip tells how this open went.
    for (link::SlotReport& report : reports_) {
        if (report.slot == slot) {
            report.device = link_.slotMap().device(slot);
            report.status = link_.lastStatus();
        }
    }
    applyLanguage();
    emit portNumberChanged(selection_.portNumber());
}

}  // namespace qm310::ui
