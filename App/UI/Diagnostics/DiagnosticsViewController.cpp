/*
 * Shows the diagnostics status on a closable orange page. viewDidLoad adds the label and then
 * binds three things, each disposed with the controller's bag: the status text to the label, a
 * relayout to each new text, and the close button to the view model's action.
 */
#include "App/UI/Diagnostics/DiagnosticsViewController.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<DiagnosticsViewController> DiagnosticsViewController::make(
    std::shared_ptr<DiagnosticsViewModelType> viewModel)
{
    return std::shared_ptr<DiagnosticsViewController>(new DiagnosticsViewController(std::move(viewModel)));
}

DiagnosticsViewController::DiagnosticsViewController(std::shared_ptr<DiagnosticsViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
}

ui::Label& DiagnosticsViewController::statusLabel()
{
    // Made on first request; later calls return the same label.
    if (!statusLabel_)
        statusLabel_ = new ui::Label;
    return *statusLabel_;
}

void DiagnosticsViewController::viewDidLoad()
{
    ClosableViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::orange());
    setupSubviews();
    bindToViewModel();
}

void DiagnosticsViewController::setupSubviews() { view()->addSubview(&statusLabel()); }

// The label takes the size of its text, centred across the screen below the top.
void DiagnosticsViewController::viewDidLayoutSubviews()
{
    // Until some call has made the label there is nothing to place.
    if (!statusLabel_)
        return;
    const QSize size = statusLabel_->sizeHint();
    // With a 375-wide view and a 175-wide text, x is (375 - 175) / 2 = 100; the integer division
    // drops any odd half pixel.
    statusLabel_->setGeometry((view()->width() - size.width()) / 2, int(Constants::topMargin), size.width(),
                              size.height());
}

void DiagnosticsViewController::bindToViewModel()
{
    // The label takes the size of each new text.
    viewModel_->statusMessage().asDriver().drive(ui::reactive::plainText(&statusLabel())).disposed(disposeBag_);
    // A second subscription to the same status: the label is placed again after each text, because
    // viewDidLayoutSubviews sizes it from its sizeHint.
    viewModel_->statusMessage()
        .asDriver()
        .drive(weakly(this, [](DiagnosticsViewController& self, const std::string&) { self.viewDidLayoutSubviews(); }))
        .disposed(disposeBag_);
    ui::reactive::bindAction(&closeButton(), viewModel_->closeButtonAction()).disposed(disposeBag_);
}

}  // namespace app
