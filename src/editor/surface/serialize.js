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
    const tag = element.tagName.toUpperCase();
    return tag === 'PLAINTEXT' || (tag === 'XMP' && !xmpStaysRaw(element));
  }

  // `node` itself, or, when it holds elements written as PRE, a copy of it
  // (outside the document) with PRE elements in their place.
  function withPreWhereNeeded(node) {
    if (!Array.from(node.querySelectorAll('plaintext, xmp')).some(writtenAsPre))
      return node;
    const copy = node.cloneNode(true);
    for (const element of Array.from(copy.querySelectorAll('plaintext, xmp')).filter(writtenAsPre)) {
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
        // In a holder, so the element itself can be written as PRE too.
        const holder = document.createElement('div');
        holder.appendChild(node.cloneNode(true));
        head.push(withPreWhereNeeded(holder).innerHTML);
      } else if (node.nodeType === Node.COMMENT_NODE) {
        head.push('<!--' + node.data + '-->');
      }
    }
    return { head: head, body: withPreWhereNeeded(document.body).innerHTML };
  };
})(globalThis.editorSurface ??= {});
