// Writes the live document out the way the diary stores it: upper-case tag
// names, CR LF line ends, a fixed head, then exactly "<BODY>". The output is
// a fixed point: writing it back and reading again gives the same text.
(function (surface) {
  'use strict';

  const CRLF = '\r\n';
  const VOID = new Set(['AREA', 'BASE', 'BASEFONT', 'BGSOUND', 'BR', 'COL', 'EMBED', 'FRAME', 'HR', 'IMG',
    'INPUT', 'KEYGEN', 'LINK', 'META', 'PARAM', 'SOURCE', 'TRACK', 'WBR']);
  // Elements whose content the parser reads as text up to their end tag.
  const RAW_TEXT = new Set(['SCRIPT', 'STYLE', 'XMP', 'IFRAME', 'NOEMBED', 'NOFRAMES']);
  const KEEPS_WHITESPACE = new Set(['PRE', 'TEXTAREA', 'LISTING', 'XMP']);
  // The parser drops a line feed right after these start tags.
  const SWALLOWS_FIRST_NEWLINE = new Set(['PRE', 'TEXTAREA', 'LISTING']);
  // Elements that start on a line of their own, as the original component wrote them.
  const STARTS_LINE = new Set(['ADDRESS', 'BLOCKQUOTE', 'CAPTION', 'CENTER', 'COL', 'COLGROUP', 'DD', 'DIR',
    'DIV', 'DL', 'DT', 'FIELDSET', 'FORM', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'HR', 'LI', 'MENU', 'OL', 'P',
    'PRE', 'TABLE', 'TBODY', 'TD', 'TFOOT', 'TH', 'THEAD', 'TR', 'UL']);
  const TEXT_ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '\u00a0': '&nbsp;' };
  const ATTRIBUTE_ESCAPES = { '&': '&amp;', '"': '&quot;', '\u00a0': '&nbsp;' };
  // Values the component left unquoted: nothing a parser could read differently.
  const PLAIN_VALUE = /^[A-Za-z0-9_.#-]+$/;

  function crlf(text) {
    return text.replace(/\r\n?|\n/g, CRLF);
  }

  function escapeText(text) {
    return crlf(text.replace(/[&<>\u00a0]/g, (c) => TEXT_ESCAPES[c]));
  }

  function attributeText(element) {
    let out = '';
    for (const attribute of element.attributes) {
      out += ' ' + attribute.name;
      const value = attribute.value;
      if (value === '')
        continue;
      out += PLAIN_VALUE.test(value)
        ? '=' + value
        : '="' + crlf(value.replace(/[&"\u00a0]/g, (c) => ATTRIBUTE_ESCAPES[c])) + '"';
    }
    return out;
  }

  class Writer {
    constructor() {
      this.parts = [];
      this.atLineStart = true;
    }
    put(text) {
      if (text.length === 0)
        return;
      this.parts.push(text);
      this.atLineStart = text.endsWith('\n');
    }
    // A line break only where the text does not already have one, so the
    // white space the break becomes on reading is not doubled next time.
    startLine() {
      if (!this.atLineStart)
        this.put(CRLF);
    }
    text() {
      return this.parts.join('');
    }
  }

  function writeChildren(parent, writer, keepWhitespace) {
    for (let child = parent.firstChild; child; child = child.nextSibling)
      writeNode(child, writer, keepWhitespace);
  }

  // An XMP, unlike the hidden raw-text elements, is shown and edited: what
  // the user puts into it (markup, its own end tag as text) would not read
  // back as raw text.
  function xmpStaysRaw(element) {
    for (let child = element.firstChild; child; child = child.nextSibling) {
      if (child.nodeType !== Node.TEXT_NODE)
        return false;
    }
    return !element.textContent.toUpperCase().includes('</XMP');
  }

  // The tag the element is written as. PLAINTEXT never ends: all that
  // follows it, the document's own end included, would read back as its
  // text. It and an XMP that cannot stay raw are written as PRE, which
  // shows the same and reads back as written.
  function writtenTag(element) {
    const tag = element.tagName.toUpperCase();
    if (tag === 'PLAINTEXT' || (tag === 'XMP' && !xmpStaysRaw(element)))
      return 'PRE';
    return tag;
  }

  function writeNode(node, writer, keepWhitespace) {
    switch (node.nodeType) {
      case Node.ELEMENT_NODE:
        writeElement(node, writer, keepWhitespace);
        break;
      case Node.TEXT_NODE: {
        const parent = node.parentNode;
        const raw = parent && parent.nodeType === Node.ELEMENT_NODE && RAW_TEXT.has(writtenTag(parent));
        writer.put(raw ? crlf(node.data) : escapeText(node.data));
        break;
      }
      case Node.COMMENT_NODE:
        writer.put('<!--' + crlf(node.data) + '-->');
        break;
    }
  }

  function writeElement(element, writer, keepWhitespace) {
    const tag = writtenTag(element);
    if (!keepWhitespace && STARTS_LINE.has(tag))
      writer.startLine();
    writer.put('<' + tag + attributeText(element) + '>');
    if (VOID.has(tag))
      return;
    const first = element.firstChild;
    if (SWALLOWS_FIRST_NEWLINE.has(tag) && first && first.nodeType === Node.TEXT_NODE && first.data.startsWith('\n'))
      writer.put(CRLF);
    const content = tag === 'TEMPLATE' ? element.content : element;
    writeChildren(content, writer, keepWhitespace || KEEPS_WHITESPACE.has(tag));
    writer.put('</' + tag + '>');
  }

  function isFixedHeadPart(node) {
    if (node.nodeType !== Node.ELEMENT_NODE)
      return false;
    const tag = node.tagName.toUpperCase();
    return tag === 'TITLE' || (tag === 'META' && (node.getAttribute('name') || '').toUpperCase() === 'GENERATOR');
  }

  surface.documentHtml = function () {
    const writer = new Writer();
    writer.put('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">' + CRLF);
    writer.put('<HTML><HEAD><TITLE></TITLE>' + CRLF);
    writer.put('<META content="Microsoft DHTML Editing Control" name=GENERATOR>');
    for (let node = document.head.firstChild; node; node = node.nextSibling) {
      const kept = (node.nodeType === Node.ELEMENT_NODE || node.nodeType === Node.COMMENT_NODE) && !isFixedHeadPart(node);
      if (kept) {
        writer.put(CRLF);
        writeNode(node, writer, false);
      }
    }
    writer.put('</HEAD>' + CRLF + '<BODY>');
    writeChildren(document.body, writer, false);
    writer.put('</BODY></HTML>');
    return writer.text();
  };
})(globalThis.editorSurface ??= {});
