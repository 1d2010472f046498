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
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setFixedHeight(box->sizeHint().height());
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
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* scan = new QGridLayout(Frame2);
    scan->setVerticalSpacing(twips(this, 150));
    int row = 0;
    const auto addRow = [&](QLabel*& label, const char* labelName, QComboBox*& list,
                            const char* listName) {
        label = makeLabel(Frame2, labelName);
        list = makeList(Frame2, listName);
        scan->addWidget(label, row, 0);
        scan->addWidget(list, row, 1);
        ++row;
    };
    addRow(Label14, "Label14", Combo11, "Combo11");
    addRow(Label15, "Label15", Combo12, "Combo12");
    addRow(Label17, "Label17", Combo13, "Combo13");
    addRow(Label16, "Label16", Combo14, "Combo14");
    addRow(Label18, "Label18", Combo15, "Combo15");
    Label19 = makeLabel(Frame2, "Label19");
    scan->addWidget(Label19, row, 0);
    scan->addLayout(delayRow(Frame2, Text5, "Text5", VScroll1, "VScroll1"), row, 1);
    Label20 = makeLabel(Frame2, "Label20");
    scan->addWidget(Label20, row + 1, 0);
    scan->addLayout(delayRow(Frame2, Text6, "Text6", VScroll2, "VScroll2"), row + 1, 1);

    auto* below = new QGridLayout;
    Label4 = makeLabel(this, "Label4");
    Combo4 = makeList(this, "Combo4");
    Label11 = makeLabel(this, "Label11");
    Combo10 = makeList(this, "Combo10");
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    below->addWidget(Label4, 0, 0);
    below->addWidget(Combo4, 0, 1);
    below->addWidget(Label11, 1, 0);
    below->addWidget(Combo10, 1, 1);
    below->setColumnStretch(2, 1);
    below->addWidget(Command1, 0, 3);
    below->addWidget(Command2, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(this, 360), twips(this, 240), twips(this, 360),
                               twips(this, 240));
    layout->addWidget(Frame2, 1);
    layout->addLayout(below);
}

void OptionalFunctionsDialog::fillLists() {
    const i18n::WindowTexts& texts = i18n::optionalFunctionsTexts();
    const i18n::Language language = i18n::currentLanguage();
    // Each list gets the entries of the setting it shows.
    for (QComboBox* list : {Combo4, Combo10, Combo11, Combo12, Combo13, Combo14, Combo15}) {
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
    connect(Combo11, &QComboBox::activated, this, &OptionalFunctionsDialog::Combo11_Click);
    connect(Combo12, &QComboBox::activated, this, &OptionalFunctionsDialog::Combo12_Click);
    // The bar writes its own position; a typed delay is never read back into it.
    connect(VScroll1, &QScrollBar::valueChanged, Text5,
            [this](int value) { Text5->setText(QString::number(value)); });
    connect(VScroll2, &QScrollBar::valueChanged, Text6,
            [this](int value) { Text6->setText(QString::number(value)); });
    connect(Command1, &QPushButton::clicked, this, &OptionalFunctionsDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &OptionalFunctionsDialog::hide);
    for (QLabel* label : {Label14, Label17, Label18}) {
        label->installEventFilter(this);
    }
}

void OptionalFunctionsDialog::refreshFromProfile() {
    const model::OptionalFunctions& stored = profile_.optionalFunctions;
    selectStored(Combo4, stored.pttIdMode);
    selectStored(Combo10, stored.duplicateEnable);
    selectStored(Combo11, stored.priorityMode);
    Combo11_Click();
    selectStored(Combo12, stored.priorityChannel - 1);
    Combo12_Click();
    selectStored(Combo13, stored.revertTimeA);
    selectStored(Combo14, stored.revertTimeB);
    selectStored(Combo15, stored.returnChannel);
    Text5->setText(QString::fromStdString(stored.scanRxResumeDelay));
    Text6->setText(QString::fromStdString(stored.scanTxResumeDelay));
}

void OptionalFunctionsDialog::Command1_Click() {
    store([this] {
        model::OptionalFunctions& stored = profile_.optionalFunctions;
        stored.pttIdMode = Combo4->currentIndex();
        stored.duplicateEnable = Combo10->currentIndex();
        stored.priorityMode = Combo11->currentIndex();
        stored.priorityChannel = Combo12->currentIndex() + 1;
        stored.revertTimeA = Combo13->currentIndex();
        stored.revertTimeB = Combo14->currentIndex();
        stored.returnChannel = Combo15->currentIndex();
        stored.scanRxResumeDelay = Text5->text().toStdString();
        stored.scanTxResumeDelay = Text6->text().toStdString();
    });
    hide();
}

// A fixed priority channel must hold a frequency: choosing "Fixed" picks the first channel that
// does and remembers it as the channel to fall back to.
void OptionalFunctionsDialog::Combo11_Click() {
    if (Combo11->currentIndex() != kPriorityFixed) {
        return;
    }
    for (int channel = 1; channel <= model::kChannelCount; ++channel) {
        if (!profile_.channels[static_cast<std::size_t>(channel - 1)].isEmpty()) {
            fallbackChannel_ = channel;
            Combo12->setCurrentIndex(channel - 1);
            checkPriorityChannel();
            return;
        }
    }
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::FixedNeedsChannel), ui::MsgBoxStyle::Ok,
                        ui::catalogText(i18n::MessageId::FixedNeedsTitle));
    Combo11->setCurrentIndex(kPriorityNone);
}

void OptionalFunctionsDialog::Combo12_Click() {
    checkPriorityChannel();
}

void OptionalFunctionsDialog::checkPriorityChannel() {
    if (Combo11->currentIndex() != kPriorityFixed) {
        return;
    }
    const int chosen = Combo12->currentIndex() + 1;
    if (chosen < 1 || chosen > model::kChannelCount ||
        !profile_.channels[static_cast<std::size_t>(chosen - 1)].isEmpty()) {
        return;
    }
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::EmptyChannelChosen), ui::MsgBoxStyle::Ok);
    // Back to the channel "Fixed" picked, not to the user's previous choice; no further check,
    // even if that channel has been emptied since.
    if (fallbackChannel_ >= 1 && fallbackChannel_ <= model::kChannelCount) {
        Combo12->setCurrentIndex(fallbackChannel_ - 1);
    }
}

bool OptionalFunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label != nullptr && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            using Gesture = ServiceMode::GestureLabel;
            serviceMode_.labelClicked(label == Label14   ? Gesture::Label14
                                      : label == Label17 ? Gesture::Label17
                                                         : Gesture::Label18);
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

}  // namespace qm310::ui
