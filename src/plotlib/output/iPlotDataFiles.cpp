// The plot's data files and data log: all channels saved to and appended from one file, as
// delimited text or the binary "Compact Interval" layout, and the batch log fed by AddDataArray.

#include "platform/os/AtomicFile.h"
#include "platform/os/CodePage.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Streams.h"
#include "platform/runtime/StringList.h"
#include "platform/runtime/SysUtils.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/base/iScopeExit.h"
#include "plotlib/channels/iPlotChannel.h"
#include "plotlib/channels/iXYPlotChannel.h"
#include "plotlib/plot/iPlotComponent.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The first line of a binary data file; the loader compares it case-insensitively, after stripping
// any carriage return, to choose between the binary and the text reader.
const QString kCompactInterval = QStringLiteral("Compact Interval");
// A value missing from a row, and the end of a data file.
constexpr float kMissing = 1e38f;
constexpr float kEndMark = 2e38f;

// Narrows Value to a single float and appends its four bytes lowest first, the order
// TFloatReader::Next reassembles; a double beyond float range does not survive the narrowing.
void AppendFloat(std::string &Bytes, double Value)
{
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(Value));
    for (int shift = 0; shift < 32; shift += 8)
        Bytes += static_cast<char>((bits >> shift) & 0xFF);
}

// Text goes into the byte buffer through os::UnicodeToAnsi, so headers and text rows follow that
// conversion rather than UTF-8.
void AppendText(std::string &Bytes, const QString &Text)
{
    Bytes += os::UnicodeToAnsi(Text.toStdU16String());
}

// The binary header: line 1 and the channel count.
std::string BinaryHeader(int Channels)
{
    // For 3 channels the bytes are the marker line, CRLF, "3", CRLF; the float rows follow
    // directly after the second CRLF, which is where the loader starts reading.
    std::string bytes;
    AppendText(bytes, kCompactInterval);
    bytes += "\r\n";
    AppendText(bytes, IntToStr(Channels));
    bytes += "\r\n";
    return bytes;
}

// A number field of a text file: its decimal comma taken as our decimal point. Fields are read
// in place; only one holding a comma, or failing, is copied.
double ReadNumber(QStringView Field)
{
    // Fast path: a trimmed field without a comma that parses is returned without copying.
    const QStringView trimmed = Trim(Field);
    double value = 0;
    if (std::find(trimmed.begin(), trimmed.end(), QChar(u',')) == trimmed.end() && TryStrToFloat(trimmed, value))
        return value;
    // Only the first comma becomes a point, so "3,5" reads as 3.5; whatever StrToFloat still
    // rejects propagates as its exception.
    QString text = trimmed.toString();
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text[comma] = u'.';
    return StrToFloat(text);
}

// The fields of a line, cut at every separator; a separator at the very end adds no field. One
// object serves every line of a file.
class TFields {
public:
    // Example with ',': "1,2," gives "1" and "2"; ",2" gives "" and "2"; an empty line gives no
    // fields. The views point into Line, so Line must outlive every use of the fields.
    void Split(QStringView Line, QChar Separator)
    {
        FFields.clear();
        const QChar *start = Line.begin();
        for (const QChar *at = std::find(start, Line.end(), Separator); at != Line.end();
             at = std::find(start, Line.end(), Separator)) {
            // The field runs from just after the previous separator up to this one, so two
            // adjacent separators yield an empty field.
            FFields.emplace_back(start, at);
            start = at + 1;
        }
        if (start != Line.end())
            FFields.emplace_back(start, Line.end());
    }
    qsizetype size() const { return static_cast<qsizetype>(FFields.size()); }
    bool isEmpty() const { return FFields.empty(); }
    QStringView operator[](qsizetype Index) const { return FFields[static_cast<std::size_t>(Index)]; }

private:
    // Views, not copies: cleared on each Split, so the vector's capacity is reused across lines.
    std::vector<QStringView> FFields;
};

QString ValueText(const TiPlotChannelCustom *Channel, int Index)
{
    // Null is tested before Empty, so a point flagged both ways is written as "Null".
    if (Channel->GetNull(Index))
        return QStringLiteral("Null");
    if (Channel->GetEmpty(Index))
        return QStringLiteral("Empty");
    return FloatToStr(Channel->GetY(Index));
}

// Reads little-endian single floats; "Invalid Data" when the bytes end inside one.
class TFloatReader {
public:
    // Keeps a reference to Bytes, which must stay alive while the reader is used; Position is the
    // offset just past the binary header.
    TFloatReader(const QByteArray &Bytes, qsizetype Position) : FBytes(Bytes), FPosition(Position) {}
    bool AtEnd() const { return FPosition >= FBytes.size(); }
    float Next()
    {
        // A trailing fragment shorter than four bytes raises instead of being padded.
        if (FBytes.size() - FPosition < 4)
            throw Exception(QStringLiteral("Invalid Data"));
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(FBytes[FPosition + i])) << (8 * i);
        FPosition += 4;
        return std::bit_cast<float>(bits);
    }

private:
    const QByteArray &FBytes;
    qsizetype FPosition;
};

}  // namespace

double TiPlotComponent::GetNow() const
{
    return Now();
}

void TiPlotComponent::SaveDataToFile(const QString &FileName)
{
    try {
        // The row count is that of the longest channel; shorter channels get filler in the later
        // rows.
        const int channels = ChannelCount();
        int rows = 0;
        for (int c = 0; c < channels; ++c)
            rows = std::max(rows, GetChannel(c)->Count());
        if (FDataFileFormat == ipdffText) {
            const QString separator(DataFileSeparatorChar());
            TStringList lines;
            lines.BeginUpdate();
            QStringList header;
            for (int c = 0; c < channels; ++c) {
                const QString title = GetChannel(c)->TitleText();
                // Each channel contributes an X and a Y column headed by its title, which is the
                // paired layout the text loader reads when the header does not start with "(X)".
                header << title + QStringLiteral("(X)") << title + QStringLiteral("(Y)");
            }
            lines.Add(header.join(separator));
            for (int r = 0; r < rows; ++r) {
                QStringList fields;
                for (int c = 0; c < channels; ++c) {
                    const TiPlotChannelCustom *channel = GetChannel(c);
                    // A channel with no point at this row still gets two empty fields, so every
                    // later channel keeps its column position.
                    if (r < channel->Count())
                        fields << FloatToStr(channel->GetX(r)) << ValueText(channel, r);
                    else
                        fields << QString() << QString();
                }
                lines.Add(fields.join(separator));
            }
            lines.EndUpdate();
            iSaveLinesToFile(&lines, FileName);
        } else {
            // Layout: rows 0 and 1 store X then Y for each channel, and later rows store only Y;
            // the reader mirrors this. For 2 channels and 3 rows that is 16 + 16 + 8 bytes, plus 4
            // for the end mark.
            std::string bytes = BinaryHeader(channels);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < channels; ++c) {
                    const TiPlotChannelCustom *channel = GetChannel(c);
                    const bool held = r < channel->Count();
                    if (r < 2)
                        AppendFloat(bytes, held ? channel->GetX(r) : kMissing);
                    AppendFloat(bytes, held ? channel->GetY(r) : kMissing);
                }
            // The end mark stops the reader even if bytes follow it.
            AppendFloat(bytes, kEndMark);
            std::string error;
            // The whole file is written in one atomic call, and a reported failure becomes an
            // EWriteError carrying the returned text.
            if (!os::WriteFileAtomic(FileName.toUtf8().toStdString(), bytes, &error))
                throw EWriteError(QString::fromUtf8(error.c_str()));
        }
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error Saving Data - ") + ExceptionMessage(e));
    }
    // Reached only when saving succeeded, since every failure is rethrown above, so the file name
    // and the event reflect completed saves.
    FLastDataFileName = FileName;
    if (OnAfterSaveData)
        OnAfterSaveData(this);
}

void TiPlotComponent::LoadDataFromFile(const QString &FileName)
{
    try {
        // Points are added to the channels as they already are; nothing here clears them first.
        // The scope guard ends the update on every exit path, including exceptions.
        BeginUpdate();
        const TiScopeExit end([this] { EndUpdate(); });
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
        const QByteArray bytes = file.readAll();
        // Columns or channels in the file beyond the plot's current channel count are read but
        // dropped.
        const int channels = ChannelCount();
        // A point at X with its Y field: "Null" and "Empty" (any case) mark it, a blank one adds none.
        auto addField = [&](int Channel, double X, QStringView Field) {
            const QStringView y = Trim(Field);
            if (y.isEmpty())
                return;
            TiPlotChannelCustom *channel = GetChannel(Channel);
            if (SameText(y, u"NULL")) {
                channel->AddXY(X, 0);
                channel->SetNull(channel->Count() - 1, true);
            } else if (SameText(y, u"EMPTY")) {
                channel->AddXY(X, 0);
                channel->SetEmpty(channel->Count() - 1, true);
            } else {
                channel->AddXY(X, ReadNumber(y));
            }
        };

        // Without any newline the whole content counts as the first line.
        const qsizetype firstBreak = bytes.indexOf('\n');
        const QByteArray firstLine = bytes.left(firstBreak < 0 ? bytes.size() : firstBreak);
        if (SameText(QString::fromLatin1(firstLine).remove(u'\r'), kCompactInterval)) {
            const qsizetype secondBreak = firstBreak < 0 ? -1 : bytes.indexOf('\n', firstBreak + 1);
            if (secondBreak < 0)
                throw Exception(QStringLiteral("Invalid Data"));
            const QString countText =
                QString::fromLatin1(bytes.mid(firstBreak + 1, secondBreak - firstBreak - 1)).remove(u'\r');
            // The count is the file's own channel count; it sets the stride of each row,
            // independently of how many channels the plot has.
            int count = 0;
            // No rows can follow a count of none: such a file is refused rather than read for ever.
            if (!TryStrToInt(Trim(countText), count) || count <= 0)
                throw Exception(QStringLiteral("Invalid Data"));
            // Rows are read until the bytes run out or a mark is met; a partial float raises
            // "Invalid Data".
            TFloatReader reader(bytes, secondBreak + 1);
            for (int row = 0; !reader.AtEnd(); ++row) {
                for (int c = 0; c < count; ++c) {
                    // Only the first two rows hold X values; for later rows X is taken as 0.
                    const double x = row < 2 ? reader.Next() : 0.0;
                    // 1.5e38 lies between the missing value 1e38 and the end mark 2e38, so only
                    // the end mark exceeds it; the goto leaves both loops at once.
                    if (x > 1.5e38)
                        goto done;
                    const double y = reader.Next();
                    if (y > 1.5e38)
                        goto done;
                    // Values at or above 9e37 are the missing filler and add no point; so are
                    // channels the plot lacks.
                    if (x < 9e37 && y < 9e37 && c < channels)
                        GetChannel(c)->AddXY(x, y);
                }
            }
        done:;
        } else {
            TStringList lines;
            {
                TMemoryStream stream(bytes);
                lines.LoadFromStream(&stream);
            }
            if (lines.Count() > 0) {
                // A tab anywhere in the header selects tab-separated fields; otherwise a comma is
                // assumed. The choice is stored in FLoadingSeparator for the whole file.
                FLoadingSeparator = lines[0].contains(QChar(9)) ? QChar(9) : QChar(44);
                // A header starting with "(X)" is the log's text layout: one shared X column
                // followed by one Y column per channel.
                const bool sharedX = SameText(lines[0].left(3), QStringLiteral("(X)"));
                TFields fields;
                for (int i = 1; i < lines.Count(); ++i) {
                    const QString line = lines[i];
                    fields.Split(line, FLoadingSeparator);
                    if (sharedX) {
                        if (fields.isEmpty() || Trim(fields[0]).isEmpty())
                            continue;
                        const double x = ReadNumber(fields[0]);
                        // Example with 2 channels: "1.5,2,NULL" adds (1.5, 2) to channel 0 and a
                        // null point at 1.5 to channel 1.
                        for (int j = 1; j < fields.size() && j - 1 < channels; ++j)
                            addField(j - 1, x, fields[j]);
                    } else {
                        // Fields are taken in X/Y pairs, so an odd trailing field is ignored, and
                        // a pair with a blank X is skipped.
                        for (int k = 0; k < fields.size() / 2 && k < channels; ++k) {
                            if (Trim(fields[2 * k]).isEmpty())
                                continue;
                            addField(k, ReadNumber(fields[2 * k]), fields[2 * k + 1]);
                        }
                    }
                }
            }
        }
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error Loading Data - ") + ExceptionMessage(e));
    }
    // Set only after the whole load succeeded, like the after-load event below.
    FLastDataFileName = FileName;
    if (OnAfterLoadData)
        OnAfterLoadData(this);
}

// ---- Log --------------------------------------------------------------------------------------------------

void TiPlotComponent::LogActivate(bool Append)
{
    // The name is checked before the active flag, so an unnamed log reports the missing name even
    // while active.
    if (Trim(FLogFileName).isEmpty())
        throw Exception(QStringLiteral("Log File Name not Defined"));
    if (FLoggingActive)
        throw Exception(QStringLiteral("Logging Already Active"));
    // Appending keeps the existing file: the stream is opened and dropped at once, and nothing is
    // written.
    if (Append) {
        TFileStream file(FLogFileName, fmOpenReadWrite);
    } else {
        std::string header;
        const int channels = ChannelCount();
        // The text log header has one "(X)" column and then a Y column per channel, the shared-X
        // layout LoadDataFromFile recognises.
        if (FDataFileFormat == ipdffText) {
            QString line = QStringLiteral("(X)");
            for (int c = 0; c < channels; ++c)
                line += DataFileSeparatorChar() + GetChannel(c)->TitleText() + QStringLiteral("(Y)");
            AppendText(header, line);
            header += "\r\n";
        } else {
            header = BinaryHeader(channels);
        }
        // fmCreate starts the file afresh with only the header in it.
        TFileStream file(FLogFileName, fmCreate);
        file.WriteBuffer(header.data(), static_cast<std::int64_t>(header.size()));
    }
    // Rows fed before activation are not pending, since the counter starts at zero here.
    FLoggingActive = true;
    FLogBufferCount = 0;
}

void TiPlotComponent::LogDeactivate()
{
    if (!FLoggingActive)
        throw Exception(QStringLiteral("Logging not Active"));
    // The flag is cleared before the final flush, so LogWrite runs for pending rows while logging
    // is already off.
    FLoggingActive = false;
    if (FLogBufferCount > 0)
        LogWrite();
}

void TiPlotComponent::LogWrite()
{
    const int channels = ChannelCount();
    std::string bytes;
    if (channels > 0) {
        // Pending rows are the last FLogBufferCount points of channel 0; the other channels are
        // read at the same indexes.
        const int held = GetChannel(0)->Count();
        // Rows whose points are gone (fewer held than pending) are left out rather than read at
        // negative indexes; a channel lacking a row's point gets an empty field or the fill value.
        for (int k = 0; k < FLogBufferCount; ++k) {
            // Example: 10 points held and 3 pending give indexes 7, 8 and 9.
            const int index = held - FLogBufferCount + k;
            if (index < 0)
                continue;
            if (FDataFileFormat == ipdffText) {
                // X always comes from channel 0 and is followed by one Y field per channel, empty
                // where that channel is shorter.
                QString line = FloatToStr(GetChannel(0)->GetX(index));
                for (int c = 0; c < channels; ++c) {
                    const TiPlotChannelCustom *channel = GetChannel(c);
                    line += DataFileSeparatorChar();
                    if (index < channel->Count())
                        line += ValueText(channel, index);
                }
                AppendText(bytes, line);
                bytes += "\r\n";
            } else {
                for (int c = 0; c < channels; ++c) {
                    const TiPlotChannelCustom *channel = GetChannel(c);
                    const bool present = index < channel->Count();
                    // As in SaveDataToFile, X is stored only for indexes 0 and 1, so binary log
                    // rows match the data file layout.
                    if (index < 2)
                        AppendFloat(bytes, present ? channel->GetX(index) : kMissing);
                    AppendFloat(bytes, present ? channel->GetY(index) : kMissing);
                }
            }
        }
    }
    // Each flush reopens the file and appends at its end; the counter is reset even when there are
    // no channels and nothing was written.
    TFileStream file(FLogFileName, fmOpenReadWrite);
    file.Seek(0, soEnd);
    file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    FLogBufferCount = 0;
}

// ---- Feeding and clearing ---------------------------------------------------------------------------------

void TiPlotComponent::AddDataArray(double XValue, const TiVariantArray &Data)
{
    const auto number = &TiVariantArray::ToDouble;
    // One dimension is one row: element k-low goes to channel k-low at XValue.
    if (Data.Bounds.size() == 1) {
        const auto [low, high] = Data.Bounds[0];
        for (int k = low; k <= high; ++k) {
            const double v = number(Data.Elements.at(static_cast<std::size_t>(k - low)));
            TiPlotChannelCustom *channel = GetChannel(k - low);
            auto *strip = dynamic_cast<TiPlotChannel *>(channel);
            auto *xy = dynamic_cast<TiXYPlotChannel *>(channel);
            // Values in (1e-301, 1e-300) add a null point and values in (1e-302, 1e-301) add an
            // empty point, depending on the channel type; a channel of neither type gets no point
            // for them.
            if (v > 1e-301 && v < 1e-300) {
                if (strip)
                    strip->AddXNull(XValue);
                else if (xy)
                    xy->AddNull();
            } else if (v > 1e-302 && v < 1e-301) {
                if (strip)
                    strip->AddXEmpty(XValue);
                else if (xy)
                    xy->AddEmpty();
            } else {
                channel->AddXY(XValue, v);
            }
        }
        // A one-dimensional call always counts as a single pending log row.
        ++FLogBufferCount;
    } else if (Data.Bounds.size() == 2) {
        const auto [low0, high0] = Data.Bounds[0];
        const auto [low1, high1] = Data.Bounds[1];
        // Elements are stored with the first dimension varying fastest: with bounds [0..1] and
        // [0..2], rows is 2, and i=1, j=2 reads element 1 + 2*2 = 5.
        const int rows = high0 - low0 + 1;
        for (int j = low1; j <= high1; ++j)
            for (int i = low0; i <= high0; ++i) {
                TiPlotChannelCustom *channel = GetChannel(i);
                // In this form XValue is a step: each point lands XValue past the channel's last
                // X, and an empty channel starts at 0.
                const double x = channel->Count() > 0 ? channel->XLast() + XValue : 0.0;
                channel->AddXY(x, number(Data.Elements.at(static_cast<std::size_t>((i - low0) + (j - low1) * rows))));
            }
        // Each column of the second dimension counts as one pending row; inverted bounds add none.
        FLogBufferCount += std::max(0, high1 - low1 + 1);
    } else {
        throw Exception(QStringLiteral("Data Array must be 1 or 2 Dimensions"));
    }
    // The log is flushed once pending rows reach the buffer size, and only while logging is
    // active.
    if (FLoggingActive && FLogBufferCount >= FLogBufferSize)
        LogWrite();
}

void TiPlotComponent::ClearAllData()
{
    // Deactivating first flushes pending rows to the log while their points still exist, before
    // they are cleared.
    if (FLoggingActive)
        LogDeactivate();
    FMaster->ClearAllData();
}
