/*
 * Reads and writes the clipboard through a backend: the Qt system clipboard, or one installed by
 * SetClipboardBackend. TClipboard turns each format number into a MIME type before calling the
 * backend. CF_TEXT becomes UTF-8 plain text, and numbers from 0xC000 up name the formats that
 * RegisterClipboardFormat handed out, in the order they were first registered. Assign puts a
 * graphic on the clipboard in the forms its class allows. TMemoryClipboardBackend keeps the items
 * in a map and records each call as a line in Calls.
 */
#include "platform/ui/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <vector>

#include "platform/runtime/Exception.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Metafile.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureEncoded.h"
#include "platform/ui/PictureEncoders.h"

namespace {

// The system clipboard.
class QtClipboardBackend : public TClipboardBackend {
public:
    bool Has(const QString &mime) const override
    {
        const QMimeData *d = QGuiApplication::clipboard()->mimeData();
        return d && d->hasFormat(mime);
    }
    QByteArray Get(const QString &mime) const override
    {
        const QMimeData *d = QGuiApplication::clipboard()->mimeData();
        return d ? d->data(mime) : QByteArray();
    }
    void Put(const std::vector<TClipboardItem> &items) override
    {
        // All items go into one QMimeData, which replaces everything on the clipboard; the
        // clipboard takes ownership of it.
        auto *d = new QMimeData;
        for (const TClipboardItem &item : items)
            d->setData(item.Mime, item.Data);
        QGuiApplication::clipboard()->setMimeData(d);
    }
    void PutImage(const QImage &image) override { QGuiApplication::clipboard()->setImage(image); }
    void Clear() override { QGuiApplication::clipboard()->clear(); }
};

TClipboardBackend *testClipboardBackend = nullptr;

TClipboardBackend &Backend()
{
    static QtClipboardBackend system;
    // An installed backend takes precedence over the system one; passing nullptr to
    // SetClipboardBackend goes back to the system clipboard.
    return testClipboardBackend ? *testClipboardBackend : system;
}

// Registered names by number - 0xC000 (GUI thread).
std::vector<QString> &Names()
{
    static std::vector<QString> names;
    return names;
}

constexpr TClipboardFormat FirstRegistered = 0xC000;
const QString TextMime = QStringLiteral("text/plain;charset=utf-8");

QString MimeOf(TClipboardFormat format)
{
    if (format == CF_TEXT)
        return TextMime;
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(ClipboardFormatName(format));
}

}  // namespace

TClipboardFormat RegisterClipboardFormat(const QString &name)
{
    // An empty name gets no format, and 0 stands for that.
    if (name.isEmpty())
        return 0;
    std::vector<QString> &names = Names();
    // Names are compared without case, so "MyData" and "mydata" share one number, and the first
    // spelling is the one kept. For example, the first new name gets 0xC000 and the second gets
    // 0xC001.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return FirstRegistered + static_cast<TClipboardFormat>(i);
    names.push_back(name);
    return FirstRegistered + static_cast<TClipboardFormat>(names.size() - 1);
}

QString ClipboardFormatName(TClipboardFormat format)
{
    const std::vector<QString> &names = Names();
    // Numbers below 0xC000, such as CF_TEXT, and numbers past the last registered name have no
    // name.
    if (format < FirstRegistered || format - FirstRegistered >= names.size())
        return QString();
    return names[format - FirstRegistered];
}

bool TClipboard::HasFormat(TClipboardFormat format) const
{
    return Backend().Has(MimeOf(format));
}

QByteArray TClipboard::GetAsHandle(TClipboardFormat format) const
{
    return Backend().Get(MimeOf(format));
}

void TClipboard::SetAsHandle(TClipboardFormat format, const QByteArray &data)
{
    // A single format written here replaces whatever the clipboard held before.
    Backend().Put({{MimeOf(format), data}});
}

QString TClipboard::AsText() const
{
    return QString::fromUtf8(Backend().Get(TextMime));
}

void TClipboard::SetAsText(const QString &text)
{
    Backend().Put({{TextMime, text.toUtf8()}});
}

void TClipboard::Assign(TPersistent *source)
{
    // A TPicture is unwrapped to the graphic it holds, and any other TGraphic is used as it is.
    TGraphic *graphic = dynamic_cast<TGraphic *>(source);
    if (auto *picture = dynamic_cast<TPicture *>(source))
        graphic = picture->Graphic();
    // Classes are tried in this order: metafile, bitmap, JPEG, PNG. A metafile goes up both as its
    // own bytes and as a PNG rendering, so readers of either type get it. An empty graphic of any
    // of these classes is not put on the clipboard and falls through to the error.
    if (auto *metafile = dynamic_cast<TMetafile *>(graphic); metafile && !metafile->Empty()) {
        Backend().Put({{QStringLiteral("image/x-emf"), metafile->Bytes()},
                       {QStringLiteral("image/png"), EncodePng(metafile->ToImage(), 6)}});
        return;
    }
    if (auto *bitmap = dynamic_cast<TBitmap *>(graphic); bitmap && !bitmap->Empty()) {
        Backend().PutImage(bitmap->Image());
        return;
    }
    if (auto *jpeg = dynamic_cast<TJPEGImage *>(graphic); jpeg && !jpeg->Empty()) {
        Backend().Put({{QStringLiteral("image/jpeg"), jpeg->Bytes()}});
        return;
    }
    if (auto *png = dynamic_cast<TPngImage *>(graphic); png && !png->Empty()) {
        Backend().Put({{QStringLiteral("image/png"), png->Bytes()}});
        return;
    }
    // A null source gets the name "nil" in the EConvertError message.
    const QString name = source ? source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a TClipboard").arg(name));
}

void TClipboard::Clear()
{
    Backend().Clear();
}

TClipboard *Clipboard()
{
    // One shared instance, created on the first call.
    static TClipboard clipboard;
    return &clipboard;
}

void SetClipboardBackend(TClipboardBackend *backend)
{
    testClipboardBackend = backend;
}

// ---- TMemoryClipboardBackend -------------------------------------------------------------------

QByteArray TMemoryClipboardBackend::Get(const QString &mime) const
{
    const auto it = items_.find(mime);
    return it == items_.end() ? QByteArray() : it->second;
}

void TMemoryClipboardBackend::Put(const std::vector<TClipboardItem> &items)
{
    // Each Put, PutImage or Clear replaces what was there, as the system clipboard does, so items
    // and Image from an earlier call never linger.
    items_.clear();
    Image = QImage();
    QString call = QStringLiteral("put");
    for (const TClipboardItem &item : items) {
        items_[item.Mime] = item.Data;
        call += u' ' + item.Mime;
    }
    // For example, a metafile Assign records "put image/x-emf image/png".
    Calls << call;
}

void TMemoryClipboardBackend::PutImage(const QImage &image)
{
    items_.clear();
    Image = image;
    // The image is also kept as PNG bytes so that Get("image/png") reads it back.
    items_[QStringLiteral("image/png")] = EncodePng(image, 6);
    Calls << QStringLiteral("image %1x%2").arg(image.width()).arg(image.height());
}

void TMemoryClipboardBackend::Clear()
{
    items_.clear();
    Image = QImage();
    Calls << QStringLiteral("clear");
}
