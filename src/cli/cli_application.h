// The Qt application object that the commands talking to ports need for their event loop and
// notifiers; the profile commands run without one.
#pragma once

#include <QCoreApplication>
#include <memory>

class QGuiApplication;

namespace qm310::cli {

// A new application object when there is none yet (the caller keeps it for as long as it talks
// to ports), or nothing when the process has one already.
std::unique_ptr<QCoreApplication> ensureApplication();
// The same for the commands that lay out pages and need fonts: a graphical application object
// on the offscreen platform, since the tool never opens a window.
std::unique_ptr<QGuiApplication> ensureGuiApplication();

}  // namespace qm310::cli
