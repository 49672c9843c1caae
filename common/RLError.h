#pragma once

#include <QString>

#include <exception>

namespace rl {

// The one base of every error the system raises. It carries the message that
// the top-level handlers show to the user.
class RLError : public std::exception {
public:
    explicit RLError(QString message);

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Ends an operation the user cancelled. Never shown.
class RLAbort : public std::exception {
public:
    const char* what() const noexcept override { return "aborted"; }
};

}  // namespace rl
