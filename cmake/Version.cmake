# The version header, generated from project(VERSION): every program's
# --version, and the package, take the version from there.
configure_file("${CMAKE_CURRENT_LIST_DIR}/Version.h.in"
               "${PROJECT_BINARY_DIR}/generated/rl/Version.h" @ONLY)
add_library(rl_version INTERFACE)
target_include_directories(rl_version INTERFACE "${PROJECT_BINARY_DIR}/generated")
