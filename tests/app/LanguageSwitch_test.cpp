// The editor started in process, offscreen, without a processor: what the six PEQ band tables
// show at start and after each switch of the language menu, whichever page is shown at the
// switch. What the user sees is read from the widgets as they are on the screen (the closed type
// lists' texts, the page's pixels grabbed from its window) and compared with the control state and
// with a fresh render of the page.

#include "EditorRun.h"

#include "curves/MyPEQAllpass.h"
#include "mainwindow/QStringPrinter.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Menus.h"
#include "widgets/skinned/RzBmpBtn.h"
#include "widgets/skinned/RzButton.h"
#include "widgets/skinned/RzCmboBx.h"
#include "widgets/skinned/RzGroupBox.h"

#include <QComboBox>
#include <QImage>

#include <array>
#include <string>
#include <vector>

namespace {

const std::array<const char *, 6> Suffixes = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};

// What a band table shows in one language: the seven type captions in type order, the bypass
// caption.
struct TableTexts {
    const char *language;
    std::array<const char *, 7> types;
    const char *bypass;
};

const TableTexts English = {
    "English", {"Peak", "Low Shelf", "High Shelf", "Low Pass", "High Pass", "Allpass1", "Allpass2"}, "Bypass"};
const TableTexts Chinese = {
    "Chinese", {"参量均衡", "低架滤波", "高架滤波", "高切滤波", "低切滤波", "移相1阶", "移相2阶"}, "旁路"};

TMenuItem *Entry(const char *name)
{
    return dynamic_cast<TMenuItem *>(fmMain->FindComponent(QString::fromLatin1(name)));
}

TMyPEQAllpass &Table(int channel)
{
    auto *table = dynamic_cast<TMyPEQAllpass *>(
        fmMain->FindComponent(QStringLiteral("peqPeq") + QLatin1String(Suffixes[static_cast<std::size_t>(channel)])));
    EXPECT_NE(table, nullptr) << channel;
    return *table;
}

// The page button's click, as the user's.
void ShowPage(const QString &suffix)
{
    auto *button = dynamic_cast<TRzBmpButton *>(fmMain->FindComponent(QStringLiteral("rzbMenu") + suffix));
    ASSERT_NE(button, nullptr) << suffix.toStdString();
    button->Click();
}

// A distinct type for each row of each table, so that a list that loses its selection shows.
int TypeOf(int channel, int row)
{
    return (channel + 2 * row + 3) % 7;
}

// Every shown row of every table holds the language's captions with its own type selected, and
// its bypass button reads the language's caption. The closed lists of the tables whose page has
// been shown display their selected caption.
void ExpectTables(const TableTexts &texts, const std::string &when)
{
    SCOPED_TRACE(when + ", " + texts.language);
    QStringList captions;
    for (const char *type : texts.types)
        captions << QString::fromUtf8(type);
    for (int channel = 0; channel < 6; ++channel) {
        TMyPEQAllpass &table = Table(channel);
        for (int row = 0; row < table.ChannelNumber(); ++row) {
            SCOPED_TRACE(std::string(Suffixes[static_cast<std::size_t>(channel)]) + " row " + std::to_string(row));
            TRzComboBox *list = table.TypeList(row);
            QStringList held;
            for (int i = 0; i < list->Items()->Count(); ++i)
                held << list->Items()->Get(i);
            EXPECT_EQ(held, captions);
            EXPECT_EQ(list->ItemIndex(), TypeOf(channel, row));
            EXPECT_EQ(table.BypassButton(row)->Caption(), QString::fromUtf8(texts.bypass));
            if (auto *shown = qobject_cast<QComboBox *>(list->WidgetIfCreated())) {
                EXPECT_EQ(shown->currentText(), captions.value(TypeOf(channel, row)));
                QStringList items;
                for (int i = 0; i < shown->count(); ++i)
                    items << shown->itemText(i);
                EXPECT_EQ(items, captions);
            }
        }
    }
}

// Shows each page in turn, each time checking what every table shows.
void ExpectPages(const TableTexts &texts, const std::string &when, const std::vector<const char *> &pages)
{
    for (const char *page : pages) {
        ShowPage(QString::fromLatin1(page));
        ExpectTables(texts, when + ", page " + page + " shown");
    }
}

}  // namespace

// The screen shows the start page as the main window draws it.
TEST(LanguageSwitch, TheScreenShowsTheStartPageAsTheMainWindowDrawsIt)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            const QImage screen = fmMain->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = RenderControlImage(fmMain)
                                     .copy(0, 0, fmMain->ClientWidth(), fmMain->ClientHeight())
                                     .convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(screen.size(), drawn.size());
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differing += screen.pixel(x, y) != drawn.pixel(x, y);
            if (differing > 0) {
                screen.save(QStringLiteral("start_screen.png"));
                drawn.save(QStringLiteral("start_drawn.png"));
            }
            EXPECT_EQ(differing, 0);
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

// English at start, then 中文, English, 中文 ... each chosen on another page, with some pages shown
// for the first time only after several switches: every type list of every channel holds the
// language's captions and keeps its row's type, and every closed list shows its type's caption.
TEST(LanguageSwitch, EveryTypeListOfEveryChannelFollowsEverySwitchAndKeepsItsType)
{
    struct Switch {
        const char *entry;
        const TableTexts *texts;
        // The page shown when the language is chosen, and the pages shown after it.
        const char *page;
        std::vector<const char *> then;
    };
    static const Switch Switches[] = {
        {.entry = "ChineseSimplified", .texts = &Chinese, .page = "Out1", .then = {"Out2"}},
        {.entry = "English", .texts = &English, .page = "Gain", .then = {"InA"}},
        {.entry = "ChineseSimplified", .texts = &Chinese, .page = "Out2", .then = {"InB", "Out3", "Out4", "Gain"}},
        {.entry = "English", .texts = &English, .page = "InB", .then = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"}},
        {.entry = "ChineseSimplified", .texts = &Chinese, .page = "Out4", .then = {"InA", "InB", "Out1", "Out2"}},
    };
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            for (int channel = 0; channel < 6; ++channel)
                for (int row = 0; row < Table(channel).ChannelNumber(); ++row)
                    Table(channel).SetTypeValue(row, TypeOf(channel, row));
            ExpectTables(English, "at start");
            ExpectPages(English, "at start", {"InA", "Out1"});
        });
    int n = 0;
    for (const Switch &s : Switches) {
        const std::string name = "switch " + std::to_string(++n) + " to " + s.entry + " on page " + s.page;
        run.Step(name, NoModalLoop, [s, name] {
            ShowPage(QString::fromLatin1(s.page));
            Entry(s.entry)->Click();
            ExpectTables(*s.texts, name);
        });
        run.Step(name + ", then pages", NoModalLoop, [s, name] { ExpectPages(*s.texts, name, s.then); });
    }
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

namespace {

// Pixels of the band table's heading row (the label above the table, partly under the table's
// transparent top) that differ between the page's window as it is on the screen and a fresh render
// of the page; the two pictures are saved when any do.
int StaleHeadingPixels(const char *suffix, const std::string &when)
{
    const QString s = QString::fromLatin1(suffix);
    auto *page = dynamic_cast<TRzGroupBox *>(fmMain->FindComponent(QStringLiteral("rzgParam") + s));
    auto *heading = dynamic_cast<TControl *>(fmMain->FindComponent(QStringLiteral("lbEq") + s));
    if (!page || !heading || !page->WidgetIfCreated()) {
        ADD_FAILURE() << suffix << ": no page window or heading";
        return -1;
    }
    const QImage screen = page->WidgetIfCreated()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = RenderControlImage(page).convertToFormat(QImage::Format_RGB32);
    const QRect strip = QRect(heading->Left(), heading->Top(), heading->Width(), heading->Height()) & fresh.rect();
    int stale = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            stale += screen.pixel(x, y) != fresh.pixel(x, y);
    if (stale > 0) {
        const std::string name = "heading_" + std::string(suffix) + "_" + when;
        screen.copy(strip).save(QString::fromStdString(name + "_screen.png"));
        fresh.copy(strip).save(QString::fromStdString(name + "_fresh.png"));
    }
    return stale;
}

}  // namespace

// Each channel page in turn is shown while the language changes to 中文 and back: the heading row
// above its band table is drawn whole in the new language, with no ink of the old text left under
// the table's edge, on that page and on every page shown before.
TEST(LanguageSwitch, TheHeadingAboveEveryBandTableIsRepaintedWholeAtEverySwitch)
{
    EditorRun run;
    for (std::size_t shown = 0; shown < Suffixes.size(); ++shown) {
        const char *suffix = Suffixes[shown];
        run.Step(std::string("page ") + suffix, NoModalLoop, [suffix] { ShowPage(QString::fromLatin1(suffix)); });
        for (const char *entry : {"ChineseSimplified", "English"}) {
            const std::string when = std::string(suffix) + "_" + entry;
            run.Step(when, NoModalLoop, [entry] { Entry(entry)->Click(); });
            run.Step(when + " drawn", NoModalLoop, [shown, suffix, entry, when] {
                EXPECT_EQ(StaleHeadingPixels(suffix, when), 0) << entry << " chosen on page " << suffix;
                // The pages shown before, shown again.
                for (std::size_t other = 0; other < shown; ++other) {
                    ShowPage(QString::fromLatin1(Suffixes[other]));
                    EXPECT_EQ(StaleHeadingPixels(Suffixes[other], when + "_then_" + Suffixes[other]), 0)
                        << entry << " chosen on page " << suffix << ", then page " << Suffixes[other] << " shown";
                }
                ShowPage(QString::fromLatin1(suffix));
            });
        }
    }
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}
