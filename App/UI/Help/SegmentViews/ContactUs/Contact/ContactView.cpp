/*
 * Builds one contact block as a single vertical layout of labels and buttons, then binds each to
 * styled, localized text from its view model. Setup decides the shape once, from
 * hasAlternativePhone: only that branch creates the two description labels and the data-detecting
 * text view, and binding touches those only when their pointers are set. Headings are recorded
 * during setup and styled together in binding. The number and address buttons pass taps to the
 * view model's commands.
 */
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Traits/SharedSequence.h"

#include <QVBoxLayout>

namespace app {

ContactView::ContactView(std::shared_ptr<ContactViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent), viewModel_(std::move(viewModel))
{
    // Binding reads the pointers and the heading list that setup fills, so setup must run first.
    setupSubviews();
    bindToViewModel();
}

ui::Label* ContactView::heading(const std::string& key, const std::string& identifier)
{
    auto* label = new ui::Label;
    label->setAccessibilityIdentifier(identifier);
    // The key is kept with its label so bindToViewModel can style every heading in one loop; a
    // heading made after binding would stay blank.
    headings_.push_back({key, label});
    return label;
}

ui::Label* ContactView::bodyLabel(const std::string& identifier)
{
    auto* label = new ui::Label;
    label->setNumberOfLines(0);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

ui::Button* ContactView::valueButton(const std::string& identifier)
{
    // The title is left unset here; it comes from the localized binding.
    auto* button = new ui::Button(ui::Button::Type::system);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

void ContactView::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    // The layout adds no margins or spacing of its own, so every gap is an explicit addSpacing
    // from LayoutMetrics: 24 above each heading and 8 between text items.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    titleLabel_ = new ui::Label;
    titleLabel_->setAccessibilityIdentifier("contact title");
    column->addWidget(titleLabel_);
    setupPhoneInfo(*column);
    setupEmailInfo(*column);
    setupMailInfo(*column);
}

void ContactView::setupPhoneInfo(QVBoxLayout& column)
{
    column.addSpacing(int(LayoutMetrics::subTitleTopMargin));
    column.addWidget(heading("contact.phone", "phone subtitle"));
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    descriptionLabel_ = bodyLabel("phone description");
    column.addWidget(descriptionLabel_);
    // The button is created here but placed by whichever branch follows: straight after the
    // description, or after the telephone description when there is an alternative number.
    phoneValueButton_ = valueButton("phone number link");
    if (viewModel_->hasAlternativePhone()) {
        setupAlternativePhoneNumber(column);
        // The alternative branch places the button itself, so the plain placement below is
        // skipped.
        return;
    }
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    column.addWidget(phoneValueButton_, 0, Qt::AlignLeft);
}

// The telephone description, the number, the alternative number's description and the
// alternative number, whose own detection makes its number tappable.
void ContactView::setupAlternativePhoneNumber(QVBoxLayout& column)
{
    phoneDescription_ = bodyLabel("phone number description");
    altPhoneDescription_ = bodyLabel("alt phone number description");
    altPhoneTextView_ = new ui::DataDetectingTextView;
    altPhoneTextView_->setDataDetectorTypes(ui::DataDetectorType::phoneNumber);
    // The text view's own link styling is cleared, so the underline and color come from the
    // attributed text the view model supplies.
    altPhoneTextView_->setLinkTextAttributes({});
    altPhoneTextView_->setAccessibleName(QStringLiteral("alt phone number link"));

    column.addSpacing(int(LayoutMetrics::textTopMargin));
    column.addWidget(phoneDescription_);
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    column.addWidget(phoneValueButton_, 0, Qt::AlignLeft);
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    column.addWidget(altPhoneDescription_);
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    column.addWidget(altPhoneTextView_);
}

void ContactView::setupEmailInfo(QVBoxLayout& column)
{
    column.addSpacing(int(LayoutMetrics::subTitleTopMargin));
    column.addWidget(heading("contact.email", "email subtitle"));
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    emailValueButton_ = valueButton("email link");
    // Left alignment keeps the button at its own width rather than stretched across the column.
    column.addWidget(emailValueButton_, 0, Qt::AlignLeft);
}

void ContactView::setupMailInfo(QVBoxLayout& column)
{
    column.addSpacing(int(LayoutMetrics::subTitleTopMargin));
    column.addWidget(heading("contact.mail", "mail subtitle"));
    column.addSpacing(int(LayoutMetrics::textTopMargin));
    mailValueLabel_ = bodyLabel("mail");
    column.addWidget(mailValueLabel_);
}

void ContactView::bindToViewModel()
{
    // All headings share one style: body text in the primary text color at 60% alpha, left
    // aligned.
    const auto subtitleColor = UIColor::with(UIColor::VT::primaryText(), UIColor::Alpha::sixty);
    for (const auto& [key, label] : headings_) {
        styledDriver(localizedStream(key), TextType::bodyRegular, subtitleColor, ui::TextAlignment::left, false)
            .drive(ui::reactive::attributedText(label))
            .disposed(disposeBag_);
    }
    // A description whose key had no text of its own stays empty and keeps its place.
    const auto describe = [this](ui::Label* label, const std::optional<std::string>& key) {
        if (label && key)
            styledDriver(localizedStream(*key), TextType::bodyRegular)
                .drive(ui::reactive::attributedText(label))
                .disposed(disposeBag_);
    };
    // On a block without an alternative number both labels are null, so nothing is bound even when
    // the keys exist.
    describe(phoneDescription_, viewModel_->phoneDescriptionKey());
    describe(altPhoneDescription_, viewModel_->alternativePhoneDescriptionKey());
    styledDriver(localizedStream(viewModel_->titleKey()), TextType::titleBold, UIColor::VT::primaryText(),
                 ui::TextAlignment::left, false)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
    styledDriver(localizedStream(viewModel_->descriptionKey()), TextType::bodyRegular)
        .drive(ui::reactive::attributedText(descriptionLabel_))
        .disposed(disposeBag_);
    // The button shows the localized number underlined in the secondary color, the same text the
    // tap command later hands on.
    underlineStyledDriver(localizedStream(viewModel_->phoneKey()), TextType::bodyRegular, UIColor::VT::secondary())
        .drive(ui::reactive::attributedTitle(phoneValueButton_))
        .disposed(disposeBag_);
    // The view exists only on the alternative branch; on other blocks the view model's driver is
    // empty anyway.
    if (altPhoneTextView_) {
        viewModel_->alternativeAttributedPhone()
            .drive(ui::weakly(altPhoneTextView_,
                              [](ui::DataDetectingTextView& textView, const ui::AttributedString& text) {
                                  textView.setAttributedText(text);
                              }))
            .disposed(disposeBag_);
    }
    underlineStyledDriver(localizedStream(viewModel_->emailKey()), TextType::bodyRegular, UIColor::VT::secondary())
        .drive(ui::reactive::attributedTitle(emailValueButton_))
        .disposed(disposeBag_);
    // Each tap executes the view model's command, which takes no input of its own.
    ui::reactive::bindAction(phoneValueButton_, viewModel_->phoneClickedAction()).disposed(disposeBag_);
    ui::reactive::bindAction(emailValueButton_, viewModel_->emailClickedAction()).disposed(disposeBag_);
    // The postal text is plain body text with no command attached.
    styledDriver(localizedStream(viewModel_->mailKey()), TextType::bodyRegular)
        .drive(ui::reactive::attributedText(mailValueLabel_))
        .disposed(disposeBag_);
}

}  // namespace app
