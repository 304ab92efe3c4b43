#include "PhoneUI/Animation/Animation.h"

#include <QEasingCurve>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>
#include <list>
#include <memory>
#include <string>

namespace ui {

namespace {

struct Running {
    QPointer<QObject> owner;
    std::string key;
    Animation::Step step;
    Animation::Completion completion;
    std::unique_ptr<QVariantAnimation> driver;
    bool done = false;
};

// Never destroyed: animations still running at exit would otherwise be torn down after Qt's own
// globals, which their drivers need.
std::list<std::shared_ptr<Running>>& running()
{
    static auto* list = new std::list<std::shared_ptr<Running>>;
    return *list;
}

QEasingCurve easing(AnimationCurve curve)
{
    switch (curve) {
    case AnimationCurve::easeInOut:
        return QEasingCurve::InOutQuad;
    case AnimationCurve::easeIn:
        return QEasingCurve::InQuad;
    case AnimationCurve::easeOut:
        return QEasingCurve::OutQuad;
    case AnimationCurve::linear:
        return QEasingCurve::Linear;
    }
    return QEasingCurve::Linear;
}

// Ends one animation once: the last step (when finished), then its completion.
void end(std::shared_ptr<Running> animation, bool finished)
{ // by value: callers pass list elements
    if (animation->done)
        return;
    animation->done = true;
    running().remove(animation);
    if (animation->driver)
        animation->driver->stop();
    // The driver may be the sender of the signal that got us here.
    if (animation->driver)
        animation->driver.release()->deleteLater();
    if (!animation->owner)
        return;
    if (finished && animation->step)
        animation->step(1.0);
    if (animation->owner && animation->completion)
        animation->completion(finished);
}

std::shared_ptr<Running> find(QObject* owner, const char* key)
{
    for (const auto& animation : running())
        if (animation->owner == owner && animation->key == key)
            return animation;
    return nullptr;
}

} // namespace

void Animation::run(
    QObject* owner, const char* key, double duration, Step step, Completion completion, AnimationCurve curve)
{
    if (auto previous = find(owner, key))
        end(previous, false);

    auto animation = std::make_shared<Running>();
    animation->owner = owner;
    animation->key = key;
    animation->step = std::move(step);
    animation->completion = std::move(completion);
    running().push_back(animation);

    auto driver = std::make_unique<QVariantAnimation>();
    driver->setStartValue(0.0);
    driver->setEndValue(1.0);
    driver->setDuration(std::max(0, static_cast<int>(duration * 1000)));
    driver->setEasingCurve(easing(curve));
    std::weak_ptr<Running> weak = animation;
    QObject::connect(driver.get(), &QVariantAnimation::valueChanged, [weak](const QVariant& value) {
        const auto animation = weak.lock();
        if (!animation || animation->done)
            return;
        if (!animation->owner)
            return end(animation, false);
        if (animation->step)
            animation->step(value.toDouble());
    });
    QObject::connect(driver.get(), &QAbstractAnimation::finished, [weak] {
        if (const auto animation = weak.lock())
            end(animation, true);
    });
    if (owner) {
        QObject::connect(owner, &QObject::destroyed, driver.get(), [weak] {
            if (const auto animation = weak.lock())
                end(animation, false);
        });
    }
    animation->driver = std::move(driver);
    animation->driver->start();
}

void Animation::cancel(QObject* owner, const char* key)
{
    if (auto animation = find(owner, key))
        end(animation, false);
}

void Animation::finishAll()
{
    // Completions may start new animations; those are finished too, up to a
    // bound so that an animation that restarts itself cannot hang a test.
    for (int rounds = 0; !running().empty() && rounds < 10000; ++rounds)
        end(running().front(), true);
}

std::size_t Animation::runningCount()
{
    return running().size();
}

} // namespace ui
