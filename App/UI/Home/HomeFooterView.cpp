/*
 * Holds the sign-in button, which loginButton creates on first use, so it exists whichever of
 * setup, layout or binding asks first. bindToViewModel is called from outside; it ties taps to the
 * open-login action and restyles the button with each title.
 */
#include "App/UI/Home/HomeFooterView.h"

#include "App/Shared/UI/Styles/ButtonStyles.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

HomeFooterView::HomeFooterView(std::shared_ptr<HomeFooterViewModelType> viewModel) : viewModel_(std::move(viewModel))
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

// The view's bag ends before its children, so its own callbacks may use it directly.
void HomeFooterView::bindToViewModel()
{
    ui::reactive::bindAction(&loginButton(), viewModel_->openLoginAction()).disposed(disposeBag_);
    // On an error in the title stream, the button is styled with an empty title.
    viewModel_->logInTitle()
        .asDriverOnErrorJustReturn(std::string())
        .drive([this](const std::string& title) { applyPrimaryButtonStyle(loginButton(), title); })
        .disposed(disposeBag_);
}

ui::Button& HomeFooterView::loginButton()
{
    if (!loginButton_)
        loginButton_ = new ui::Button(ui::Button::Type::custom);
    return *loginButton_;
}

void HomeFooterView::setupSubviews()
{
    addSubview(&loginButton());
}

QSize HomeFooterView::sizeHint() const { return QSize(0, int(LayoutMetrics::buttonHeight)); }

// The button fills the whole view, so its height comes from sizeHint's 40.
void HomeFooterView::layoutSubviews() { loginButton().setGeometry(rect()); }

}  // namespace app
