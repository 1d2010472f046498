#include "ui/main/port_dialog.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "link/serial_link.h"
#include "ui/common/twips.h"
#include "ui/language/qstring_text.h"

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

QString tipLine(const ports::DoctorNote& note, i18n::Language language) {
    return QString::fromStdString(ports::noteText(note, language));
}

}  // namespace

QString portOptionTip(const link::SlotReport& report, const ports::PortDiagnosis& diagnosis,
                      const std::vector<ports::DoctorNote>& unported, i18n::Language language) {
    QStringList lines;
    if (!report.device.empty()) {
        lines.append(QString::fromStdString(report.device));
    }
    if (diagnosis.adapter) {
        lines.append(tipLine(ports::adapterNote(*diagnosis.adapter), language));
    }
    if (const std::optional<ports::DoctorNote> problem = ports::problemNote(report.status)) {
        lines.append(tipLine(*problem, language));
    }
    for (const ports::DoctorNote& note : diagnosis.notes) {
        lines.append(tipLine(note, language));
    }
    const ports::PortProblem problem = report.status.problem;
    if (problem == ports::PortProblem::NoDevice || problem == ports::PortProblem::Missing) {
        for (const ports::DoctorNote& note : unported) {
            lines.append(tipLine(note, language));
        }
    }
    return lines.join(u'\n');
}

PortDialog::PortDialog(link::SerialLink& link, const ports::DeviceTree& tree, QWidget* owner)
    : QDialog(owner), link_(link), tree_(tree) {
    setObjectName(QStringLiteral("FormCOM"));
    setModal(false);
    setWindowTitle(QString::fromLatin1(kTitle));
    for (int index = 0; index < kOptionCount; ++index) {
        auto* option = new QRadioButton(
            QString::fromStdString(ports::slotName(index + ports::kFirstSlot)), this);
        option->setObjectName(QStringLiteral("OptionCOM_%1").arg(index));
        // One group for all twenty: exactly one port can be chosen, or none before the first
        // choice.
        option->setAutoExclusive(true);
        connect(option, &QRadioButton::clicked, this, [this, index] { portOptionClicked(index); });
        portOptions[static_cast<std::size_t>(index)] = option;
    }
    placeOptions();
}

void PortDialog::placeOptions() {
    // A font larger than the classic one widens every cell by the same factor, so the captions
    // stay whole and the arrangement keeps its proportions.
    int widest = 0;
    for (const QRadioButton* option : portOptions) {
        widest = std::max(widest, option->sizeHint().width());
    }
    const double grow = std::max(1.0, static_cast<double>(widest) / twips(this, kOptionWidth));
    const auto scaled = [&](int value) {
        return static_cast<int>(std::lround(twips(this, value) * grow));
    };
    for (int index = 0; index < kOptionCount; ++index) {
        const auto column = static_cast<std::size_t>(index % kColumns);
        const auto row = static_cast<std::size_t>(index / kColumns);
        portOptions[static_cast<std::size_t>(index)]->setGeometry(
            scaled(kLeftEdges[column]), scaled(kTopEdges[row]), scaled(kOptionWidth),
            std::max(scaled(kOptionHeight), portOptions[0]->sizeHint().height()));
    }
    setFixedSize(scaled(kDialogWidth), scaled(kDialogHeight));
}

void PortDialog::load(int savedPort) {
    reports_.clear();
    selection_ = link::probeAndSelect(link_, savedPort, &reports_);
    diagnoses_.clear();
    for (const link::SlotReport& report : reports_) {
        diagnoses_.push_back(ports::diagnosePort(tree_, report.status));
    }
    unported_ = ports::adaptersWithoutPort(tree_);
    for (int index = 0; index < kOptionCount; ++index) {
        portOptions[static_cast<std::size_t>(index)]->setEnabled(
            selection_.isEnabled(index + ports::kFirstSlot));
    }
    // Checking an option by code is no click: the link was opened by the load itself.
    if (const std::optional<int> selected = selection_.selectedSlot()) {
        portOptions[static_cast<std::size_t>(*selected - ports::kFirstSlot)]->setChecked(true);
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
    for (std::size_t k = 0; k < reports_.size(); ++k) {
        const link::SlotReport& report = reports_[k];
        if (ports::isSlotNumber(report.slot)) {
            portOptions[static_cast<std::size_t>(report.slot - ports::kFirstSlot)]->setToolTip(
                tooltipText(portOptionTip(report, diagnoses_[k], unported_, language)));
        }
    }
}

void PortDialog::portOptionClicked(int index) {
    const int slot = index + ports::kFirstSlot;
    link::selectPort(link_, selection_, slot);
    // The option stays as the start-up probe left it; its tooltip tells how this open went.
    for (std::size_t k = 0; k < reports_.size(); ++k) {
        if (reports_[k].slot == slot) {
            reports_[k].device = link_.slotMap().device(slot);
            reports_[k].status = link_.lastStatus();
            diagnoses_[k] = ports::diagnosePort(tree_, reports_[k].status);
        }
    }
    applyLanguage();
    emit portNumberChanged(selection_.portNumber());
}

}  // namespace qm310::ui
