// The per-user settings as a map of "key/value" to text, recording what was deleted.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_preference.h"

namespace qm310::testing {

// Works directly on a map and a list that belong to the test, so the test sees changes at once.
// Both must outlive the store.
class FakeSettingsStore : public i18n::SettingsStore {
  public:
    explicit FakeSettingsStore(std::map<std::string, std::string>* values,
                               std::vector<std::string>* deleted)
        : values_(values), deleted_(deleted) {}

    // A missing value reads as empty text, the same as one stored empty.
    std::string ReadRegistryText(std::string_view keyPath, std::string_view valueName) override {
        const auto found = values_->find(name(keyPath, valueName));
        return found == values_->end() ? std::string() : found->second;
    }
    void DeleteRegistryValue(std::string_view keyPath, std::string_view valueName) override {
        values_->erase(name(keyPath, valueName));
        // Recorded even if the value did not exist, so the list shows the requests in call order,
        // repeats included.
        deleted_->push_back(name(keyPath, valueName));
    }

    // Public and static so that a test can build the same keys.
    static std::string name(std::string_view keyPath, std::string_view valueName) {
        return std::string(keyPath) + "/" + std::string(valueName);
    }

  private:
    std::map<std::string, std::string>* values_;
    std::vector<std::string>* deleted_;
};

}  // namespace qm310::testing
