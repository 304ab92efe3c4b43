/*
 * Declares the contact section's model: an interface handing out three contact block models, and
 * an implementation that builds them once and also exposes the call and email commands it was
 * given. The view asks for blocks 1 to 3 in order, and each getter returns the same shared block
 * on every call.
 */
#pragma once

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactType.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModelType.h"

#include <memory>
#include <optional>

namespace app {

// The three contact blocks of the contact section.
class ContactUsViewModelType {
public:
    virtual ~ContactUsViewModelType() = default;
    virtual std::shared_ptr<ContactViewModelType> contact1ViewModel() const = 0;
    virtual std::shared_ptr<ContactViewModelType> contact2ViewModel() const = 0;
    virtual std::shared_ptr<ContactViewModelType> contact3ViewModel() const = 0;
};

// Blocks 1 to 3, the last two with an alternative number; the commands given here reach all three.
class ContactUsViewModel final : public ContactUsViewModelType, public ContactType {
public:
    // Either command may be empty; the blocks then have nothing to run for that kind of tap.
    ContactUsViewModel(std::optional<ContactAction> callAction, std::optional<ContactAction> emailAction);

    std::shared_ptr<ContactViewModelType> contact1ViewModel() const override { return contact1ViewModel_; }
    std::shared_ptr<ContactViewModelType> contact2ViewModel() const override { return contact2ViewModel_; }
    std::shared_ptr<ContactViewModelType> contact3ViewModel() const override { return contact3ViewModel_; }

    const std::optional<ContactAction>& callAction() const override { return callAction_; }
    const std::optional<ContactAction>& emailAction() const override { return emailAction_; }

private:
    // Const and declared before the blocks, so they are already set when the constructor builds
    // the blocks from them.
    const std::optional<ContactAction> callAction_;
    const std::optional<ContactAction> emailAction_;
    std::shared_ptr<ContactViewModelType> contact1ViewModel_;
    std::shared_ptr<ContactViewModelType> contact2ViewModel_;
    std::shared_ptr<ContactViewModelType> contact3ViewModel_;
};

}  // namespace app
