#include "App/UI/Login/LoginTextField/LoginTextFieldViewModel.h"

#include "App/Shared/UI/Styles/Images.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/WithLatestFrom.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

LoginTextFieldViewModel::LoginTextFieldViewModel()
    : underlineColor_(state_.asObservable().map([](LoginTextFieldState state) { return state.color(); }))
{
}

std::optional<ui::Image> LoginTextFieldViewModel::noImage()
{
    return std::nullopt;
}

rx::Action<rx::Unit, rx::Unit> LoginTextFieldViewModel::showHideAction()
{
    if (!showHideAction_) {
        std::weak_ptr<LoginTextFieldViewModel> weakSelf = weak_from_this();
        showHideAction_.emplace([weakSelf](const rx::Unit&) {
            if (auto self = weakSelf.lock()) {
                self->isSensitive_.setValue(!self->isSensitive_.value());
                self->updateShowHideButtonImage();
            }
            return rx::Observable<rx::Unit>::empty();
        });
    }
    return *showHideAction_;
}

void LoginTextFieldViewModel::bind()
{
    std::weak_ptr<LoginTextFieldViewModel> weakSelf = weak_from_this();
    if (initialText_) {
        initialText_
            ->subscribe([weakSelf](const OptionalText& text) {
                auto self = weakSelf.lock();
                if (self && text && !text->empty())
                    self->showTitleLabel_.setValue(true);
            })
            .disposed(disposeBag_);
    }

    bindTextFieldObservables();

    isSensitive_.asDriver()
        .drive([weakSelf](bool isSensitive) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->updateShowHideButtonImage();
            if (!self->isSecureMode_)
                self->isSecureMode_ = isSensitive;
        })
        .disposed(disposeBag_);
}

void LoginTextFieldViewModel::bindTextFieldObservables()
{
    if (!editingDidBeginObservable_ || !editingDidEndObservable_ || !textObservable_)
        return;
    std::weak_ptr<LoginTextFieldViewModel> weakSelf = weak_from_this();

    editingDidBeginObservable_
        ->subscribe([weakSelf](const rx::Unit&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->showTitleLabel_.setValue(true);
            self->showPlaceholder_.setValue(false);
            self->state_.setValue(LoginTextFieldState::active);
        })
        .disposed(disposeBag_);

    editingDidEndObservable_->withLatestFrom(*textObservable_)
        .subscribe([weakSelf](const OptionalText& text) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->showPlaceholder_.setValue(true);
            self->state_.setValue(LoginTextFieldState::inActive);
            self->showTitleLabel_.setValue(text && !text->empty());
        })
        .disposed(disposeBag_);

    textObservable_
        ->subscribe([weakSelf](const OptionalText& text) {
            auto self = weakSelf.lock();
            if (self && self->isSecureMode_ && text)
                self->showShowHideButton_.setValue(!text->empty());
        })
        .disposed(disposeBag_);
}

// The button offers the opposite of what the field does now.
void LoginTextFieldViewModel::updateShowHideButtonImage()
{
    showHideButtonImage_.setValue(isSensitive_.value() ? UIImage::VT::showButton() : UIImage::VT::hideButton());
}

}  // namespace app
