#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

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

// The colour of what `view` draws, as its window shows it: the pixel that differs most from the
// one at the view's top-left corner (its background). An icon's ink, where its strokes are whole.
inline QColor inkColor(QWidget& view)
{
    const QImage image = view.window()->grab(QRect(view.mapTo(view.window(), QPoint(0, 0)), view.size())).toImage();
    const QColor background = image.pixelColor(0, 0);
    QColor ink = background;
    int farthest = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red()) +
                                 std::abs(pixel.green() - background.green()) +
                                 std::abs(pixel.blue() - background.blue());
            if (distance > farthest) {
                farthest = distance;
                ink = pixel;
            }
        }
    }
    return ink;
}

}  // namespace app::testing
