/*
 * Defines the read-only question and answer a question cell needs, and a holder that keeps both
 * strings as constructed and returns references that stay valid while the holder lives.
 */
#pragma once

#include <string>

namespace app {

// One question and its answer, both plain text.
class FAQItemCellViewModelType {
public:
    virtual ~FAQItemCellViewModelType() = default;
    virtual const std::string& question() const = 0;
    virtual const std::string& answer() const = 0;
};

class FAQItemCellViewModel final : public FAQItemCellViewModelType {
public:
    FAQItemCellViewModel(std::string question, std::string answer)
        : question_(std::move(question)), answer_(std::move(answer))
    {
    }

    const std::string& question() const override { return question_; }
    const std::string& answer() const override { return answer_; }

private:
    std::string question_;
    std::string answer_;
};

}  // namespace app
