# Build helpers shared by every subsystem.

# tremola_subsystem(<name> MODEL <sources...> WINDOWS <sources...>
#                   MODEL_LIBS <libs...> WINDOW_LIBS <libs...>)
# Makes two static libraries: tremola_<name> for managers and model code,
# linked without Qt Widgets, and tremola_<name>_ui for the windows. The
# split keeps widget headers out of managers at link time.
function(tremola_subsystem name)
  cmake_parse_arguments(S "" "" "MODEL;WINDOWS;MODEL_LIBS;WINDOW_LIBS" ${ARGN})
  add_library(tremola_${name} STATIC ${S_MODEL})
  target_include_directories(tremola_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(tremola_${name} PUBLIC Qt6::Core ${S_MODEL_LIBS})
  if(S_WINDOWS)
    add_library(tremola_${name}_ui STATIC ${S_WINDOWS})
    target_link_libraries(tremola_${name}_ui PUBLIC tremola_${name} Qt6::Widgets ${S_WINDOW_LIBS})
  endif()
endfunction()

# tremola_add_test(<name> SOURCES <...> LIBS <...> [LABELS <...>])
# One QtTest executable per suite. Every test runs on the offscreen platform
# in one locale, with its own XDG folders inside the build tree, so that no
# test ever touches the real data folder of the person running it.
function(tremola_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test tremola_testsupport ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime")
endfunction()

# tremola_webengine_test(<name>): the environment a suite that shows web
# pages needs on the offscreen platform: Chromium's sandbox refuses to run
# as root, and there is no GPU to draw with.
function(tremola_webengine_test name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "QTWEBENGINE_DISABLE_SANDBOX=1"
    "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --disable-gpu-compositing --no-first-run --disable-dev-shm-usage")
endfunction()
