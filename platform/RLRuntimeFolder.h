#pragma once

namespace rl::platform {

// Run before the application object exists. When XDG_RUNTIME_DIR is unset
// (cron, a service, a CI job), points it at the private folder Qt would fall
// back to, creating that folder for the user alone, so that Qt does not warn
// about the missing variable on every run. A folder that exists with the
// wrong owner or permissions is left alone, and Qt still reports it.
void provideRuntimeFolder();

}  // namespace rl::platform
