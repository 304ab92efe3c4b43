#pragma once

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/DataDetectingTextView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QVBoxLayout;

namespace app {

// One contact block: title, telephone heading with the description and the number, the
// alternative number with its descriptions when the block has one, the e-mail address and the
// postal text, in one column whose height follows its content. Every text follows the language.
class ContactView final : public ui::BoundView {
public:
    explicit ContactView(std::shared_ptr<ContactViewModelType> viewModel, QWidget* parent = nullptr);

    ui::Label& titleLabel() const { return *titleLabel_; }
    ui::Button& phoneValueButton() const { return *phoneValueButton_; }
    ui::Button& emailValueButton() const { return *emailValueButton_; }
    // Only on a block with an alternative number.
    ui::DataDetectingTextView* altPhoneTextView() const { return altPhoneTextView_; }

private:
    struct LayoutMetrics {
        static constexpr double subTitleTopMargin = 24;
        static constexpr double textTopMargin = 8;
    };

    void setupSubviews();
    void setupPhoneInfo(QVBoxLayout& column);
    void setupAlternativePhoneNumber(QVBoxLayout& column);
    void setupEmailInfo(QVBoxLayout& column);
    void setupMailInfo(QVBoxLayout& column);
    void bindToViewModel();
    // A one-line heading that follows the fixed key's text once bound.
    ui::Label* heading(const std::string& key, const std::string& identifier);
    ui::Label* bodyLabel(const std::string& identifier);
    ui::Button* valueButton(const std::string& identifier);

    std::shared_ptr<ContactViewModelType> viewModel_;
    std::vector<std::pair<std::string, ui::Label*>> headings_;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* descriptionLabel_ = nullptr;
    ui::Label* phoneDescription_ = nullptr;
    ui::Label* altPhoneDescription_ = nullptr;
    ui::Button* phoneValueButton_ = nullptr;
    ui::DataDetectingTextView* altPhoneTextView_ = nullptr;
    ui::Button* emailValueButton_ = nullptr;
    ui::Label* mailValueLabel_ = nullptr;
};

}  // namespace app
