#pragma once

#include <thread>

namespace rl::platform {

// Reads the system's font configuration (its XML files and font caches,
// about a third of the fonts' start-up cost) on a thread of its own while the
// application object is made. Made before the application object; wait()
// after it, before any text is measured, so that the configuration is read
// once. Waits when destroyed.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    void wait();

private:
    std::thread m_thread;
};

}  // namespace rl::platform
