#include "platform/RLFontConfigLoad.h"

#include <fontconfig/fontconfig.h>

namespace rl::platform {

// Qt's font database calls FcInit itself; once the configuration is loaded
// that call only finds it.
FontConfigurationLoad::FontConfigurationLoad() : m_thread([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad()
{
    wait();
}

void FontConfigurationLoad::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace rl::platform
