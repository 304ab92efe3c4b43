#include "PhoneUI/Text/DataDetector.h"

#include "PhoneUI/Services/URLOpener.h"

#include <QString>

#include <algorithm>

namespace ui {

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// "http://" or "https://" at `at`, after no letter or digit; the address runs to the next white
// space or quote, without the punctuation that ends a sentence.
void detectLinks(const QString& text, std::vector<DetectedData>& found)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at > 0 && isWordCharacter(text[at - 1]))
            continue;
        const bool http = text.mid(at, 7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0;
        const bool https = text.mid(at, 8).compare(QLatin1String("https://"), Qt::CaseInsensitive) == 0;
        if (!http && !https)
            continue;
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace() && text[end] != u'"' && text[end] != u'<' &&
               text[end] != u'>')
            ++end;
        static const QString trailing = QStringLiteral(".,;:!?'()[]{}");
        while (end > at && trailing.contains(text[end - 1]))
            --end;
        const QString address = text.mid(at, end - at);
        if (URLOpener::allowedURL(address.toStdString()))
            found.push_back({{std::size_t(at), std::size_t(end - at)}, address.toStdString()});
        at = end;
    }
}

void detectPhoneNumbers(const QString& text, std::vector<DetectedData>& found)
{
    static const QString separators = QStringLiteral(" -.()");
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool plus = text[at] == u'+';
        if (!(plus || text[at].isDigit()) || (at > 0 && isWordCharacter(text[at - 1])))
            continue;
        QString digits = plus ? QStringLiteral("+") : QString();
        qsizetype end = at + (plus ? 1 : 0);
        qsizetype lastDigit = -1;
        while (end < text.size() && (text[end].isDigit() || separators.contains(text[end]))) {
            if (text[end].isDigit()) {
                digits += QChar(u'0' + text[end].digitValue());
                lastDigit = end;
            }
            ++end;
        }
        const qsizetype count = digits.size() - (plus ? 1 : 0);
        const bool standsAlone = lastDigit + 1 >= text.size() || !isWordCharacter(text[lastDigit + 1]);
        if (lastDigit >= 0 && count >= 7 && count <= 15 && standsAlone) {
            const std::string address = "tel:" + digits.toStdString();
            if (URLOpener::allowedURL(address))
                found.push_back({{std::size_t(at), std::size_t(lastDigit + 1 - at)}, address});
        }
        at = std::max(at, lastDigit);
    }
}

} // namespace

std::vector<DetectedData> detectData(const std::string& text, DataDetectorType types)
{
    const QString qtext = QString::fromStdString(text);
    std::vector<DetectedData> found;
    if (contains(types, DataDetectorType::link))
        detectLinks(qtext, found);
    if (contains(types, DataDetectorType::phoneNumber)) {
        std::vector<DetectedData> numbers;
        detectPhoneNumbers(qtext, numbers);
        // A number inside a web address belongs to the address.
        for (auto& number : numbers) {
            const bool inLink = std::any_of(found.begin(), found.end(), [&](const DetectedData& link) {
                return number.range.location < link.range.end() && link.range.location < number.range.end();
            });
            if (!inLink)
                found.push_back(std::move(number));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const DetectedData& a, const DetectedData& b) { return a.range.location < b.range.location; });
    return found;
}

} // namespace ui
