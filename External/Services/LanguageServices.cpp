/*
 * Chooses languages from those the stored catalogue offers, falling back to the localize list. It
 * also loads and streams the questions for one language, and builds https page addresses from
 * catalogue entries. The questions are replaced in a single transaction and then announced through
 * the faqs topic, which the question streams listen on. Page addresses use the current language
 * and the configured base address, read at subscription.
 */
#include "External/Report.h"
#include "External/Repository/Catalogue.h"
#include "External/Services/Services.h"
#include "External/Source/DataSource.h"

#include <algorithm>
#include <cctype>

namespace external {

namespace {

std::string lowered(std::string text)
{
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string primarySubtag(const std::string& code)
{
    // "de-CH" and "pt_BR" give "de" and "pt"; a code without a separator, such as "EN", gives
    // "en".
    return lowered(code.substr(0, code.find_first_of("-_")));
}

// `path` with each "{language}" replaced by `language`, from left to right; what was put in is
// never searched again, whatever the code holds.
std::string withLanguage(const std::string& path, const std::string& language)
{
    static constexpr std::string_view placeholder = "{language}";
    std::string out;
    std::size_t from = 0;
    // "/{language}/faq" with "de" gives "/de/faq".
    for (auto at = path.find(placeholder); at != std::string::npos; at = path.find(placeholder, from)) {
        out.append(path, from, at - from).append(language);
        from = at + placeholder.size();
    }
    return out.append(path, from);
}

} // namespace

rx::Observable<domain::Language> LocalizationService::currentLanguage() const
{
    // The stream switches to the main scheduler before each code is made into a Language.
    return context_->localize->currentLanguageStream().observeOn(context_->main).map([](const std::string& code) {
        return domain::Language(code);
    });
}

std::vector<domain::Language> LocalizationService::availableLanguages() const
{
    std::vector<domain::Language> out;
    for (const auto& entry : context_->store->read([](Database& db) { return catalogue::languages(db); }))
        out.emplace_back(entry.code);
    // The stored languages come first; the localize list is used only when none are stored.
    if (out.empty())
        for (const auto& code : context_->localize->availableLanguages())
            out.emplace_back(code);
    return out;
}

domain::Language LocalizationService::supportedLanguage(const std::vector<std::string>& from) const
{
    const auto offered = availableLanguages();
    // The order of preference decides: "de-CH" before "en" gives German when only "de" is offered.
    for (const auto& preferred : from) {
        for (const auto& language : offered)
            if (lowered(language.code()) == lowered(preferred))
                return language;
        for (const auto& language : offered)
            if (primarySubtag(language.code()) == primarySubtag(preferred))
                return language;
    }
    // No preference matched: with offered {en, de} and default "de", the result is "de". When
    // nothing is offered at all, it is the default code itself.
    const auto fallback = context_->localize->defaultLanguage();
    for (const auto& language : offered)
        if (language.code() == fallback)
            return language;
    return offered.empty() ? domain::Language(fallback) : offered.front();
}

bool LocalizationService::setCurrentLanguage(const domain::Language& language)
{
    return context_->localize->setCurrentLanguage(language.code());
}

std::string LocalizationService::languageName(const std::string& code) const
{
    for (const auto& entry : context_->store->read([](Database& db) { return catalogue::languages(db); }))
        if (entry.code == code)
            return entry.name;
    // An unknown code is returned as its own name.
    return code;
}

rx::Observable<std::vector<domain::FAQCategory>> FAQService::faqCategories() const
{
    const auto top = context_->configuration.topFAQID;
    return context_->live<std::vector<domain::FAQCategory>>(StoreTopic::faqs, [top](Database& db) {
        // The configured top category comes first; the others keep the order delivered.
        auto statement = db.prepare("SELECT code, title, sort_order FROM faq_categories ORDER BY code <> ?1, position");
        statement.bind(1, top);
        std::vector<domain::FAQCategory> out;
        while (statement.step())
            out.emplace_back(statement.text(0), statement.text(1), statement.integer(2));
        return out;
    });
}

rx::Observable<std::vector<domain::FAQItem>> FAQService::faqItems(const std::string& categoryCode)
{
    return context_->live<std::vector<domain::FAQItem>>(StoreTopic::faqs, [categoryCode](Database& db) {
        auto statement = db.prepare(
            "SELECT question, answer, category_code, sort_order FROM faq_items WHERE category_code = ?1 ORDER BY position");
        statement.bind(1, categoryCode);
        std::vector<domain::FAQItem> out;
        while (statement.step())
            out.emplace_back(statement.text(0), statement.text(1), statement.text(2), statement.integer(3));
        return out;
    });
}

rx::Completable FAQService::updateFAQs(const domain::Language& language)
{
    auto context = context_;
    const auto code = language.code();
    return rx::Completable::create([context, code](rx::CompletableObserver observer) {
               try {
                   // The code is checked before it is made part of a document name.
                   if (!isLanguageCode(code))
                       throw std::invalid_argument("\"" + code + "\" is not a language code");
                   const DataSource source(context->configuration.dataSource);
                   nlohmann::json document;
                   try {
                       document = source.document("faq/" + code);
                   } catch (const DataSourceError& error) {
                       // A language without questions of its own shows the default language's.
                       if (error.kind() != DataSourceError::Kind::unavailable)
                           throw;
                       document = source.document("faq/" + context->localize->defaultLanguage());
                   }
                   // The name given to the document uses the requested code, even when the default
                   // language was loaded.
                   const JsonObject faq(document, "faq/" + code + ".json");
                   // Both lists are read before the store is touched, so a malformed document
                   // leaves the stored questions as they were.
                   const auto categories = faq.objects("categories");
                   const auto items = faq.objects("items");
                   context->store->write([&](Database& db) {
                       Transaction transaction(db);
                       // The rows of every language are deleted, so only the last language loaded
                       // is kept.
                       db.exec("DELETE FROM faq_categories; DELETE FROM faq_items;");
                       auto category = db.prepare("INSERT INTO faq_categories (language, code, title, sort_order, "
                                                  "position) VALUES (?1, ?2, ?3, ?4, ?5)");
                       // position records the delivered order, which the question streams sort by.
                       std::int64_t position = 0;
                       for (const auto& c : categories)
                           category.bind(1, code).bind(2, c.text("code")).bind(3, c.text("title"))
                               .bind(4, c.integer("sortOrder")).bind(5, position++).run();
                       auto item = db.prepare("INSERT INTO faq_items (language, question, answer, category_code, "
                                              "sort_order, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
                       position = 0;
                       for (const auto& i : items)
                           item.bind(1, code).bind(2, i.text("question")).bind(3, i.text("answer"))
                               .bind(4, i.text("categoryCode")).bind(5, i.integer("sortOrder")).bind(6, position++).run();
                       // If an insert throws, the transaction is not committed, and the old
                       // questions remain once it is released.
                       transaction.commit();
                   });
                   // The topic is signalled only after the commit, so streams read the new rows.
                   context->changed(StoreTopic::faqs);
                   observer.onCompleted();
               } catch (const std::exception& error) {
                   report(std::string("questions could not be updated: ") + error.what());
                   // Every failure is reported and reaches the caller as serviceFailed.
                   observer.onError(
                       std::make_exception_ptr(domain::FAQServiceError(domain::FAQServiceErrorCase::serviceFailed)));
               }
               return rx::Disposable::empty();
           })
        .subscribeOn(context_->work)
        .observeOn(context_->main);
}

void FAQService::removeAllFAQs()
{
    try {
        context_->store->write([](Database& db) { db.exec("DELETE FROM faq_categories; DELETE FROM faq_items;"); });
    } catch (const std::exception& error) {
        report(std::string("questions could not be removed: ") + error.what());
    }
    // The topic is signalled even when removing failed, so streams read what is left.
    context_->changed(StoreTopic::faqs);
}

rx::Observable<foundation::URL> LocalizedURLService::url(domain::URLType type)
{
    auto context = context_;
    const std::string page = domain::pageName(type);
    return rx::Observable<foundation::URL>::deferred([context, page] {
        try {
            // The entry, the base address and the current language are read on each subscription.
            const auto entry = context->store->read([&](Database& db) { return catalogue::webPage(db, page); });
            if (!entry)
                throw NotFoundError("no address is known for the page " + page);
            std::string base = entry->base == "registration" ? context->configuration.registrationURL
                                                              : context->configuration.baseURL;
            while (!base.empty() && base.back() == '/')
                base.pop_back();
            const auto path = withLanguage(entry->path, context->localize->currentLanguage());
            const auto url = foundation::URL::fromString(base + path);
            // An address that does not parse, or whose scheme is not https, fails the stream.
            if (!url || url->scheme() != "https")
                throw std::invalid_argument("the address of the page " + page + " is not an https address");
            return rx::Observable<foundation::URL>::just(*url);
        } catch (...) {
            return rx::Observable<foundation::URL>::error(std::current_exception());
        }
    }).observeOn(context_->main);
}

} // namespace external
