// Readable QStrings in the failure messages of the widget tests; one definition for every
// harness, so that a test can use several of them.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
