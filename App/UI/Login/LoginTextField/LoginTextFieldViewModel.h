#pragma once

#include "App/UI/Login/LoginTextField/LoginTextFieldState.h"

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Graphics/Image.h"

#include "Rx/Action.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

using OptionalText = std::optional<std::string>;

// What one sign-in field shows besides its text. The owner sets the texts, the sensitivity and
// the sign-in marks; the field's row installs its editing streams, then calls bind().
class LoginTextFieldViewModelType {
public:
    virtual ~LoginTextFieldViewModelType() = default;

    // The text the field opens with; none when it opens empty.
    virtual const std::optional<rx::Observable<OptionalText>>& initialText() const = 0;
    virtual void setInitialText(std::optional<rx::Observable<OptionalText>> initialText) = 0;

    virtual rx::Variable<LoginTextFieldState>& state() = 0;
    // True while the typed text is hidden.
    virtual rx::Variable<bool>& isSensitive() = 0;
    virtual rx::Variable<bool>& showPlaceholder() = 0;
    virtual rx::Variable<bool>& showTitleLabel() = 0;
    virtual rx::Variable<bool>& showShowHideButton() = 0;
    virtual rx::Variable<std::string>& placeholder() = 0;
    virtual rx::Variable<std::string>& titleText() = 0;
    virtual rx::Variable<std::optional<ui::Image>>& showHideButtonImage() = 0;
    // The state's colour, the current one first.
    virtual rx::Observable<ui::Color> underlineColor() const = 0;

    // The field's own streams, installed by its row before bind(); later ones are never read.
    virtual const std::optional<rx::Observable<rx::Unit>>& editingDidBeginObservable() const = 0;
    virtual void setEditingDidBeginObservable(std::optional<rx::Observable<rx::Unit>> observable) = 0;
    virtual const std::optional<rx::Observable<rx::Unit>>& editingDidEndObservable() const = 0;
    virtual void setEditingDidEndObservable(std::optional<rx::Observable<rx::Unit>> observable) = 0;
    // The field's text each time it may have changed; none until the row is bound.
    virtual const std::optional<rx::Observable<OptionalText>>& textObservable() const = 0;
    virtual void setTextObservable(std::optional<rx::Observable<OptionalText>> observable) = 0;

    // Hides a shown text and shows a hidden one.
    virtual rx::Action<rx::Unit, rx::Unit> showHideAction() = 0;
    virtual void bind() = 0;
};

class LoginTextFieldViewModel final : public LoginTextFieldViewModelType,
                                      public std::enable_shared_from_this<LoginTextFieldViewModel> {
public:
    LoginTextFieldViewModel();

    const std::optional<rx::Observable<OptionalText>>& initialText() const override { return initialText_; }
    void setInitialText(std::optional<rx::Observable<OptionalText>> initialText) override
    {
        initialText_ = std::move(initialText);
    }

    rx::Variable<LoginTextFieldState>& state() override { return state_; }
    rx::Variable<bool>& isSensitive() override { return isSensitive_; }
    rx::Variable<bool>& showPlaceholder() override { return showPlaceholder_; }
    rx::Variable<bool>& showTitleLabel() override { return showTitleLabel_; }
    rx::Variable<bool>& showShowHideButton() override { return showShowHideButton_; }
    rx::Variable<std::string>& placeholder() override { return placeholder_; }
    rx::Variable<std::string>& titleText() override { return titleText_; }
    rx::Variable<std::optional<ui::Image>>& showHideButtonImage() override { return showHideButtonImage_; }
    rx::Observable<ui::Color> underlineColor() const override { return underlineColor_; }

    const std::optional<rx::Observable<rx::Unit>>& editingDidBeginObservable() const override
    {
        return editingDidBeginObservable_;
    }
    void setEditingDidBeginObservable(std::optional<rx::Observable<rx::Unit>> observable) override
    {
        editingDidBeginObservable_ = std::move(observable);
    }
    const std::optional<rx::Observable<rx::Unit>>& editingDidEndObservable() const override
    {
        return editingDidEndObservable_;
    }
    void setEditingDidEndObservable(std::optional<rx::Observable<rx::Unit>> observable) override
    {
        editingDidEndObservable_ = std::move(observable);
    }
    const std::optional<rx::Observable<OptionalText>>& textObservable() const override { return textObservable_; }
    void setTextObservable(std::optional<rx::Observable<OptionalText>> observable) override
    {
        textObservable_ = std::move(observable);
    }

    // Made on the first read and kept.
    rx::Action<rx::Unit, rx::Unit> showHideAction() override;
    // Follows the initial text, the editing streams (when all three are installed) and the
    // sensitivity. Call once.
    void bind() override;

private:
    // No image yet. Out of line: GCC misreads an empty image moved into a variable as uninitialised.
    static std::optional<ui::Image> noImage();
    void bindTextFieldObservables();
    void updateShowHideButtonImage();

    rx::Variable<LoginTextFieldState> state_{LoginTextFieldState::inActive};
    rx::Variable<bool> isSensitive_{false};
    rx::Variable<bool> showPlaceholder_{true};
    rx::Variable<bool> showTitleLabel_{false};
    rx::Variable<bool> showShowHideButton_{false};
    rx::Variable<std::string> placeholder_{""};
    rx::Variable<std::string> titleText_{""};
    rx::Variable<std::optional<ui::Image>> showHideButtonImage_{noImage()};
    rx::Observable<ui::Color> underlineColor_;
    std::optional<rx::Observable<rx::Unit>> editingDidBeginObservable_;
    std::optional<rx::Observable<rx::Unit>> editingDidEndObservable_;
    std::optional<rx::Observable<OptionalText>> textObservable_;
    // Once the field has hidden its text it stays a password field, even while the text shows.
    bool isSecureMode_ = false;
    std::optional<rx::Observable<OptionalText>> initialText_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> showHideAction_;
    // Last, so that the subscriptions end before the values they touch.
    rx::DisposeBag disposeBag_;
};

}  // namespace app
