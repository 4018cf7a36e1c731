#include "platform/ui/RtfReader.h"

#include "platform/ui/RtfCodePage.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Character formatting in force at a point of the text. SameProps compares it field by field and
// CharFormat maps it, so a new field needs both.
struct CharProps {
    bool bold = false, italic = false, underline = false, strike = false;
    int font = -1;            // index into the font table, -1 = the document default
    int halfPoints = 24;      // \fs, 12 pt unless the document says otherwise
    int fore = 0, back = 0;   // colour table indexes, 0 = automatic
    int vertical = 0;         // 1 superscript, -1 subscript
};

// The paragraph formatting in force when \par arrives is what the finished paragraph gets; for a
// last paragraph without \par it is finalPara_.
struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0;  // twips
    int before = 0, after = 0;           // twips
};

// A stretch of text with one CharProps. Append extends the last run rather than adding one when
// the properties are equal.
struct Run {
    QString text;
    CharProps props;
};

struct Paragraph {
    ParaProps props;
    std::vector<Run> runs;
};

// A charset of -1 means no \fcharset was given, and CodePageOf then falls back to the document
// code page.
struct FontEntry {
    QString name;
    int charset = -1;
};

// Where the plain text of a group goes. A nested group starts from a copy of its parent's state,
// so Skip carries into every group inside a skipped one.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Pushed on each '{' and restored on the matching '}', so formatting changed inside a group ends
// with it.
struct GroupState {
    CharProps chars;
    ParaProps para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

// Control words that open a destination whose content is never shown.
bool IsHiddenDestination(std::string_view word)
{
    // Matched only against the first control word of a group (see Apply). Such a word met later in
    // a group falls through Apply as unknown.
    static const char *const hidden[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "revtbl", "filetbl", "bkmkstart",
        "bkmkend", "nonshppict", "shppict", "private", "template", "userprops", "xe", "tc",
        "annotation", "atnid", "atnauthor", "comment", "keywords", "doccomm", "title", "subject",
        "author", "operator", "company", "mmathPr", "pgdsctbl", "wgrffmtfilter"};
    for (const char *h : hidden)
        if (word == h)
            return true;
    return false;
}

class RtfParser {
public:
    // Keeps only a view of rtf, so the caller's bytes must outlive the parser. dpi sets every
    // pixel size in Emit.
    RtfParser(std::string_view rtf, int dpi) : src_(rtf), dpi_(dpi) {}

    void Build(QTextDocument &doc)
    {
        // Text still gathered when the input ends is decoded before the last paragraph is closed.
        // That paragraph takes finalPara_ and is kept only if it has runs, so text ending in \par
        // adds no empty paragraph.
        Parse();
        FlushBytes();
        current_.props = finalPara_;
        EndParagraph(/*always=*/false);
        Emit(doc);
    }

private:
    void Parse()
    {
        // The first entry is the state from before the document's opening brace, so a size of 1 at
        // '}' means the document itself closes.
        std::vector<GroupState> stack;
        GroupState state;
        while (pos_ < src_.size()) {
            const unsigned char c = static_cast<unsigned char>(src_[pos_]);
            if (c == '{') {
                ++pos_;
                // Bytes gathered so far belong to the outer group's formatting and must be decoded
                // before it can change.
                FlushBytes();
                stack.push_back(state);
                // Lets Apply know the next control word opens this group, which is where
                // destinations are named.
                groupStart_ = true;
            } else if (c == '}') {
                ++pos_;
                FlushBytes();
                // A font entry that lacks its closing ';' still ends with its group.
                if (state.dest == Dest::FontTable)
                    EndFontEntry();
                if (stack.empty())
                    return;  // a stray closing brace
                if (stack.size() == 1) {
                    finalPara_ = state.para;
                    return;  // the document's closing brace (anything after it is ignored)
                }
                state = stack.back();
                stack.pop_back();
                groupStart_ = false;
            } else if (c == '\\') {
                ++pos_;
                ControlWord(state);
            } else if (c == '\r' || c == '\n') {
                ++pos_;  // line breaks of the file carry no meaning
            } else {
                ++pos_;
                groupStart_ = false;
                Character(state, c);
            }
        }
        finalPara_ = state.para;  // a document cut short
    }

    void ControlWord(GroupState &state)
    {
        // A backslash as the last byte of the input is dropped.
        if (pos_ >= src_.size())
            return;
        const char c = src_[pos_];
        // A backslash followed by a non-letter is a one-character control symbol with no parameter
        // and no delimiter.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(state, c);
            groupStart_ = false;
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < src_.size() && std::isalpha(static_cast<unsigned char>(src_[pos_])))
            ++pos_;
        const std::string_view word = src_.substr(start, pos_ - start);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (pos_ < src_.size() && src_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        // Digits past the cap are consumed but no longer added, so the value cannot overflow and
        // fits an int: "\fs123456789012" stops at 123456789.
        while (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_]))) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (src_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            param = -param;
        // In "\b text" the blank only ends the word and is not part of the text.
        if (pos_ < src_.size() && src_[pos_] == ' ')
            ++pos_;  // the delimiting blank belongs to the control word
        // Read before clearing, because the control word itself ends the group start.
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        Apply(state, word, hasParam, static_cast<int>(param), atGroupStart);
    }

    void ControlSymbol(GroupState &state, char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // An escaped brace or backslash is ordinary text in whatever destination is current.
            Character(state, static_cast<unsigned char>(c));
            break;
        case '~':
            // A no-break space.
            AddText(state, QString(QChar(0x00A0)));
            break;
        case '_':
            // A non-breaking hyphen.
            AddText(state, QString(QChar(0x2011)));
            break;
        case '-':
            break;  // optional hyphen: not shown
        case '*':
            // Inside a skipped group the star changes nothing, since everything there is dropped
            // anyway.
            if (state.dest == Dest::Text || state.dest == Dest::FontTable ||
                state.dest == Dest::ColorTable) {
                // An ignorable destination: skip it unless it is one we read for its text.
                skipStarred_ = true;
            }
            break;
        case '\'': {
            int value = 0, digits = 0;
            // Exactly two hex digits make a byte: "\'e9" gives 0xE9 = 233. With fewer digits,
            // those read are consumed and nothing is added.
            while (digits < 2 && pos_ < src_.size() && std::isxdigit(static_cast<unsigned char>(src_[pos_]))) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(src_[pos_++])));
                value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
                ++digits;
            }
            if (digits == 2)
                AddByte(state, static_cast<unsigned char>(value));
            break;
        }
        // A backslash directly before a line break of the file acts as \par.
        case '\r':
        case '\n':
            if (state.dest == Dest::Text)
                EndParagraphWith(state);
            break;
        case '\t':
            AddText(state, QStringLiteral("\t"));
            break;
        default:
            break;
        }
    }

    void Apply(GroupState &state, std::string_view w, bool hasParam, int p, bool atGroupStart)
    {
        // A bare word or any nonzero parameter turns a toggle on, so \b and \b1 set bold and \b0
        // clears it.
        const bool on = !hasParam || p != 0;
        if (skipStarred_) {
            // The starred destination is decided by its first control word: fldrslt, pntext and
            // listtext go on as text, and every other one skips the group.
            skipStarred_ = false;
            // \*\fldrslt-like text destinations are few; everything else after \* is skipped.
            if (w != "fldrslt" && w != "pntext" && w != "listtext") {
                state.dest = Dest::Skip;
                return;
            }
        }
        if (state.dest == Dest::Skip)
            return;
        // Hidden destinations count only at a group start; elsewhere the same word falls through
        // as unknown.
        if (atGroupStart && IsHiddenDestination(w)) {
            state.dest = Dest::Skip;
            return;
        }
        if (w == "fonttbl") {
            state.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            state.dest = Dest::ColorTable;
            // A second colour table replaces the first rather than extending it.
            colours_.clear();
            colourPending_ = QColor();
            return;
        }
        // Inside the font table only \f (which closes the previous entry and starts a new one) and
        // \fcharset matter; every other word is ignored.
        if (state.dest == Dest::FontTable) {
            if (w == "f") {
                EndFontEntry();
                fontNumber_ = p;
                fontBytes_.clear();
                fontCharset_ = -1;
            } else if (w == "fcharset") {
                fontCharset_ = p;
            }
            return;
        }
        if (state.dest == Dest::ColorTable) {
            // Any colour word starts a colour at black, so "\red255;" gives pure red.
            if (!colourPending_.isValid())
                colourPending_ = QColor(0, 0, 0);
            if (w == "red")
                colourPending_.setRed(std::clamp(p, 0, 255));
            else if (w == "green")
                colourPending_.setGreen(std::clamp(p, 0, 255));
            else if (w == "blue")
                colourPending_.setBlue(std::clamp(p, 0, 255));
            return;
        }
        // Raw and \'hh bytes gather until a control word; decode them with the state they had.
        FlushBytes();

        CharProps &cp = state.chars;
        ParaProps &pp = state.para;
        // Only fonts without a usable charset fall back to this document code page.
        if (w == "ansicpg") codePage_ = p;
        else if (w == "deff") defaultFont_ = p;
        else if (w == "plain") cp = CharProps();
        else if (w == "b") cp.bold = on;
        else if (w == "i") cp.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash") cp.underline = on;
        else if (w == "ulnone") cp.underline = false;
        else if (w == "strike" || w == "striked") cp.strike = on;
        else if (w == "fs") cp.halfPoints = hasParam && p > 0 ? p : 24;
        else if (w == "f") cp.font = p;
        else if (w == "cf") cp.fore = p;
        else if (w == "cb" || w == "highlight") cp.back = p;
        else if (w == "super") cp.vertical = 1;
        else if (w == "sub") cp.vertical = -1;
        else if (w == "nosupersub") cp.vertical = 0;
        else if (w == "pard") pp = ParaProps();
        else if (w == "ql") pp.align = Qt::AlignLeft;
        else if (w == "qc") pp.align = Qt::AlignHCenter;
        else if (w == "qr") pp.align = Qt::AlignRight;
        else if (w == "qj") pp.align = Qt::AlignJustify;
        else if (w == "li") pp.left = p;
        else if (w == "ri") pp.right = p;
        else if (w == "fi") pp.first = p;
        else if (w == "sb") pp.before = p;
        else if (w == "sa") pp.after = p;
        else if (w == "uc") state.unicodeSkip = std::max(0, p);
        else if (w == "u") {
            FlushBytes();
            AddText(state, QString(QChar(static_cast<char16_t>(p < 0 ? p + 65536 : p))));
            skipFallback_ = state.unicodeSkip;
        }
        else if (w == "par" || w == "page" || w == "row" || w == "sect") EndParagraphWith(state);
        else if (w == "line") AddText(state, QString(QChar(QChar::LineSeparator)));
        else if (w == "tab" || w == "cell") AddText(state, QStringLiteral("\t"));
        else if (w == "emdash") AddText(state, QString(QChar(0x2014)));
        else if (w == "endash") AddText(state, QString(QChar(0x2013)));
        else if (w == "bullet") AddText(state, QString(QChar(0x2022)));
        else if (w == "lquote") AddText(state, QString(QChar(0x2018)));
        else if (w == "rquote") AddText(state, QString(QChar(0x2019)));
        else if (w == "ldblquote") AddText(state, QString(QChar(0x201C)));
        else if (w == "rdblquote") AddText(state, QString(QChar(0x201D)));
    }

    void Character(GroupState &state, unsigned char c)
    {
        switch (state.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            // ';' ends a font entry; every other byte is part of the font name.
            if (c == ';')
                EndFontEntry();
            else
                fontBytes_.push_back(static_cast<char>(c));
            return;
        case Dest::ColorTable:
            // Only ';' matters here. A ';' with no colour words before it stores an invalid
            // colour, which CharFormat treats as automatic.
            if (c == ';') {
                colours_.push_back(colourPending_);
                colourPending_ = QColor();
            }
            return;
        case Dest::Text:
            break;
        }
        if (c == '\t') {
            AddText(state, QStringLiteral("\t"));
            return;
        }
        // Other control characters below 0x20 are dropped.
        if (c < 0x20)
            return;
        AddByte(state, c);
    }

    void AddByte(GroupState &state, unsigned char b)
    {
        if (state.dest == Dest::FontTable) {
            fontBytes_.push_back(static_cast<char>(b));
            return;
        }
        if (state.dest != Dest::Text)
            return;
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        // The first byte fixes the formatting used to decode the whole gathered sequence.
        if (pendingBytes_.empty())
            pendingState_ = state.chars;
        pendingBytes_.push_back(static_cast<char>(b));
    }

    void AddText(GroupState &state, const QString &text)
    {
        if (state.dest == Dest::FontTable) {
            // Text produced by a control word inside the font table joins the name bytes.
            fontBytes_ += text.toStdString();
            return;
        }
        if (state.dest != Dest::Text)
            return;
        // Flushing first keeps earlier byte text ahead of this text.
        FlushBytes();
        Append(state.chars, text);
    }

    void FlushBytes()
    {
        if (pendingBytes_.empty())
            return;
        const std::string bytes = std::move(pendingBytes_);
        // Cleared explicitly because a moved-from string's content is not specified.
        pendingBytes_.clear();
        Append(pendingState_, DecodeRtfBytes(bytes, CodePageOf(pendingState_)));
    }

    // The text's own font, or \deff when none is set, supplies the code page through its charset.
    // A missing font, no charset, or a charset CharsetCodePage maps to 0 or less yields codePage_.
    int CodePageOf(const CharProps &props) const
    {
        const int number = props.font < 0 ? defaultFont_ : props.font;
        const auto it = fonts_.find(number);
        if (it != fonts_.end() && it->second.charset >= 0) {
            const int cp = CharsetCodePage(it->second.charset);
            if (cp > 0)
                return cp;
        }
        return codePage_;
    }

    void Append(const CharProps &props, const QString &text)
    {
        if (text.isEmpty())
            return;
        auto &runs = current_.runs;
        if (!runs.empty() && SameProps(runs.back().props, props))
            runs.back().text += text;
        else
            runs.push_back(Run{text, props});
    }

    static bool SameProps(const CharProps &a, const CharProps &b)
    {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.strike == b.strike && a.font == b.font && a.halfPoints == b.halfPoints &&
               a.fore == b.fore && a.back == b.back && a.vertical == b.vertical;
    }

    void EndParagraphWith(const GroupState &state)
    {
        FlushBytes();
        current_.props = state.para;
        EndParagraph(/*always=*/true);
    }

    void EndParagraph(bool always)
    {
        // Called with always=false only for the last paragraph. \par passes true, so empty
        // paragraphs in the body are kept.
        if (!always && current_.runs.empty())
            return;
        paragraphs_.push_back(std::move(current_));
        current_ = Paragraph();
    }

    void EndFontEntry()
    {
        // A value below 0 means no \f has started an entry since the last one ended, so a stray
        // ';' or '}' adds nothing.
        if (fontNumber_ < 0)
            return;
        QString name;
        if (!fontBytes_.empty()) {
            // The name is decoded with its own charset's code page when that maps to one, else
            // with the document code page.
            const int cp = fontCharset_ >= 0 && CharsetCodePage(fontCharset_) > 0
                               ? CharsetCodePage(fontCharset_)
                               : codePage_;
            name = DecodeRtfBytes(fontBytes_, cp).trimmed();
        }
        fonts_[fontNumber_] = FontEntry{name, fontCharset_};
        fontBytes_.clear();
        fontNumber_ = -1;
        fontCharset_ = -1;
    }

    int Px(int twips) const { return TwipsToPixels(twips, dpi_); }

    QTextCharFormat CharFormat(const CharProps &p) const
    {
        QTextCharFormat f;
        // A font without a name in the table leaves the family unset.
        const int number = p.font < 0 ? defaultFont_ : p.font;
        const auto it = fonts_.find(number);
        if (it != fonts_.end() && !it->second.name.isEmpty())
            f.setFontFamilies({it->second.name});
        // Sizes in whole pixels at the target resolution, as the platform's renderer lays them out.
        const double points = p.halfPoints / 2.0;
        // \fs24 is 12 pt, which is lround(12 * 96 / 72) = 16 px at 96 dpi and 20 px at 120 dpi.
        f.setProperty(QTextFormat::FontPixelSize, static_cast<int>(std::lround(points * dpi_ / 72.0)));
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.italic);
        f.setFontUnderline(p.underline);
        f.setFontStrikeOut(p.strike);
        if (p.vertical > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (p.vertical < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        // Colour index 0, an index past the table or an automatic entry gives black.
        if (p.fore > 0 && p.fore < static_cast<int>(colours_.size()) && colours_[p.fore].isValid())
            f.setForeground(colours_[p.fore]);
        else
            f.setForeground(QColor(0, 0, 0));
        // The background is set only for a valid colour entry; otherwise none is set.
        if (p.back > 0 && p.back < static_cast<int>(colours_.size()) && colours_[p.back].isValid())
            f.setBackground(colours_[p.back]);
        return f;
    }

    QTextBlockFormat BlockFormat(const ParaProps &p) const
    {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(Px(p.left));
        f.setRightMargin(Px(p.right));
        f.setTextIndent(Px(p.first));
        f.setTopMargin(Px(p.before));
        f.setBottomMargin(Px(p.after));
        return f;
    }

    void Emit(QTextDocument &doc) const
    {
        doc.clear();
        // With no margin, the paragraph indents alone set the text's distance from the edges.
        doc.setDocumentMargin(0);
        QTextCursor cursor(&doc);
        bool first = true;
        for (const Paragraph &para : paragraphs_) {
            // A cleared document already holds one block, so the first paragraph reformats it
            // instead of inserting another.
            if (first)
                cursor.setBlockFormat(BlockFormat(para.props));
            else
                cursor.insertBlock(BlockFormat(para.props));
            // An empty paragraph still takes the height of its font.
            cursor.setBlockCharFormat(CharFormat(para.runs.empty() ? CharProps() : para.runs.front().props));
            first = false;
            for (const Run &run : para.runs)
                cursor.insertText(run.text, CharFormat(run.props));
        }
    }

    std::string_view src_;
    int dpi_;
    std::size_t pos_ = 0;
    bool groupStart_ = false;
    bool skipStarred_ = false;
    int skipFallback_ = 0;
    // Used when no \ansicpg is given.
    int codePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontNumber_ = -1;
    int fontCharset_ = -1;
    std::string fontBytes_;
    std::vector<QColor> colours_;
    QColor colourPending_;
    std::string pendingBytes_;
    // Formatting of the text in pendingBytes_, taken when its first byte arrived.
    CharProps pendingState_;
    Paragraph current_;
    ParaProps finalPara_;  // the formatting of a last paragraph without \par
    std::vector<Paragraph> paragraphs_;
};

}  // namespace

bool IsRtf(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i])))
        ++i;
    // Input shorter than the prefix yields a shorter substring, which compares unequal.
    return bytes.substr(i, 5) == "{\\rtf";
}

int TwipsToPixels(int twips, int dpi)
{
    constexpr double most = 32767;
    // Computed in double so large twip counts cannot overflow: 1440 twips at 96 dpi is 96 px, and
    // 2,000,000,000 twips becomes 32767.
    return static_cast<int>(std::lround(std::clamp(twips * static_cast<double>(dpi) / 1440.0, -most, most)));
}

void ReadRtf(std::string_view rtf, QTextDocument &doc, int dpi)
{
    // A dpi of zero or below is laid out at 96.
    RtfParser reader(rtf, dpi > 0 ? dpi : 96);
    reader.Build(doc);
}
