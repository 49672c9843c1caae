#pragma once

namespace rl::platform::paradox {

// Runs work(context) so that a bus error raised on this thread while it
// runs, which is what reading a mapped page gives once another program has
// cut the file short, ends the work instead of the process: then this
// returns false. The signal handler is installed on first use and hands any
// other bus error (not raised under a guard) to the handling there was
// before, the default one or a sanitizer's.
//
// The work is left by a jump: while it reads mapped memory it must hold no
// object with a destructor in its own frames (objects it only refers to are
// fine, as long as a read of mapped memory is never in the middle of changing
// them). An exception it throws passes through.
bool runCatchingBusError(void (*work)(void*), void* context);

template <typename Work>
bool runCatchingBusError(Work& work)
{
    return runCatchingBusError([](void* w) { (*static_cast<Work*>(w))(); }, &work);
}

}  // namespace rl::platform::paradox
