#include "common/RLTempFiles.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// The registry is a fixed table of slots holding each name as a C string, so
// that a signal handler can delete the files without allocating or locking.
// A slot's state moves Free -> Writing -> Ready on registration; whoever
// deletes a file (unregistering, the exit cleanup or the signal handler)
// first claims its slot Ready -> Claimed, so a name is never read while a
// new one is written over it. The mutex only orders callers of the public functions; the
// signal handler never takes it.

namespace rl {

namespace {

enum SlotState : int { Free, Writing, Ready, Claimed };

struct Slot {
    std::atomic<int> state{Free};
    std::array<char, PATH_MAX> path{};
};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int slotCount = 128;
std::array<Slot, slotCount> registrySlots;
std::mutex registryMutex;
std::once_flag cleanupInstalled;

// While takeTempFile creates and registers a file, a terminating signal is
// left to it: the handler, in whatever thread it runs, swaps Registering for
// the signal's number (as a negative value), and takeTempFile ends the process
// once the file is registered. One registration at a time.
constexpr int kIdle = 0;
constexpr int kRegistering = 1;
std::atomic<int> registration{kIdle};
std::mutex registrationMutex;

bool claim(Slot& slot)
{
    int expected = Ready;
    return slot.state.compare_exchange_strong(expected, Claimed);
}

// Async-signal-safe: atomics and unlink only.
void deleteRegisteredFiles()
{
    for (Slot& slot : registrySlots) {
        if (claim(slot)) {
            ::unlink(slot.path.data());
            slot.state.store(Free);
        }
    }
}

void onTerminatingSignal(int signalNumber)
{
    const int savedErrno = errno;
    int expected = kRegistering;
    if (registration.compare_exchange_strong(expected, -signalNumber)) {
        errno = savedErrno;
        return;
    }
    deleteRegisteredFiles();
    errno = savedErrno;
    // SA_RESETHAND restored the default action: the process now ends as the
    // signal asked.
    ::raise(signalNumber);
}

void deleteAtExit()
{
    const std::lock_guard lock(registryMutex);
    deleteRegisteredFiles();
}

// Only a signal still at its default action is taken over: a program that
// ignores it, or handles it, decides for itself what the signal does.
void installSignalCleanup(int signalNumber)
{
    struct sigaction current {};
    if (::sigaction(signalNumber, nullptr, &current) != 0)
        return;
    if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL)
        return;
    struct sigaction action {};
    action.sa_handler = onTerminatingSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    ::sigaction(signalNumber, &action, nullptr);
}

void installCleanup()
{
    std::atexit(deleteAtExit);
    installSignalCleanup(SIGINT);
    installSignalCleanup(SIGTERM);
}

Slot& takeFreeSlot()
{
    for (Slot& slot : registrySlots) {
        int expected = Free;
        if (slot.state.compare_exchange_strong(expected, Writing))
            return slot;
    }
    throw RLError(msg().MsgTooManyTempFiles.arg(slotCount));
}

// Ends the process with the files deleted, as the signal's handler would
// have, when a signal came in while the last file was being registered.
void endIfSignalled()
{
    const int state = registration.exchange(kIdle);
    if (state >= 0)
        return;
    deleteRegisteredFiles();
    ::raise(-state);
}

}  // namespace

void registerTempFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    if (path.isEmpty() || path.size() >= PATH_MAX)
        throw RLError(u"Invalid temporary file name \"%1\""_s.arg(fileName));
    std::call_once(cleanupInstalled, installCleanup);
    const std::lock_guard lock(registryMutex);
    Slot& slot = takeFreeSlot();
    std::memcpy(slot.path.data(), path.constData(), static_cast<std::size_t>(path.size()) + 1);
    slot.state.store(Ready);
}

QString takeTempFile()
{
    // The handlers first, so that a signal during the registration finds them.
    std::call_once(cleanupInstalled, installCleanup);
    const std::lock_guard lock(registrationMutex);
    registration.store(kRegistering);
    QString fileName;
    try {
        fileName = newTempFileName();
        registerTempFile(fileName);
    } catch (const RLError&) {
        if (!fileName.isEmpty())
            QFile::remove(fileName);
        endIfSignalled();
        throw;
    }
    endIfSignalled();
    return fileName;
}

void unregisterTempFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const std::lock_guard lock(registryMutex);
    for (Slot& slot : registrySlots) {
        if (slot.state.load() == Ready && path == slot.path.data() && claim(slot)) {
            slot.state.store(Free);
            return;
        }
    }
}

}  // namespace rl
