/*
 * Keeps what one sign-in field shows in observable variables and derives them from the editing
 * events and text its row reports. make builds the model and then runs start, which subscribes to
 * the initial text, the begin and end events, the text reports and the sensitivity. Each
 * subscription holds the model only weakly and lives in disposeBag_. Beginning an edit shows the
 * title, hides the placeholder and marks the field active. Ending one brings the placeholder back,
 * marks the field at rest and keeps the title only while text is present.
 */
#include "App/UI/Login/LoginTextField/LoginTextFieldViewModel.h"

#include "App/Shared/UI/Styles/Images.h"

#include "Rx/Command.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/WithLatestFrom.h"
#include "Rx/Traits/SharedSequence.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<LoginTextFieldViewModel>
LoginTextFieldViewModel::make(std::string text, bool isSensitive,
                              std::optional<rx::Observable<OptionalText>> initialText)
{
    std::shared_ptr<LoginTextFieldViewModel> model(
        new LoginTextFieldViewModel(std::move(text), isSensitive, std::move(initialText)));
    // start runs only once construction is complete, so every variable and subject it subscribes
    // to already exists.
    model->start();
    return model;
}

LoginTextFieldViewModel::LoginTextFieldViewModel(std::string text, bool isSensitive,
                                                 std::optional<rx::Observable<OptionalText>> initialText)
    : isSensitive_(isSensitive),
      placeholder_(text),
      titleText_(text),
      underlineColor_(state_.asObservable().map([](LoginTextFieldState state) { return state.color(); })),
      initialText_(std::move(initialText))
{
}

std::optional<ui::Image> LoginTextFieldViewModel::noImage()
{
    return std::nullopt;
}

void LoginTextFieldViewModel::start()
{
    if (initialText_) {
        initialText_
            ->subscribe(rx::weakly(this,
                                   [](LoginTextFieldViewModel& self, const OptionalText& text) {
                                       // Only a non-empty initial text raises the title; an empty
                                       // or absent one leaves it hidden until editing begins.
                                       if (text && !text->empty())
                                           self.showTitleLabel_.setValue(true);
                                   }))
            .disposed(disposeBag_);
    }

    editingDidBegin_.asObservable()
        .subscribe(rx::weakly(this,
                              [](LoginTextFieldViewModel& self, const rx::Unit&) {
                                  self.showTitleLabel_.setValue(true);
                                  self.showPlaceholder_.setValue(false);
                                  self.state_.setValue(LoginTextFieldState::active);
                              }))
        .disposed(disposeBag_);

    // An end before the first text is dropped.
    editingDidEnd_.asObservable()
        .withLatestFrom(text_.asObservable())
        .subscribe(rx::weakly(this,
                              [](LoginTextFieldViewModel& self, const OptionalText& text) {
                                  self.showPlaceholder_.setValue(true);
                                  self.state_.setValue(LoginTextFieldState::inActive);
                                  // Ending with "" or with no text hides the title again; ending
                                  // with "ab" keeps it above the field.
                                  self.showTitleLabel_.setValue(text && !text->empty());
                              }))
        .disposed(disposeBag_);

    text_.asObservable()
        .subscribe(rx::weakly(this,
                              [](LoginTextFieldViewModel& self, const OptionalText& text) {
                                  // Reports that arrive before the field has ever hidden its text
                                  // leave the button alone. After that, "" hides the button and
                                  // "x" shows it, while a report with no text changes nothing.
                                  if (self.isSecureMode_ && text)
                                      self.showShowHideButton_.setValue(!text->empty());
                              }))
        .disposed(disposeBag_);

    isSensitive_.asDriver()
        .drive(rx::weakly(this,
                          [](LoginTextFieldViewModel& self, bool isSensitive) {
                              // The image follows the current sensitivity; the latch below is set
                              // afterwards.
                              self.updateShowHideButtonImage();
                              // isSecureMode_ turns true on the first true value, and no later
                              // false value clears it.
                              if (!self.isSecureMode_)
                                  self.isSecureMode_ = isSensitive;
                          }))
        .disposed(disposeBag_);

    showHideAction_ = rx::command(rx::weakly(this, [](LoginTextFieldViewModel& self) {
        // Flips the sensitivity; the row hears the new value through isSensitive and switches the
        // field's secure entry to match.
        self.isSensitive_.setValue(!self.isSensitive_.value());
        self.updateShowHideButtonImage();
    }));
}

// The button offers the opposite of what the field does now.
void LoginTextFieldViewModel::updateShowHideButtonImage()
{
    showHideButtonImage_.setValue(isSensitive_.value() ? UIImage::VT::showButton() : UIImage::VT::hideButton());
}

}  // namespace app
