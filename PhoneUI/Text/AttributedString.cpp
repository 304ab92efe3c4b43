#include "PhoneUI/Text/AttributedString.h"

#include <QString>

#include <algorithm>

namespace ui {

std::size_t TextAttributes::count() const
{
    return std::size_t(font.has_value()) + foregroundColor.has_value() + paragraphStyle.has_value() +
           kern.has_value() + baselineOffset.has_value() + underlineStyle.has_value();
}

void TextAttributes::merge(const TextAttributes& other)
{
    if (other.font) font = other.font;
    if (other.foregroundColor) foregroundColor = other.foregroundColor;
    if (other.paragraphStyle) paragraphStyle = other.paragraphStyle;
    if (other.kern) kern = other.kern;
    if (other.baselineOffset) baselineOffset = other.baselineOffset;
    if (other.underlineStyle) underlineStyle = other.underlineStyle;
}

AttributedString::AttributedString(std::string text, const TextAttributes& attributes)
    : text_(std::move(text)), length_(std::size_t(QString::fromStdString(text_).size()))
{
    if (length_ > 0)
        runs_.push_back({{0, length_}, attributes});
}

TextAttributes AttributedString::attributes(std::size_t index, TextRange* effectiveRange) const
{
    for (const Run& run : runs_) {
        if (index >= run.range.location && index < run.range.end()) {
            if (effectiveRange)
                *effectiveRange = run.range;
            return run.attributes;
        }
    }
    if (effectiveRange)
        *effectiveRange = {};
    return {};
}

void AttributedString::splitAt(std::size_t position)
{
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        if (position > run.range.location && position < run.range.end()) {
            Run tail{{position, run.range.end() - position}, run.attributes};
            run.range.length = position - run.range.location;
            runs_.insert(runs_.begin() + std::ptrdiff_t(i) + 1, tail);
            return;
        }
    }
}

void AttributedString::coalesce()
{
    std::vector<Run> merged;
    for (Run& run : runs_) {
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().range.length += run.range.length;
        else
            merged.push_back(std::move(run));
    }
    runs_ = std::move(merged);
}

template <typename Apply>
void AttributedString::edit(TextRange range, Apply apply)
{
    const std::size_t begin = std::min(range.location, length_);
    const std::size_t end = std::min(range.end(), length_);
    if (begin >= end)
        return;
    splitAt(begin);
    splitAt(end);
    for (Run& run : runs_) {
        if (run.range.location >= begin && run.range.end() <= end)
            apply(run.attributes);
    }
    coalesce();
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range)
{
    edit(range, [&](TextAttributes& existing) { existing.merge(attributes); });
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range)
{
    edit(range, [&](TextAttributes& existing) { existing = attributes; });
}

void AttributedString::append(const AttributedString& other)
{
    const std::size_t offset = length_;
    text_ += other.text_;
    length_ += other.length_;
    for (Run run : other.runs_) {
        run.range.location += offset;
        runs_.push_back(std::move(run));
    }
    coalesce();
}

void AttributedString::replaceCharacters(TextRange range, const std::string& text)
{
    const std::size_t begin = std::min(range.location, length_);
    const std::size_t end = std::min(range.end(), length_);
    const AttributedString replacement(text, attributes(begin < length_ || begin == 0 ? begin : begin - 1));
    splitAt(begin);
    splitAt(end);
    std::vector<Run> runs;
    for (const Run& run : runs_) {
        if (run.range.end() <= begin)
            runs.push_back(run);
    }
    for (Run run : replacement.runs_) {
        run.range.location += begin;
        runs.push_back(std::move(run));
    }
    for (Run run : runs_) {
        if (run.range.location >= end) {
            run.range.location = run.range.location - end + begin + replacement.length_;
            runs.push_back(std::move(run));
        }
    }
    const QString whole = QString::fromStdString(text_);
    text_ = (whole.left(qsizetype(begin)) + QString::fromStdString(text) + whole.mid(qsizetype(end))).toStdString();
    length_ = length_ - (end - begin) + replacement.length_;
    runs_ = std::move(runs);
    coalesce();
}

} // namespace ui
