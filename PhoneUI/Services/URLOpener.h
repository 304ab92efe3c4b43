#pragma once

#include <QUrl>

#include <memory>
#include <optional>
#include <string_view>

namespace ui {

// The one way out of the app for an address. Only https, tel: and mailto:
// addresses are handed on; anything else is refused quietly, so a page or a
// data file cannot make the desktop run a file or an unknown handler. The
// one file: address taken is that of a pass in the pass library, our own
// file, which the app's wallet shows itself.
class URLOpener {
public:
    virtual ~URLOpener() = default;

    // The address as it would be handed on, or nothing when it may not leave
    // the app. "tel://NUMBER" becomes "tel:NUMBER" (the number is no host name).
    static std::optional<QUrl> allowedURL(std::string_view address);
    // Whether open() would hand the address on.
    static bool canOpen(std::string_view address);
    // Hands an allowed address to the installed opener; true when it took it.
    static bool open(std::string_view address);

    // Replaces the process-wide opener (tests install a recording one);
    // nullptr restores the desktop opener. Returns the one it replaced.
    static std::shared_ptr<URLOpener> install(std::shared_ptr<URLOpener> opener);

protected:
    // Called only with allowed addresses.
    virtual bool canHandOn(const QUrl& url) const;
    virtual bool handOn(const QUrl& url) = 0;
};

// Opens through Qt's desktop services; a stored pass opens in the app.
class DesktopURLOpener final : public URLOpener {
protected:
    bool handOn(const QUrl& url) override;
};

} // namespace ui
