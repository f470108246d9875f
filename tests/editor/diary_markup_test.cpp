// The diary's form of the browser's markup, without a page: the cases where
// the two differ, and markup that only looks like a tag.
#include "editor/DiaryMarkup.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// The fixed start diaryDocument writes before any head parts; the DiaryDocument test below appends
// to it.
const QString Head = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML><HEAD><TITLE></TITLE>\r\n"
    "<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR>");

// Wraps the markup in a full document with no head parts and keeps only what lies between
// "</HEAD>\r\n<BODY>" and the closing "</BODY></HTML>", so each case compares body markup alone.
QString body(const QString& markup)
{
    const QString document = diaryDocument({}, markup);
    const QString open = QStringLiteral("</HEAD>\r\n<BODY>");
    // The opening marker is 15 characters and the closing one 14, so for "<p>x</p>" the document
    // ends "<BODY>\r\n<P>x</P></BODY></HTML>" and this gives "\r\n<P>x</P>".
    return document.mid(document.indexOf(open) + open.size()).chopped(int(qstrlen("</BODY></HTML>")));
}

// browser holds markup as the browser writes it and diary the expected body; both are compared as
// std::string so a failure prints readable text.
struct Case {
    const char* browser;
    const char* diary;
};

class BodyMarkup : public ::testing::TestWithParam<Case> {};

TEST_P(BodyMarkup, IsWrittenInTheDiaryForm)
{
    EXPECT_EQ(body(QString::fromUtf8(GetParam().browser)).toStdString(), GetParam().diary);
}

// Read from the cases: tag names go upper case, a block element such as P, TABLE or TR starts on a
// new CR LF line while inline ones do not, simple attribute values lose their quotes and an empty
// one its value, a bare LF or CR in text becomes CR LF, and text in STYLE, SCRIPT, XMP and
// comments is copied as it stands.
INSTANTIATE_TEST_SUITE_P(Cases, BodyMarkup, ::testing::Values(
    Case{"<p>a</p><p>b</p>", "\r\n<P>a</P>\r\n<P>b</P>"},
    Case{"x<br>y<b>z</b>", "x<BR>y<B>z</B>"},
    Case{"<p>a</p>\n<p>b</p>", "\r\n<P>a</P>\r\n<P>b</P>"},
    Case{"a\nb\r\nc\rd", "a\r\nb\r\nc\r\nd"},
    Case{"<font color=\"#ff0000\" size=\"4\" face=\"宋体\">x</font>", "<FONT color=#ff0000 size=4 face=\"宋体\">x</FONT>"},
    Case{"<img alt=\"\" src=\"a b.png\">", "<IMG alt src=\"a b.png\">"},
    Case{"<a href=\"x?a=1&amp;b=&quot;2&quot;\" title=\"a>b<c\">t</a>", "<A href=\"x?a=1&amp;b=&quot;2&quot;\" title=\"a>b<c\">t</A>"},
    Case{"<p title=\"line\none\">t</p>", "\r\n<P title=\"line\r\none\">t</P>"},
    Case{"a &lt;p&gt; &amp;&nbsp;b", "a &lt;p&gt; &amp;&nbsp;b"},
    Case{"<pre>\n\nx\n<p>y</p></pre><p>z</p>", "\r\n<PRE>\r\n\r\n\r\nx\r\n<P>y</P></PRE>\r\n<P>z</P>"},
    Case{"<pre>x<p>y</p><div>z</div></pre>", "\r\n<PRE>x<P>y</P><DIV>z</DIV></PRE>"},
    Case{"<textarea>\nkept</textarea>", "<TEXTAREA>\r\n\r\nkept</TEXTAREA>"},
    // Inside SVG and MathML no element swallows a line feed or holds raw
    // text, except where their content is HTML again.
    Case{"<svg><textarea>\nx</textarea><style>a &lt; b</style></svg>",
         "<SVG><TEXTAREA>\r\nx</TEXTAREA><STYLE>a &lt; b</STYLE></SVG>"},
    Case{"<svg><foreignObject><textarea>\nx</textarea></foreignObject><p>y</p></svg>",
         "<SVG><FOREIGNOBJECT><TEXTAREA>\r\n\r\nx</TEXTAREA></FOREIGNOBJECT><P>y</P></SVG>"},
    Case{"<math><desc><textarea>\nx</textarea></desc><mi><textarea>\ny</textarea><mglyph><pre>\nz</pre></mglyph></mi></math>",
         "<MATH><DESC><TEXTAREA>\r\nx</TEXTAREA></DESC><MI><TEXTAREA>\r\n\r\ny</TEXTAREA>"
         "<MGLYPH><PRE>\r\nz</PRE></MGLYPH></MI></MATH>"},
    Case{"<math><annotation-xml><pre>\nx</pre></annotation-xml>"
         "<annotation-xml encoding=\"text/html\"><pre>\ny</pre></annotation-xml></math>",
         "<MATH><ANNOTATION-XML><PRE>\r\nx</PRE></ANNOTATION-XML>"
         "<ANNOTATION-XML encoding=\"text/html\">\r\n<PRE>\r\n\r\ny</PRE></ANNOTATION-XML></MATH>"},
    Case{"<svg><desc><desc></desc><br><textarea>\nx</textarea></desc></svg>",
         "<SVG><DESC><DESC></DESC><BR><TEXTAREA>\r\n\r\nx</TEXTAREA></DESC></SVG>"},
    Case{"<style>a { content: '</style' }</style><p>b</p>", "<STYLE>a { content: '</style' }</STYLE>\r\n<P>b</P>"},
    Case{"<scr\u0131pt>x</scr\u0131pt>", "<SCR\u0131PT>x</SCR\u0131PT>"},
    Case{"<p =a=\"1\" b\"c=\"\">x</p>", "\r\n<P =a=1 b\"c>x</P>"},
    Case{"<style>p>b{}</style><script>if (a<b) x='</p>';</script>", "<STYLE>p>b{}</STYLE><SCRIPT>if (a<b) x='</p>';</SCRIPT>"},
    Case{"<xmp><p>raw</xmp>", "<XMP><p>raw</XMP>"},
    Case{"<!-- <p>not a tag</p> -->x", "<!-- <p>not a tag</p> -->x"},
    Case{"<table><tbody><tr><td>1</td></tr></tbody></table>",
         "\r\n<TABLE>\r\n<TBODY>\r\n<TR>\r\n<TD>1</TD></TR></TBODY></TABLE>"},
    Case{"<svg viewBox=\"0 0 1 1\"><foreignObject>x</foreignObject></svg>",
         "<SVG viewBox=\"0 0 1 1\"><FOREIGNOBJECT>x</FOREIGNOBJECT></SVG>"},
    Case{"", ""}));

// Each head part follows the META on its own CR LF line, in the order given and upper-cased like
// the body, ahead of </HEAD>.
TEST(DiaryDocument, KeepsHeadPartsEachOnItsOwnLine)
{
    EXPECT_EQ(diaryDocument({"<style>p { color: red }</style>", "<!--note-->"}, "<p>x</p>"),
              Head + "\r\n<STYLE>p { color: red }</STYLE>\r\n<!--note--></HEAD>\r\n<BODY>\r\n<P>x</P></BODY></HTML>");
}

}  // namespace
}  // namespace editor
