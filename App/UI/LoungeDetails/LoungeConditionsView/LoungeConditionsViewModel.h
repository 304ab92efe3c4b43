#pragma once

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/Variable.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class LoungeConditionsViewModelType {
public:
    virtual ~LoungeConditionsViewModelType() = default;
    // The conditions, one entry per bulleted line, in the text's order.
    virtual const rx::Variable<std::vector<std::string>>& conditionsDescription() const = 0;
};

// Cuts the lounge's conditions text into lines, again for every new text.
class LoungeConditionsViewModel final : public LoungeConditionsViewModelType,
                                        public std::enable_shared_from_this<LoungeConditionsViewModel> {
public:
    // The lines of the variable's current text are there before this returns.
    static std::shared_ptr<LoungeConditionsViewModel> make(const rx::Variable<std::string>& conditionsDescription);

    const rx::Variable<std::vector<std::string>>& conditionsDescription() const override { return lines_; }

private:
    LoungeConditionsViewModel() = default;
    void start(const rx::Variable<std::string>& conditionsDescription);

    rx::Variable<std::vector<std::string>> lines_{{}};
    rx::DisposeBag disposeBag_;
};

// The pieces between every " - ", left to right, each trimmed of spaces and tabs at its ends
// (line breaks stay); empty pieces are kept, so a text always gives at least one line.
std::vector<std::string> conditionLines(const std::string& text);

}  // namespace app
