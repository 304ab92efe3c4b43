#pragma once

#include "Foundation/PropertyList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace foundation {

// A folder of resources, with an optional "Info.plist" of information keys at its root.
class Bundle {
public:
    explicit Bundle(std::filesystem::path resourcePath);

    // The application's resources: "Resources" beside the executable unless another bundle
    // was installed with setMain.
    static std::shared_ptr<const Bundle> main();
    static void setMain(std::shared_ptr<const Bundle> bundle);

    const std::filesystem::path& resourcePath() const { return root_; }

    // The existing file "<name>.<type>" (or "<name>" for an empty type), in `subdirectory` when
    // given. Names that would lead outside the bundle give no value.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type,
                                                         std::string_view subdirectory = {}) const;

    // The information keys; empty when there is no readable Info.plist.
    const PropertyList::Dictionary& infoDictionary() const { return info_; }
    const PropertyList* objectForInfoDictionaryKey(std::string_view key) const;

private:
    std::filesystem::path root_;
    PropertyList::Dictionary info_;
};

} // namespace foundation
