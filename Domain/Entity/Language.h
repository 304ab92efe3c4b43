#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace domain {

// A language of the application and of the data it fetches.
class Language {
public:
    explicit Language(std::string code);

    const std::string& code() const { return code_; }

    friend bool operator==(const Language& a, const Language& b);

private:
    std::string code_;
};

// Language codes that carry a script or a region.
struct CustomLanguageCodes {
    static constexpr std::string_view chineseSimplified = "zh-Hans";
    static constexpr std::string_view chineseTraditional = "zh-Hant";
    static constexpr std::string_view portugueseBrazilian = "pt-BR";
    static constexpr std::string_view spanishLatinAmerican = "es-419";
};

// A category of the help screen's questions.
class FAQCategory {
public:
    FAQCategory(std::string code, std::string title, std::int64_t sortOrder);

    const std::string& code() const { return code_; }
    const std::string& title() const { return title_; }
    std::int64_t sortOrder() const { return sortOrder_; }

    friend bool operator==(const FAQCategory& a, const FAQCategory& b);

private:
    std::string code_;
    std::string title_;
    std::int64_t sortOrder_;
};

// One question with its answer.
class FAQItem {
public:
    FAQItem(std::string question, std::string answer, std::string categoryCode, std::int64_t sortOrder);

    const std::string& question() const { return question_; }
    const std::string& answer() const { return answer_; }
    const std::string& categoryCode() const { return categoryCode_; }
    std::int64_t sortOrder() const { return sortOrder_; }

    friend bool operator==(const FAQItem& a, const FAQItem& b);

private:
    std::string question_;
    std::string answer_;
    std::string categoryCode_;
    std::int64_t sortOrder_;
};

}  // namespace domain
