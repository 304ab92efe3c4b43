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

}  // namespace app::testing
