#include "editor/DiaryMarkup.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace editor {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Browser markup quotes every attribute value and escapes its quotes, and
// escapes '<' in text, so outside raw-text elements a '<' followed by a
// letter, '/' or "!--" always opens a tag or a comment. The traits are those
// of HTML elements: inside SVG and MathML the parser reads by other rules.
enum TagTrait : unsigned {
    StartsLine = 1,       // the stored document puts a line break before its start tag
    KeepsWhitespace = 2,  // its white space is content
    SwallowsNewline = 4,  // the parser drops a line feed right after its start tag
    RawText = 8,          // its text stands unescaped up to its end tag
    Void = 16,            // written without an end tag
};

struct TagTraits {
    QStringView tag;
    unsigned traits;
};

constexpr TagTraits KnownTags[] = {
    {u"P", StartsLine}, {u"TD", StartsLine}, {u"TR", StartsLine}, {u"DIV", StartsLine},
    {u"TABLE", StartsLine}, {u"TBODY", StartsLine}, {u"LI", StartsLine}, {u"UL", StartsLine},
    {u"OL", StartsLine}, {u"TH", StartsLine}, {u"THEAD", StartsLine}, {u"TFOOT", StartsLine},
    {u"H1", StartsLine}, {u"H2", StartsLine}, {u"H3", StartsLine}, {u"H4", StartsLine},
    {u"H5", StartsLine}, {u"H6", StartsLine}, {u"HR", StartsLine | Void}, {u"ADDRESS", StartsLine},
    {u"BLOCKQUOTE", StartsLine}, {u"CAPTION", StartsLine}, {u"CENTER", StartsLine}, {u"COL", StartsLine | Void},
    {u"COLGROUP", StartsLine}, {u"DD", StartsLine}, {u"DIR", StartsLine}, {u"DL", StartsLine},
    {u"DT", StartsLine}, {u"FIELDSET", StartsLine}, {u"FORM", StartsLine}, {u"MENU", StartsLine},
    {u"PRE", StartsLine | KeepsWhitespace | SwallowsNewline},
    {u"TEXTAREA", KeepsWhitespace | SwallowsNewline},
    {u"LISTING", KeepsWhitespace | SwallowsNewline},
    {u"XMP", KeepsWhitespace | RawText},
    {u"SCRIPT", RawText}, {u"STYLE", RawText}, {u"IFRAME", RawText},
    {u"NOEMBED", RawText}, {u"NOFRAMES", RawText},
    {u"AREA", Void}, {u"BASE", Void}, {u"BASEFONT", Void}, {u"BGSOUND", Void}, {u"BR", Void}, {u"EMBED", Void},
    {u"FRAME", Void}, {u"IMG", Void}, {u"INPUT", Void}, {u"KEYGEN", Void}, {u"LINK", Void}, {u"META", Void},
    {u"PARAM", Void}, {u"SOURCE", Void}, {u"TRACK", Void}, {u"WBR", Void},
};

unsigned traitsOf(QStringView tag)
{
    for (const TagTraits& known : KnownTags)
        if (known.tag.size() == tag.size() && known.tag == tag)
            return known.traits;
    return 0;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isOneOf(QStringView tag, std::initializer_list<QStringView> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// How the parser reads the start tags inside an element: in SVG and MathML
// other rules hold, except at the points where the content is HTML again,
// which depend on the element's namespace and, for an annotation, on its
// encoding.
enum class Children {
    Html,        // an HTML element, or an SVG or MathML one that holds HTML
    Svg,
    MathMl,
    MathText,    // MathML text (mi, mo, mn, ms, mtext): HTML but for two MathML tags
    Annotation,  // MathML annotation-xml that holds no HTML: MathML but for SVG
};

// An element as the parser makes it: whether it is an HTML one, and how its
// own children are read.
struct Opened {
    bool html;
    Children children;
};

Opened openedInHtml(QStringView tag)
{
    if (tag == u"SVG")
        return {false, Children::Svg};
    if (tag == u"MATH")
        return {false, Children::MathMl};
    return {true, Children::Html};
}

// An annotation holds HTML only in HTML's encoding, which its attributes
// tell; until they are read it is taken to hold none.
Opened openedInMathMl(QStringView tag)
{
    if (isOneOf(tag, {u"MI", u"MO", u"MN", u"MS", u"MTEXT"}))
        return {false, Children::MathText};
    if (tag == u"ANNOTATION-XML")
        return {false, Children::Annotation};
    return {false, Children::MathMl};
}

// The element a start tag `tag` opens inside an element whose children are read as `parent`.
Opened opened(Children parent, QStringView tag)
{
    switch (parent) {
    case Children::Html:
        return openedInHtml(tag);
    case Children::Svg:
        return {false, isOneOf(tag, {u"FOREIGNOBJECT", u"DESC", u"TITLE"}) ? Children::Html : Children::Svg};
    case Children::MathText:
        return isOneOf(tag, {u"MGLYPH", u"MALIGNMARK"}) ? openedInMathMl(tag) : openedInHtml(tag);
    case Children::Annotation:
        return tag == u"SVG" ? openedInHtml(tag) : openedInMathMl(tag);
    case Children::MathMl:
        break;
    }
    return openedInMathMl(tag);
}

bool isHtmlEncoding(QStringView value)
{
    return value.compare(u"text/html", Qt::CaseInsensitive) == 0 ||
           value.compare(u"application/xhtml+xml", Qt::CaseInsensitive) == 0;
}

// Where the raw text from `from` ends: at the first "</name" the parser
// takes for an end tag, that is, followed by white space, '/' or '>'.
qsizetype rawTextEnd(QStringView markup, qsizetype from, QStringView name)
{
    const QString endTag = QStringLiteral("</") + name.toString();
    for (qsizetype end = markup.indexOf(endTag, from, Qt::CaseInsensitive); end >= 0;
         end = markup.indexOf(endTag, end + 1, Qt::CaseInsensitive)) {
        const qsizetype after = end + endTag.size();
        if (after < markup.size() && (isSpace(markup[after]) || markup[after] == u'/' || markup[after] == u'>'))
            return end;
    }
    return markup.size();
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Values the component left unquoted: nothing a parser could read differently.
bool isPlainValue(QStringView value)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value) {
        const bool plain = isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' || c == u'#' ||
                           c == u'-';
        if (!plain)
            return false;
    }
    return true;
}

class MarkupWriter {
public:
    explicit MarkupWriter(qsizetype expectedSize) { out_.reserve(expectedSize + expectedSize / 16 + 256); }

    void put(QStringView text) { out_ += text; }
    bool atLineStart() const { return !out_.isEmpty() && (out_.back() == u'\n' || out_.back() == u'\r'); }
    // A line break only where the text does not already have one, so the
    // white space the break becomes on reading is not doubled next time.
    void startLine()
    {
        if (!atLineStart())
            out_ += CrLf;
    }

    void putMarkup(QStringView markup);
    // Every line end as CR LF.
    QString text() const;

private:
    qsizetype putTag(QStringView markup, qsizetype at);
    void setTag(QStringView name);

    void closeElement(QStringView name);

    // An element whose end tag has not been written yet.
    struct OpenElement {
        QStringView name;  // as in the markup being written
        unsigned traits;   // as an HTML element; none in SVG and MathML
        Children children;
    };
    Children children() const { return open_.empty() ? Children::Html : open_.back().children; }

    QString out_;
    QString tag_;  // the tag being written, upper case; reused to spare allocations
    int keepWhitespace_ = 0;  // depth of elements whose white space is content
    std::vector<OpenElement> open_;
};

void MarkupWriter::putMarkup(QStringView markup)
{
    // Each piece of markup is whole: nothing stays open from the one before.
    open_.clear();
    keepWhitespace_ = 0;
    qsizetype textStart = 0;
    qsizetype at = 0;
    while ((at = markup.indexOf(u'<', at)) >= 0) {
        const QStringView rest = markup.mid(at);
        const bool comment = rest.startsWith(u"<!--");
        const bool tag = rest.size() > 1 && (isAsciiLetter(rest[1]) || (rest[1] == u'/' && rest.size() > 2 && isAsciiLetter(rest[2])));
        if (!comment && !tag) {
            ++at;
            continue;
        }
        put(markup.mid(textStart, at - textStart));
        if (comment) {
            const qsizetype end = markup.indexOf(u"-->", at + 4);
            const qsizetype next = end < 0 ? markup.size() : end + 3;
            put(markup.mid(at, next - at));
            at = next;
        } else {
            at = putTag(markup, at);
        }
        textStart = at;
    }
    put(markup.mid(textStart));
}

// Writes the tag at `at` (and a raw-text element's text after it); returns
// where the markup goes on.
qsizetype MarkupWriter::putTag(QStringView markup, qsizetype at)
{
    const bool closing = markup[at + 1] == u'/';
    qsizetype i = at + (closing ? 2 : 1);
    const qsizetype nameStart = i;
    while (i < markup.size() && !isSpace(markup[i]) && markup[i] != u'/' && markup[i] != u'>')
        ++i;
    const QStringView name = markup.mid(nameStart, i - nameStart);
    setTag(name);
    const QString& tag = tag_;

    if (closing) {
        while (i < markup.size() && markup[i] != u'>')
            ++i;
        put(u"</");
        put(tag);
        put(u">");
        closeElement(name);
        return std::min(i + 1, markup.size());
    }
    Opened element = opened(children(), tag);
    const unsigned traits = element.html ? traitsOf(tag) : 0;

    if (!keepWhitespace_ && (traits & StartsLine))
        startLine();
    put(u"<");
    put(tag);
    // Attributes: name="value", the value free of unescaped quotes.
    while (i < markup.size() && markup[i] != u'>') {
        if (isSpace(markup[i]) || markup[i] == u'/') {
            ++i;
            continue;
        }
        const qsizetype attributeStart = i++;  // a name may begin with '='
        while (i < markup.size() && !isSpace(markup[i]) && markup[i] != u'=' && markup[i] != u'>')
            ++i;
        put(u" ");
        put(markup.mid(attributeStart, i - attributeStart));
        if (i + 1 < markup.size() && markup[i] == u'=' && markup[i + 1] == u'"') {
            const qsizetype valueStart = i + 2;
            qsizetype valueEnd = markup.indexOf(u'"', valueStart);
            if (valueEnd < 0)
                valueEnd = markup.size();
            const QStringView value = markup.mid(valueStart, valueEnd - valueStart);
            if (element.children == Children::Annotation && isHtmlEncoding(value) &&
                markup.mid(attributeStart, i - attributeStart).compare(u"encoding", Qt::CaseInsensitive) == 0)
                element.children = Children::Html;
            if (isPlainValue(value)) {
                put(u"=");
                put(value);
            } else if (!value.isEmpty()) {
                put(u"=\"");
                put(value);
                put(u"\"");
            }
            i = valueEnd + 1;
        }
    }
    put(u">");
    const qsizetype next = std::min(i + 1, markup.size());
    if (!(traits & Void))
        open_.push_back({name, traits, element.children});
    if (traits & KeepsWhitespace)
        ++keepWhitespace_;
    if ((traits & SwallowsNewline) && next < markup.size() && markup[next] == u'\n')
        put(CrLf);
    if (!(traits & RawText))
        return next;
    // Raw text runs unescaped to the element's end tag.
    const qsizetype end = rawTextEnd(markup, next, name);
    put(markup.mid(next, end - next));
    return end;
}

// Closes the innermost open element of that name, and any left open inside
// it; an end tag that closes nothing changes nothing.
void MarkupWriter::closeElement(QStringView name)
{
    const auto element = std::find_if(open_.rbegin(), open_.rend(), [name](const OpenElement& e) { return e.name == name; });
    if (element == open_.rend())
        return;
    for (auto closed = open_.rbegin(); closed != std::next(element); ++closed)
        if (closed->traits & KeepsWhitespace)
            --keepWhitespace_;
    open_.erase(std::next(element).base(), open_.end());
}

// Upper case for ASCII letters only: the parser folds no other letters, and
// one that upper-cases to ASCII ("ı" to "I") would name another element.
void MarkupWriter::setTag(QStringView name)
{
    tag_.resize(name.size());
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = name[k].unicode();
        tag_[k] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c);
    }
}

QString MarkupWriter::text() const
{
    QString text;
    text.reserve(out_.size() + out_.size() / 32);
    const QStringView out(out_);
    qsizetype from = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] != u'\r' && out[i] != u'\n')
            continue;
        text += out.mid(from, i - from);
        text += CrLf;
        if (out[i] == u'\r' && i + 1 < out.size() && out[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    text += out.mid(from);
    return text;
}

}  // namespace

QString diaryDocument(const QStringList& headMarkup, const QString& bodyMarkup)
{
    MarkupWriter writer(bodyMarkup.size());
    writer.put(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n");
    writer.put(u"<HTML><HEAD><TITLE></TITLE>\r\n");
    writer.put(u"<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR>");
    for (const QString& part : headMarkup) {
        writer.put(CrLf);
        writer.putMarkup(part);
    }
    writer.put(u"</HEAD>\r\n<BODY>");
    writer.putMarkup(bodyMarkup);
    writer.put(u"</BODY></HTML>");
    return writer.text();
}

}  // namespace editor
