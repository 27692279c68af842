#pragma once

#include <QString>

#include <string>

namespace kolvik {

// The core's texts are UTF-8 std::string; the windows show QString.
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace kolvik
