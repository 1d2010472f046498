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

// A value outside the list becomes OFF here, and a later OK stores OFF in its place unless another
// entry is chosen.
void selectFunction(QComboBox* list, int stored) {
    list->setCurrentIndex(stored >= 0 && stored < i18n::kKeyFunctionCount ? stored
                                                                          : i18n::kKeyFunctionOff);
}

}  // namespace

KeySettingDialog::KeySettingDialog(model::RadioProfile& profile, QWidget* parent)
    : HidingDialog(parent, kDialogWindowFlags), profile_(profile) {
    setObjectName(QStringLiteral("Form6"));
    buildControls();
    connect(okButton, &QPushButton::clicked, this, &KeySettingDialog::storeKeys);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    pf1List->installEventFilter(this);
    pf2List->installEventFilter(this);

    ui::applyWindowTexts(this, i18n::keySettingTexts(), i18n::currentLanguage());
    pf1Label->adjustSize();
    pf2Label->adjustSize();
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
    showPicture(pf1PictureHolder);
    refreshFromProfile();
}

void KeySettingDialog::buildControls() {
    pf1Label = makeControl<QLabel>(this, "Label1");
    place(pf1Label, 480, 960);
    pf2Label = makeControl<QLabel>(this, "Label2");
    place(pf2Label, 480, 1800);

    const i18n::Language language = i18n::currentLanguage();
    for (QComboBox** list : {&pf1List, &pf2List}) {
        const char* name = list == &pf1List ? "Combo1" : "Combo2";
        *list = makeControl<QComboBox>(this, name);
        for (int position = 0; position < i18n::kKeyFunctionCount; ++position) {
            (*list)->addItem(ui::listEntry(i18n::keySettingTexts(), name, position, language));
        }
    }
    place(pf1List, 1080, 900, 3135, 360);
    place(pf2List, 1080, 1725, 3135, 360);

    keyPicture = makeControl<QLabel>(this, "Image1");
    keyPicture->setScaledContents(true);
    place(keyPicture, 4440, 240, 1695, 3855);
    const QSize pictureSize = keyPicture->size();
    pf1PictureHolder = makeControl<QLabel>(this, "Picture1");
    pf1PictureHolder->setPixmap(svgPicture(kPf1Picture, pictureSize));
    pf1PictureHolder->hide();
    pf2PictureHolder = makeControl<QLabel>(this, "Picture2");
    pf2PictureHolder->setPixmap(svgPicture(kPf2Picture, pictureSize));
    pf2PictureHolder->hide();

    okButton = makeControl<QPushButton>(this, "Command1");
    okButton->setDefault(true);
    place(okButton, 1440, 2880, 1095, 375);
    cancelButton = makeControl<QPushButton>(this, "Command2");
    place(cancelButton, 2880, 2880, 1095, 375);
}

void KeySettingDialog::refreshFromProfile() {
    selectFunction(pf1List, profile_.keyAssignments.pf1Function);
    selectFunction(pf2List, profile_.keyAssignments.pf2Function);
}

bool KeySettingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == pf1List) {
            showPicture(pf1PictureHolder);
        } else if (watched == pf2List) {
            showPicture(pf2PictureHolder);
        }
    }
    return HidingDialog::eventFilter(watched, event);
}

void KeySettingDialog::showPicture(const QLabel* holder) {
    keyPicture->setPixmap(holder->pixmap());
}

void KeySettingDialog::storeKeys() {
    store([this] {
        profile_.keyAssignments.pf1Function = pf1List->currentIndex();
        profile_.keyAssignments.pf2Function = pf2List->currentIndex();
    });
    hide();
}

}  // namespace qm310::ui
