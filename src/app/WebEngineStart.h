#pragma once

class QWidget;

namespace app {

// Starts the engine side of `main`'s web views (the editor and the web
// panel) as soon as `login` or `main` has been painted for the first time,
// so the login window shows without waiting for the web engine and the
// engine is built while the password is typed. A call into a view before
// that starts its engine at once and waits for it.
void startWebEnginesAfterFirstPaint(QWidget& login, QWidget& main);

}  // namespace app
