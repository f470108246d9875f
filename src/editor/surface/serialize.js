// The live document as the browser serializes it, for the program to write
// out in the diary's form: the markup of each head element or comment that
// is kept (not the title nor the generator tag), then the body's markup.
// The browser's serializer is native; a walk over the nodes from this script
// world would cost far more on a long entry.
(function (surface) {
  'use strict';

  function isFixedHeadPart(node) {
    if (node.nodeType !== Node.ELEMENT_NODE)
      return false;
    const tag = node.tagName.toUpperCase();
    return tag === 'TITLE' || (tag === 'META' && (node.getAttribute('name') || '').toUpperCase() === 'GENERATOR');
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

  // PLAINTEXT never ends: all that follows it, the document's own end
  // included, would read back as its text. It and an XMP that cannot stay
  // raw are written as PRE, which shows the same and reads back as written.
  function writtenAsPre(element) {
    const tag = element.localName;
    return tag === 'plaintext' || (tag === 'xmp' && !xmpStaysRaw(element));
  }

  // Elements whose text the browser writes as it is, up to their end tag.
  const rawTextTags = ['script', 'style', 'iframe', 'noembed', 'noframes'];

  // Raw text is written as it stands, then the element's end tag, and read
  // back up to the first end tag: it must hold none of its own. A script
  // that "<!--" and "<script" in its text leave open would swallow what
  // follows it on reading, the rest of the document once more at every
  // save; the browser itself reads such a text back to tell.
  function rawTextStandsAlone(element) {
    const tag = element.localName;
    const text = element.textContent;
    if (new RegExp('</' + tag + '[\\t\\n\\f\\r />]', 'i').test(text))
      return false;
    if (tag !== 'script' || !text.includes('<!--'))
      return true;
    const read = new DOMParser().parseFromString('<script>' + text + '</script>', 'text/html').querySelector('script');
    return read !== null && read.text === text;
  }

  // The text with what opens an escape or ends the element broken by a
  // backslash, which script and style sheet languages read as nothing.
  function rawTextStandingAlone(element) {
    const tag = element.localName;
    const opening = tag === 'script' ? /<(!--|\/script)/gi : new RegExp('<(/' + tag + ')', 'gi');
    return element.textContent.replace(opening, '<\\$1');
  }

  function isHtml(element) {
    return element.namespaceURI === 'http://www.w3.org/1999/xhtml';
  }

  function needsRewriting(element) {
    if (!isHtml(element))
      return false;
    if (rawTextTags.includes(element.localName))
      return !rawTextStandsAlone(element);
    return writtenAsPre(element);
  }

  const rewrittenSelector = 'plaintext, xmp, ' + rawTextTags.join(', ');

  // The elements under `root` that are written otherwise than the browser
  // would, template contents included. Only an HTML template keeps its
  // content apart; one in SVG or MathML is a plain element, whose children
  // the search has already met.
  function elementsToRewrite(root) {
    const found = Array.from(root.querySelectorAll(rewrittenSelector)).filter(needsRewriting);
    for (const template of root.querySelectorAll('template')) {
      if (isHtml(template))
        found.push(...elementsToRewrite(template.content));
    }
    return found;
  }

  // `node` itself, or, when some of its elements are written otherwise, a
  // copy of it (outside the live document) with those rewritten.
  function forWriting(node) {
    if (elementsToRewrite(node).length === 0)
      return node;
    const copy = node.cloneNode(true);
    for (const element of elementsToRewrite(copy)) {
      if (rawTextTags.includes(element.localName)) {
        element.textContent = rawTextStandingAlone(element);
        continue;
      }
      const pre = document.createElement('pre');
      for (const attribute of element.attributes)
        pre.setAttribute(attribute.name, attribute.value);
      pre.append(...element.childNodes);
      element.replaceWith(pre);
    }
    return copy;
  }

  surface.documentMarkup = function () {
    surface.documentRead();
    const head = [];
    for (let node = document.head.firstChild; node; node = node.nextSibling) {
      if (isFixedHeadPart(node))
        continue;
      if (node.nodeType === Node.ELEMENT_NODE) {
        // In a holder, so the element itself can be rewritten too.
        const holder = document.createElement('div');
        holder.appendChild(node.cloneNode(true));
        head.push(forWriting(holder).innerHTML);
      } else if (node.nodeType === Node.COMMENT_NODE) {
        head.push('<!--' + node.data + '-->');
      }
    }
    return { head: head, body: forWriting(document.body).innerHTML };
  };
})(globalThis.editorSurface ??= {});
