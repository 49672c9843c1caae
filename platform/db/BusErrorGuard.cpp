#include "platform/db/BusErrorGuard.h"

#include <csetjmp>
#include <csignal>
#include <mutex>

namespace rl::platform::paradox {

namespace {

// Where the guard of this thread jumps back to; none when not armed.
thread_local sigjmp_buf* t_armed = nullptr;
struct sigaction g_before {};

void onBusError(int signal, siginfo_t* info, void*)
{
    if (sigjmp_buf* jump = t_armed) {
        t_armed = nullptr;
        siglongjmp(*jump, 1);
    }
    // Not ours: put back what handled it before. A fault recurs as soon as
    // the instruction is run again, and reaches it; a signal sent is raised again.
    sigaction(SIGBUS, &g_before, nullptr);
    if (info->si_code <= 0)
        raise(signal);
}

void installHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_before);
    });
}

}  // namespace

bool runCatchingBusError(void (*work)(void*), void* context)
{
    installHandler();
    sigjmp_buf* const outer = t_armed;
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0) {
        t_armed = outer;  // the signal mask is restored by the jump
        return false;
    }
    t_armed = &jump;
    try {
        work(context);
    } catch (...) {
        t_armed = outer;
        throw;
    }
    t_armed = outer;
    return true;
}

}  // namespace rl::platform::paradox
