#pragma once

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/TextField.h"

#include <memory>

namespace app {

// The airport search entry: a large field with a styled placeholder and a thin underline that
// takes the accent colour while the field holds text. First-responder requests go to the field.
class SearchTextFieldView : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double textSize = 24;
        static constexpr double placeholderSize = 14;
        static constexpr int underlineGap = 2;
        static constexpr int underlineHeight = 1;
    };

    explicit SearchTextFieldView(QWidget* parent = nullptr);

    ui::TextField& textField() const { return *textField_; }
    ui::View& searchUnderlineView() const { return *searchUnderlineView_; }

    bool becomeFirstResponder();
    bool resignFirstResponder();

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    class FieldDelegate;

    void setupSubviews();
    void configureTextField();

    ui::TextField* textField_;
    ui::View* searchUnderlineView_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
};

}  // namespace app
