#pragma once

#include <QApplication>

// One widgets application per test process.
inline void ensureQtApplication()
{
    static int argc = 1;
    static char name[] = "phoneui-tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
