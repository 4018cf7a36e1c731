/*
 * Keeps a queue of scripted answers for the windows a test expects, and gives each window that
 * appears the answer at the front of the queue. The Expect calls append entries in order. Each
 * window that is shown reaches Take through TTestScriptAnswers, which the first use of S()
 * installs. Take logs the window, checks that the front entry is of the window's kind and fits it,
 * and pops it; otherwise it records a failure and the window falls back to a cancel outcome. A
 * TScriptSession empties the state when it starts and, when it ends, fails every answer still
 * queued, so the script must match the order in which windows appear.
 */
#include "platform/ui/TestScript.h"

#include "platform/ui/GraphicsFont.h"
#include "platform/ui/Menus.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>

namespace {

// One scripted answer. Kind decides which other fields are read: Match for modal forms, messages
// and popups; FormAction, KeepOpen and KeepOpenMs for modal forms; Result for messages; SaveDialog
// and File for file dialogs; Ok with Color or FontChange for colour and font dialogs.
struct Entry {
    TScriptWindow Kind = TScriptWindow::ModalForm;
    QString Match;  // form name, part of a message, popup item path
    std::function<void(TCustomForm &)> FormAction;
    // True lets the form stay open after its action, guarded for KeepOpenMs milliseconds, instead
    // of being failed and cancelled at once.
    bool KeepOpen = false;
    int KeepOpenMs = 0;
    TModalResult Result = mrNone;
    bool SaveDialog = false;
    TFileDialogAnswer File;
    // False, the default, makes a colour or font dialog answer as cancelled.
    bool Ok = false;
    TColor Color = clNone;
    std::function<void(TFont &)> FontChange;
};

// session is true only between a TScriptSession's construction and destruction, and makes Active()
// true on any platform. log gets a line for every window shown, whether or not it was answered.
// failures keeps every failure text for Failures().
struct ScriptState {
    bool session = false;
    std::deque<Entry> queue;
    QStringList log;
    std::vector<std::string> failures;
    std::function<void(const std::string &)> handler;
};

// The windows' way into the script (the framework calls no test code directly).
class TTestScriptAnswers final : public TScriptedAnswers {
public:
    bool Active() const override { return TestScript::Active(); }
    TModalResult ModalFormShown(TCustomForm &form) override { return TestScript::ModalFormShown(form); }
    TModalResult MessageShown(const QString &caption, const QString &text, TModalResult cancelResult) override
    {
        return TestScript::MessageShown(caption, text, cancelResult);
    }
    TFileDialogAnswer FileDialogShown(const TFileDialogRequest &request) override
    {
        return TestScript::FileDialogShown(request);
    }
    bool ColorDialogShown(TColor &color) override { return TestScript::ColorDialogShown(color); }
    bool FontDialogShown(TFont &font) override { return TestScript::FontDialogShown(font); }
    TMenuItem *PopupShown(TPopupMenu &menu) override { return TestScript::PopupShown(menu); }
    // A window that refuses its scripted answer counts as a script failure.
    void Refused(const QString &problem) override { TestScript::Fail(problem); }
};

// The script's state; the first use installs the script as the windows' answers (for the rest of
// the process: windows still wait for a user while it is not Active()).
ScriptState &S()
{
    static ScriptState state;
    // The lambda runs only on the first call, so any path into the script state also installs the
    // answers object.
    static const bool installed = [] {
        SetScriptedAnswers(new TTestScriptAnswers);
        return true;
    }();
    (void)installed;
    return state;
}

// Text for an entry in failure messages. An empty Match on a modal form shows as (any), because it
// fits every form (see TakeModal).
QString Describe(const Entry &e)
{
    switch (e.Kind) {
    case TScriptWindow::ModalForm:
        return QStringLiteral("modal form %1").arg(e.Match.isEmpty() ? QStringLiteral("(any)") : e.Match);
    case TScriptWindow::Message:
        return QStringLiteral("message \"%1\"").arg(e.Match);
    case TScriptWindow::FileDialog:
        return e.File.Ok ? QStringLiteral("%1 dialog choosing %2")
                               .arg(e.SaveDialog ? QStringLiteral("save") : QStringLiteral("open"),
                                    e.File.Files.join(QStringLiteral(", ")))
                         : QStringLiteral("file dialog, cancelled");
    case TScriptWindow::ColorDialog:
        return QStringLiteral("colour dialog");
    case TScriptWindow::FontDialog:
        return QStringLiteral("font dialog");
    case TScriptWindow::PopupMenu:
        return QStringLiteral("popup menu choosing \"%1\"").arg(e.Match);
    }
    // Reached only for a Kind that none of the cases above names.
    return QString();
}

void Queue(Entry e)
{
    S().queue.push_back(std::move(e));
}

// The next answer when it is for this window; otherwise the window is reported as unexpected.
template <class Pred>
std::optional<Entry> Take(TScriptWindow kind, const QString &what, Pred fits)
{
    ScriptState &s = S();
    // The window is logged before matching, so Log() also lists windows that got no answer.
    s.log << what;
    if (s.queue.empty()) {
        TestScript::Fail(QStringLiteral("unexpected %1 (nothing scripted)").arg(what));
        return std::nullopt;
    }
    const Entry &front = s.queue.front();
    // An entry that does not fit stays at the front, and later windows are judged against it.
    // Example: with [message, file dialog] queued, a file dialog shown first fails, and the
    // message entry still fits a message shown later.
    if (front.Kind != kind || !fits(front)) {
        TestScript::Fail(QStringLiteral("unexpected %1; the next scripted answer is for %2").arg(what, Describe(front)));
        return std::nullopt;
    }
    // Moved out before pop_front, because front is a reference into the deque.
    Entry e = std::move(s.queue.front());
    s.queue.pop_front();
    return e;
}

// The item at "Sub/Item" (names or captions, accelerators ignored) under `root`.
TMenuItem *FindItemPath(TMenuItem *root, const QString &path)
{
    // Each '/'-separated part goes one level down. A child matches when its name equals the part,
    // or when its caption equals it after StripHotkey on both sides, ignoring case; the first
    // match wins. Example: "File/Save" goes to the child matching "File", then to that child's
    // child matching "Save".
    TMenuItem *item = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        TMenuItem *next = nullptr;
        for (int i = 0; i < item->Count() && !next; ++i) {
            TMenuItem *child = item->Items(i);
            if (child->Name().compare(part, Qt::CaseInsensitive) == 0 ||
                StripHotkey(child->Caption()).compare(StripHotkey(part), Qt::CaseInsensitive) == 0)
                next = child;
        }
        // If any part has no matching child, the whole path fails.
        if (!next)
            return nullptr;
        item = next;
    }
    return item;
}

}  // namespace

// True inside a session. Outside one, true only on Qt's offscreen platform: the application says
// which platform once it exists, and QT_QPA_PLATFORM decides before it does.
bool TestScript::Active()
{
    if (S().session)
        return true;
    if (qApp)
        return QGuiApplication::platformName() == QLatin1String("offscreen");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    return platform && QLatin1String(platform) == QLatin1String("offscreen");
}

// An empty formName fits whichever modal form appears next.
void TestScript::ExpectModal(const QString &formName, std::function<void(TCustomForm &)> action, bool keepOpen,
                             int keepOpenMs)
{
    Entry e;
    e.Kind = TScriptWindow::ModalForm;
    e.Match = formName;
    e.FormAction = std::move(action);
    e.KeepOpen = keepOpen;
    e.KeepOpenMs = keepOpenMs;
    Queue(std::move(e));
}

// textPart fits any message whose text contains it, case-sensitively; result is what that message
// returns.
void TestScript::ExpectMessage(const QString &textPart, TModalResult result)
{
    Entry e;
    e.Kind = TScriptWindow::Message;
    e.Match = textPart;
    e.Result = result;
    Queue(std::move(e));
}

// A cancelled answer (ok false) fits both open and save dialogs, because FileDialogShown compares
// SaveDialog only when File.Ok is set.
static void QueueFile(bool save, bool ok, const QStringList &files, int filterIndex)
{
    Entry e;
    e.Kind = TScriptWindow::FileDialog;
    e.SaveDialog = save;
    e.File.Ok = ok;
    e.File.Files = files;
    e.File.FilterIndex = filterIndex;
    Queue(std::move(e));
}

void TestScript::ExpectOpenFile(const QString &file, int filterIndex)
{
    QueueFile(false, true, {file}, filterIndex);
}

void TestScript::ExpectOpenFiles(const QStringList &files)
{
    // Several files are answered with filter index 0.
    QueueFile(false, true, files, 0);
}

void TestScript::ExpectSaveFile(const QString &file, int filterIndex)
{
    QueueFile(true, true, {file}, filterIndex);
}

void TestScript::ExpectFileCancel()
{
    QueueFile(false, false, {}, 0);
}

void TestScript::ExpectColor(TColor color)
{
    Entry e;
    e.Kind = TScriptWindow::ColorDialog;
    e.Ok = true;
    e.Color = color;
    Queue(std::move(e));
}

// Ok stays false, so ColorDialogShown reports a cancel and leaves the colour as it was.
void TestScript::ExpectColorCancel()
{
    Entry e;
    e.Kind = TScriptWindow::ColorDialog;
    Queue(std::move(e));
}

// change may be empty; the dialog then answers OK with the font unchanged.
void TestScript::ExpectFont(std::function<void(TFont &)> change)
{
    Entry e;
    e.Kind = TScriptWindow::FontDialog;
    e.Ok = true;
    e.FontChange = std::move(change);
    Queue(std::move(e));
}

void TestScript::ExpectFontCancel()
{
    Entry e;
    e.Kind = TScriptWindow::FontDialog;
    Queue(std::move(e));
}

void TestScript::ExpectPopup(const QString &item)
{
    Entry e;
    e.Kind = TScriptWindow::PopupMenu;
    e.Match = item;
    Queue(std::move(e));
}

// Answers queued but not yet taken; when a session ends, each of these is reported as a failure.
int TestScript::Pending()
{
    return static_cast<int>(S().queue.size());
}

const QStringList &TestScript::Log()
{
    return S().log;
}

// Copies the entry's action and keep-open settings into answer. Returns false, after the failure
// is recorded, when the queue is empty or its front is not a modal form with this name or an empty
// name (compared ignoring case).
bool TestScript::TakeModal(const QString &formName, TModalAnswer &answer)
{
    const auto e = Take(TScriptWindow::ModalForm, QStringLiteral("modal form %1").arg(formName),
                        [&](const Entry &x) { return x.Match.isEmpty() || x.Match.compare(formName, Qt::CaseInsensitive) == 0; });
    if (!e)
        return false;
    answer.Action = e->FormAction;
    answer.KeepOpen = e->KeepOpen;
    answer.KeepOpenMs = e->KeepOpenMs;
    return true;
}

// The caption plays no part in matching. Without a fitting answer, the message returns
// cancelResult, the outcome the caller gave for a cancel.
TModalResult TestScript::MessageShown(const QString &caption, const QString &text, TModalResult cancelResult)
{
    Q_UNUSED(caption);
    const auto e = Take(TScriptWindow::Message, QStringLiteral("message \"%1\"").arg(text),
                        [&](const Entry &x) { return text.contains(x.Match); });
    return e ? e->Result : cancelResult;
}

// A missing or unfitting answer gives a default-made TFileDialogAnswer.
TFileDialogAnswer TestScript::FileDialogShown(const TFileDialogRequest &request)
{
    const QString what = QStringLiteral("%1 dialog \"%2\"")
                             .arg(request.Save ? QStringLiteral("save") : QStringLiteral("open"), request.FileName);
    const auto e = Take(TScriptWindow::FileDialog, what,
                        [&](const Entry &x) { return !x.File.Ok || x.SaveDialog == request.Save; });
    return e ? e->File : TFileDialogAnswer{};
}

// Any colour dialog fits a colour entry at the front; color is written only when that entry
// answers OK.
bool TestScript::ColorDialogShown(TColor &color)
{
    const auto e = Take(TScriptWindow::ColorDialog, QStringLiteral("colour dialog"), [](const Entry &) { return true; });
    if (!e || !e->Ok)
        return false;
    color = e->Color;
    return true;
}

bool TestScript::FontDialogShown(TFont &font)
{
    const auto e = Take(TScriptWindow::FontDialog, QStringLiteral("font dialog"), [](const Entry &) { return true; });
    if (!e || !e->Ok)
        return false;
    if (e->FontChange)
        e->FontChange(font);
    return true;
}

// An entry with an empty item chooses nothing and is not a failure. Otherwise the path is looked
// up under the menu's root item. A missing, hidden or disabled item, or a separator line, is a
// failure and chooses nothing.
TMenuItem *TestScript::PopupShown(TPopupMenu &menu)
{
    const auto e = Take(TScriptWindow::PopupMenu, QStringLiteral("popup menu %1").arg(menu.Name()),
                        [](const Entry &) { return true; });
    if (!e || e->Match.isEmpty())
        return nullptr;
    TMenuItem *item = FindItemPath(menu.Items(), e->Match);
    if (!item) {
        Fail(QStringLiteral("popup menu %1 has no item \"%2\"").arg(menu.Name(), e->Match));
        return nullptr;
    }
    if (!item->Showing() || !item->Enabled() || item->IsLine()) {
        Fail(QStringLiteral("popup item \"%1\" cannot be chosen (hidden, disabled or a line)").arg(e->Match));
        return nullptr;
    }
    return item;
}

// Every failure is kept for Failures(). When the session has set a handler, the handler receives
// the failure; without one, it goes to stderr.
void TestScript::Fail(const QString &message)
{
    ScriptState &s = S();
    const std::string text = message.toStdString();
    s.failures.push_back(text);
    if (s.handler)
        s.handler(text);
    else
        std::fprintf(stderr, "test script: %s\n", text.c_str());
}

// Discards the answers, log, failures and handler left from before, so each session starts empty.
TScriptSession::TScriptSession()
{
    ScriptState &s = S();
    s.session = true;
    s.queue.clear();
    s.log.clear();
    s.failures.clear();
    s.handler = nullptr;
}

// Unused answers are failed while the handler is still set, so the handler hears them; only after
// that is it cleared.
TScriptSession::~TScriptSession()
{
    ScriptState &s = S();
    while (!s.queue.empty()) {
        const Entry e = std::move(s.queue.front());
        s.queue.pop_front();
        TestScript::Fail(QStringLiteral("scripted answer never used: %1").arg(Describe(e)));
    }
    s.session = false;
    s.handler = nullptr;
}

void TScriptSession::SetFailureHandler(std::function<void(const std::string &)> handler)
{
    S().handler = std::move(handler);
}

const std::vector<std::string> &TScriptSession::Failures() const
{
    return S().failures;
}

// Drops the queued answers and the log but keeps the failures and the handler, so answers dropped
// here are not reported when the session ends.
void TScriptSession::Reset()
{
    S().queue.clear();
    S().log.clear();
}
