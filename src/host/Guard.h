#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace host {

// Every event handler of the module runs through this guard: an exception
// that leaves a handler goes to the installed handler (the error window once
// DBSync has run; before that the raw message is shown as an error box), and
// the silent abort is swallowed. Nothing escapes into Qt's event loop.

using ExceptionHandler = std::function<void(QObject* sender, const std::exception& e)>;

// An empty handler puts the default path back.
void setExceptionHandler(ExceptionHandler handler);

// Deals with the exception being handled; call only inside a catch block.
void handleCurrentException(QObject* sender);

template <class F> void runGuarded(QObject* sender, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        handleCurrentException(sender);
    }
}

// Wraps a handler for QObject::connect:
//   connect(button, &QPushButton::clicked, this, host::guarded(this, [this] { ... }));
template <class F> auto guarded(QObject* sender, F handler) {
    return [sender, handler = std::move(handler)](auto&&... args) mutable {
        runGuarded(sender, [&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace host
