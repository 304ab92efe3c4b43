/*
 * Declares the stream a section heading view reads, and a concrete model that serves a fixed text
 * through that stream.
 */
#pragma once

#include "Rx/Observable.h"

#include <string>

namespace app {

class ProfileDetailSubtitleViewModelType {
public:
    virtual ~ProfileDetailSubtitleViewModelType() = default;
    virtual rx::Observable<std::string> subtitle() const = 0;
};

// A section heading of the profile details: its text once, at subscription.
class ProfileDetailSubtitleViewModel final : public ProfileDetailSubtitleViewModelType {
public:
    explicit ProfileDetailSubtitleViewModel(std::string subtitle)
        : subtitle_(rx::Observable<std::string>::just(std::move(subtitle)))
    {
    }

    rx::Observable<std::string> subtitle() const override { return subtitle_; }
    // This replaces the stream only for later calls to subtitle(); a view that has already
    // subscribed keeps the stream it subscribed to.
    void setSubtitle(rx::Observable<std::string> subtitle) { subtitle_ = std::move(subtitle); }

private:
    rx::Observable<std::string> subtitle_;
};

}  // namespace app
