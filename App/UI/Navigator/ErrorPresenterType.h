#pragma once

#include "Rx/Observable.h"
#include "Rx/Operators/CatchError.h"

#include <exception>
#include <memory>

namespace app {

// Navigators of screens that read data adopt this: what the screen was opened for cannot be read
// (a damaged store, a failing service), and the member is told with the app's error alert.
class ErrorPresenterType {
public:
    virtual void showError(const std::exception_ptr& error) = 0;

protected:
    ~ErrorPresenterType() = default;
};

// `source` with its failure shown through `presenter` and then ended quietly: what the screen
// shows stays, and no request the screen started ends in an error nobody handles. The stream
// keeps the presenter while it is held.
template <class T>
rx::Observable<T> showingFailure(rx::Observable<T> source, std::shared_ptr<ErrorPresenterType> presenter)
{
    return source.catchError([presenter = std::move(presenter)](std::exception_ptr error) {
        presenter->showError(error);
        return rx::Observable<T>::empty();
    });
}

}  // namespace app
