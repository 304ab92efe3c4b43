/*
 * Wraps a QLineEdit in a Control and lays a Label over it as the placeholder, shown only while a
 * placeholder is set and the edit is empty. Signals from the line edit keep the placeholder
 * current and send the control events. The event filter turns focus in and out into beginEditing
 * and endEditing. becomeFirstResponder and resignFirstResponder call the same two methods, and the
 * editing_ guard keeps each begin or end from being sent twice. The delegate is held weakly and is
 * only told while it is still alive.
 */
#include "PhoneUI/Views/TextField.h"

#include "PhoneUI/Views/Label.h"

#include <QEvent>
#include <QLineEdit>

namespace ui {

TextField::TextField(QWidget* parent) : Control(parent)
{
    // The line edit is a child of this field, so Qt deletes it with the field; its transparent
    // base lets the view's own background show through.
    edit_ = new QLineEdit(this);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    edit_->setPalette(palette);
    edit_->setFont(Font::system(17).qFont());
    // This filter is what turns focus changes into editing events; without it, only
    // becomeFirstResponder and resignFirstResponder would start or end editing.
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);

    // Created after the edit, so it stacks above it; turning interaction off makes it transparent
    // to the mouse, so clicks reach the edit beneath.
    placeholderLabel_ = new Label(this);
    placeholderLabel_->setUserInteractionEnabled(false);
    placeholderLabel_->setTextColor(Color(0.24, 0.24, 0.26, 0.3));
    placeholderLabel_->setFont(Font::system(17));

    // textEdited fires only for typing, so editingChanged never follows setText; textChanged fires
    // for both and only refreshes the placeholder.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString&) {
        refreshPlaceholder();
        sendActions(ControlEvent::editingChanged);
    });
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString&) { refreshPlaceholder(); });
    QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [this] { pressReturn(); });
}

std::string TextField::text() const
{
    return edit_->text().toStdString();
}

void TextField::setText(const std::string& text)
{
    edit_->setText(QString::fromStdString(text));
    refreshPlaceholder();
}

void TextField::setAttributedText(const std::optional<AttributedString>& text)
{
    // Only the first run's attributes are used, and a missing text or one with no runs leaves the
    // font and colour as they were; for example, a kern of 1.5 becomes 1.5 of absolute letter
    // spacing.
    if (text && !text->runs().empty()) {
        const TextAttributes& attributes = text->runs().front().attributes;
        // A run without a font keeps the current font, so the kern is applied on top of it.
        QFont font = attributes.font ? attributes.font->qFont() : edit_->font();
        if (attributes.kern)
            font.setLetterSpacing(QFont::AbsoluteSpacing, *attributes.kern);
        edit_->setFont(font);
        if (attributes.foregroundColor)
            setTextColor(*attributes.foregroundColor);
    }
    setText(text ? text->string() : std::string());
}

std::optional<std::string> TextField::placeholder() const
{
    if (!attributedPlaceholder_)
        return std::nullopt;
    return attributedPlaceholder_->string();
}

void TextField::setPlaceholder(std::optional<std::string> placeholder)
{
    // A plain placeholder goes through the attributed path, so placeholder() and
    // attributedPlaceholder() always agree.
    setAttributedPlaceholder(placeholder ? std::optional(AttributedString(*placeholder)) : std::nullopt);
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> placeholder)
{
    attributedPlaceholder_ = std::move(placeholder);
    placeholderLabel_->setAttributedText(attributedPlaceholder_);
    refreshPlaceholder();
}

void TextField::refreshPlaceholder()
{
    // For example, with a placeholder set and the text "a", the label hides; when the text is
    // cleared, it shows again.
    placeholderLabel_->setVisible(attributedPlaceholder_ && edit_->text().isEmpty());
}

void TextField::setFont(const Font& font)
{
    edit_->setFont(font.qFont());
    placeholderLabel_->setFont(font);
    // sizeHint follows the edit's own hint, which changes with the font, so the layout is asked to
    // recompute.
    updateGeometry();
}

void TextField::setTextColor(const Color& color)
{
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, color.toQColor());
    edit_->setPalette(palette);
}

void TextField::setTextAlignment(TextAlignment alignment)
{
    // Always centred vertically; any alignment other than center or right falls back to left.
    Qt::Alignment qt = Qt::AlignVCenter;
    qt |= alignment == TextAlignment::center ? Qt::AlignHCenter
          : alignment == TextAlignment::right ? Qt::AlignRight
                                              : Qt::AlignLeft;
    edit_->setAlignment(qt);
    placeholderLabel_->setTextAlignment(alignment);
}

void TextField::setSecureTextEntry(bool secure)
{
    secure_ = secure;
    edit_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    clearMode_ = mode;
    // Qt shows its clear button whenever there is text.
    edit_->setClearButtonEnabled(mode != ClearButtonMode::never);
}

bool TextField::becomeFirstResponder()
{
    // A disabled or hidden field refuses and sends no events.
    if (!isEnabled() || !isVisible())
        return false;
    edit_->setFocus(Qt::OtherFocusReason);
    // An offscreen window may not take focus; editing begins all the same.
    beginEditing();
    return true;
}

bool TextField::resignFirstResponder()
{
    if (edit_->hasFocus())
        edit_->clearFocus();
    // clearFocus usually triggers FocusOut, and through it endEditing, first; this call covers the
    // case where the edit never had focus, and the guard makes the second call a no-op.
    endEditing();
    return true;
}

void TextField::beginEditing()
{
    // Both the focus filter and becomeFirstResponder reach this method; the flag makes sure
    // editingDidBegin goes out once per session.
    if (editing_)
        return;
    editing_ = true;
    sendActions(ControlEvent::editingDidBegin);
    if (auto d = delegate_.lock())
        d->didBeginEditing(*this);
}

void TextField::endEditing()
{
    if (!editing_)
        return;
    editing_ = false;
    sendActions(ControlEvent::editingDidEnd);
    if (auto d = delegate_.lock())
        d->didEndEditing(*this);
}

void TextField::pressReturn()
{
    // The delegate is asked first, if it is alive, and editingDidEndOnExit is sent after it
    // whatever it answers.
    if (auto d = delegate_.lock())
        d->shouldReturn(*this);
    sendActions(ControlEvent::editingDidEndOnExit);
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn)
            beginEditing();
        else if (event->type() == QEvent::FocusOut)
            endEditing();
    }
    // Every event goes on to the base class, so focus events are only observed here, never
    // swallowed.
    return Control::eventFilter(watched, event);
}

QSize TextField::sizeHint() const
{
    // The width is fixed at 200 and the height is at least 34; an edit hint of 30 gives 34, and
    // one of 40 gives 40.
    return QSize(200, std::max(edit_->sizeHint().height(), 34));
}

void TextField::layoutSubviews()
{
    edit_->setGeometry(rect());
    // The placeholder sits where the text starts.
    const QMargins margins = edit_->textMargins();
    // The extra 2 on each side lines the label up with where the edit draws its first character;
    // with zero margins, the label is inset 2 on the left and 2 on the right.
    placeholderLabel_->setGeometry(rect().adjusted(margins.left() + 2, 0, -margins.right() - 2, 0));
}

} // namespace ui
