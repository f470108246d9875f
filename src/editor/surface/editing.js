// The editing side of the surface: loading a document, browse mode, the
// browser's own editing commands, links, find, and what the clipboard
// actions need to know to wait for their effect.
(function (surface) {
  'use strict';

  function elementOf(node) {
    return node && node.nodeType === Node.ELEMENT_NODE ? node : node && node.parentElement;
  }

  // Browse mode locks also the elements that carry contenteditable="true"
  // of their own: a style sheet kept outside the document, so it is never
  // stored, makes everything read-only.
  const browseModeSheet = new CSSStyleSheet();
  browseModeSheet.replaceSync('* { -webkit-user-modify: read-only !important; }');

  // Editable as the engine decides it: isContentEditable alone still says
  // yes for those elements while the browse-mode sheet holds them.
  surface.isEditable = function (element) {
    return Boolean(element && element.isContentEditable && getComputedStyle(element).webkitUserModify !== 'read-only');
  };

  function selectionIsEditable() {
    const selection = document.getSelection();
    return surface.isEditable(selection.rangeCount > 0 && elementOf(selection.anchorNode));
  }

  // Commands need a caret in the document; before the first click there is none.
  function ensureCaret() {
    const selection = document.getSelection();
    if (selection.rangeCount === 0 || !document.body.contains(selection.anchorNode))
      selection.collapse(document.body, 0);
  }

  surface.setDocument = function (html, browseMode) {
    // A parsed document's scripts are inert; moving its nodes in keeps them so.
    const parsed = new DOMParser().parseFromString(html, 'text/html');
    const adopted = (parent) => {
      const fragment = document.createDocumentFragment();
      while (parent.firstChild)
        fragment.appendChild(document.adoptNode(parent.firstChild));
      return fragment;
    };
    document.head.replaceChildren(adopted(parsed.head));
    document.body.replaceChildren(adopted(parsed.body));
    surface.setBrowseMode(browseMode);
    document.getSelection().removeAllRanges();
  };

  // How the surface shows every document, kept outside it. The toolbar lies
  // over the surface's top edge: margins as wide as the old editing
  // component's keep the first line below it. There is no Flash player: an
  // embedded film shows as the empty box it takes, so that the user sees
  // where it stands.
  const shownSheet = new CSSStyleSheet();
  shownSheet.replaceSync('body { margin: 15px 10px; } embed { outline: 1px dashed #8fa3b8; }');
  document.adoptedStyleSheets = [shownSheet];

  surface.setBrowseMode = function (browseMode) {
    document.body.contentEditable = browseMode ? 'false' : 'true';
    document.adoptedStyleSheets = browseMode ? [shownSheet, browseModeSheet] : [shownSheet];
  };

  surface.selectionIsEditable = function () {
    ensureCaret();
    return selectionIsEditable();
  };

  surface.command = function (name, value) {
    ensureCaret();
    document.execCommand('styleWithCSS', false, false);
    document.execCommand(name, false, value);
  };

  // The address of the link around the caret, or ''.
  surface.currentLink = function () {
    const selection = document.getSelection();
    const element = selection.rangeCount > 0 && elementOf(selection.anchorNode);
    const link = element && element.closest('a[href]');
    return link ? link.getAttribute('href') : '';
  };

  // An empty selection gets the address itself as the link's text.
  surface.createLink = function (url) {
    ensureCaret();
    const selection = document.getSelection();
    if (selection.isCollapsed)
      document.execCommand('insertText', false, url);
    if (selection.isCollapsed) {
      const text = selection.anchorNode;
      const end = selection.anchorOffset;
      if (text.nodeType === Node.TEXT_NODE && end >= url.length)
        selection.setBaseAndExtent(text, end - url.length, text, end);
    }
    document.execCommand('createLink', false, url);
  };

  // With only a caret inside a link, the whole link goes.
  surface.unlink = function () {
    const selection = document.getSelection();
    if (selection.rangeCount > 0 && selection.isCollapsed) {
      const element = elementOf(selection.anchorNode);
      const link = element && element.closest('a[href]');
      if (link)
        selection.selectAllChildren(link);
    }
    document.execCommand('unlink');
  };

  // Selects the next match from the current selection, wrapping round, and
  // gives its box in the view; null when there is none.
  surface.find = function (text, matchCase, backwards) {
    if (text.length === 0 || !window.find(text, matchCase, backwards, true, false, false, false))
      return null;
    const box = document.getSelection().getRangeAt(0).getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  };

  // What the browser writes for runs of blanks, so they show as typed.
  function keptBlanks(line) {
    return line.replace(/^ | (?= )| $/g, '\u00a0');
  }

  function keepsWhitespace(element) {
    return /^(pre|break-spaces)/.test(getComputedStyle(element).whiteSpace);
  }

  function enclosingBlock(node) {
    for (let element = elementOf(node); element && element !== document.body; element = element.parentElement) {
      const display = getComputedStyle(element).display;
      if (display === 'block' || display === 'list-item')
        return element;
    }
    return null;
  }

  // Several lines of plain text go in as one insertion of finished lines:
  // the browser's own paste edits line by line and takes time growing with
  // the square of the length (minutes for a few megabytes). The first line
  // joins the text before the caret and the last the text after it, as the
  // browser's paste does; the lines between become blocks of the kind the
  // caret stands in. True when the paste was done here.
  function pasteLines(text) {
    const selection = document.getSelection();
    if (selection.rangeCount === 0 || !selectionIsEditable())
      return false;
    const lines = text.split(/\r\n|\r|\n/);
    if (!selection.isCollapsed)
      document.execCommand('delete');
    if (keepsWhitespace(elementOf(selection.anchorNode))) {
      const range = selection.getRangeAt(0);
      const pasted = document.createTextNode(lines.join('\n'));
      range.insertNode(pasted);
      selection.collapse(pasted, pasted.length);
      surface.documentChanged();
      return true;
    }
    if (lines[0])
      document.execCommand('insertText', false, lines[0]);
    document.execCommand('insertParagraph');
    const block = enclosingBlock(selection.anchorNode);
    if (!block) {
      document.execCommand('insertText', false, lines.slice(1).join('\n'));
      return true;
    }
    const between = document.createDocumentFragment();
    for (const line of lines.slice(1, -1)) {
      const lineBlock = document.createElement(block.tagName);
      if (line)
        lineBlock.textContent = keptBlanks(line);
      else
        lineBlock.appendChild(document.createElement('br'));
      between.appendChild(lineBlock);
    }
    block.before(between);
    const last = lines[lines.length - 1];
    if (last)
      document.execCommand('insertText', false, last);
    surface.documentChanged();
    return true;
  }

  document.addEventListener('paste', (event) => {
    const data = event.clipboardData;
    if (!data || data.types.length !== 1 || data.types[0] !== 'text/plain')
      return;
    const text = data.getData('text/plain');
    if (/[\r\n]/.test(text) && pasteLines(text))
      event.preventDefault();
  });

  let clipboardEventSeen = false;
  for (const type of ['copy', 'cut', 'paste'])
    document.addEventListener(type, () => { clipboardEventSeen = true; }, true);
  for (const type of ['cut', 'paste', 'drop'])
    document.addEventListener(type, surface.workStarted, true);

  surface.beginClipboardAction = function () {
    ensureCaret();
    clipboardEventSeen = false;
    const selection = document.getSelection();
    return { selected: !selection.isCollapsed, editable: selectionIsEditable() };
  };

  surface.clipboardEventSeen = function () {
    return clipboardEventSeen;
  };
})(globalThis.editorSurface ??= {});
