#include "External/LanguageStream.h"

namespace external {

rx::Observable<std::string> currentLanguageCode(std::shared_ptr<localize::Localize> localize,
                                                rx::SchedulerPtr scheduler)
{
    return rx::Observable<std::string>::create([localize](rx::AnyObserver<std::string> observer) {
               auto subscription = std::make_shared<localize::ChangeSubscription>(
                   localize->onLanguageChange([observer](const std::string& code) { observer.onNext(code); }));
               observer.onNext(localize->currentLanguage());
               return rx::Disposable::create([subscription] { subscription->reset(); });
           })
        .observeOn(std::move(scheduler));
}

} // namespace external
