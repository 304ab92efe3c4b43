/*
 * Drives the real application inside the test process. `launch` builds an `AppDelegate` on the
 * live environment but keeps the navigator it makes, starts `ui::Application` and waits for the
 * splash view to go; `quit` backgrounds the app, drops the delegate and resets the shared
 * application. The queries see what a user would see: text from labels, buttons and text views,
 * kept only when the view is visible, inside every ancestor and the window, and uncovered at its
 * centre. Taps and typing send Qt test events at the hit-tested point after scrolling the view
 * into sight. The waits pump events until a condition holds and then flush posted work.
 */
#include "App/Tests/Journeys/LaunchedApp.h"

#include "App/Delegate/NewRelicInitializer.h"
#include "App/Tests/Support/RunUntil.h"
#include "App/UI/Navigator/Tab.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "Localize/Localize.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/BarItems.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Lists/ListView.h"
#include "PhoneUI/Testing/Drag.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/DataDetectingTextView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/NavigationBar.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/TabBar.h"
#include "PhoneUI/Views/TextView.h"
#include "PhoneUI/Views/View.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace app::testing {

namespace {

// Runs queued Qt work, deferred deletions included.
void processEvents()
{
    // `processEvents` leaves `DeferredDelete` events queued, so they are sent explicitly, both
    // before and after, to also catch deletions the processed events scheduled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only these four view kinds count as showing text; a data-detecting view without attributed text,
// and every other widget, gives nullopt.
std::optional<std::string> shownText(const QWidget& view)
{
    if (auto* label = dynamic_cast<const ui::Label*>(&view))
        return label->text();
    if (auto* button = dynamic_cast<const ui::Button*>(&view))
        return button->currentTitle();
    if (auto* text = dynamic_cast<const ui::DataDetectingTextView*>(&view))
        return text->attributedText() ? std::optional(text->attributedText()->string()) : std::nullopt;
    if (auto* text = dynamic_cast<const ui::TextView*>(&view))
        return text->text();
    return std::nullopt;
}

// The centre in window coordinates; it is used both for hit tests and for clicks.
QPoint centreIn(const QWidget& view, const QWidget& window) { return view.mapTo(&window, view.rect().center()); }

// Whether the hit test passes over the view although it is drawn: it, or a view holding it, takes
// no touches, and none of them is faded out (which takes no touches either, but shows nothing).
bool isPassedOverButDrawn(const QWidget& view, const QWidget& window)
{
    // Walks from the view up to the window. A near-zero alpha anywhere gives false at once, even
    // when another view on the path takes no touches.
    bool passedOver = false;
    for (const QWidget* each = &view; each && each != &window; each = each->parentWidget()) {
        if (const auto* shown = dynamic_cast<const ui::View*>(each)) {
            if (shown->alpha() < 0.01)
                return false;
            passedOver = passedOver || !shown->isUserInteractionEnabled();
        }
    }
    return passedOver;
}

// Whether `lower` is drawn beneath `upper`: under their closest common ancestor, its branch comes
// first among the children, and later children are drawn on top.
bool isDrawnBeneath(const QWidget& lower, const QWidget& upper)
{
    // Climbs from `upper` until an ancestor also holds `lower`, then finds `lower`'s branch
    // directly under that ancestor and compares child order. Equal branches, or no common ancestor
    // below the top, give false.
    for (const QWidget* upperBranch = &upper; auto* parent = upperBranch->parentWidget(); upperBranch = parent) {
        if (!parent->isAncestorOf(&lower))
            continue;
        const QWidget* lowerBranch = &lower;
        while (lowerBranch->parentWidget() != parent)
            lowerBranch = lowerBranch->parentWidget();
        const auto& children = parent->children();
        return children.indexOf(lowerBranch) < children.indexOf(upperBranch);
    }
    return false;
}

// Nothing but the view itself (or what it holds, or the views holding it) is topmost at its centre.
// The hit test passes over a view that takes no touches (a label lying on its button), so such a
// view is uncovered when what the hit finds is drawn beneath it.
bool isUncovered(const QWidget& view, const QWidget& window)
{
    // `childAt` finds the deepest child at the point; it is null when only the window itself is
    // there.
    auto* hit = window.childAt(centreIn(view, window));
    if (!hit)
        return false;
    // A hit on the view, inside it, or on a view holding it (such as the button under a label)
    // leaves it uncovered.
    if (hit == &view || view.isAncestorOf(hit) || hit->isAncestorOf(&view))
        return true;
    return isPassedOverButDrawn(view, window) && isDrawnBeneath(*hit, view);
}

}  // namespace

bool isOnScreen(const QWidget& view, const QWidget& window)
{
    // Hidden or zero-sized views are never on screen.
    if (!view.isVisible() || view.width() <= 0 || view.height() <= 0)
        return false;
    // Clipped by each ancestor's rectangle and then by the window. Example: a row at y 900 inside
    // a scroll view 600 high at y 0 ends up empty.
    QRect shown(view.mapTo(&window, QPoint(0, 0)), view.size());
    for (auto* outer = view.parentWidget(); outer && outer != &window; outer = outer->parentWidget())
        shown &= QRect(outer->mapTo(&window, QPoint(0, 0)), outer->size());
    shown &= window.rect();
    return !shown.isEmpty() && isUncovered(view, window);
}

// Quitting in the destructor leaves no delegate installed when a test stops partway.
LaunchedApp::~LaunchedApp() { quit(); }

bool LaunchedApp::launch()
{
    // Launching again first quits, so a second `launch` is a relaunch.
    quit();
    foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
    // A new process would read the settings and the language from disk.
    foundation::UserDefaults::setStandard(nullptr);
    localize::Localize::setShared(nullptr);
    // Console output captured by the delegate and its plugin restarts empty with each launch.
    console_.str("");
    delegate_ = std::make_shared<AppDelegate>(
        std::vector<std::shared_ptr<AppDelegatePlugin>>{std::make_shared<NewRelicInitializer>(console_)},
        [this] {
            auto environment = AppCoordinator::Environment::live();
            // Wraps the live factory so that the navigator it makes is also kept here; tests use
            // it to navigate directly.
            environment.makeNavigator = [this, make = environment.makeNavigator](
                                            ui::Window& window, AppCoordinator::ServicesPtr services,
                                            rx::Observable<LoadingState> loadingState) {
                navigator_ = make(window, std::move(services), std::move(loadingState));
                return navigator_;
            };
            return environment;
        },
        console_);
    auto& application = ui::Application::shared();
    application.setDelegate(delegate_);
    // Fails when the application does not launch, no window exists, or the navigator factory never
    // ran.
    if (!application.launch() || !delegate_->window() || !navigator_)
        return false;
    // Waits up to three minutes for the splash view to leave the window.
    return waitUntil([this] { return delegate_->window()->findChild<QWidget*>("splashScreenView") == nullptr; },
                     180'000);
}

void LaunchedApp::quit()
{
    // Does nothing when not launched, so the destructor and `launch` can always call it.
    if (!delegate_)
        return;
    auto& application = ui::Application::shared();
    // The app handles entering the background while its delegate is still set. The delegate is
    // then detached, the navigator and delegate are dropped, and events are pumped again to run
    // the deletions they queued. Only then is the shared application reset for the next launch.
    application.enterBackground();
    processEvents();
    application.setDelegate(nullptr);
    navigator_.reset();
    delegate_.reset();
    processEvents();
    ui::Application::reset();
}

// This and the accessors below assume a launched app; `delegate_` is dereferenced unchecked.
ui::Window& LaunchedApp::window() const { return *delegate_->window(); }

const AppCoordinator::ServicesPtr& LaunchedApp::services() const { return delegate_->appCoordinator()->services(); }

ui::TabBarController& LaunchedApp::tabs() const
{
    // The tab bar controller is taken to be the root's first child.
    return dynamic_cast<ui::TabBarController&>(*window().rootViewController()->children().front());
}

void LaunchedApp::backToTabRoots()
{
    auto root = window().rootViewController();
    // Dismisses whatever the root presents without animation, pops every tab to its root, and
    // waits until nothing is presented.
    if (root->presentedViewController())
        root->dismiss(false);
    navigator().popTabsToRoot(std::vector<Tab>(allTabs.begin(), allTabs.end()));
    waitUntil([&] { return !root->presentedViewController(); });
}

std::shared_ptr<ui::ViewController> LaunchedApp::topController() const
{
    auto top = window().rootViewController();
    while (auto presented = top->presentedViewController())
        top = presented;
    // With nothing presented, the selected tab is the top; a navigation stack gives its visible
    // controller.
    if (top == window().rootViewController())
        top = tabs().selectedViewController();
    if (auto stack = std::dynamic_pointer_cast<ui::NavigationController>(top))
        return stack->visibleViewController();
    return top;
}

std::vector<std::string> LaunchedApp::visibleTexts() const
{
    std::vector<std::pair<QPoint, std::string>> found;
    for (auto* view : window().findChildren<QWidget*>()) {
        const auto text = shownText(*view);
        // A text counts only when non-empty and its view is on screen.
        if (text && !text->empty() && isOnScreen(*view, window())) {
            const auto at = view->mapTo(&window(), QPoint(0, 0));
            found.emplace_back(QPoint(at.x(), at.y()), *text);
        }
    }
    // Sorted by the views' top-left corners, row first, for reading order: (200, 50) comes before
    // (0, 80), and (10, 50) before (200, 50). The stable sort keeps tree order for ties.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<std::string> texts;
    for (auto& [at, text] : found)
        texts.push_back(std::move(text));
    return texts;
}

bool LaunchedApp::shows(const std::string& text) const
{
    const auto texts = visibleTexts();
    // Exact match; `showsContaining` below matches a substring.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool LaunchedApp::showsContaining(const std::string& part) const
{
    const auto texts = visibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.find(part) != std::string::npos; });
}

QWidget* LaunchedApp::visibleView(const std::string& identifier) const
{
    const auto name = QString::fromStdString(identifier);
    // The first match in `findChildren` order that is on screen.
    for (auto* view : window().findChildren<QWidget*>(name)) {
        if (isOnScreen(*view, window()))
            return view;
    }
    return nullptr;
}

std::vector<QWidget*> LaunchedApp::visibleViews(const std::string& identifier) const
{
    std::vector<QWidget*> views;
    for (auto* view : window().findChildren<QWidget*>(QString::fromStdString(identifier)))
        if (isOnScreen(*view, window()))
            views.push_back(view);
    // Same reading order as `visibleTexts`.
    std::stable_sort(views.begin(), views.end(), [this](QWidget* a, QWidget* b) {
        const auto pa = a->mapTo(&window(), QPoint(0, 0));
        const auto pb = b->mapTo(&window(), QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return views;
}

bool LaunchedApp::waitUntil(const std::function<bool()>& done, int limitMilliseconds)
{
    // When the condition never holds within the limit, nothing is flushed and false comes back.
    if (!runUntil(done, limitMilliseconds))
        return false;
    // What the change posted (pictures, layout) lands before anyone looks.
    processEvents();
    return true;
}

bool LaunchedApp::waitForText(const std::string& text, int limitMilliseconds) const
{
    return waitUntil([&] { return shows(text); }, limitMilliseconds);
}

bool LaunchedApp::waitForView(const std::string& identifier, int limitMilliseconds) const
{
    return waitUntil([&] { return visibleView(identifier) != nullptr; }, limitMilliseconds);
}

// A finger drags each scroll view until the view's middle lies in its middle half, or the content
// can go no further: a press near the scroll view's middle, a move, a pause (so nothing glides)
// and a release, then the content comes to rest. Towards an end the finger moves a little past it:
// the content stretches and springs back to the end.
void LaunchedApp::scrollIntoSight(QWidget* view) const
{
    constexpr double pastTheEnd = 24;
    for (auto* outer = view->parentWidget(); outer && outer != &window(); outer = outer->parentWidget()) {
        // Horizontal scroll views are skipped; each vertical one holding the view gets at most 20
        // strokes, each at most 0.6 of its height.
        auto* scroll = dynamic_cast<ui::ScrollView*>(outer);
        if (!scroll || scroll->scrollsHorizontally())
            continue;
        const double reach = 0.6 * scroll->height();
        for (int stroke = 0; stroke < 20; ++stroke) {
            // A positive `away` means the view's centre lies below the scroll view's middle.
            // `room` is how far the offset can still move that way, negative when moving up.
            const double away = view->mapTo(scroll, view->rect().center()).y() - scroll->height() / 2.0;
            const double offset = scroll->contentOffset().y();
            const double most = std::max(0.0, scroll->contentSize().height() - scroll->height());
            const double room = away > 0 ? most - offset : -offset;
            if (std::abs(away) <= scroll->height() / 4.0 || std::abs(room) < 1)
                break;
            double distance = std::clamp(away, -reach, reach);
            // Example: height 600, away 500, room 200. The stroke would be clamped to 360, but
            // that reaches the end, so it becomes 200 + 24 = 224.
            if (std::abs(distance) >= std::abs(room))
                distance = room + std::copysign(pastTheEnd, room);
            const QPoint middle = scroll->mapTo(&window(), scroll->rect().center());
            // The finger moves from half the distance below the middle to half above it, so the
            // stroke is centred on the middle.
            const QPoint half(0, int(distance / 2));
            ui::test::drag(&window(), middle + half, middle - half);
            ui::test::comeToRest(&window());
            processEvents();
        }
    }
}

bool LaunchedApp::tap(QWidget* view)
{
    if (!view)
        return false;
    scrollIntoSight(view);
    // After scrolling, the view must still be on screen, or no click is sent and false comes back.
    if (!isOnScreen(*view, window()))
        return false;
    const QPoint point = centreIn(*view, window());
    QWidget* hit = window().childAt(point);
    // The click goes to the deepest widget at the point, as a touch would, which may be a view
    // drawn beneath a label that takes no touches.
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&window(), point));
    processEvents();
    return true;
}

bool LaunchedApp::tapView(const std::string& identifier)
{
    if (auto* view = visibleView(identifier))
        return tap(view);
    // Falls back to the first view with that name even when off screen, so `tap` can scroll it
    // into sight; none found gives false.
    return tap(window().findChild<QWidget*>(QString::fromStdString(identifier)));
}

QWidget* LaunchedApp::viewShowing(const std::string& text) const
{
    // Prefers an on-screen view showing the text; otherwise the first visible one found, so `tap`
    // can scroll to it; nullptr when none shows it.
    QWidget* offScreen = nullptr;
    for (auto* view : window().findChildren<QWidget*>()) {
        if (shownText(*view) != text || !view->isVisible())
            continue;
        if (isOnScreen(*view, window()))
            return view;
        offScreen = offScreen ? offScreen : view;
    }
    return offScreen;
}

bool LaunchedApp::tapText(const std::string& text) { return tap(viewShowing(text)); }

bool LaunchedApp::type(const std::string& identifier, const std::string& text)
{
    auto* field = visibleView(identifier);
    if (!field || !tap(field))
        return false;
    // The keys go where the tap put the focus: the field's editor.
    QWidget* editor = field->focusProxy() ? field->focusProxy() : field;
    // A line edit inside the field takes the keys instead of the focus proxy.
    if (auto* line = field->findChild<QLineEdit*>()) {
        // What was there before goes, as after a select-all.
        line->selectAll();
        editor = line;
    }
    QTest::keyClicks(editor, QString::fromStdString(text));
    processEvents();
    return true;
}

bool LaunchedApp::typeIntoFocus(const std::string& text)
{
    auto* field = QApplication::focusWidget();
    // Only typing into a focus inside this app's window is allowed; otherwise false.
    if (!field || field->window() != &window())
        return false;
    QTest::keyClicks(field, QString::fromStdString(text));
    processEvents();
    return true;
}

std::vector<std::string> LaunchedApp::tabTitles() const
{
    std::vector<std::string> titles;
    for (const auto& item : tabs().tabBar()->items())
        titles.push_back(item->title().value_or(""));
    return titles;
}

bool LaunchedApp::selectTab(const std::string& title)
{
    auto* bar = tabs().tabBar();
    const auto titles = tabTitles();
    const auto found = std::find(titles.begin(), titles.end(), title);
    if (found == titles.end() || !isOnScreen(*bar, window()))
        return false;
    // With duplicate titles, the first item is tapped.
    const QPoint point = bar->mapTo(&window(), bar->itemRect(std::size_t(found - titles.begin())).center());
    QWidget* hit = window().childAt(point);
    // When something else lies over the item's centre, no click is sent.
    if (hit != bar && !bar->isAncestorOf(hit))
        return false;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&window(), point));
    processEvents();
    return true;
}

bool LaunchedApp::goBack()
{
    // An on-screen view named `Back` wins; otherwise the selected tab's navigation bar back button
    // is tapped, and a missing stack gives false.
    if (auto* back = visibleView("Back"))
        return tap(back);
    auto stack = std::dynamic_pointer_cast<ui::NavigationController>(tabs().selectedViewController());
    return stack && tap(stack->navigationBar()->backButton());
}

bool LaunchedApp::writePNG(const std::filesystem::path& file) const
{
    std::filesystem::create_directories(file.parent_path());
    // The folder is created first; `grab` renders the whole window.
    return window().grab().save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace app::testing
