#pragma once
// How GoogleTest shows Qt's strings in a failure message.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
