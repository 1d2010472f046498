/*
 * Keeps each slot's device as a string under its own key in an INI-format QSettings. Both entries
 * and setEntry build that key with keyOf, so what one writes the other finds.
 */
#include "ports/settings_port_map_store.h"

namespace qm310::ports {

namespace {

const QString kGroup = QStringLiteral("ports");

QString keyOf(int slot) {
    return kGroup + QLatin1Char('/') + QString::fromStdString(slotName(slot));
}

}  // namespace

SettingsPortMapStore::SettingsPortMapStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("qm310"), QStringLiteral("qm310"))) {}

SettingsPortMapStore::SettingsPortMapStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

std::vector<PortMapEntry> SettingsPortMapStore::entries() const {
    std::vector<PortMapEntry> entries;
    // Asking for each slot in turn, not for the keys the file holds, gives slot order and passes
    // over foreign keys. A missing key reads as an empty string and is skipped like a blank one.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const QString device = settings_->value(keyOf(slot)).toString().trimmed();
        if (!device.isEmpty()) {
            entries.push_back(PortMapEntry{slot, device.toStdString(), {}});
        }
    }
    return entries;
}

void SettingsPortMapStore::setEntry(int slot, const std::string& device) {
    if (!isSlotNumber(slot)) {
        return;
    }
    if (device.empty()) {
        settings_->remove(keyOf(slot));
    } else {
        settings_->setValue(keyOf(slot), QString::fromStdString(device));
    }
}

}  // namespace qm310::ports
