// A bare Qt widgets window, the size of the app's, that ends once it has drawn its first frame:
// what the app's launch is timed against as a whole process.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Ends the event loop from the queue after the first exposure, which draws the frame at once.
class QuitAtFirstFrame final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !exposed_) {
            exposed_ = true;
            QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool exposed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Home"));
    QuitAtFirstFrame quit;
    window.winId();  // makes the native window, whose exposure is watched
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
