#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModelType.h"

#include "PhoneUI/Views/StackView.h"

#include "Rx/Disposables/SerialDisposable.h"

#include <array>
#include <memory>

namespace app {

class ProfileDetailCardExpiredView;
class ProfileDetailSubtitleView;
class ProfileTitleView;
class ScrollColumnView;
class SeperatorView;
class TitledParagraphView;

// The member's details and payment card in one scrolling column: the expired-card banner when
// the card has expired, the title, the member-details section, a divider and the payment-card
// section. The sections are chosen once, from the first flags; each row shows its latest model
// in its place. The bar's title fades in as the column scrolls.
class ProfileDetailViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double titleViewHeight = 40;
        static constexpr double stackViewLeftInset = 24;
        static constexpr double spacerViewHeight = 24;
        static constexpr double separatorSpacerViewHeight = 0;
        static constexpr double stackSpacing = 20;
    };
    // The rows in column order: five member details, then the two of the payment card.
    enum class Row { memberName, membershipNumber, username, email, phoneNumber, cardNumber, cardExpiry };

    static std::shared_ptr<ProfileDetailViewController> make(std::shared_ptr<ProfileDetailViewModelType> with);
    ~ProfileDetailViewController() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    ScrollColumnView& scrollView();
    ui::StackView& stackView();

private:
    explicit ProfileDetailViewController(std::shared_ptr<ProfileDetailViewModelType> with);

    ProfileDetailCardExpiredView& cardExpiredView();
    ProfileTitleView& titleView();
    ProfileDetailSubtitleView& memberDetailsSubtitleView();
    SeperatorView& separatorView();
    ProfileDetailSubtitleView& paymentCardSubtitleView();

    void setupNavigationBar();
    void setupSubviews();
    void trackScreenInAnalytics();
    void bindToViewModel();
    void fillStack(bool isCardExpired, bool memberDetailsAvailable, bool paymentCardAvailable);
    void bindMemberDetails();
    void bindPaymentCard();
    void bindRow(Row row, const rx::Observable<ProfileDetailRow>& models);
    void showRow(Row row, const ProfileDetailRow& model);
    void addSpacer(double height);

    const std::shared_ptr<ProfileDetailViewModelType> viewModel_;
    rx::SerialDisposable screenEvent_;
    ScrollColumnView* scrollView_ = nullptr;
    ProfileDetailCardExpiredView* cardExpiredView_ = nullptr;
    ProfileTitleView* titleView_ = nullptr;
    ProfileDetailSubtitleView* memberDetailsSubtitleView_ = nullptr;
    SeperatorView* separatorView_ = nullptr;
    ProfileDetailSubtitleView* paymentCardSubtitleView_ = nullptr;
    std::array<TitledParagraphView*, 7> rows_{};
};

}  // namespace app
