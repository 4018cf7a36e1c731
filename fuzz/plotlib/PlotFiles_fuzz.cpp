// The plot library's files as a plot reads them: the first byte picks the kind ("Plot Config",
// annotations, translations, the plot's data file, a channel's "Plot Channel Config" or data
// file), the rest is the file. Whatever loaded, the plot is painted afterwards: a value the
// reader let in must not lead the painting astray. A configuration, annotation or channel file
// that is refused must leave the plot as it was: what the plot saves before and after is the same.

#include "FuzzApp.h"

#include "platform/runtime/Exception.h"
#include "platform/ui/Bitmap.h"
#include "plotlib/channels/iPlotChannelCustom.h"
#include "plotlib/plot/iXYPlot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QString FileNamed(const char *Name)
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(QString::fromLatin1(Name));
}

QByteArray Bytes(const QString &File)
{
    QFile in(File);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// What the plot's configuration, annotation and channel files say about it.
QByteArray Saved(TiXYPlot &Plot)
{
    const QString file = FileNamed("saved");
    Plot.SavePropertiesToFile(file);
    QByteArray state = Bytes(file);
    Plot.SaveAnnotationsToFile(file);
    state += Bytes(file);
    Plot.GetChannel(0)->SavePropertiesToFile(file);
    return state + Bytes(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString file = FileNamed("input");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char *>(data) + 1, static_cast<qint64>(size - 1));
    }
    TiXYPlot plot(nullptr);
    plot.SetBounds(0, 0, 240, 160);
    plot.AddChannel();
    plot.AddAnnotation();
    const int kind = data[0] % 6;
    const bool refusedChangesNothing = kind == 0 || kind == 1 || kind == 4;
    const QByteArray before = refusedChangesNothing ? Saved(plot) : QByteArray();
    try {
        switch (kind) {
        case 0: plot.LoadPropertiesFromFile(file); break;
        case 1: plot.LoadAnnotationsFromFile(file); break;
        case 2: plot.LoadTranslationsFromFile(file); break;
        case 3: plot.LoadDataFromFile(file); break;
        case 4: plot.GetChannel(0)->LoadPropertiesFromFile(file); break;
        default: plot.GetChannel(0)->LoadDataFromFile(file, data[0] & 8); break;
        }
    } catch (const Exception &) {
        if (refusedChangesNothing && Saved(plot) != before)
            std::abort();
    }
    TBitmap bitmap(240, 160);
    plot.DrawToCanvas(bitmap.Canvas());
    return 0;
}
