/*
 * Builds the contact segment once, at construction. A scroll view fills the view, and its content
 * holds a column with the heading, then the three contact views taken from the view model in order
 * 1 to 3, then a stretch that keeps them at the top. The heading's text follows the current
 * language through a driver held in the view's dispose bag.
 */
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

ContactUsView::ContactUsView(std::shared_ptr<ContactUsViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent), viewModel_(std::move(viewModel))
{
    setupSubviews();
}

// Numbers run from 1 to 3, so contact(1) reads contacts_[0].
ContactView& ContactUsView::contact(int number) const { return *contacts_[number - 1]; }

void ContactUsView::setupSubviews()
{
    scrollView_ = new ui::ScrollView;
    addSubview(scrollView_);
    scrollView_->pinEdgesToSuperview();

    heading_ = new ui::Label;
    heading_->setNumberOfLines(0);
    heading_->setAccessibilityIdentifier("Contact us heading");
    styledDriver(localizedStream("contact.heading"), TextType::bodyRegular)
        .drive(ui::reactive::attributedText(heading_))
        .disposed(disposeBag_);

    auto* column = new QVBoxLayout(scrollView_->contentView());
    column->setContentsMargins(int(LayoutMetrics::leftRightMargin), int(LayoutMetrics::topBottomMargin),
                               int(LayoutMetrics::leftRightMargin), int(LayoutMetrics::topBottomMargin));
    column->setSpacing(int(LayoutMetrics::topBottomMargin));
    column->addWidget(heading_);
    const std::shared_ptr<ContactViewModelType> models[] = {
        viewModel_->contact1ViewModel(), viewModel_->contact2ViewModel(), viewModel_->contact3ViewModel()};
    // Identifiers run from "Contact 1" to "Contact 3", matching the numbers contact(number) takes.
    for (int i = 0; i < 3; ++i) {
        contacts_[i] = new ContactView(models[i]);
        contacts_[i]->setAccessibilityIdentifier("Contact " + std::to_string(i + 1));
        column->addWidget(contacts_[i]);
    }
    column->addStretch();
}

}  // namespace app
