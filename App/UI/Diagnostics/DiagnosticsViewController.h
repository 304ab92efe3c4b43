#pragma once

#include "App/Shared/UI/Helpers/ClosableViewController.h"
#include "App/UI/Diagnostics/DiagnosticsViewModel.h"

#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// An orange page with the status line near the top and the close button; not tracked.
class DiagnosticsViewController final : public ClosableViewController {
public:
    static std::shared_ptr<DiagnosticsViewController> make(std::shared_ptr<DiagnosticsViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::Label& statusLabel();

private:
    struct Constants {
        static constexpr double topMargin = 64;
    };

    explicit DiagnosticsViewController(std::shared_ptr<DiagnosticsViewModelType> viewModel);
    void setupSubviews();
    void bindToViewModel();

    ui::Label* statusLabel_ = nullptr;
    std::shared_ptr<DiagnosticsViewModelType> viewModel_;
};

}  // namespace app
