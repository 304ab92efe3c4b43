#include "App/UI/Login/LoginTextField/LoginTextFieldView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/StartWith.h"
#include "Rx/Traits/SharedSequence.h"

#include <QLineEdit>

namespace app {

namespace {

// The field's own text, as the row sets it; what is typed after it is drawn the same way. Without
// its font the text is still set, plain, so that neither a stored user name nor a typed password
// is lost.
std::optional<ui::AttributedString> loginFieldStyled(const std::string& text)
{
    return styled(text, TextType::bodyRegular, UIColor::VT::primaryText(), ui::TextAlignment::left, false);
}

std::optional<ui::AttributedString> loginPlaceholderStyled(const std::string& text)
{
    return styled(text, TextType::bodyRegular, UIColor::with(UIColor::VT::primaryText(), UIColor::Alpha::sixty),
                  ui::TextAlignment::left, false);
}

}  // namespace

LoginTextFieldView::LoginTextFieldView()
{
    setupSubviews();
}

ui::TextField& LoginTextFieldView::textField()
{
    if (!textField_) {
        textField_ = new ui::TextField;
        if (auto font = UIFont::vtFont(ProbaPro::regular, LayoutMetrics::textFieldFontSize))
            textField_->setFont(*font);
        textField_->setTextColor(UIColor::VT::primaryText());
        textField_->setAutocorrects(false);
        textField_->setReturnKeyType(ui::TextField::ReturnKeyType::done);
        updateInputHints();
    }
    return *textField_;
}

ui::View& LoginTextFieldView::underline()
{
    if (!underline_)
        underline_ = new ui::View;
    return *underline_;
}

ui::Button& LoginTextFieldView::showHideButton()
{
    if (!showHideButton_) {
        showHideButton_ = new ui::Button(ui::Button::Type::custom);
        showHideButton_->setHidden(true);
        // A click on it keeps the caret in the field, as a tap does on a phone; otherwise the
        // scroll view around the form would take the keyboard focus.
        showHideButton_->setFocusPolicy(Qt::ClickFocus);
        showHideButton_->setFocusProxy(&textField());
    }
    return *showHideButton_;
}

ui::Label& LoginTextFieldView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setHidden(true);
    }
    return *titleLabel_;
}

void LoginTextFieldView::setupSubviews()
{
    addSubview(&titleLabel());
    addSubview(&textField());
    addSubview(&underline());
    addSubview(&showHideButton());
}

QSize LoginTextFieldView::sizeHint() const
{
    return QSize(0, int(LayoutMetrics::height));
}

// The field stops short of the button's room on both rows, so the two fields line up.
void LoginTextFieldView::layoutSubviews()
{
    const double width = this->width();
    const double fieldTop = LayoutMetrics::titleLabelHeight + LayoutMetrics::topMargin;
    const double buttonLeft = width - LayoutMetrics::showHideButtonWidthHeight;
    titleLabel().setGeometry(0, 0, int(width), int(LayoutMetrics::titleLabelHeight));
    textField().setGeometry(0, int(fieldTop), int(buttonLeft - LayoutMetrics::showHideButtonLeftMargin),
                            int(LayoutMetrics::textFieldHeight));
    underline().setGeometry(0, int(fieldTop + LayoutMetrics::textFieldHeight + LayoutMetrics::topMargin), int(width),
                            int(LayoutMetrics::underlineHeight));
    const double fieldCentre = fieldTop + LayoutMetrics::textFieldHeight / 2;
    showHideButton().setGeometry(int(buttonLeft), int(fieldCentre - LayoutMetrics::showHideButtonWidthHeight / 2),
                                 int(LayoutMetrics::showHideButtonWidthHeight),
                                 int(LayoutMetrics::showHideButtonWidthHeight));
}

void LoginTextFieldView::setViewModel(std::shared_ptr<LoginTextFieldViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

// The text now, then after every editing event; nothing once the field is gone.
rx::Observable<OptionalText> LoginTextFieldView::currentText()
{
    auto* field = &textField();
    auto read = ui::weakly(field, [](ui::TextField& field) -> OptionalText { return field.text(); });
    auto changes = rx::merge(ui::reactive::controlEvent(field, ui::ControlEvent::editingDidBegin),
                             ui::reactive::controlEvent(field, ui::ControlEvent::editingChanged),
                             ui::reactive::controlEvent(field, ui::ControlEvent::editingDidEnd),
                             ui::reactive::controlEvent(field, ui::ControlEvent::valueChanged));
    return rx::Observable<OptionalText>::deferred(
        [changes, read] { return changes.map([read](const rx::Unit&) { return read(); }).startWith(read()); });
}

void LoginTextFieldView::bindToViewModel()
{
    if (!viewModel_)
        return;
    auto& model = *viewModel_;

    if (const auto& initialText = model.initialText()) {
        initialText
            ->subscribe(ui::weakly(this,
                                   [](LoginTextFieldView& self, const OptionalText& text) {
                                       if (text)
                                           self.textField().setAttributedText(
                                               loginFieldStyled(*text).value_or(ui::AttributedString(*text)));
                                   }))
            .disposed(disposeBag_);
    }
    // After the initial text, whose report is the first; and before the editing events, so that an
    // end is paired with the text it ends with.
    currentText().bind(model.textInput()).disposed(disposeBag_);
    ui::reactive::controlEvent(&textField(), ui::ControlEvent::editingDidBegin)
        .bind(model.editingDidBeginInput())
        .disposed(disposeBag_);
    ui::reactive::controlEvent(&textField(), ui::ControlEvent::editingDidEnd)
        .bind(model.editingDidEndInput())
        .disposed(disposeBag_);

    const ui::Color restingColor = model.state().value().color();
    model.underlineColor()
        .asDriverOnErrorJustReturn(restingColor)
        .drive(ui::weakly(
            this, [](LoginTextFieldView& self, const ui::Color& color) { self.underline().setBackgroundColor(color); }))
        .disposed(disposeBag_);

    rx::combineLatest(model.showPlaceholder().asObservable(), model.placeholder().asObservable(),
                      [](bool show, const std::string& placeholder) {
                          return show ? loginPlaceholderStyled(placeholder) : std::nullopt;
                      })
        .asDriverOnErrorJustReturn(std::nullopt)
        .drive(ui::reactive::attributedPlaceholder(&textField()))
        .disposed(disposeBag_);

    model.isSensitive()
        .asDriver()
        .drive(ui::weakly(this,
                          [](LoginTextFieldView& self, bool isSensitive) {
                              self.holdsPassword_ = self.holdsPassword_ || isSensitive;
                              auto& field = self.textField();
                              field.setSecureTextEntry(isSensitive);
                              self.updateInputHints();
                              // Hidden (again), the text is set anew as body text, which typing then keeps.
                              if (isSensitive) {
                                  const auto text = field.text();
                                  std::optional<ui::AttributedString> styledText;
                                  if (!text.empty())
                                      styledText = loginFieldStyled(text).value_or(ui::AttributedString(text));
                                  field.setAttributedText(styledText);
                              }
                          }))
        .disposed(disposeBag_);

    model.showTitleLabel()
        .asDriver()
        .map([](bool show) { return !show; })
        .drive(ui::reactive::isHidden(&titleLabel()))
        .disposed(disposeBag_);

    model.showHideButtonImage()
        .asDriver()
        .drive(ui::weakly(this,
                          [](LoginTextFieldView& self, const std::optional<ui::Image>& image) {
                              auto& button = self.showHideButton();
                              button.setImage(image, ui::ControlState::normal);
                              // The image sits at the button's right edge, in line with the underline's end.
                              const double room =
                                  LayoutMetrics::showHideButtonWidthHeight - (image ? image->size().width() : 0);
                              button.setImageEdgeInsets(ui::EdgeInsets{0, std::max(0.0, room), 0, 0});
                          }))
        .disposed(disposeBag_);

    rx::combineLatest(model.titleText().asObservable(), model.state().asObservable(),
                      [](const std::string& title, LoginTextFieldState state) {
                          return styled(title, TextType::bodySmall,
                                        state == LoginTextFieldState::error ? UIColor::VT::error()
                                                                            : UIColor::VT::secondary(),
                                        ui::TextAlignment::left, false);
                      })
        .asDriverOnErrorJustReturn(std::nullopt)
        .drive(ui::reactive::attributedText(&titleLabel()))
        .disposed(disposeBag_);

    model.showShowHideButton()
        .asDriver()
        .map([](bool show) { return !show; })
        .drive(ui::reactive::isHidden(&showHideButton()))
        .disposed(disposeBag_);

    ui::reactive::bindAction(&showHideButton(), model.showHideAction()).disposed(disposeBag_);

    model.state()
        .asDriver()
        .map([](LoginTextFieldState state) { return state != LoginTextFieldState::disabled; })
        .drive(ui::reactive::isEnabled(&textField()))
        .disposed(disposeBag_);
}

// No capitals, predictions or corrections in either field; a password field also keeps the
// keyboard from showing or learning what is typed, including while the member shows it.
void LoginTextFieldView::updateInputHints()
{
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    if (holdsPassword_)
        hints |= Qt::ImhSensitiveData;
    if (textField().isSecureTextEntry())
        hints |= Qt::ImhHiddenText;
    textField().lineEdit()->setInputMethodHints(hints);
}

}  // namespace app
