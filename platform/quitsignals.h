// SPDX-License-Identifier: GPL-3.0-or-later
// The system's requests to end the program (logout, shutdown, kill, Ctrl+C in a terminal) delivered
// into the event loop, so that the program ends as when its user closes it.
#pragma once

#include <QObject>

#include <functional>

namespace platform {

// While it lives, SIGTERM, SIGINT and SIGHUP call quit from the event loop instead of ending the
// process at once. Does nothing where the system has no such signals.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> m_quit;
};

} // namespace platform
