#include "platform/RLSharedLibrary.h"

#include "common/RLError.h"

#include <dlfcn.h>

#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

QString lastLoaderError()
{
    const char* said = ::dlerror();
    return said ? QString::fromLocal8Bit(said) : u"unknown reason"_s;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* file, const QString& purpose, const char* package)
    : m_file(QString::fromLatin1(file)), m_purpose(purpose)
{
    // Only names fixed in the program reach here: the loader searches its
    // own system folders for them.
    m_handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw RLError(u"%1, which %2 needs, cannot be loaded: %3 (package %4)"_s.arg(
            m_file, m_purpose, lastLoaderError(), QString::fromLatin1(package)));
}

void* SharedLibrary::address(const char* name) const
{
    ::dlerror();
    void* found = ::dlsym(m_handle, name);
    if (!found)
        throw RLError(u"%1, which %2 needs, has no function %3: %4"_s.arg(
            m_file, m_purpose, QString::fromLatin1(name), lastLoaderError()));
    return found;
}

SharedLibraryPreload::SharedLibraryPreload(const char* file)
{
    try {
        m_thread = std::thread([file] { ::dlopen(file, RTLD_NOW | RTLD_LOCAL); });
    } catch (const std::system_error&) {
        // No thread to be had: the library is loaded when first needed.
    }
}

SharedLibraryPreload::~SharedLibraryPreload()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace rl::platform
