#pragma once

#include "App/UI/Navigator/MembershipPass.h"

#include "Foundation/Data.h"
#include "Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The wallet as the card uses it: a pass read from its package, and the pass library that says
// whether the member has added it and where the app shows it.
class MembershipPassLibrary {
public:
    // The user's pass library.
    MembershipPassLibrary();
    explicit MembershipPassLibrary(std::string directory);

    // The pass in the package, or nothing with the reason in *error when the bytes are not a
    // valid pass package.
    static std::shared_ptr<const MembershipPass> pass(const foundation::Data& data, std::string* error = nullptr);

    bool containsPass(const MembershipPass& pass) const;
    // Where the app shows the stored pass; nothing when it is not stored.
    std::optional<foundation::URL> passURL(const MembershipPass& pass) const;

private:
    std::string directory_;
};

}  // namespace app
