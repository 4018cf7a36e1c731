/*
 * Reads form text into a tree of TFormObject, TFormProperty and TFormValue, and prints such a tree
 * back as text. ParseFormText runs one Parser over the whole text by recursive descent: ParseRoot,
 * then ParseObject, then ParseProperty and ParseValue. All of them share one read position, one
 * line counter and one nesting depth, and any error throws EReadError naming the file and line.
 * Objects, lists and collections together may nest at most MaxNesting deep. PrintFormText walks
 * the tree the other way, through PrintObject, PrintProperties and PrintValue, indenting two
 * spaces per level. Values written as '@' followed by a file name take that file's bytes, and
 * embedded files are cached across all parses.
 */
#include "platform/runtime/FormData.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <charconv>
#include <cmath>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>

// Each Make* helper sets only the kind and its one field; Line and HexWidth keep whatever a
// default-constructed TFormValue holds.
TFormValue TFormValue::MakeInt(std::int64_t v)
{
    TFormValue r;
    r.kind = Kind::Integer;
    r.Int = v;
    return r;
}

TFormValue TFormValue::MakeFloat(double v)
{
    TFormValue r;
    r.kind = Kind::Float;
    r.Float = v;
    return r;
}

TFormValue TFormValue::MakeString(const QString &v)
{
    TFormValue r;
    r.kind = Kind::String;
    r.Text = v;
    return r;
}

TFormValue TFormValue::MakeIdent(const QString &v)
{
    TFormValue r;
    r.kind = Kind::Ident;
    r.Text = v;
    return r;
}

TFormValue TFormValue::MakeBinary(const QByteArray &v)
{
    TFormValue r;
    r.kind = Kind::Binary;
    r.Bytes = v;
    return r;
}

// ---- Parsing -------------------------------------------------------------------------------------

namespace {

// Identifiers are ASCII only, so a non-ASCII letter ends an identifier, or fails where one is
// expected.
bool IsIdentStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

// The bytes of a file a form names. Those embedded in the program (":/...") never change while it
// runs, and a window names the same few pictures hundreds of times: each is read (and unpacked)
// once, and its bytes shared.
std::optional<QByteArray> FileBytes(const QString &name)
{
    // These statics are one cache and one lock for every parse on every thread. The lock is not
    // held while the file is read, so two threads may read the same embedded file, and the later
    // insert stores equal bytes.
    static std::mutex mutex;
    static QHash<QString, QByteArray> embedded;
    const bool isEmbedded = name.startsWith(QLatin1String(":/"));
    if (isEmbedded) {
        std::lock_guard lock(mutex);
        if (const auto it = embedded.constFind(name); it != embedded.constEnd())
            return *it;
    }
    // Only a whole file: a device or a pipe could deliver bytes for ever.
    QFile file(name);
    // The isFile check applies only to names outside the program. For either kind, a file that
    // will not open gives nullopt, and the caller turns that into a parse error.
    if ((!isEmbedded && !QFileInfo(name).isFile()) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (isEmbedded) {
        std::lock_guard lock(mutex);
        embedded.insert(name, bytes);
    }
    return bytes;
}

// How deep objects, lists and collections may nest in one another. Forms nest a few levels; the
// bound keeps a damaged or hostile text from exhausting the stack.
constexpr int MaxNesting = 100;

// A Parser holds the text by reference and never resets pos_, line_ or depth_, so each parse needs
// a new Parser over text that outlives it.
class Parser {
public:
    Parser(const QString &text, const QString &fileName) : s_(text), file_(fileName) {}

    // Exactly one top-level object is accepted. Anything after its 'end' other than blanks and
    // comments is an error.
    TFormObject ParseRoot()
    {
        Skip();
        TFormObject root = ParseObject();
        Skip();
        if (pos_ < s_.size())
            Fail(QStringLiteral("text after the final 'end'"));
        return root;
    }

private:
    // The message reads "file(line): message". line_ is the line of the current position, which
    // can be past the faulty token when Skip has already crossed line breaks.
    [[noreturn]] void Fail(const QString &message) const
    {
        throw EReadError(QStringLiteral("%1(%2): %3").arg(file_).arg(line_).arg(message));
    }

    // One more level of nesting for the life of the object; past MaxNesting the text is refused.
    class NestingLevel {
    public:
        // The depth rises before the check. When the check throws, the destructor does not run for
        // that level, and the whole parse ends with the exception.
        explicit NestingLevel(Parser &parser) : parser_(parser)
        {
            if (++parser_.depth_ > MaxNesting)
                parser_.Fail(QStringLiteral("nesting deeper than %1 levels").arg(MaxNesting));
        }
        ~NestingLevel() { --parser_.depth_; }
        NestingLevel(const NestingLevel &) = delete;
        NestingLevel &operator=(const NestingLevel &) = delete;

    private:
        Parser &parser_;
    };

    // Past the end this returns a null QChar, which matches none of the character tests, so
    // callers can look ahead without checking bounds.
    QChar Peek(int ahead = 0) const
    {
        int i = pos_ + ahead;
        return i < s_.size() ? s_[i] : QChar();
    }

    // Needs pos_ inside the text. Only Advance counts lines, so code that steps with ++pos_ must
    // never step over a '\n'.
    void Advance()
    {
        if (s_[pos_] == u'\n')
            ++line_;
        ++pos_;
    }

    // Blanks, line breaks and "//" comments.
    void Skip()
    {
        // A comment is skipped up to its '\n' but not over it, so the next pass counts that line
        // through Advance.
        while (pos_ < s_.size()) {
            QChar c = s_[pos_];
            if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
                Advance();
            } else if (c == u'/' && Peek(1) == u'/') {
                while (pos_ < s_.size() && s_[pos_] != u'\n')
                    ++pos_;
            } else {
                break;
            }
        }
    }

    // Takes the longest run of identifier characters after any blanks, so "Button1: TButton" gives
    // "Button1".
    QString Ident()
    {
        Skip();
        if (pos_ >= s_.size() || !IsIdentStart(s_[pos_]))
            Fail(QStringLiteral("identifier expected"));
        int start = pos_;
        while (pos_ < s_.size() && IsIdentChar(s_[pos_]))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    // A dotted property path.
    QString Path()
    {
        // No blank may come before a dot, because Peek looks at once. Ident skips blanks after the
        // dot, so "Font. Name" is read as "Font.Name".
        QString path = Ident();
        while (Peek() == u'.') {
            ++pos_;
            path += u'.' + Ident();
        }
        return path;
    }

    void Expect(QChar c)
    {
        Skip();
        if (Peek() != c)
            Fail(QStringLiteral("'%1' expected").arg(c));
        Advance();
    }

    // `word` is lower-case ASCII; the text's letters match it in either case. Compared in place:
    // this runs several times for every property of a form.
    bool AtWord(const char *word)
    {
        // Nothing is consumed on a match, and the caller takes the word with Ident. The word must
        // end at a non-identifier character, so "objects" does not match "object". The leading
        // Skip moves pos_ even when this answers false.
        Skip();
        int n = 0;
        for (; word[n]; ++n) {
            if (pos_ + n >= s_.size())
                return false;
            char16_t c = s_[pos_ + n].unicode();
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + (u'a' - u'A'));
            if (c != static_cast<unsigned char>(word[n]))
                return false;
        }
        QChar after = Peek(n);
        return after.isNull() || !IsIdentChar(after);
    }

    TFormObject ParseObject()
    {
        // 'inherited' is read exactly like 'object'. After the keyword comes either "Name: Class"
        // or just "Class": "object Button1: TButton" sets both, and "object TPanel" sets only
        // ClassName.
        if (!AtWord("object") && !AtWord("inherited"))
            Fail(QStringLiteral("'object' expected"));
        const NestingLevel level(*this);
        TFormObject obj;
        // AtWord has already skipped blanks, so this is the line of the keyword.
        obj.Line = line_;
        Ident();
        QString first = Ident();
        Skip();
        if (Peek() == u':') {
            Advance();
            obj.Name = first;
            obj.ClassName = Ident();
        } else {
            obj.ClassName = first;
        }
        // The properties gather in a list kept for objects at this depth, then go into one of
        // their exact size: a form holds thousands of objects.
        if (gathered_.size() < static_cast<std::size_t>(depth_))
            gathered_.resize(static_cast<std::size_t>(depth_));
        // Each depth has its own slot, so a child object parsed from inside this loop fills a
        // different vector. Growing a deque at its end keeps references to existing elements
        // valid, so this reference survives a deeper child's resize. clear() keeps the vector's
        // capacity for the next object at this depth.
        std::vector<TFormProperty> &properties = gathered_[static_cast<std::size_t>(depth_) - 1];
        properties.clear();
        for (;;) {
            Skip();
            if (pos_ >= s_.size())
                Fail(QStringLiteral("'end' expected"));
            // The gathered properties are moved into the object; the slot is cleared again by the
            // next object at this depth.
            if (AtWord("end")) {
                Ident();
                obj.Properties.assign(std::make_move_iterator(properties.begin()),
                                      std::make_move_iterator(properties.end()));
                return obj;
            }
            // Children and properties may come in any order. They are kept in separate lists, so
            // the order in which they were mixed is not kept.
            if (AtWord("object") || AtWord("inherited")) {
                obj.Children.push_back(ParseObject());
                continue;
            }
            properties.push_back(ParseProperty());
        }
    }

    // The loop or caller has already skipped blanks, so Line is the line where the path starts.
    TFormProperty ParseProperty()
    {
        TFormProperty p;
        p.Line = line_;
        p.Path = Path();
        Expect(u'=');
        p.Value = ParseValue();
        return p;
    }

    // The kind is chosen by the first character: a quote or '#' starts a string; a sign, '$' or
    // digit a number; '[' a set; '{' hex bytes; '@' file bytes; '(' a list; '<' a collection; a
    // letter an identifier path.
    TFormValue ParseValue()
    {
        Skip();
        TFormValue v;
        v.Line = line_;
        QChar c = Peek();
        if (c == u'\'' || c == u'#') {
            v.kind = TFormValue::Kind::String;
            v.Text = StringExpr();
        } else if (c == u'-' || c == u'+' || c == u'$' || c.isDigit()) {
            Number(v);
        } else if (c == u'[') {
            Advance();
            v.kind = TFormValue::Kind::Set;
            Skip();
            // "[]" gives an empty set. Names are separated by commas, and a comma must be followed
            // by a name.
            if (Peek() != u']') {
                for (;;) {
                    v.Names << Ident();
                    Skip();
                    if (Peek() == u',') {
                        Advance();
                        continue;
                    }
                    break;
                }
            }
            Expect(u']');
        } else if (c == u'{') {
            Advance();
            v.kind = TFormValue::Kind::Binary;
            // Digit pairs straight into bytes; blanks and line breaks may fall anywhere.
            int high = -1;
            while (pos_ < s_.size() && s_[pos_] != u'}') {
                QChar h = s_[pos_];
                if (const int d = HexDigitValue(h); d >= 0) {
                    if (high < 0) {
                        high = d;
                    } else {
                        v.Bytes.append(static_cast<char>(high << 4 | d));
                        high = -1;
                    }
                } else if (!(h == u' ' || h == u'\t' || h == u'\r' || h == u'\n')) {
                    Fail(QStringLiteral("hexadecimal digit expected"));
                }
                Advance();
            }
            // The text ended before the closing brace.
            if (pos_ >= s_.size())
                Fail(QStringLiteral("'}' expected"));
            Advance();
            if (high >= 0)
                Fail(QStringLiteral("odd number of hexadecimal digits"));
        } else if (c == u'@') {
            // The bytes of a file, most often one embedded in the program (":/images/...").
            Advance();
            Skip();
            // The name must be a string expression, so it may be built from pieces joined with
            // '+'.
            if (Peek() != u'\'' && Peek() != u'#')
                Fail(QStringLiteral("file name expected after '@'"));
            const QString name = StringExpr();
            std::optional<QByteArray> bytes = FileBytes(name);
            if (!bytes)
                Fail(QStringLiteral("file %1 cannot be read").arg(name));
            v.kind = TFormValue::Kind::Binary;
            v.Bytes = *std::move(bytes);
        } else if (c == u'(') {
            // List items are any values separated only by blanks. Each list adds one nesting
            // level, so its items may nest further.
            const NestingLevel level(*this);
            Advance();
            v.kind = TFormValue::Kind::List;
            for (;;) {
                Skip();
                if (Peek() == u')') {
                    Advance();
                    break;
                }
                if (pos_ >= s_.size())
                    Fail(QStringLiteral("')' expected"));
                v.Items.push_back(ParseValue());
            }
        } else if (c == u'<') {
            // Each item's properties become one vector in Collection. ItemLines runs parallel to
            // it and holds the line of each 'item' keyword.
            const NestingLevel level(*this);
            Advance();
            v.kind = TFormValue::Kind::Collection;
            for (;;) {
                Skip();
                if (Peek() == u'>') {
                    Advance();
                    break;
                }
                if (!AtWord("item"))
                    Fail(QStringLiteral("'item' expected"));
                v.ItemLines.push_back(line_);
                Ident();
                std::vector<TFormProperty> props;
                // The AtWord call in the loop test skips blanks first, so the end-of-text check
                // below sees the real position.
                while (!AtWord("end")) {
                    if (pos_ >= s_.size())
                        Fail(QStringLiteral("'end' expected"));
                    props.push_back(ParseProperty());
                }
                Ident();
                v.Collection.push_back(std::move(props));
            }
        } else if (IsIdentStart(c)) {
            // A bare identifier or a dotted path, such as a reference like "Form1.Button1".
            v.kind = TFormValue::Kind::Ident;
            v.Text = Path();
        } else {
            Fail(QStringLiteral("property value expected"));
        }
        return v;
    }

    // 'text' pieces, #code characters, joined directly or with '+' (also across lines).
    QString StringExpr()
    {
        // Pieces join directly or through '+'. For example 'It''s'#13#10'ok' gives "It's", CR, LF,
        // "ok". Inside quotes a doubled quote stands for one quote, and a line break is an error;
        // that is why ++pos_ cannot miss a line there.
        QString out;
        for (;;) {
            QChar c = Peek();
            if (c == u'\'') {
                Advance();
                for (;;) {
                    if (pos_ >= s_.size() || s_[pos_] == u'\n')
                        Fail(QStringLiteral("unterminated string"));
                    if (s_[pos_] == u'\'') {
                        if (Peek(1) == u'\'') {
                            out += u'\'';
                            pos_ += 2;
                            continue;
                        }
                        ++pos_;
                        break;
                    }
                    out += s_[pos_++];
                }
            } else if (c == u'#') {
                // The code is decimal and must fit in 16 bits.
                ++pos_;
                int start = pos_;
                while (Peek().isDigit())
                    ++pos_;
                if (start == pos_)
                    Fail(QStringLiteral("character code expected"));
                uint code = s_.mid(start, pos_ - start).toUInt();
                if (code > 0xFFFF)
                    Fail(QStringLiteral("character code too large"));
                out += QChar(static_cast<char16_t>(code));
            } else {
                // '+' continues the string, possibly on the next line.
                int savePos = pos_, saveLine = line_;
                // If no '+' follows, position and line are put back, so the caller continues just
                // after the last piece.
                Skip();
                if (Peek() == u'+') {
                    Advance();
                    Skip();
                    if (Peek() == u'\'' || Peek() == u'#')
                        continue;
                    Fail(QStringLiteral("string expected after '+'"));
                }
                pos_ = savePos;
                line_ = saveLine;
                return out;
            }
        }
    }

    // A sign is applied after the digits are read as unsigned. "$00FF" gives 255 with HexWidth 4,
    // which lets printing restore the leading zeros. "-$10" gives -16 with HexWidth 0.
    void Number(TFormValue &v)
    {
        int start = pos_;
        bool negative = false;
        if (Peek() == u'-' || Peek() == u'+') {
            negative = Peek() == u'-';
            ++pos_;
        }
        if (Peek() == u'$') {
            ++pos_;
            int hexStart = pos_;
            while (HexDigitValue(Peek()) >= 0)
                ++pos_;
            if (hexStart == pos_)
                Fail(QStringLiteral("hexadecimal number expected"));
            bool ok = false;
            quint64 u = s_.mid(hexStart, pos_ - hexStart).toULongLong(&ok, 16);
            if (!ok)
                Fail(QStringLiteral("number too large"));
            v.kind = TFormValue::Kind::Integer;
            v.Int = negative ? -static_cast<std::int64_t>(u) : static_cast<std::int64_t>(u);
            v.HexWidth = negative ? 0 : pos_ - hexStart;
            return;
        }
        bool isFloat = false;
        while (Peek().isDigit())
            ++pos_;
        // A dot counts only when a digit follows it, so "1." reads as the integer 1 and leaves the
        // dot in place.
        if (Peek() == u'.' && Peek(1).isDigit()) {
            isFloat = true;
            ++pos_;
            while (Peek().isDigit())
                ++pos_;
        }
        // An exponent needs a digit, or a sign then a digit. pos_ += 2 then steps over the 'e' and
        // that sign or first digit. For example "2E3" reads as a float.
        if ((Peek() == u'e' || Peek() == u'E') && (Peek(1).isDigit() || ((Peek(1) == u'+' || Peek(1) == u'-') && Peek(2).isDigit()))) {
            isFloat = true;
            pos_ += 2;
            while (Peek().isDigit())
                ++pos_;
        }
        QByteArray text = s_.mid(start, pos_ - start).toLatin1();
        // A sign with nothing after it is not a number.
        if (text == "-" || text == "+" || text.isEmpty())
            Fail(QStringLiteral("number expected"));
        if (isFloat) {
            v.kind = TFormValue::Kind::Float;
            v.Float = text.toDouble();
        } else {
            bool ok = false;
            v.kind = TFormValue::Kind::Integer;
            // A value outside the 64-bit range fails here rather than wrapping.
            v.Int = text.toLongLong(&ok);
            if (!ok)
                Fail(QStringLiteral("number too large"));
        }
    }

    const QString &s_;
    QString file_;
    int pos_ = 0;
    int line_ = 1;
    // This depth also selects the slot in gathered_ for the current object.
    int depth_ = 0;  // objects, lists and collections open around the current token
    // By depth: the properties of the object being read there (a deque: going deeper leaves the
    // lists above where they are).
    std::deque<std::vector<TFormProperty>> gathered_;
};

// ---- Printing ------------------------------------------------------------------------------------

QString Indent(int level)
{
    return QString(level * 2, u' ');
}

// The reverse of StringExpr. Characters below 32 become #codes outside the quotes; everything else
// goes inside quotes, with quotes doubled. "a\tb" prints as 'a'#9'b', and an empty string as ''.
QString QuoteString(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    bool inQuotes = false;
    for (QChar c : text) {
        if (c.unicode() < 32) {
            if (inQuotes) {
                out += u'\'';
                inQuotes = false;
            }
            out += u'#' + QString::number(c.unicode());
        } else {
            if (!inQuotes) {
                out += u'\'';
                inQuotes = true;
            }
            out += c;
            if (c == u'\'')
                out += u'\'';
        }
    }
    if (inQuotes)
        out += u'\'';
    return out;
}

// to_chars gives the shortest text that reads back as the same double. It is upper-cased, and the
// exponent loses its '+' and leading zeros. A whole number gets ".0" so it reads back as a float:
// 3.0 prints "3.0".
QString FloatText(double v)
{
    char buffer[64];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, v);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(res.ptr - buffer)).toUpper();
    int e = static_cast<int>(text.indexOf(u'E'));
    if (e >= 0) {
        // "2.5E-07" -> "2.5E-7", "1E+20" -> "1E20"
        QString mantissa = text.left(e), exponent = text.mid(e + 1);
        bool negative = exponent.startsWith(u'-');
        // The sign is dropped here and added back below only when it is '-'. Leading zeros go, but
        // one digit always stays.
        exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    } else if (!text.contains(u'.')) {
        text += QStringLiteral(".0");
    }
    return text;
}

// Declared ahead because a collection prints properties and a property prints its value.
void PrintProperties(QString &out, const std::vector<TFormProperty> &props, int level);

// level is the indent of the line that holds the value; lines inside the value are indented at
// level + 1.
void PrintValue(QString &out, const TFormValue &v, int level)
{
    switch (v.kind) {
    case TFormValue::Kind::Integer:
        // Hex is used only when a width was recorded and the value is not negative. The value is
        // zero-padded to that width and upper-cased: 255 with width 4 prints "$00FF".
        if (v.HexWidth > 0 && v.Int >= 0)
            out += u'$' + QStringLiteral("%1").arg(static_cast<qulonglong>(v.Int), v.HexWidth, 16, QChar(u'0')).toUpper();
        else
            out += QString::number(v.Int);
        break;
    case TFormValue::Kind::Float:
        out += FloatText(v.Float);
        break;
    case TFormValue::Kind::String:
        out += QuoteString(v.Text);
        break;
    case TFormValue::Kind::Ident:
        out += v.Text;
        break;
    case TFormValue::Kind::Set:
        out += u'[' + v.Names.join(QStringLiteral(", ")) + u']';
        break;
    case TFormValue::Kind::Binary: {
        QString hex = QString::fromLatin1(v.Bytes.toHex().toUpper());
        // Up to 64 hex digits (32 bytes) fit on the same line. Longer data is split into 64-digit
        // lines, with the closing brace right after the last one.
        if (hex.size() <= 64) {
            out += u'{' + hex + u'}';
            break;
        }
        out += u'{';
        for (int i = 0; i < hex.size(); i += 64)
            out += u'\n' + Indent(level + 1) + hex.mid(i, 64);
        out += u'}';
        break;
    }
    // Each item goes on its own line, and the closing parenthesis follows the last item directly.
    case TFormValue::Kind::List:
        out += u'(';
        for (const TFormValue &item : v.Items) {
            out += u'\n' + Indent(level + 1);
            PrintValue(out, item, level + 1);
        }
        out += u')';
        break;
    case TFormValue::Kind::Collection:
        out += u'<';
        for (const auto &item : v.Collection) {
            out += u'\n' + Indent(level + 1) + QStringLiteral("item\n");
            PrintProperties(out, item, level + 2);
            out += Indent(level + 1) + QStringLiteral("end");
        }
        out += u'>';
        break;
    }
}

void PrintProperties(QString &out, const std::vector<TFormProperty> &props, int level)
{
    for (const TFormProperty &p : props) {
        out += Indent(level) + p.Path + QStringLiteral(" = ");
        PrintValue(out, p.Value, level);
        out += u'\n';
    }
}

// All properties are printed before any child. 'object' is always written, even for an object that
// was read as 'inherited', and the class stands alone when Name is empty.
void PrintObject(QString &out, const TFormObject &o, int level)
{
    out += Indent(level) + QStringLiteral("object ");
    out += o.Name.isEmpty() ? o.ClassName : o.Name + QStringLiteral(": ") + o.ClassName;
    out += u'\n';
    PrintProperties(out, o.Properties, level + 1);
    for (const TFormObject &child : o.Children)
        PrintObject(out, child, level + 1);
    out += Indent(level) + QStringLiteral("end\n");
}

}  // namespace

// fileName is used only in error messages.
TFormObject ParseFormText(const QString &text, const QString &fileName)
{
    return Parser(text, fileName).ParseRoot();
}

// Comments in the original text are not kept, because the tree does not store them.
QString PrintFormText(const TFormObject &object)
{
    QString out;
    PrintObject(out, object, 0);
    return out;
}
