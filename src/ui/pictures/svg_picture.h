// Every picture and icon of the program is an SVG compiled into it (resources/qm310.qrc) and
// drawn here by Qt's SVG renderer, never through Qt's image plugins, which a machine may lack.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace qm310::ui {

// The resource paths of every SVG compiled into the program (":/icons/new.svg", ...).
QStringList svgResources();

// The picture drawn to fill size (stretched), sharp on a screen of the device pixel ratio;
// without one, for the sharpest of the screens. Null when path is no SVG that can be drawn.
QPixmap svgPicture(const QString& path, QSize size);
QPixmap svgPicture(const QString& path, QSize size, qreal devicePixelRatio);

// An icon of path at size, drawn for ordinary and for the sharpest of the screens.
QIcon svgIcon(const QString& path, QSize size);

}  // namespace qm310::ui
