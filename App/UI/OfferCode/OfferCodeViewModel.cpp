/*
 * Builds what the offer code screen shows and its close command. make constructs the view model,
 * which copies the merchant name, the offer title and the code, and joins the redemption
 * instructions once; make then calls start, which creates the close action. closeAction()
 * dereferences the optional that start sets, so a view model is only usable as it comes from make.
 */
#include "App/UI/OfferCode/OfferCodeViewModel.h"

#include "Rx/Command.h"
#include "Rx/Weakly.h"

#include <string_view>

namespace app {

namespace {

// The length of the line break (U+000A to U+000D, U+0085, U+2028, U+2029) that `text` starts
// with, or 0.
std::size_t leadingNewline(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first >= 0x0A && first <= 0x0D)
        return 1;
    if (text.starts_with("\xC2\x85"))
        return 2;
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9"))
        return 3;
    return 0;
}

// The same test as leadingNewline, applied to the end of the text, giving the byte length of the
// break to drop.
std::size_t trailingNewline(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto last = static_cast<unsigned char>(text.back());
    if (last >= 0x0A && last <= 0x0D)
        return 1;
    if (text.ends_with("\xC2\x85"))
        return 2;
    if (text.ends_with("\xE2\x80\xA8") || text.ends_with("\xE2\x80\xA9"))
        return 3;
    return 0;
}

}  // namespace

std::string joinedInstructions(const std::vector<std::string>& instructions)
{
    std::string joined;
    // Every instruction, the last included, gets two line feeds after it, and the loops below
    // strip every break at both ends. For {"A", "B"}, the text "A\n\nB\n\n" becomes "A\n\nB". An
    // empty list gives an empty string, and empty instructions at either end vanish: {"", "B"}
    // gives "B".
    for (const auto& instruction : instructions)
        joined += instruction + "\n\n";
    std::string_view text(joined);
    // Each pass removes one whole break from the view without copying, so a CR LF pair takes two
    // passes.
    while (const auto length = leadingNewline(text))
        text.remove_prefix(length);
    while (const auto length = trailingNewline(text))
        text.remove_suffix(length);
    return std::string(text);
}

std::shared_ptr<OfferCodeViewModel> OfferCodeViewModel::make(const domain::OfferCode& with,
                                                             const domain::Offer& offer,
                                                             const std::string& merchantName,
                                                             std::shared_ptr<OfferCodeNavigatorType> navigator)
{
    std::shared_ptr<OfferCodeViewModel> viewModel(
        new OfferCodeViewModel(with, offer, merchantName, std::move(navigator)));
    viewModel->start();
    return viewModel;
}

void OfferCodeViewModel::start()
{
    closeAction_ = rx::command(rx::weakly(this, [](OfferCodeViewModel& self) { self.navigator_->dismissOfferCode(); }));
}

OfferCodeViewModel::OfferCodeViewModel(const domain::OfferCode& with, const domain::Offer& offer,
                                       const std::string& merchantName,
                                       std::shared_ptr<OfferCodeNavigatorType> navigator)
    : navigator_(std::move(navigator)), offerMerchantName_(merchantName), offerDescription_(offer.offerTitle()),
      offerInstructions_(joinedInstructions(offer.redemptionInstructions())), offerCodeObject_(with)
{
}

}  // namespace app
