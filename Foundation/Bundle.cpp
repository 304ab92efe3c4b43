#include "Foundation/Bundle.h"
#include "Foundation/Detail/ProcessWide.h"

#include <algorithm>

namespace foundation {

namespace {

detail::ProcessWide<const Bundle>& installedMain()
{
    static detail::ProcessWide<const Bundle> bundle;
    return bundle;
}

std::filesystem::path executableDirectory()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

// True when `path`, already lexically normal, stays inside `root`.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& root)
{
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

} // namespace

Bundle::Bundle(std::filesystem::path resourcePath) : root_(std::filesystem::absolute(resourcePath).lexically_normal())
{
    if (root_.has_filename() == false && root_.has_parent_path())
        root_ = root_.parent_path();
    if (auto info = PropertyList::readDictionary(root_ / "Info.plist"))
        info_ = std::move(info).value();
}

std::shared_ptr<const Bundle> Bundle::main()
{
    return installedMain().getOrMake([] { return std::make_shared<const Bundle>(executableDirectory() / "Resources"); });
}

void Bundle::setMain(std::shared_ptr<const Bundle> bundle)
{
    installedMain().exchange(std::move(bundle));
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view type,
                                                            std::string_view subdirectory) const
{
    if (name.empty())
        return std::nullopt;
    std::string file(name);
    if (!type.empty())
        file.append(".").append(type);
    const std::filesystem::path relative = std::filesystem::path(subdirectory) / file;
    if (relative.is_absolute())
        return std::nullopt;
    const auto candidate = (root_ / relative).lexically_normal();
    if (!isInside(candidate, root_))
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error))
        return std::nullopt;
    return candidate;
}

const PropertyList* Bundle::objectForInfoDictionaryKey(std::string_view key) const
{
    const auto found = info_.find(key);
    return found == info_.end() ? nullptr : &found->second;
}

} // namespace foundation
