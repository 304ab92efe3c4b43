#pragma once

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/View.h"
#include "PhoneUI/Wallet/Pass.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include <memory>

namespace ui {

class Button;

// A pass drawn as a card: its colours, logo text, fields and QR code.
class PassView : public View {
public:
    explicit PassView(std::shared_ptr<const Pass> pass, QWidget* parent = nullptr);

    static constexpr double qrDimension = 160;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const Pass> pass_;
};

// Our add-pass screen: shows one pass and lets the member add it to the
// pass library or cancel; either closes the screen.
class AddPassesViewController : public ViewController {
public:
    explicit AddPassesViewController(std::shared_ptr<const Pass> pass,
                                     std::shared_ptr<PassLibrary> library = std::make_shared<PassLibrary>());

    const std::shared_ptr<const Pass>& pass() const { return pass_; }

    void loadView() override;

private:
    void add();

    std::shared_ptr<const Pass> pass_;
    std::shared_ptr<PassLibrary> library_;
};

// A stored pass as the wallet shows it: the card, and Done to close.
class PassViewController : public ViewController {
public:
    explicit PassViewController(std::shared_ptr<const Pass> pass);

    const std::shared_ptr<const Pass>& pass() const { return pass_; }

    void loadView() override;

    // Presents the pass that `url` names in `library` over whatever the key
    // window shows on top. False when the address is no pass of the library
    // or there is no window to show it in.
    static bool show(const QUrl& url, const PassLibrary& library = PassLibrary());

private:
    std::shared_ptr<const Pass> pass_;
};

} // namespace ui
