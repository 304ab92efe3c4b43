#include "App/Shared/Extensions/Text.h"

#include <QString>

namespace app {

std::string uppercased(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

}  // namespace app
