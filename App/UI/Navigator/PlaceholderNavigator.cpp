/*
 * Builds a plain screen that shows the destination's name, centred over the app background, and
 * shows a close button only when the screen was presented.
 */
#include "App/UI/Navigator/PlaceholderNavigator.h"

#include "App/Shared/UI/Helpers/ClosableViewController.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

namespace app {

namespace {

class PlaceholderViewController final : public ClosableViewController {
public:
    PlaceholderViewController(std::string sceneName, bool closable)
        : sceneName_(std::move(sceneName)), closable_(closable)
    {
        setTitle(sceneName_);
    }

    void viewDidLoad() override
    {
        ClosableViewController::viewDidLoad();
        view()->setBackgroundColor(UIColor::VT::appBackground());

        auto* label = new ui::Label;
        label->setAccessibilityIdentifier("placeholder.sceneName");
        label->setAttributedText(styled(sceneName_, TextType::titleRegular, UIColor::VT::primaryText(),
                                        ui::TextAlignment::center));
        label->setNumberOfLines(0);
        view()->addSubview(label);
        label->pinEdgesToSuperview();

        // raise keeps the button above the label, which was added after it and fills the whole
        // view.
        closeButton().setVisible(closable_);
        closeButton().raise();
        // Captured weakly because the action is stored with the controller's own button, so a
        // strong capture would keep the controller alive.
        std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
        closeButton().addAction(ui::ControlEvent::touchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->dismiss(true);
        });
    }

private:
    std::string sceneName_;
    bool closable_;
};

}  // namespace

PlaceholderNavigator::PlaceholderNavigator(std::string sceneName, Shown shown)
    : sceneName_(std::move(sceneName)), shown_(shown)
{
}

std::shared_ptr<ui::ViewController> PlaceholderNavigator::start()
{
    // make_shared gives the controller the shared owner that weak_from_this in viewDidLoad needs;
    // a pushed placeholder hides its close button.
    return std::make_shared<PlaceholderViewController>(sceneName_, shown_ == Shown::presented);
}

}  // namespace app
