#pragma once

#include <QObject>

#include <functional>

namespace rt {

// Lets a signal found by name at run time call a function.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    SignalRelay(QObject* parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}

public slots:
    void relay() { call_(); }

private:
    std::function<void()> call_;
};

}  // namespace rt
