#pragma once

#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/View.h"

#include <functional>
#include <string>

class QPlainTextEdit;

namespace ui {

// Multi-line text, editable or read-only, scrolling when it is longer than the view.
class TextView : public View {
public:
    explicit TextView(QWidget* parent = nullptr);

    std::string text() const;
    void setText(const std::string& text);
    void setFont(const Font& font);
    void setTextColor(const Color& color);
    bool isEditable() const;
    void setEditable(bool editable);
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    // Told after every edit by the user.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

    QPlainTextEdit* editor() const { return editor_; }
    void layoutSubviews() override;

private:
    QPlainTextEdit* editor_ = nullptr;
    bool scrollEnabled_ = true;
    bool settingText_ = false;
    std::function<void()> onChange_;
};

} // namespace ui
