// Tells the program of the first change to the document after each read,
// so a read is needed only when something changed; typing, pasting, commands
// and loads all change the tree.
(function (surface) {
  'use strict';

  let reports = null;
  let unreported = false;
  // Nothing has been read yet, so the program counts the new document as
  // changed already: the first report is due after the first read.
  let changedSinceRead = true;

  function documentChanged() {
    if (changedSinceRead)
      return;
    changedSinceRead = true;
    if (reports)
      reports.documentChanged();
    else
      unreported = true;
  }

  new QWebChannel(qt.webChannelTransport, (channel) => {
    reports = channel.objects.reports;
    if (unreported)
      reports.documentChanged();
  });

  new MutationObserver(documentChanged)
    .observe(document, { subtree: true, childList: true, attributes: true, characterData: true });

  // Every read of the document calls this first.
  surface.documentRead = function () {
    changedSinceRead = false;
  };
})(globalThis.editorSurface ??= {});
