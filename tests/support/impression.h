// How the tests print Qt's strings in their failure messages: a QString as its
// text between quotes, not as a list of 2-byte objects.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
