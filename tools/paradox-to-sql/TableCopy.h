#pragma once

#include "SourceTables.h"
#include "Target.h"
#include "common/RLError.h"

#include <atomic>
#include <functional>

namespace rl::import {

class ProgressBar;

// Raised when the copy was asked to stop (Ctrl-C); the target is then as it was.
class CopyStopped : public std::exception {
public:
    const char* what() const noexcept override { return "stopped"; }
};

// The copy failed or was stopped on Firebird after it had changed the
// target (tables given to --replace dropped, or tables made that could not
// be dropped again): the message says what is left, instead of saying
// nothing changed.
class CopyLeftChanges : public RLError {
public:
    CopyLeftChanges(const QString& message, bool stopped) : RLError(message), m_stopped(stopped) {}
    bool stopped() const { return m_stopped; }

private:
    bool m_stopped;
};

struct CopyOptions {
    bool replace = false;
    QString targetName;  // for messages
    // Set from a signal handler; checked between rows.
    const std::atomic<bool>* stop = nullptr;
};

// Copies the tables into the target: refuses (RLError, nothing touched) when
// one exists already and replace is off; otherwise creates, fills, indexes
// and counts each. Where the target can fill a table in the transaction that
// creates it, all of this is one transaction; elsewhere (Firebird) the tables
// are first read through to the end, so that a damaged source stops the copy
// before anything is changed, and tables made are dropped again on failure.
// Raises RLError or CopyStopped after putting the target back.
void copyTables(const std::vector<SourceTable>& tables, Target& target, const CopyOptions& options,
                ProgressBar& progress);

}  // namespace rl::import
