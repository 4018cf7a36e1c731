// A form definition as the form reader takes it: parsed (bad text must be refused with its file
// and line, never crash or hang), printed back and parsed again, and, for a definition of a plain
// form, read into the controls of the window framework and the two control sets. Forms are the
// program's own resources, so a definition with a size no window of ours comes near (a control
// that paints a bitmap of its whole size while it is read, millions of pixels tall) is left out:
// painting it proves nothing and would take the time from real input.

#include "FuzzApp.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/FormData.h"
#include "platform/runtime/FormReader.h"
#include "platform/ui/Forms.h"

#include <cstdlib>
#include <limits>

namespace {

// Above the largest size of the program's forms (1400 pixels), small enough to paint in a second.
constexpr std::int64_t kMostPixels = 2048;

bool HugeSize(const TFormValue &value);

bool HugeSize(const std::vector<TFormProperty> &properties)
{
    for (const TFormProperty &p : properties) {
        // Width, ClientHeight, ItemHeight, Font.Height (negative for a height in pixels) ... with
        // a value the integer reader takes (beyond that it refuses the form, which is worth fuzzing).
        const bool size = p.Path.endsWith(QLatin1String("Width"), Qt::CaseInsensitive) ||
                          p.Path.endsWith(QLatin1String("Height"), Qt::CaseInsensitive);
        const std::int64_t v = p.Value.Int;
        if (size && p.Value.kind == TFormValue::Kind::Integer && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max() && std::abs(v) > kMostPixels)
            return true;
        if (HugeSize(p.Value))
            return true;
    }
    return false;
}

bool HugeSize(const TFormValue &value)
{
    for (const TFormValue &item : value.Items)
        if (HugeSize(item))
            return true;
    for (const std::vector<TFormProperty> &item : value.Collection)
        if (HugeSize(item))
            return true;
    return false;
}

bool HugeSize(const TFormObject &object)
{
    if (HugeSize(object.Properties))
        return true;
    for (const TFormObject &child : object.Children)
        if (HugeSize(child))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString file = QStringLiteral("fuzz.dfm");
    TFormObject tree;
    try {
        tree = ParseFormText(text, file);
    } catch (const EReadError &) {
        return 0;
    }
    try {
        ParseFormText(PrintFormText(tree), file);
    } catch (const EReadError &) {
        std::abort();  // what the reader took, printed, reads again
    }
    if (tree.ClassName.compare(QLatin1String("TForm"), Qt::CaseInsensitive) != 0 || HugeSize(tree))
        return 0;
    TForm form(nullptr);
    try {
        ReadComponentFromText(&form, text, file);
    } catch (const Exception &) {
        if (form.ComponentCount() != 0)
            std::abort();  // a failed read leaves nothing half-built
    }
    return 0;
}
