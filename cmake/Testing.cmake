find_package(GTest REQUIRED)

# rl_add_test(NAME SOURCES ... LIBS ...): a GoogleTest executable whose tests
# CTest lists one by one. Tests run headless; the shared main creates the
# QApplication that widgets and fonts need.
function(rl_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rl_test_main GTest::gtest GTest::gmock Qt6::Test)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    # One variable per property: the test discovery splits a list value, so
    # only its first variable would be set. The shared main makes tests
    # headless itself.
    PROPERTIES ENVIRONMENT "RL_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared"
               ENVIRONMENT_MODIFICATION "RL_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
endfunction()

# rl_add_benchmark(NAME SOURCES ... LIBS ...): a Google Benchmark executable.
# Benchmarks are built with the suite but run by hand (see README).
# A benchmark program. With QT_MAIN, its main comes from rl_bench_main: a Qt
# application on the offscreen platform.
function(rl_add_benchmark name)
  cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  if(ARG_QT_MAIN)
    target_link_libraries(${name} PRIVATE rl_bench_main)
  endif()
endfunction()

# rl_add_fuzzer(NAME SOURCES ... LIBS ... CORPUS dir SECONDS n): a libFuzzer
# target, run by CTest for a fixed time over its seed corpus. New inputs go
# to a scratch folder in the build tree, never into the source tree.
function(rl_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 5)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus")
  file(MAKE_DIRECTORY "${scratch}")
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${ARG_SECONDS} -timeout=10 -rss_limit_mb=2048
            "${scratch}" "${ARG_CORPUS}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rl_hand_tool(TARGET): a program run by hand, never by a test. A tests-only
# build leaves it out unless it is asked for by name.
function(rl_hand_tool target)
  if(RL_TESTS_ONLY)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

# rl_add_language_scale_tests(TARGET): runs a test program once per language
# of the message table and per screen scale (1 and 1.5), offscreen; the
# language is chosen once, from LANG, at start. For the checks that texts
# placed by hand show whole.
function(rl_add_language_scale_tests target)
  foreach(language pt_BR en_US fr_FR es_ES)
    foreach(scale 1 1.5)
      add_test(NAME ${target}_${language}_${scale} COMMAND ${target})
      set_tests_properties(${target}_${language}_${scale} PROPERTIES
        ENVIRONMENT "LANG=${language}.UTF-8;LC_ALL=;QT_SCALE_FACTOR=${scale};QT_QPA_PLATFORM=offscreen")
    endforeach()
  endforeach()
endfunction()
