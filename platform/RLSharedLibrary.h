#pragma once

#include <QString>

#include <thread>

namespace rl::platform {

// A system library opened when a feature first needs it rather than linked
// to the program: each library linked is loaded, relocated and initialised
// at every start, whether the run uses it or not. The library stays loaded
// for the rest of the process (libraries such as TLS stacks do not survive
// being unloaded).
class SharedLibrary {
public:
    // Opens file, a versioned name as "libcurl.so.4". Raises RLError
    // "FILE, which PURPOSE needs, cannot be loaded: REASON (package PACKAGE)"
    // when it is missing or broken.
    SharedLibrary(const char* file, const QString& purpose, const char* package);

    // Sets into to the function called name, typed by the pointer the
    // caller declares from the library's own header; raises RLError naming
    // the function and the library when the library lacks it (too old a
    // version).
    template <class F>
    void bind(F*& into, const char* name) const
    {
        into = reinterpret_cast<F*>(address(name));
    }

private:
    void* address(const char* name) const;

    void* m_handle = nullptr;
    QString m_file;
    QString m_purpose;
};

// Loads a library on a thread of its own while the program starts, so that
// the feature that opens it later (a Qt plugin linked to it, or a
// SharedLibrary) finds it loaded and relocated. A library that cannot be
// loaded is left to that feature to report. Waits when destroyed; the
// library stays loaded.
class SharedLibraryPreload {
public:
    explicit SharedLibraryPreload(const char* file);
    ~SharedLibraryPreload();
    SharedLibraryPreload(const SharedLibraryPreload&) = delete;
    SharedLibraryPreload& operator=(const SharedLibraryPreload&) = delete;

private:
    std::thread m_thread;
};

}  // namespace rl::platform
