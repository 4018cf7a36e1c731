#pragma once
// The keys of the window system as the system's programs get them (internal to the control
// sources): a key goes down once, repeats while it is held as further presses (the key already
// down, as the router tells its controls), and comes up once, when it really came up. Every press
// the window system sends as a new one reaches the program, however soon after the last it comes.
//
// The X server is asked to send a held key's repeats as presses alone (RepeatsArePressesAlone).
// Where it does, every release is the key coming up and a press of a key already down is a repeat,
// whatever Qt marks: it marks a release and a press of the same key and time as a repeat's, and two
// taps of a key within a millisecond are that as well.
//
// A server that refuses sends each repeat as a release and a press with the same time, and Qt marks
// the two as repeats only when it finds the press queued behind the release already, which it
// often does not. A release Qt leaves unmarked is therefore checked with the window system
// (KeyboardProbe::KeyDown):
//  - the key is up there: the release goes on, the key came up. A press after it is a new one, also
//    one of the same time: the events cannot tell a key tapped again at once from a repeat that
//    came just as the user let go, whose press then goes down anew and comes up again.
//  - the key is still down there: the release is held back until the next key event, which the
//    window system has sent by the time it answered. A press of the same key and time shows the
//    release was a repeat's: it is dropped and the press is a repeat. Another release of the key
//    shows the same (the input method took the press between). Anything else shows the key came up
//    and was pressed again or another key came: the release goes on first, then that event.
// So a control hears one key up per key, and a button that clicks when its key comes up clicks
// once however long the key is held.
//
// On top of that, the keys pressed with the Super key belong to the desktop: no control, form or
// menu of the program hears them (no key down, no character, no key up). Whether a press or a
// repeat reaches the program depends only on Super then: a key pressed with it and held on after
// Super came up repeats into the program, as the system gives those later repeats to the program
// as well. A release is dropped exactly when the key's first press was and nothing of the key has
// reached the program since: a key pressed alone comes up also when Super went down meanwhile.
//
// Installed on the application, the filter sees each key before the window it goes to, so an open
// menu or drop-down list, which Qt gives the keys to while it is open, hears only what it lets
// through. GUI thread.

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;

// The window system's word on the keyboard.
class KeyboardProbe {
public:
    virtual ~KeyboardProbe() = default;
    // Whether the window system sends a held key's repeats as presses alone, so that each release
    // is the key coming up; false when it sends a release before each repeat's press.
    virtual bool RepeatsArePressesAlone() = 0;
    // Whether the key of this scan code is down now; nothing when the window system cannot say
    // (a release is then taken as the key's coming up). Asked only where repeats come with
    // releases.
    virtual std::optional<bool> KeyDown(quint32 scanCode) = 0;
};

// Puts a probe in place of the window system's own (the X server's); nullptr puts that back.
void SetKeyboardProbe(KeyboardProbe *probe);

class HeldKeys : public QObject {
public:
    // Asks the window system for repeats as presses alone now, before the first key comes.
    HeldKeys();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key as its press and release both name it: the window system's scan code, else (events a
    // test makes) Qt's key, which Shift may change between the two.
    using Id = std::pair<quint32, int>;
    struct Key {
        Id id;
        bool down = false;          // down, as the program heard it
        bool superDropped = false;  // its first press was dropped (Super), and nothing of it since
    };

    static Id IdOf(const QKeyEvent &e);
    Key &Record(const QKeyEvent &e);
    // Whether to drop a press or release from the window system, one the filter has not seen yet.
    bool DropPress(const QKeyEvent &e);
    bool DropRelease(QObject *receiver, const QKeyEvent &e);
    // The Super key's rule for an event that goes on otherwise.
    static bool DropForSuper(Key &key, const QKeyEvent &e, bool firstPress);
    // The release held back was a repeat's, or it goes on now: the key came up.
    void DropHeldBack();
    void ReleaseHeldBack();

    std::vector<Key> keys_;
    std::unique_ptr<QKeyEvent> heldBack_;  // a release the window system still held the key at
    QPointer<QObject> heldBackFor_;        // and where it was going
    const QKeyEvent *replaying_ = nullptr;
};
