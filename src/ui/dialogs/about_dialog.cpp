#include "ui/dialogs/about_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "i18n/about_box_texts.h"
#include "i18n/language_mode.h"
#include "ui/dialogs/dialog_pictures.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/pictures/svg_picture.h"

namespace qm310::ui {
namespace {

// The client area the box was designed for, in twips.
constexpr int kWidthTwips = 5940;
constexpr int kHeightTwips = 3345;

// The separator runs from 120 to 5684 twips at 2400: a grey line with a white one below.
QFrame* etchedLine(QWidget* parent, const char* name, const QColor& colour, int offsetPixels) {
    auto* line = makeControl<QFrame>(parent, name);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // At 96 dpi this is 8 pixels in, 160 down and 371 wide (5564 / 15 = 370.9). offsetPixels is
    // not scaled, so the white line lies directly below the grey one at higher resolutions too.
    line->setGeometry(twips(parent, 120), twips(parent, 2400) + offsetPixels,
                      twips(parent, 5684 - 120), 1);
    return line;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : HidingDialog(parent, kDialogWindowFlags) {
    setObjectName(QStringLiteral("frmAbout"));
    computerPicture = picture("Image2", kComputerPicture, 120, 480, 975, 1020);
    radioPicture = picture("Image1", kRadioPicture, 975, 720, 480, 825);
    radioPicture->raise();

    titleLabel = makeControl<QLabel>(this, "lblTitle");
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont large = titleLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    titleLabel->setFont(large);
    QPalette blue = titleLabel->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    titleLabel->setPalette(blue);
    versionLabel = makeControl<QLabel>(this, "lblVersion");

    separatorLine = etchedLine(this, "Line1", QColor(0x80, 0x80, 0x80), 0);
    etchedLine(this, "Line1White", QColor(0xFF, 0xFF, 0xFF), 1);

    okButton = makeControl<QPushButton>(this, "cmdOK");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QWidget::hide);

    ui::applyWindowTexts(this, i18n::aboutBoxTexts(), i18n::currentLanguage());
    place(titleLabel, 840, 360, 4890, 315);
    place(versionLabel, 1800, 1200, 3885, 225);
    place(okButton, 2160, 2640, 1380, 465);
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
}

QLabel* AboutDialog::picture(const char* name, const QString& path, int left, int top, int width,
                             int height) {
    auto* label = makeControl<QLabel>(this, name);
    label->setScaledContents(true);
    place(label, left, top, width, height);
    // Drawn after place(), since the label's size decides the size of the drawing.
    label->setPixmap(svgPicture(path, label->size()));
    return label;
}

}  // namespace qm310::ui
