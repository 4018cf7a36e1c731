#include "platform/ui/NamedFormatReader.h"

#include <QImageReader>

void ReadByFormatName(QImageReader &reader)
{
    reader.setAutoDetectImageFormat(false);
    // A reader that found no handler looks for one again, now as Qt does by default; one that
    // found a handler keeps it, the one Qt would have chosen too.
    if (!reader.canRead())
        reader.setAutoDetectImageFormat(true);
}
