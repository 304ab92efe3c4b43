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
        const QString written = text.mid(at, end - at);
        if (const auto url = URLOpener::allowedURL(written.toStdString())) {
            DetectedData data{{std::size_t(at), std::size_t(end - at)}, written.toStdString(), std::nullopt};
            if (!url->userInfo().isEmpty()) {
                QUrl real = *url;
                real.setUserInfo(QString());
                data.address = real.toString().toStdString();
                data.shownAs = data.address;
            }
            found.push_back(std::move(data));
        }
        at = end;
    }
}

// The end of a date written in digits that starts at `at` ("2024-06-01", "01.06.2024",
// "6/1/2024"), or -1 when none does.
qsizetype dateEnd(const QString& text, qsizetype at)
{
    int parts[3] = {};
    qsizetype lengths[3] = {};
    QChar separator;
    qsizetype end = at;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (end >= text.size() ||
                (part == 1 ? QStringLiteral("-./").indexOf(text[end]) < 0 : text[end] != separator))
                return -1;
            separator = text[end++];
        }
        const qsizetype start = end;
        while (end < text.size() && text[end].isDigit() && end - start < 5)
            parts[part] = parts[part] * 10 + text[end++].digitValue();
        lengths[part] = end - start;
        if (lengths[part] == 0 || lengths[part] > 4 || (end < text.size() && text[end].isDigit()))
            return -1;
    }
    const auto isDay = [](int value) { return value >= 1 && value <= 31; };
    const auto isMonth = [](int value) { return value >= 1 && value <= 12; };
    const bool shortParts = lengths[1] <= 2 && (lengths[0] <= 2 || lengths[2] <= 2);
    const bool yearFirst = lengths[0] == 4 && isMonth(parts[1]) && isDay(parts[2]);
    const bool yearLast =
        lengths[2] == 4 && ((isDay(parts[0]) && isMonth(parts[1])) || (isMonth(parts[0]) && isDay(parts[1])));
    return shortParts && (yearFirst || yearLast) ? end : -1;
}

// Whether digit groups joined as they are could be dialled. Groups joined by points alone are a
// decimal (two groups), an amount in thousands (three digits in every group after the first) or
// a version ("10.0.19045.3803": a group of five digits or more, or of one digit after the first,
// which numbers written with points do not have; "1.800.555.0100" is dialled).
bool isDialable(const std::vector<qsizetype>& groups, bool onlyPoints)
{
    if (!onlyPoints)
        return true;
    if (groups.size() < 3)
        return false;
    const bool thousands = groups.front() <= 3 &&
                           std::all_of(groups.begin() + 1, groups.end(), [](qsizetype length) { return length == 3; });
    const bool version =
        std::any_of(groups.begin(), groups.end(), [](qsizetype length) { return length > 4; }) ||
        std::any_of(groups.begin() + 1, groups.end(), [](qsizetype length) { return length < 2; });
    return !thousands && !version;
}

void detectPhoneNumbers(const QString& text, std::vector<DetectedData>& found)
{
    static const QString separators = QStringLiteral(" -.()");
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool plus = text[at] == u'+';
        if (!(plus || text[at].isDigit()) || (at > 0 && isWordCharacter(text[at - 1])))
            continue;
        if (const qsizetype date = dateEnd(text, at); date > at) {
            at = date - 1;
            continue;
        }
        QString digits = plus ? QStringLiteral("+") : QString();
        std::vector<qsizetype> groups;
        QString between;  // the separators since the last digit
        bool onlyPoints = true;
        qsizetype end = at + (plus ? 1 : 0);
        qsizetype lastDigit = -1;
        while (end < text.size() && (text[end].isDigit() || separators.contains(text[end]))) {
            if (!text[end].isDigit()) {
                between += text[end++];
                continue;
            }
            if (groups.empty() || !between.isEmpty()) {
                onlyPoints = onlyPoints && (groups.empty() || between == QLatin1String("."));
                groups.push_back(0);
            }
            between.clear();
            ++groups.back();
            digits += QChar(u'0' + text[end].digitValue());
            lastDigit = end++;
        }
        const qsizetype count = digits.size() - (plus ? 1 : 0);
        const bool standsAlone = lastDigit + 1 >= text.size() || !isWordCharacter(text[lastDigit + 1]);
        if (lastDigit >= 0 && count >= 7 && count <= 15 && standsAlone && isDialable(groups, onlyPoints && !plus)) {
            const std::string address = "tel:" + digits.toStdString();
            if (URLOpener::allowedURL(address))
                found.push_back({{std::size_t(at), std::size_t(lastDigit + 1 - at)}, address, std::nullopt});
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
