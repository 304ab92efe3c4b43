/*
 * Test doubles for the help screens' models, each driven through its public members: navigator
 * calls become lines in one ordered log, each update run stays open until the test ends the
 * subject kept for it, and category lists are pushed through a subject that starts empty.
 */
#pragma once

#include "App/UI/Help/HelpNavigator.h"

#include "Domain/UseCase/FetchFAQUseCase.h"
#include "Domain/UseCase/UpdateFAQUseCase.h"

#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"

#include <functional>
#include <string>
#include <vector>

namespace app::testing {

// Records every call of the help view models into one log, in order.
struct RecordingHelpNavigator final : HelpNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    rx::Observable<Tab> selectedTab() override { return selected.asObservable(); }
    void sendEmail(const std::string& to) override { log.push_back("email " + to); }
    void call(const std::string& number) override { log.push_back("call " + number); }
    void showActivityIndicator() override { log.push_back("show"); }
    void hideActivityIndicator() override { log.push_back("hide"); }
    // Logs the category's code and also keeps the whole category, so the categories opened can be
    // compared by value.
    void navigate(const domain::FAQCategory& to) override
    {
        log.push_back("navigate " + to.code());
        categories.push_back(to);
    }

    rx::BehaviorSubject<Tab> selected{Tab::home};
    std::vector<std::string> log;
    std::vector<domain::FAQCategory> categories;
};

// Each update runs until the test ends it through the subject it left in `runs`.
struct FakeUpdateFAQ final : domain::UpdateFAQUseCaseType {
    rx::Completable update() override
    {
        rx::PublishSubject<rx::Never> run;
        runs.push_back(run);
        // The hook runs after the run's subject is stored, so it can already reach this run.
        if (onUpdate)
            onUpdate();
        return rx::Completable::fromTrusted(run.asObservable());
    }
    std::vector<rx::PublishSubject<rx::Never>> runs;
    std::function<void()> onUpdate;
};

struct FakeFetchFAQ final : domain::FetchFAQUseCaseType {
    rx::Observable<std::vector<domain::FAQCategory>> faqCategories() const override { return categories.asObservable(); }
    rx::Observable<std::vector<domain::FAQItem>> faqItems(const domain::FAQCategory&) const override
    {
        // Items never arrive and the stream never ends.
        return rx::Observable<std::vector<domain::FAQItem>>::never();
    }
    // Starts with an empty list, so every subscriber first receives an empty array before anything
    // pushed later.
    rx::BehaviorSubject<std::vector<domain::FAQCategory>> categories{{}};
};

}  // namespace app::testing
