#pragma once

#include "App/UI/Login/LoginCommand.h"
#include "App/UI/Login/LoginFooterItemView.h"

#include "Rx/Disposables/Disposable.h"
#include "Rx/Disposables/SerialDisposable.h"

#include <optional>

namespace app {

// The foot of the sign-in form: the register prompt for members, then the join prompt for
// everybody else. A tap runs whatever command was assigned to its button.
class LoginFooterView final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 24;
    };

    LoginFooterView();
    ~LoginFooterView() override;

    const std::optional<LoginCommand>& registerAction() const { return registerAction_; }
    void setRegisterAction(std::optional<LoginCommand> action);
    const std::optional<LoginCommand>& joinAction() const { return joinAction_; }
    void setJoinAction(std::optional<LoginCommand> action);

    LoginFooterItemView& registerView();
    LoginFooterItemView& joinView();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    static LoginFooterItemView* makeItem(const std::string& promptKey, const std::string& buttonKey);
    static void bind(ui::Button& button, const std::optional<LoginCommand>& action, rx::SerialDisposable& binding);

    LoginFooterItemView* registerView_ = nullptr;
    LoginFooterItemView* joinView_ = nullptr;
    std::optional<LoginCommand> registerAction_;
    std::optional<LoginCommand> joinAction_;
    rx::SerialDisposable registerBinding_;
    rx::SerialDisposable joinBinding_;
};

}  // namespace app
