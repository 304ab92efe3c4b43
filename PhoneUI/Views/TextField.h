#pragma once

#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/Control.h"

#include <memory>
#include <optional>
#include <string>

class QLineEdit;

namespace ui {

class Label;
class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void didBeginEditing(TextField&) {}
    virtual void didEndEditing(TextField&) {}
    // The return key; the answer is the field's to act on.
    virtual bool shouldReturn(TextField&) { return true; }
};

// A one-line text field. Typing sends editingChanged; focus sends
// editingDidBegin and editingDidEnd; the return key sends editingDidEndOnExit.
// Setting the text from code sends nothing.
class TextField : public Control {
public:
    enum class ClearButtonMode { never, whileEditing, unlessEditing, always };
    enum class ReturnKeyType { defaultKey, done, go, next, search, send };

    explicit TextField(QWidget* parent = nullptr);

    std::string text() const;
    void setText(const std::string& text);
    // The text drawn with the font, colour and kern of its first run, which what is typed after it
    // keeps (the field draws one style). None empties the field and keeps how it draws.
    void setAttributedText(const std::optional<AttributedString>& text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    // A placeholder with its own font and colour.
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);

    void setFont(const Font& font);
    void setTextColor(const Color& color);
    void setTextAlignment(TextAlignment alignment);
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    ClearButtonMode clearButtonMode() const { return clearMode_; }
    void setClearButtonMode(ClearButtonMode mode);
    ReturnKeyType returnKeyType() const { return returnKey_; }
    void setReturnKeyType(ReturnKeyType type) { returnKey_ = type; }
    bool autocorrects() const { return autocorrects_; }
    void setAutocorrects(bool autocorrects) { autocorrects_ = autocorrects; }

    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    TextFieldDelegate* delegate() const { return delegate_.lock().get(); }

    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return editing_; }
    // What the return key does (tests).
    void pressReturn();

    QLineEdit* lineEdit() const { return edit_; }
    QSize sizeHint() const override;
    void layoutSubviews() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshPlaceholder();
    void beginEditing();
    void endEditing();

    QLineEdit* edit_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    std::optional<AttributedString> attributedPlaceholder_;
    bool editing_ = false;
    bool secure_ = false;
    bool autocorrects_ = true;
    ClearButtonMode clearMode_ = ClearButtonMode::never;
    ReturnKeyType returnKey_ = ReturnKeyType::defaultKey;
    std::weak_ptr<TextFieldDelegate> delegate_;
};

} // namespace ui
