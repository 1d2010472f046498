// The set-up every widget test shares: the program in Chinese before and after each test, and a
// recorder in front of the message box that keeps every request and answers it. Also readable
// QStrings in failure messages, defined once for every harness.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <vector>

#include "i18n/language_mode.h"
#include "ui/language/localised_msg_box.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace qm310::i18n {
inline void PrintTo(Language language, std::ostream* out) {
    *out << (language == Language::Chinese ? "Chinese" : "English");
}
inline void PrintTo(LanguageMode mode, std::ostream* out) {
    *out << "language byte " << static_cast<int>(mode.stored());
}
}  // namespace qm310::i18n

namespace qm310::ui::test {

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        i18n::setLanguageMode(i18n::Language::Chinese);
        ui::setMsgBoxAnswerer([this](const ui::MsgBoxRequest& request) {
            boxes.push_back(request);
            return answerBox(request);
        });
    }

    void TearDown() override {
        ui::setMsgBoxAnswerer({});
        i18n::setLanguageMode(i18n::Language::Chinese);
    }

    // The answer to a recorded box: OK, unless the fixture scripts its answers.
    virtual int answerBox(const ui::MsgBoxRequest& /*request*/) { return static_cast<int>(ui::Ok); }

    std::vector<ui::MsgBoxRequest> boxes;
};

}  // namespace qm310::ui::test
