/*
 * Lays out the sign-in footer's two prompts, register above join, each built from a localised
 * prompt key and a localised button key. Commands are held in optionals and tied to their buttons
 * through serial disposables, so assigning a new command cuts the old binding. The height is
 * computed from the width.
 */
#include "App/UI/Login/LoginFooterView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Reactive/Bindings.h"

namespace app {

LoginFooterView::LoginFooterView()
{
    // The register item is made and added first, so it sits above the join item.
    registerView_ = makeItem("login.already.member", "login.register.button.title");
    addSubview(registerView_);
    joinView_ = makeItem("login.not.member", "login.join.button.title");
    addSubview(joinView_);
}

LoginFooterView::~LoginFooterView()
{
    // The bindings are ended explicitly here, before the base class destroys the child buttons.
    registerBinding_.dispose();
    joinBinding_.dispose();
}

LoginFooterItemView* LoginFooterView::makeItem(const std::string& promptKey, const std::string& buttonKey)
{
    auto* item = new LoginFooterItemView;
    item->label().setAttributedText(
        styled(localized(promptKey), TextType::bodySmall, UIColor::VT::primaryText(), ui::TextAlignment::left, false));
    item->button().setAttributedTitle(
        styled(localized(buttonKey), TextType::bodyBold, UIColor::VT::secondary(), ui::TextAlignment::left, false),
        ui::ControlState::normal);
    return item;
}

LoginFooterItemView& LoginFooterView::registerView()
{
    return *registerView_;
}
LoginFooterItemView& LoginFooterView::joinView()
{
    return *joinView_;
}

void LoginFooterView::setRegisterAction(std::optional<LoginCommand> action)
{
    registerAction_ = std::move(action);
    bind(registerView_->button(), registerAction_, registerBinding_);
}

void LoginFooterView::setJoinAction(std::optional<LoginCommand> action)
{
    joinAction_ = std::move(action);
    bind(joinView_->button(), joinAction_, joinBinding_);
}

// A new command replaces the button's earlier one; none leaves the button doing nothing.
void LoginFooterView::bind(ui::Button& button, const std::optional<LoginCommand>& action, rx::SerialDisposable& binding)
{
    // setDisposable ends the previous binding before keeping the new one.
    binding.setDisposable(action ? ui::reactive::bindAction(&button, *action) : rx::Disposable::empty());
}

QSize LoginFooterView::sizeHint() const
{
    // The width part of the hint is zero; only the height, derived from the current width, is
    // given.
    return QSize(0, heightForWidth(width()));
}

int LoginFooterView::heightForWidth(int width) const
{
    // With items 40 high each, the footer needs 40 + 24 + 40 = 104.
    return registerView_->heightForWidth(width) + int(LayoutMetrics::topMargin) + joinView_->heightForWidth(width);
}

void LoginFooterView::layoutSubviews()
{
    const int registerHeight = registerView_->heightForWidth(width());
    registerView_->setGeometry(0, 0, width(), registerHeight);
    // In that case the join item starts at 64, right below the register item and the margin.
    const int joinTop = registerHeight + int(LayoutMetrics::topMargin);
    joinView_->setGeometry(0, joinTop, width(), joinView_->heightForWidth(width()));
}

}  // namespace app
