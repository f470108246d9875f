// Tells the program of the first change to the document after each read,
// so a read is needed only when something changed. The program counts its
// own calls (loads, commands) as changes; what the user does in the page
// (typing, pasting, dropping, undoing) raises input events. An observer of
// every node would keep a record of each step of a long paste, costing far
// more memory and time than the paste itself.
//
// It also tells the program when an editing action of the user starts and
// when it has ended, so that a call waiting behind a long paste knows the
// page is at work rather than stuck.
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

  document.addEventListener('input', documentChanged, true);
  surface.documentChanged = documentChanged;

  // The action runs in the task of the event that announces it; its end is
  // the next task (a message: timers never fire with the document's own
  // scripts off). The report leaves the page at once, while it works.
  const nextTask = new MessageChannel();
  nextTask.port1.onmessage = () => reports.workEnded();
  surface.workStarted = function () {
    if (!reports)
      return;
    reports.workStarted();
    nextTask.port2.postMessage(null);
  };

  // Every read of the document calls this first.
  surface.documentRead = function () {
    changedSinceRead = false;
  };
})(globalThis.editorSurface ??= {});
