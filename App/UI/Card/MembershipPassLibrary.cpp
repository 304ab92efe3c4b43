/*
 * Adapts the platform wallet to the card. Package bytes are copied into a QByteArray for ui::Pass,
 * and each lookup builds a ui::PassLibrary over the stored directory, converting between
 * std::string and QString both ways.
 */
#include "App/UI/Card/MembershipPassLibrary.h"

#include "PhoneUI/Wallet/PassLibrary.h"

namespace app {

MembershipPassLibrary::MembershipPassLibrary() : directory_(ui::PassLibrary::defaultDirectory().toStdString()) {}

MembershipPassLibrary::MembershipPassLibrary(std::string directory) : directory_(std::move(directory)) {}

std::shared_ptr<const MembershipPass> MembershipPassLibrary::pass(const foundation::Data& data, std::string* error)
{
    std::optional<ui::PassError> passError;
    auto pass = ui::Pass::fromData(
        QByteArray(reinterpret_cast<const char*>(data.bytes()), static_cast<qsizetype>(data.size())), &passError);
    // The reason is written only on failure and only when the caller gave somewhere to put it;
    // when the platform gave no error, the fixed text "not a pass" is used.
    if (!pass && error)
        *error = passError ? passError->what() : "not a pass";
    return pass;
}

bool MembershipPassLibrary::containsPass(const MembershipPass& pass) const
{
    return ui::PassLibrary(QString::fromStdString(directory_)).containsPass(pass);
}

std::optional<foundation::URL> MembershipPassLibrary::passURL(const MembershipPass& pass) const
{
    const auto url = ui::PassLibrary(QString::fromStdString(directory_)).passURL(pass);
    if (!url)
        return std::nullopt;
    // The fully encoded form keeps reserved characters escaped as the platform URL becomes a
    // foundation::URL.
    return foundation::URL::fromString(url->toString(QUrl::FullyEncoded).toStdString());
}

}  // namespace app
