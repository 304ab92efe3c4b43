/*
 * Lays out a column of bulleted rows by hand. Each BulletedLabel puts a bullet at 8 points and a
 * wrapping text label at 32 points, and is as high as its text. MultipleBulletedLabel::setTexts
 * builds one row per text inside a fresh stack view, and rows() reads them back from that view's
 * children. sizeHint, heightForWidth and layoutSubviews all walk that list, stacking the rows with
 * no gap, each as high as its text needs at the full width.
 */
#include "App/Shared/UI/Views/MultipleBulletedLabel.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
ui::AttributedString attributed(const std::string& text, const std::optional<ui::TextAttributes>& attributes)
{
    // Without attributes, the text takes a default-constructed TextAttributes.
    return ui::AttributedString(text, attributes.value_or(ui::TextAttributes{}));
}

// 8 + 24 = 32, the text's left edge measured from the row's left.
constexpr int textLeft = int(BulletedLabel::bulletLeft + BulletedLabel::textLeftOfBullet);
}  // namespace

BulletedLabel::BulletedLabel(const std::string& text, const std::optional<ui::TextAttributes>& styleAttributes)
    : bulletPoint_(new ui::Label), textLabel_(new ui::Label)
{
    bulletPoint_->setAttributedText(attributed("\u2022", styleAttributes));
    textLabel_->setAttributedText(attributed(text, styleAttributes));
    textLabel_->setNumberOfLines(0);
    addSubview(bulletPoint_);
    addSubview(textLabel_);
}

QSize BulletedLabel::sizeHint() const
{
    const QSize text = textLabel_->sizeHint();
    return QSize(textLeft + text.width(), text.height());
}

int BulletedLabel::heightForWidth(int width) const
{
    // The bullet hangs from the top; the row is as high as its text.
    return textLabel_->heightForWidth(std::max(0, width - textLeft));
}

void BulletedLabel::layoutSubviews()
{
    const QSize bullet = bulletPoint_->sizeHint();
    bulletPoint_->setGeometry(int(bulletLeft), 0, bullet.width(), bullet.height());
    // The text takes the rest of the row's width, clamped at 0, so a row narrower than 32 points
    // gets a zero-width label rather than a negative one.
    textLabel_->setGeometry(textLeft, 0, std::max(0, width() - textLeft), height());
}

MultipleBulletedLabel::MultipleBulletedLabel(std::optional<ui::TextAttributes> styleAttributes)
    : styleAttributes_(std::move(styleAttributes))
{
}

void MultipleBulletedLabel::setTexts(std::optional<std::vector<std::string>> texts)
{
    texts_ = std::move(texts);
    // An absent list returns here and leaves the rows already shown as they are.
    if (!texts_)
        return;
    std::vector<BulletedLabel*> rows;
    for (const std::string& text : *texts_)
        rows.push_back(new BulletedLabel(text, styleAttributes_));
    // rows() reads only stackView_, so once it is replaced the old rows are no longer counted.
    if (stackView_)
        stackView_->removeFromSuperview();
    stackView_ = new ui::View;
    addSubview(stackView_);
    for (BulletedLabel* row : rows)
        stackView_->addSubview(row);
    updateGeometry();
    layoutSubviews();
}

std::vector<BulletedLabel*> MultipleBulletedLabel::rows() const
{
    std::vector<BulletedLabel*> rows;
    if (!stackView_)
        return rows;
    for (QObject* child : stackView_->children()) {
        if (auto* row = dynamic_cast<BulletedLabel*>(child))
            rows.push_back(row);
    }
    return rows;
}

QSize MultipleBulletedLabel::sizeHint() const
{
    QSize size(0, 0);
    for (BulletedLabel* row : rows()) {
        const QSize hint = row->sizeHint();
        // The width is the widest row and the height is the sum; for example, rows 20 and 36 high
        // give 56.
        size = QSize(std::max(size.width(), hint.width()), size.height() + hint.height());
    }
    return size;
}

int MultipleBulletedLabel::heightForWidth(int width) const
{
    int height = 0;
    for (BulletedLabel* row : rows())
        height += row->heightForWidth(width);
    return height;
}

void MultipleBulletedLabel::layoutSubviews()
{
    if (!stackView_)
        return;
    stackView_->setGeometry(rect());
    int y = 0;
    for (BulletedLabel* row : rows()) {
        const int rowHeight = row->heightForWidth(width());
        row->setGeometry(0, y, width(), rowHeight);
        y += rowHeight;
    }
}

}  // namespace app
