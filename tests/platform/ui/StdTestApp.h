#pragma once
// One QApplication for a whole test executable of the standard controls (offscreen platform,
// 96 DPI, the program's look), created before the first test and kept until the end.

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodQueryEvent>

#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace stdtest {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!qApp) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_FONT_DPI", "96");
            static int argc = 1;
            static char name[] = "ui_std_tests";
            static char *argv[] = {name, nullptr};
            app_ = new QApplication(argc, argv);
            Application->Initialize();  // the program's look, as the editor starts with it
        }
    }

private:
    QApplication *app_ = nullptr;
};

// A test parameter's name (its `name` field) as gtest accepts it: letters and digits, '_' else.
struct ParamName {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        std::string n = info.param.name;
        for (char &c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    }
};

// Lets Qt deliver what is queued (activation, focus, painting) for a moment, or until `done`.
inline void Settle(
    const std::function<bool()> &done = [] { return false; }, int ms = 100)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts, while it lives, how often the input method asks `widget` (or a widget inside it, which
// may hold Qt's focus for it) whether it takes a composition (Qt::ImEnabled): Qt asks the focused
// widget of the active window.
class InputMethodAsks : public QObject {
public:
    explicit InputMethodAsks(QWidget *widget) : widget_(widget)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int Times() const { return times_; }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && (w == widget_ || widget_->isAncestorOf(w)) && e->type() == QEvent::InputMethodQuery &&
            (static_cast<QInputMethodQueryEvent *>(e)->queries() & Qt::ImEnabled))
            ++times_;
        return false;
    }

private:
    QWidget *widget_;
    int times_ = 0;
};

inline ::testing::Environment *const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace stdtest
