# Headers that most sources include, compiled once per build instead of once
# per source: the Qt headers dominate the compile time of a file. A target
# that shares another's header must be compiled with the same options, so
# the layers share the first layer's and the tests share their main's.
set(RL_LAYER_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <memory> <optional> <vector>
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QVariant> <QObject> <QPointer> <QTimer>
  <QFile> <QDir> <QFileInfo> <QLocale> <QDateTime>
  <QColor> <QFont> <QFontMetrics> <QImage> <QPainter>
  <QWidget> <QApplication> <QDialog>)

set(RL_TEST_PCH_HEADERS ${RL_LAYER_PCH_HEADERS}
  <gtest/gtest.h> <gmock/gmock.h> <QTest> <QTemporaryDir> <QProcess>)

# Qt Test defines each target's own source and build folders, for
# QFINDTESTDATA, which the tests do not use (they find their data through
# TestPaths). Those definitions would differ between the tests and so keep
# them from sharing a header.
get_target_property(rl_qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER rl_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${rl_qt_test_definitions}")

# The first layer compiles the shared header; the layers after it reuse it.
function(rl_layer_pch target)
  get_property(first GLOBAL PROPERTY RL_PCH_LAYER)
  if(NOT first)
    set_property(GLOBAL PROPERTY RL_PCH_LAYER ${target})
    target_precompile_headers(${target} PRIVATE ${RL_LAYER_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM ${first})
  endif()
endfunction()

# Whether target links the test main, directly or through a library of ours.
function(rl_links_test_main target result)
  set(${result} FALSE PARENT_SCOPE)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(library STREQUAL "rl_test_main")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${library} AND library MATCHES "^rl_")
      rl_links_test_main(${library} found)
      if(found)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Every compiled target in the folders under tests_dir that links the test
# main (the tests and their helper libraries) reuses the test main's header.
function(rl_tests_pch tests_dir)
  get_property(folders DIRECTORY PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    string(FIND "${folder}" "${tests_dir}/" at)
    if(NOT at EQUAL 0)
      continue()
    endif()
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(target STREQUAL "rl_test_main" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
        continue()
      endif()
      rl_links_test_main(${target} links)
      if(links)
        target_precompile_headers(${target} REUSE_FROM rl_test_main)
      endif()
    endforeach()
  endforeach()
endfunction()
