#include "ui/dialogs/key_setting_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "i18n/key_setting_texts.h"
#include "i18n/language_mode.h"
#include "ui/dialogs/dialog_pictures.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/pictures/svg_picture.h"

namespace qm310::ui {
namespace {

// The client area the dialog was designed for, in twips.
constexpr int kWidthTwips = 6360;
constexpr int kHeightTwips = 4275;

void selectFunction(QComboBox* list, int stored) {
    list->setCurrentIndex(stored >= 0 && stored < i18n::kKeyFunctionCount ? stored
                                                                          : i18n::kKeyFunctionOff);
}

}  // namespace

KeySettingDialog::KeySettingDialog(model::RadioProfile& profile, QWidget* parent)
    : HidingDialog(parent, kDialogWindowFlags), profile_(profile) {
    setObjectName(QStringLiteral("Form6"));
    buildControls();
    connect(Command1, &QPushButton::clicked, this, &KeySettingDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
    Combo1->installEventFilter(this);
    Combo2->installEventFilter(this);

    ui::applyWindowTexts(this, i18n::keySettingTexts(), i18n::currentLanguage());
    Label1->adjustSize();
    Label2->adjustSize();
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
    showPicture(Picture1);
    refreshFromProfile();
}

void KeySettingDialog::buildControls() {
    Label1 = makeControl<QLabel>(this, "Label1");
    place(Label1, 480, 960);
    Label2 = makeControl<QLabel>(this, "Label2");
    place(Label2, 480, 1800);

    const i18n::Language language = i18n::currentLanguage();
    for (QComboBox** list : {&Combo1, &Combo2}) {
        const char* name = list == &Combo1 ? "Combo1" : "Combo2";
        *list = makeControl<QComboBox>(this, name);
        for (int position = 0; position < i18n::kKeyFunctionCount; ++position) {
            (*list)->addItem(ui::listEntry(i18n::keySettingTexts(), name, position, language));
        }
    }
    place(Combo1, 1080, 900, 3135, 360);
    place(Combo2, 1080, 1725, 3135, 360);

    Image1 = makeControl<QLabel>(this, "Image1");
    Image1->setScaledContents(true);
    place(Image1, 4440, 240, 1695, 3855);
    const QSize pictureSize = Image1->size();
    Picture1 = makeControl<QLabel>(this, "Picture1");
    Picture1->setPixmap(svgPicture(kPf1Picture, pictureSize));
    Picture1->hide();
    Picture2 = makeControl<QLabel>(this, "Picture2");
    Picture2->setPixmap(svgPicture(kPf2Picture, pictureSize));
    Picture2->hide();

    Command1 = makeControl<QPushButton>(this, "Command1");
    Command1->setDefault(true);
    place(Command1, 1440, 2880, 1095, 375);
    Command2 = makeControl<QPushButton>(this, "Command2");
    place(Command2, 2880, 2880, 1095, 375);
}

void KeySettingDialog::refreshFromProfile() {
    selectFunction(Combo1, profile_.keyAssignments.pf1Function);
    selectFunction(Combo2, profile_.keyAssignments.pf2Function);
}

bool KeySettingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == Combo1) {
            showPicture(Picture1);
        } else if (watched == Combo2) {
            showPicture(Picture2);
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

void KeySettingDialog::showPicture(const QLabel* holder) {
    Image1->setPixmap(holder->pixmap());
}

void KeySettingDialog::Command1_Click() {
    store([this] {
        profile_.keyAssignments.pf1Function = Combo1->currentIndex();
        profile_.keyAssignments.pf2Function = Combo2->currentIndex();
    });
    hide();
}

}  // namespace qm310::ui
