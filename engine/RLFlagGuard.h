#pragma once

namespace rl {

// Sets a flag for the lifetime of the guard, and clears it again also when
// an error passes through.
class TRLFlagGuard {
public:
    explicit TRLFlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TRLFlagGuard() { m_flag = false; }
    TRLFlagGuard(const TRLFlagGuard&) = delete;
    TRLFlagGuard& operator=(const TRLFlagGuard&) = delete;

private:
    bool& m_flag;
};

}  // namespace rl
