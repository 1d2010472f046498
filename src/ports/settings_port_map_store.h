// The port map kept in the per-user settings file, group "ports": COM3=/dev/ttyUSB0.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "ports/port_map_store.h"

namespace qm310::ports {

class SettingsPortMapStore : public PortMapStore {
  public:
    // The user's own settings file (on Linux ~/.config/qm310/qm310.ini).
    SettingsPortMapStore();
    // A settings file of its own, for tests and the demo.
    explicit SettingsPortMapStore(const QString& fileName);

    std::vector<PortMapEntry> entries() const override;
    void setEntry(int slot, const std::string& device) override;

    QString fileName() const { return settings_->fileName(); }
    // Writes pending changes to the file, for another process to read.
    void sync() { settings_->sync(); }

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace qm310::ports
