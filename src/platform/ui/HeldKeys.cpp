#include "platform/ui/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

#include "platform/ui/ControlsWidget.h"
#include "platform/ui/X11WindowSystem.h"

namespace {

// The X server's word.
class ServerKeyboard : public KeyboardProbe {
public:
    bool RepeatsArePressesAlone() override { return X11RepeatsArePressesAlone(); }
    std::optional<bool> KeyDown(quint32 scanCode) override { return X11KeyDown(scanCode); }
};

KeyboardProbe *gProbe = nullptr;

KeyboardProbe &Keyboard()
{
    static ServerKeyboard server;
    return gProbe ? *gProbe : server;
}

}  // namespace

void SetKeyboardProbe(KeyboardProbe *probe)
{
    gProbe = probe;
}

HeldKeys::HeldKeys()
{
    Keyboard().RepeatsArePressesAlone();
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *e = static_cast<QKeyEvent *>(event);
    // Nothing to decide for a key handed on past the router, or a release held back that goes on
    // now. A key from the window system goes to a window first, which hands the same event on to a
    // widget: the window's turn decided.
    if (WidgetForwarding() || e == replaying_ || (e->spontaneous() && !watched->isWindowType()))
        return false;
    if (heldBack_) {
        const bool sameKey = IdOf(*heldBack_) == IdOf(*e);
        if (sameKey && (e->type() == QEvent::KeyRelease || e->timestamp() == heldBack_->timestamp()))
            DropHeldBack();
        else
            ReleaseHeldBack();
    }
    return e->type() == QEvent::KeyPress ? DropPress(*e) : DropRelease(watched, *e);
}

HeldKeys::Id HeldKeys::IdOf(const QKeyEvent &e)
{
    return e.nativeScanCode() != 0 ? Id(e.nativeScanCode(), 0) : Id(0, e.key());
}

HeldKeys::Key &HeldKeys::Record(const QKeyEvent &e)
{
    const Id id = IdOf(e);
    const auto found = std::find_if(keys_.begin(), keys_.end(), [&](const Key &k) { return k.id == id; });
    if (found != keys_.end())
        return *found;
    keys_.push_back({.id = id});
    return keys_.back();
}

bool HeldKeys::DropPress(const QKeyEvent &e)
{
    Key &key = Record(e);
    // Where repeats come as presses alone, Qt's mark only shows a press in the same millisecond as
    // the key's release.
    const bool marked = e.isAutoRepeat() && !Keyboard().RepeatsArePressesAlone();
    const bool first = !key.down && !marked;
    key.down = true;
    return DropForSuper(key, e, first);
}

bool HeldKeys::DropRelease(QObject *receiver, const QKeyEvent &e)
{
    Key &key = Record(e);
    if (!Keyboard().RepeatsArePressesAlone()) {
        if (e.isAutoRepeat())
            return true;  // Qt found the repeat's press behind it
        if (key.down && e.nativeScanCode() != 0 && Keyboard().KeyDown(e.nativeScanCode()) == true) {
            heldBack_.reset(static_cast<QKeyEvent *>(e.clone()));
            heldBackFor_ = receiver;
            return true;
        }
    }
    // The key came up; or its press went elsewhere, and it comes up all the same.
    key.down = false;
    return DropForSuper(key, e, false);
}

bool HeldKeys::DropForSuper(Key &key, const QKeyEvent &e, bool firstPress)
{
    if (e.type() == QEvent::KeyRelease)
        return std::exchange(key.superDropped, false);
    if (!(e.modifiers() & Qt::MetaModifier)) {
        key.superDropped = false;  // the key reaches the program: its release must too
        return false;
    }
    if (firstPress)
        key.superDropped = true;
    return true;
}

void HeldKeys::DropHeldBack()
{
    heldBack_.reset();
    heldBackFor_ = nullptr;
}

void HeldKeys::ReleaseHeldBack()
{
    const std::unique_ptr<QKeyEvent> release = std::move(heldBack_);
    const QPointer<QObject> receiver = std::exchange(heldBackFor_, nullptr);
    Key &key = Record(*release);
    key.down = false;
    if (DropForSuper(key, *release, false) || !receiver)
        return;
    const QKeyEvent *was = std::exchange(replaying_, release.get());
    QCoreApplication::sendEvent(receiver, release.get());
    replaying_ = was;
}
