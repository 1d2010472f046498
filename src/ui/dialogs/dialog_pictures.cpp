#include "ui/dialogs/dialog_pictures.h"

#include <QImage>
#include <QImageReader>

// A static library's resources are only linked in when somebody asks for them.
static void initDialogPictures() {
    Q_INIT_RESOURCE(dialogs);
}

namespace qm310::ui {

QPixmap dialogPicture(const QString& path, QSize size) {
    static const bool initialised = [] {
        initDialogPictures();
        return true;
    }();
    (void)initialised;
    // The image reader draws an SVG at exactly the size asked for, which stretches it.
    QImageReader reader(path);
    reader.setScaledSize(size);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace qm310::ui
