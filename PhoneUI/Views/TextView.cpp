/*
 * Wraps a QPlainTextEdit that fills the view and has a transparent base. setText raises
 * settingText_ around setPlainText, so the textChanged connection calls the change handler only
 * for changes that do not come through setText.
 */
#include "PhoneUI/Views/TextView.h"

#include <QPlainTextEdit>

namespace ui {

TextView::TextView(QWidget* parent) : View(parent)
{
    editor_ = new QPlainTextEdit(this);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setFont(Font::system(17).qFont());
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    editor_->setPalette(palette);
    setFocusProxy(editor_);
    QObject::connect(editor_, &QPlainTextEdit::textChanged, editor_, [this] {
        // textChanged fires synchronously inside setPlainText, which is why the flag works.
        if (!settingText_ && onChange_)
            onChange_();
    });
}

std::string TextView::text() const
{
    return editor_->toPlainText().toStdString();
}

void TextView::setText(const std::string& text)
{
    settingText_ = true;
    editor_->setPlainText(QString::fromStdString(text));
    settingText_ = false;
}

void TextView::setFont(const Font& font)
{
    editor_->setFont(font.qFont());
}

void TextView::setTextColor(const Color& color)
{
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Text, color.toQColor());
    editor_->setPalette(palette);
}

bool TextView::isEditable() const
{
    return !editor_->isReadOnly();
}

void TextView::setEditable(bool editable)
{
    editor_->setReadOnly(!editable);
}

void TextView::setScrollEnabled(bool enabled)
{
    scrollEnabled_ = enabled;
    // Turning scrolling off only hides the vertical scroll bar.
    editor_->setVerticalScrollBarPolicy(enabled ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextView::layoutSubviews()
{
    // The editor is kept the full size of the view on every resize.
    editor_->setGeometry(rect());
}

} // namespace ui
