/*
 * Fills format strings in one left-to-right pass, copying plain characters and replacing the
 * placeholders it recognises; upper-casing goes through QString.
 */
#include "App/Shared/Extensions/Text.h"

#include <QString>

namespace app {

std::string uppercased(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

std::string formatted(const std::string& format, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(format.size());
    // Index of the argument that the next plain "%@" takes; numbered placeholders do not move it.
    std::size_t next = 0;
    auto argument = [&arguments](std::size_t index) {
        return index < arguments.size() ? arguments[index] : std::string();
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' at the very end is copied as it is.
        if (format[i] != '%' || i + 1 >= format.size()) {
            result += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            result += '%';
            ++i;
        } else if (format[i + 1] == '@') {
            result += argument(next++);
            ++i;
        } else {
            std::size_t j = i + 1;
            std::size_t position = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                position = position * 10 + std::size_t(format[j++] - '0');
            // Only digits followed directly by "$@", with a number from 1 up, count. "%2$@" with
            // {"a","b"} gives "b", while "%0$@" or "%2d" copies the '%' and lets the rest follow
            // as plain text.
            if (j > i + 1 && j + 1 < format.size() && format[j] == '$' && format[j + 1] == '@' && position > 0) {
                result += argument(position - 1);
                i = j + 1;
            } else {
                result += format[i];
            }
        }
    }
    return result;
}

}  // namespace app
