#pragma once

#include "PhoneUI/Views/View.h"

#include <memory>

namespace ui {

class ViewController;

// The phone screen: a top-level window holding the root controller's view,
// with presented controllers and overlays above it.
class Window : public View {
public:
    static constexpr int defaultWidth = 390;
    static constexpr int defaultHeight = 844;

    Window();
    ~Window() override;

    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    // Shows the window and makes it the application's key window; the root
    // controller appears.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    // Where presented controllers' views go: filling the window, above the
    // root and earlier presentations.
    void attachPresentedView(View* view);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<ViewController> root_;
};

} // namespace ui
