#include "ui/main/function_settings_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "i18n/main_window_texts.h"
#include "model/setting_table.h"
#include "ui/common/twips.h"
#include "ui/language/apply_captions.h"

namespace qm310::ui {

// One list of the group and where it sits. The caption table says which setting it shows, and
// so how many entries it has.
struct FunctionSettingsGroup::ListPlace {
    const char* listName;
    const char* labelName;
    QComboBox* FunctionSettingsGroup::*list;
    QLabel* FunctionSettingsGroup::*label;
    bool filledLater;  // the time-out list
    int row;
    int column;
};

// Three rows of three, each list with its label to the left.
const FunctionSettingsGroup::ListPlace FunctionSettingsGroup::kLists[] = {
    {"Combo3", "Label5", &FunctionSettingsGroup::txTimeoutList,
     &FunctionSettingsGroup::txTimeoutLabel, true, 0, 0},
    {"Combo2", "Label4", &FunctionSettingsGroup::voicePromptList,
     &FunctionSettingsGroup::voicePromptLabel, false, 0, 1},
    {"Combo11", "Label11", &FunctionSettingsGroup::voxFunctionList,
     &FunctionSettingsGroup::voxFunctionLabel, false, 0, 2},
    {"Combo4", "Label1", &FunctionSettingsGroup::preAlertList,
     &FunctionSettingsGroup::preAlertLabel, false, 1, 0},
    {"Combo6", "Label7", &FunctionSettingsGroup::batterySaveList,
     &FunctionSettingsGroup::batterySaveLabel, false, 1, 1},
    {"Combo13", "Label13", &FunctionSettingsGroup::voxGainList,
     &FunctionSettingsGroup::voxGainLabel, false, 1, 2},
    {"Combo9", "Label6", &FunctionSettingsGroup::squelchLevelList,
     &FunctionSettingsGroup::squelchLevelLabel, false, 2, 0},
    {"Combo7", "Label8", &FunctionSettingsGroup::beepList, &FunctionSettingsGroup::beepLabel, false,
     2, 1},
    {"Combo12", "Label12", &FunctionSettingsGroup::voxDelayList,
     &FunctionSettingsGroup::voxDelayLabel, false, 2, 2},
};

namespace {

const model::Setting& shownSetting(const char* listName) {
    return *i18n::listSetting(i18n::mainWindowTexts(), listName);
}

// A list at least as wide as its widest entry in the language shown, and never narrower than
// the classic layout's lists. QComboBox works its width out once, from its first texts, which
// would cut the longer English ones after a language switch; asked to follow its entries
// (AdjustToContents) it resizes itself a moment later behind the layout's back. The layouts ask
// for the size many times while the window is built: the entries are measured once, again only
// when they, the font or the screen's resolution change.
class FittedList : public QComboBox {
  public:
    explicit FittedList(QWidget* parent) : QComboBox(parent) {
        // New entries, or new words for them, change the width the list needs.
        connect(model(), &QAbstractItemModel::dataChanged, this, &FittedList::entriesChanged);
        connect(model(), &QAbstractItemModel::rowsInserted, this, &FittedList::entriesChanged);
        connect(model(), &QAbstractItemModel::rowsRemoved, this, &FittedList::entriesChanged);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        if (widest_ < 0 || measuredFont_ != font() || measuredDpi_ != logicalDpiX()) {
            measuredFont_ = font();
            measuredDpi_ = logicalDpiX();
            widest_ = 0;
            for (int k = 0; k < count(); ++k) {
                widest_ = std::max(widest_, metrics.horizontalAdvance(itemText(k)));
            }
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                         QSize(widest_, std::max(metrics.height(), 14) + 2), this);
    }
    QSize minimumSizeHint() const override {
        return sizeHint().expandedTo(QSize(twips(this, 1095), 0));
    }

  private:
    void entriesChanged() {
        widest_ = -1;
        updateGeometry();
    }

    // The widest entry's width, -1 until measured, and the font and resolution it was measured in.
    mutable int widest_ = -1;
    mutable QFont measuredFont_;
    mutable int measuredDpi_ = 0;
};

}  // namespace

FunctionSettingsGroup::FunctionSettingsGroup(model::RadioProfile& profile, QWidget* parent)
    : QGroupBox(parent), profile_(profile) {
    setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(twips(this, 90));
    for (int column = 0; column < 3; ++column) {
        layout->setColumnStretch(2 * column + 1, 1);
    }
    for (const ListPlace& place : kLists) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(place.labelName));
        auto* list = new FittedList(this);
        list->setObjectName(QString::fromLatin1(place.listName));
        label->setBuddy(list);
        this->*place.label = label;
        this->*place.list = list;
        if (!place.filledLater) {
            fillList(list);
        }
        layout->addWidget(label, place.row, 2 * place.column);
        layout->addWidget(list, place.row, 2 * place.column + 1);
        const model::Setting& setting = shownSetting(place.listName);
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, &place, &setting](int position) {
                    store(place.labelName, setting.integerAt(profile_), position);
                });
    }
    cancelOperationBox = new QCheckBox(this);
    cancelOperationBox->setObjectName(QStringLiteral("Check3"));
    voxInhibitBox = new QCheckBox(this);
    voxInhibitBox->setObjectName(QStringLiteral("Check4"));
    layout->addWidget(cancelOperationBox, 3, 0, 1, 2);
    layout->addWidget(voxInhibitBox, 3, 2, 1, 2);
    connect(cancelOperationBox, &QCheckBox::toggled, this, [this](bool ticked) {
        store("Check3", profile_.functionSettings.cancelOperation, ticked ? 1 : 0);
    });
    connect(voxInhibitBox, &QCheckBox::toggled, this, [this](bool ticked) {
        store("Check4", profile_.functionSettings.voxInhibitOnReceive, ticked ? 1 : 0);
    });
}

void FunctionSettingsGroup::store(const char* captionName, int& setting, int value) {
    if (refreshing_) {
        return;
    }
    const std::string name = captionName;
    runChange(runner_,
              namedStep(i18n::MessageId::StepChangeSetting,
                        [name](i18n::Language mode) {
                            const auto caption = i18n::captionText(i18n::mainWindowTexts(), name,
                                                                   i18n::CaptionTarget::Text, mode);
                            return ui::toQString(caption.value_or(std::string_view()));
                        }),
              [&] { setting = value; });
}

void FunctionSettingsGroup::fillList(QComboBox* list) {
    const std::string name = list->objectName().toStdString();
    const int count = i18n::listLength(i18n::mainWindowTexts(), name);
    for (int position = 0; position < count; ++position) {
        // The lists are built with their Chinese texts; the language switch sets the others.
        list->addItem(
            ui::listEntry(i18n::mainWindowTexts(), name, position, i18n::Language::Chinese));
    }
}

void FunctionSettingsGroup::fillTimeoutList() {
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;  // the first entry becomes selected on its own; the setting keeps its value
    txTimeoutList->clear();
    fillList(txTimeoutList);
    refreshing_ = wasRefreshing;
    refresh();
}

void FunctionSettingsGroup::refresh() {
    refreshing_ = true;
    for (const ListPlace& place : kLists) {
        QComboBox* list = this->*place.list;
        const int position = shownSetting(place.listName).integerIn(profile_);
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    }
    cancelOperationBox->setChecked(profile_.functionSettings.cancelOperation != 0);
    voxInhibitBox->setChecked(profile_.functionSettings.voxInhibitOnReceive != 0);
    refreshing_ = false;
}

QSize FunctionSettingsGroup::minimumSizeHint() const {
    return QGroupBox::minimumSizeHint().expandedTo(QSize(twips(this, 7260), twips(this, 2280)));
}

QSize FunctionSettingsGroup::sizeHint() const {
    return QGroupBox::sizeHint().expandedTo(minimumSizeHint());
}

}  // namespace qm310::ui
