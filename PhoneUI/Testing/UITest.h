#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <string>

namespace ui {
class Window;
}

namespace ui::test {

// The offscreen Qt application, made once per test process.
void ensureApplication();
// Runs queued Qt work, deferred deletions included.
void processEvents();

// The first widget named `identifier` under `root` (root included), or under
// every top-level window when root is null.
QWidget* findView(const std::string& identifier, QWidget* root = nullptr);
template <typename T>
T* findView(const std::string& identifier, QWidget* root = nullptr)
{
    return dynamic_cast<T*>(findView(identifier, root));
}

// A press and release in the middle of `view`, as a finger would.
void tap(QWidget* view);
// Types `text` into the focused field inside `view`.
void typeText(QWidget* view, const std::string& text);
// Writes what `view` shows to a PNG file; false when it could not.
bool writePNG(QWidget* view, const std::string& path);

// A test with the offscreen application; cleans up queued deletions after.
class UITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace ui::test
