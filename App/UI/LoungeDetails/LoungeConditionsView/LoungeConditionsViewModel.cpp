/*
 * Turns the lounge's conditions text into bulleted lines. The text is split at every " - ", and
 * each piece is trimmed of Unicode space separators and tabs at both ends. The view model
 * subscribes to the source text when it is made. It writes a fresh line list into its own variable
 * for each new text, and the conditions view reads that variable.
 */
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsViewModel.h"

#include "Rx/Weakly.h"

#include <array>
#include <string_view>

namespace app {

namespace {

// Only the three-character sequence counts as a separator: a bare "-" or "- " inside a condition
// does not split it.
constexpr std::string_view separator = " - ";

// The tab and the space separators of Unicode (category Zs), in UTF-8; line breaks are not among them.
constexpr std::array<std::string_view, 18> blanks{
    "\t",           " ",            "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// Returns the byte length of the first blank in table order that starts the text, or 0 if none
// does.
std::size_t blankPrefix(std::string_view text)
{
    for (auto blank : blanks) {
        if (text.starts_with(blank))
            return blank.size();
    }
    return 0;
}

std::size_t blankSuffix(std::string_view text)
{
    for (auto blank : blanks) {
        if (text.ends_with(blank))
            return blank.size();
    }
    return 0;
}

// Blanks are stripped one at a time until none is left at either end, so a run of mixed blanks is
// removed completely; an all-blank text becomes empty.
std::string trimmed(std::string_view text)
{
    while (const auto n = blankPrefix(text))
        text.remove_prefix(n);
    while (const auto n = blankSuffix(text))
        text.remove_suffix(n);
    return std::string(text);
}

}  // namespace

// Example: "Quiet - No food -  " splits at byte 5 into "Quiet", then at " - " inside "No food -  "
// into "No food"; the remaining " " trims to "", giving three lines.
std::vector<std::string> conditionLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string_view rest(text);
    for (auto at = rest.find(separator); at != std::string_view::npos; at = rest.find(separator)) {
        lines.push_back(trimmed(rest.substr(0, at)));
        rest.remove_prefix(at + separator.size());
    }
    lines.push_back(trimmed(rest));
    return lines;
}

std::shared_ptr<LoungeConditionsViewModel> LoungeConditionsViewModel::make(
    const rx::Variable<std::string>& conditionsDescription)
{
    std::shared_ptr<LoungeConditionsViewModel> viewModel(new LoungeConditionsViewModel);
    // The subscription is made before the pointer is returned, so no caller sees a model that is
    // not yet connected.
    viewModel->start(conditionsDescription);
    return viewModel;
}

void LoungeConditionsViewModel::start(const rx::Variable<std::string>& conditionsDescription)
{
    // Every text the variable delivers replaces lines_ with a newly computed list.
    conditionsDescription.asObservable()
        .subscribe(rx::weakly(this, [](LoungeConditionsViewModel& self,
                                       const std::string& text) { self.lines_.setValue(conditionLines(text)); }))
        .disposed(disposeBag_);
}

}  // namespace app
