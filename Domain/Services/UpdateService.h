#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "Domain/Entity/Language.h"
#include "Rx/Observable.h"

namespace domain {

enum class UpdateMode {
    persistBundledThenRetrieve,  // the first update: store the data shipped with the app, then fetch
    persistPendingThenRetrieve,
    retrieveLatestThenPersist,   // sign-in and language change
};

enum class UpdateTask { primeIncoming, persistIncoming, requestLatest, computeBenefits, registerOfferCodes };

// One data update request.
class UpdateDetails {
public:
    // includeUserData: whether the member's own data is fetched (the profile's hasOfferSetId).
    UpdateDetails(UpdateMode mode, Language language, bool includeUserData);

    UpdateMode mode() const { return mode_; }
    const Language& language() const { return language_; }
    bool includeUserData() const { return includeUserData_; }

    friend bool operator==(const UpdateDetails& a, const UpdateDetails& b);

private:
    UpdateMode mode_;
    Language language_;
    bool includeUserData_;
};

// The progress of an update: each task is announced and then closed as done or failed.
class UpdateState {
public:
    enum class Case { willBegin, didComplete, didFail };

    static UpdateState willBegin(UpdateTask task) { return UpdateState(Case::willBegin, task); }
    static UpdateState didComplete(UpdateTask task) { return UpdateState(Case::didComplete, task); }
    static UpdateState didFail(UpdateTask task) { return UpdateState(Case::didFail, task); }

    Case stateCase() const { return case_; }
    UpdateTask task() const { return task_; }

private:
    UpdateState(Case stateCase, UpdateTask task) : case_(stateCase), task_(task) {}

    Case case_;
    UpdateTask task_;
};

class UpdateError : public std::exception {
public:
    enum class Case { failed, cancelled };

    static UpdateError failed(UpdateTask task) { return UpdateError(Case::failed, task); }
    static UpdateError cancelled() { return UpdateError(Case::cancelled, std::nullopt); }

    Case errorCase() const noexcept { return case_; }
    // The task that failed; absent when cancelled.
    std::optional<UpdateTask> task() const noexcept { return task_; }
    const char* what() const noexcept override;

private:
    UpdateError(Case errorCase, std::optional<UpdateTask> task) : case_(errorCase), task_(task) {}

    Case case_;
    std::optional<UpdateTask> task_;
};

// Brings the programme's data up to date.
class UpdateServiceType {
public:
    virtual ~UpdateServiceType() = default;

    // True while the next update is the first one.
    virtual bool isFirstUpdate() const = 0;
    // Runs the update when subscribed and reports its progress; ends when the update has
    // finished and fails when it fails. A successful update reports didComplete(computeBenefits).
    // May deliver on another thread.
    virtual rx::Observable<UpdateState> update(const UpdateDetails& details) = 0;
    // Called only while signing out, in this order, before the session ends; never fail.
    virtual void firstSignOutStep() = 0;
    virtual void secondSignOutStep() = 0;
};

class UpdateServiceProviderType {
public:
    virtual ~UpdateServiceProviderType() = default;
    virtual std::shared_ptr<UpdateServiceType> updateService() const = 0;
};

}  // namespace domain
