#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace app::testing {

// Gives `view` its size and lets it and its subviews lay themselves out, as on screen.
inline void layOut(QWidget& view, QSize size)
{
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
}

// Runs queued main-thread work until none is left, including work that queued work posts (the
// main scheduler posts what is scheduled while other main-thread work runs).
inline void settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The first descendant of `view` of type T. (Views carry no meta-object of their own, so
// QObject::findChild cannot tell them apart.)
template <class T>
T* firstDescendant(QWidget& view)
{
    for (QWidget* child : view.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

}  // namespace app::testing
