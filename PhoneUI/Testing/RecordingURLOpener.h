#pragma once

#include "PhoneUI/Services/URLOpener.h"

#include <memory>
#include <vector>

namespace ui::test {

// Replaces the URL opener while it lives and records what was handed on.
class RecordingURLOpener {
public:
    explicit RecordingURLOpener(bool accepts = true) : opener_(std::make_shared<Opener>())
    {
        opener_->accepts = accepts;
        previous_ = URLOpener::install(opener_);
    }
    ~RecordingURLOpener() { URLOpener::install(std::move(previous_)); }
    RecordingURLOpener(const RecordingURLOpener&) = delete;
    RecordingURLOpener& operator=(const RecordingURLOpener&) = delete;

    const std::vector<QUrl>& opened() const { return opener_->opened; }
    // False stands for a desktop with no program for the address.
    void setAccepts(bool accepts) { opener_->accepts = accepts; }

private:
    struct Opener final : URLOpener {
        bool canHandOn(const QUrl&) const override { return accepts; }
        bool handOn(const QUrl& url) override
        {
            opened.push_back(url);
            return true;
        }
        bool accepts = true;
        std::vector<QUrl> opened;
    };
    std::shared_ptr<Opener> opener_;
    std::shared_ptr<URLOpener> previous_;
};

} // namespace ui::test
