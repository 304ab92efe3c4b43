#pragma once

#include "App/UI/Login/LoginTextField/LoginTextFieldState.h"

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Graphics/Image.h"

#include "Rx/Action.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Observer.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Subjects/ReplaySubject.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

using OptionalText = std::optional<std::string>;

// What one sign-in field shows besides its text. Its texts and sensitivity are given when it is
// made; its row feeds it the field's editing events and text; its owner sets the sign-in marks.
class LoginTextFieldViewModelType {
public:
    virtual ~LoginTextFieldViewModelType() = default;

    // The text the field opens with; none when it opens empty.
    virtual const std::optional<rx::Observable<OptionalText>>& initialText() const = 0;

    virtual const rx::Variable<LoginTextFieldState>& state() const = 0;
    // True while the typed text is hidden.
    virtual const rx::Variable<bool>& isSensitive() const = 0;
    virtual const rx::Variable<bool>& showPlaceholder() const = 0;
    virtual const rx::Variable<bool>& showTitleLabel() const = 0;
    virtual const rx::Variable<bool>& showShowHideButton() const = 0;
    virtual const rx::Variable<std::string>& placeholder() const = 0;
    virtual const rx::Variable<std::string>& titleText() const = 0;
    virtual const rx::Variable<std::optional<ui::Image>>& showHideButtonImage() const = 0;
    // The state's colour, the current one first.
    virtual rx::Observable<ui::Color> underlineColor() const = 0;

    // Where the field's row reports each start and end of editing, and the field's text each time
    // it may have changed.
    virtual rx::AnyObserver<rx::Unit> editingDidBeginInput() const = 0;
    virtual rx::AnyObserver<rx::Unit> editingDidEndInput() const = 0;
    virtual rx::AnyObserver<OptionalText> textInput() const = 0;
    // The field's latest text, then each report; nothing before the row's first report.
    virtual rx::Observable<OptionalText> textObservable() const = 0;

    // Hides a shown text and shows a hidden one.
    virtual rx::Action<rx::Unit, rx::Unit> showHideAction() = 0;
};

class LoginTextFieldViewModel final : public LoginTextFieldViewModelType,
                                      public std::enable_shared_from_this<LoginTextFieldViewModel> {
public:
    // `text` is both the field's title and its placeholder.
    static std::shared_ptr<LoginTextFieldViewModel>
    make(std::string text, bool isSensitive = false,
         std::optional<rx::Observable<OptionalText>> initialText = std::nullopt);

    const std::optional<rx::Observable<OptionalText>>& initialText() const override { return initialText_; }

    const rx::Variable<LoginTextFieldState>& state() const override { return state_; }
    const rx::Variable<bool>& isSensitive() const override { return isSensitive_; }
    const rx::Variable<bool>& showPlaceholder() const override { return showPlaceholder_; }
    const rx::Variable<bool>& showTitleLabel() const override { return showTitleLabel_; }
    const rx::Variable<bool>& showShowHideButton() const override { return showShowHideButton_; }
    const rx::Variable<std::string>& placeholder() const override { return placeholder_; }
    const rx::Variable<std::string>& titleText() const override { return titleText_; }
    const rx::Variable<std::optional<ui::Image>>& showHideButtonImage() const override { return showHideButtonImage_; }
    rx::Observable<ui::Color> underlineColor() const override { return underlineColor_; }

    rx::AnyObserver<rx::Unit> editingDidBeginInput() const override { return editingDidBegin_.asObserver(); }
    rx::AnyObserver<rx::Unit> editingDidEndInput() const override { return editingDidEnd_.asObserver(); }
    rx::AnyObserver<OptionalText> textInput() const override { return text_.asObserver(); }
    rx::Observable<OptionalText> textObservable() const override { return text_.asObservable(); }

    // Always enabled.
    rx::Action<rx::Unit, rx::Unit> showHideAction() override { return *showHideAction_; }

    // The owner's marks: disabled while a sign-in runs, error after a failed one.
    void setState(LoginTextFieldState state) { state_.setValue(state); }

private:
    LoginTextFieldViewModel(std::string text, bool isSensitive,
                            std::optional<rx::Observable<OptionalText>> initialText);
    // Follows the initial text, the row's reports and the sensitivity.
    void start();
    void updateShowHideButtonImage();
    // No image yet. Out of line: GCC misreads an empty image moved into a variable as uninitialised.
    static std::optional<ui::Image> noImage();

    rx::Variable<LoginTextFieldState> state_{LoginTextFieldState::inActive};
    rx::Variable<bool> isSensitive_;
    rx::Variable<bool> showPlaceholder_{true};
    rx::Variable<bool> showTitleLabel_{false};
    rx::Variable<bool> showShowHideButton_{false};
    rx::Variable<std::string> placeholder_;
    rx::Variable<std::string> titleText_;
    rx::Variable<std::optional<ui::Image>> showHideButtonImage_{noImage()};
    rx::Observable<ui::Color> underlineColor_;
    rx::PublishSubject<rx::Unit> editingDidBegin_;
    rx::PublishSubject<rx::Unit> editingDidEnd_;
    rx::ReplaySubject<OptionalText> text_ = rx::ReplaySubject<OptionalText>::create(1);
    // Once the field has hidden its text it stays a password field, even while the text shows.
    bool isSecureMode_ = false;
    std::optional<rx::Observable<OptionalText>> initialText_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> showHideAction_;
    // Last, so that the subscriptions end before the values they touch.
    rx::DisposeBag disposeBag_;
};

}  // namespace app
