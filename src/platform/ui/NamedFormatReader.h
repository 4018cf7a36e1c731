#pragma once
// Pictures read through Qt's image readers when their format is known ("png", "jpeg" ...). Told a
// format, Qt's reader by default still asks every image plugin whether it reads that format,
// loading each plugin and the libraries behind it: the first picture of a run paid about ten
// milliseconds for that, although PNG is Qt's own and every other format has the plugin of its
// name. ReadByFormatName sends the reader to the handler of the format's name; only when that
// one cannot read the bytes is the reader left to look for one as Qt does by default, so every
// picture is read by the same handler as before.

class QImageReader;

// Call before the reader is used; its device must be open.
void ReadByFormatName(QImageReader &reader);
