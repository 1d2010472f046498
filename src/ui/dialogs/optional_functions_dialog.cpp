#include "ui/dialogs/optional_functions_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "i18n/optional_functions_texts.h"
#include "model/setting_table.h"
#include "ui/common/twips.h"
#include "ui/dialogs/dialog_size.h"
#include "ui/dialogs/service_mode.h"
#include "ui/language/apply_captions.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

// Positions of the priority-mode list.
constexpr int kPriorityNone = 0;
constexpr int kPriorityFixed = 1;

// The scan resume delays the radio takes, in whole seconds.
constexpr int kLongestResumeDelay =
    model::domainOf<&model::OptionalFunctions::scanRxResumeDelay>().highest;
// delayRow() gives both bars this one maximum, so a different range for the transmit delay has to
// stop the build.
static_assert(kLongestResumeDelay ==
                  model::domainOf<&model::OptionalFunctions::scanTxResumeDelay>().highest,
              "both delay bars share one range");

// The client area the dialog was designed for, in twips.
constexpr int kWidthTwips = 5595;
constexpr int kHeightTwips = 6090;

// A stored list position that lies outside the list (a profile this program did not make) leaves
// the list as it is, so that OK never stores a position the list cannot show.
void selectStored(QComboBox* list, int position) {
    if (position >= 0 && position < list->count()) {
        list->setCurrentIndex(position);
    }
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setMinimumWidth(twips(parent, 1575));
    return list;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A delay box with its scroll bar beside it; moving the bar down makes the delay longer.
QHBoxLayout* delayRow(QWidget* parent, QLineEdit*& box, const char* boxName, QScrollBar*& bar,
                      const char* barName) {
    box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(boxName));
    bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(barName));
    bar->setRange(0, kLongestResumeDelay);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    // A scroll bar takes no focus by default; with this, Tab and a click reach it and the arrow
    // keys move it.
    bar->setFocusPolicy(Qt::StrongFocus);
    // Tied to the box, so the vertical bar cannot make its row taller than a line of text.
    bar->setFixedHeight(box->sizeHint().height());
    // The row has no parent yet; the grid takes it over in addLayout().
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(box);
    row->addWidget(bar);
    return row;
}

}  // namespace

OptionalFunctionsDialog::OptionalFunctionsDialog(model::RadioProfile& profile,
                                                 ServiceMode& serviceMode, QWidget* parent)
    : HidingDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      profile_(profile),
      serviceMode_(serviceMode) {
    setObjectName(QStringLiteral("Form5"));
    buildControls();
    fillLists();
    connectControls();
    ui::applyWindowTexts(this, i18n::optionalFunctionsTexts(), i18n::currentLanguage());
    fixDialogSize(this, kWidthTwips, kHeightTwips);
    refreshFromProfile();
}

void OptionalFunctionsDialog::buildControls() {
    scanGroup = new QGroupBox(this);
    scanGroup->setObjectName(QStringLiteral("Frame2"));
    auto* scan = new QGridLayout(scanGroup);
    scan->setVerticalSpacing(twips(this, 150));
    int row = 0;
    const auto addRow = [&](QLabel*& label, const char* labelName, QComboBox*& list,
                            const char* listName) {
        label = makeLabel(scanGroup, labelName);
        list = makeList(scanGroup, listName);
        scan->addWidget(label, row, 0);
        scan->addWidget(list, row, 1);
        ++row;
    };
    addRow(priorityModeLabel, "Label14", priorityModeList, "Combo11");
    addRow(priorityChannelLabel, "Label15", priorityChannelList, "Combo12");
    addRow(revertTimeALabel, "Label17", revertTimeAList, "Combo13");
    addRow(revertTimeBLabel, "Label16", revertTimeBList, "Combo14");
    addRow(returnChannelLabel, "Label18", returnChannelList, "Combo15");
    scanRxDelayLabel = makeLabel(scanGroup, "Label19");
    scan->addWidget(scanRxDelayLabel, row, 0);
    scan->addLayout(delayRow(scanGroup, scanRxDelayBox, "Text5", scanRxDelayBar, "VScroll1"), row,
                    1);
    scanTxDelayLabel = makeLabel(scanGroup, "Label20");
    scan->addWidget(scanTxDelayLabel, row + 1, 0);
    scan->addLayout(delayRow(scanGroup, scanTxDelayBox, "Text6", scanTxDelayBar, "VScroll2"),
                    row + 1, 1);

    auto* below = new QGridLayout;
    pttIdLabel = makeLabel(this, "Label4");
    pttIdList = makeList(this, "Combo4");
    duplicateLabel = makeLabel(this, "Label11");
    duplicateList = makeList(this, "Combo10");
    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    below->addWidget(pttIdLabel, 0, 0);
    below->addWidget(pttIdList, 0, 1);
    below->addWidget(duplicateLabel, 1, 0);
    below->addWidget(duplicateList, 1, 1);
    below->setColumnStretch(2, 1);
    below->addWidget(okButton, 0, 3);
    below->addWidget(cancelButton, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(this, 360), twips(this, 240), twips(this, 360),
                               twips(this, 240));
    layout->addWidget(scanGroup, 1);
    layout->addLayout(below);
}

void OptionalFunctionsDialog::fillLists() {
    const i18n::WindowTexts& texts = i18n::optionalFunctionsTexts();
    const i18n::Language language = i18n::currentLanguage();
    // Each list gets the entries of the setting it shows.
    for (QComboBox* list : {pttIdList, duplicateList, priorityModeList, priorityChannelList,
                            revertTimeAList, revertTimeBList, returnChannelList}) {
        const std::string name = list->objectName().toStdString();
        const int count = i18n::listLength(texts, name);
        for (int position = 0; position < count; ++position) {
            list->addItem(ui::listEntry(texts, name, position, language));
        }
        list->setCurrentIndex(0);
    }
}

void OptionalFunctionsDialog::connectControls() {
    // Only a user's choice runs the checks; the program runs them itself where it sets a list.
    connect(priorityModeList, &QComboBox::activated, this,
            &OptionalFunctionsDialog::priorityModeChosen);
    connect(priorityChannelList, &QComboBox::activated, this,
            &OptionalFunctionsDialog::priorityChannelChosen);
    // The bar writes its own position; a typed delay is never read back into it.
    connect(scanRxDelayBar, &QScrollBar::valueChanged, scanRxDelayBox,
            [this](int value) { scanRxDelayBox->setText(QString::number(value)); });
    connect(scanTxDelayBar, &QScrollBar::valueChanged, scanTxDelayBox,
            [this](int value) { scanTxDelayBox->setText(QString::number(value)); });
    connect(okButton, &QPushButton::clicked, this, &OptionalFunctionsDialog::storeSettings);
    connect(cancelButton, &QPushButton::clicked, this, &OptionalFunctionsDialog::hide);
    for (QLabel* label : {priorityModeLabel, revertTimeALabel, returnChannelLabel}) {
        label->installEventFilter(this);
    }
}

void OptionalFunctionsDialog::refreshFromProfile() {
    const model::OptionalFunctions& stored = profile_.optionalFunctions;
    selectStored(pttIdList, stored.pttIdMode);
    selectStored(duplicateList, stored.duplicateEnable);
    selectStored(priorityModeList, stored.priorityMode);
    priorityModeChosen();
    selectStored(priorityChannelList, stored.priorityChannel - 1);
    priorityChannelChosen();
    selectStored(revertTimeAList, stored.revertTimeA);
    selectStored(revertTimeBList, stored.revertTimeB);
    selectStored(returnChannelList, stored.returnChannel);
    scanRxDelayBox->setText(QString::fromStdString(stored.scanRxResumeDelay));
    scanTxDelayBox->setText(QString::fromStdString(stored.scanTxResumeDelay));
}

void OptionalFunctionsDialog::storeSettings() {
    store([this] {
        model::OptionalFunctions& stored = profile_.optionalFunctions;
        stored.pttIdMode = pttIdList->currentIndex();
        stored.duplicateEnable = duplicateList->currentIndex();
        stored.priorityMode = priorityModeList->currentIndex();
        stored.priorityChannel = priorityChannelList->currentIndex() + 1;
        stored.revertTimeA = revertTimeAList->currentIndex();
        stored.revertTimeB = revertTimeBList->currentIndex();
        stored.returnChannel = returnChannelList->currentIndex();
        stored.scanRxResumeDelay = scanRxDelayBox->text().toStdString();
        stored.scanTxResumeDelay = scanTxDelayBox->text().toStdString();
    });
    hide();
}

// A fixed priority channel must hold a frequency: choosing "Fixed" picks the first channel that
// does and remembers it as the channel to fall back to.
void OptionalFunctionsDialog::priorityModeChosen() {
    if (priorityModeList->currentIndex() != kPriorityFixed) {
        return;
    }
    for (int channel = 1; channel <= model::kChannelCount; ++channel) {
        if (!profile_.channels[static_cast<std::size_t>(channel - 1)].isEmpty()) {
            fallbackChannel_ = channel;
            priorityChannelList->setCurrentIndex(channel - 1);
            checkPriorityChannel();
            return;
        }
    }
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::FixedNeedsChannel), ui::MsgBoxStyle::Ok,
                        ui::catalogText(i18n::MessageId::FixedNeedsTitle));
    priorityModeList->setCurrentIndex(kPriorityNone);
}

void OptionalFunctionsDialog::priorityChannelChosen() {
    checkPriorityChannel();
}

void OptionalFunctionsDialog::checkPriorityChannel() {
    if (priorityModeList->currentIndex() != kPriorityFixed) {
        return;
    }
    const int chosen = priorityChannelList->currentIndex() + 1;
    if (chosen < 1 || chosen > model::kChannelCount ||
        !profile_.channels[static_cast<std::size_t>(chosen - 1)].isEmpty()) {
        return;
    }
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::EmptyChannelChosen), ui::MsgBoxStyle::Ok);
    // Back to the channel "Fixed" picked, not to the user's previous choice; no further check,
    // even if that channel has been emptied since.
    if (fallbackChannel_ >= 1 && fallbackChannel_ <= model::kChannelCount) {
        priorityChannelList->setCurrentIndex(fallbackChannel_ - 1);
    }
}

bool OptionalFunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label != nullptr && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            using Gesture = ServiceMode::GestureLabel;
            serviceMode_.labelClicked(label == priorityModeLabel  ? Gesture::PriorityMode
                                      : label == revertTimeALabel ? Gesture::RevertTimeA
                                                                  : Gesture::ReturnChannel);
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

}  // namespace qm310::ui
