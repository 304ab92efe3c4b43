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

// Blocks 1 to 3, the last two with an alternative number; the commands set here reach all three.
class ContactUsViewModel final : public ContactUsViewModelType, public ContactType {
public:
    ContactUsViewModel();

    std::shared_ptr<ContactViewModelType> contact1ViewModel() const override { return contact1ViewModel_; }
    std::shared_ptr<ContactViewModelType> contact2ViewModel() const override { return contact2ViewModel_; }
    std::shared_ptr<ContactViewModelType> contact3ViewModel() const override { return contact3ViewModel_; }

    const std::optional<ContactAction>& callAction() const override { return callAction_; }
    void setCallAction(std::optional<ContactAction> action) override;
    const std::optional<ContactAction>& emailAction() const override { return emailAction_; }
    void setEmailAction(std::optional<ContactAction> action) override;

private:
    // Sets the command on every block, or on none when one of them cannot hold it.
    void forward(const std::optional<ContactAction>& action, void (ContactType::*set)(std::optional<ContactAction>));

    std::shared_ptr<ContactViewModelType> contact1ViewModel_;
    std::shared_ptr<ContactViewModelType> contact2ViewModel_;
    std::shared_ptr<ContactViewModelType> contact3ViewModel_;
    std::optional<ContactAction> callAction_;
    std::optional<ContactAction> emailAction_;
};

}  // namespace app
