# Helpers shared by every CMakeLists.txt of the project.

get_filename_component(TROV_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# Warnings for our own code; third-party headers come in as system headers and stay quiet.
add_library(trov_warnings INTERFACE)
target_compile_options(trov_warnings INTERFACE -Wall -Wextra $<$<BOOL:${TROV_WERROR}>:-Werror>)
# In a batch, a type from a file's anonymous namespace looks to GCC as if it came from a header.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(trov_warnings INTERFACE -Wno-subobject-linkage)
endif()

if(TROV_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(TROV_SANITIZE STREQUAL "fuzzer")
  # clang: coverage for libFuzzer everywhere, the engine itself only in the fuzz targets (fuzz/).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(TROV_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT TROV_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TROV_SANITIZE must be empty, address, thread or fuzzer")
endif()

# LLVM's linker when it is there: it links the test programs, each holding whole archives of the
# framework, several times faster than the default one.
if(NOT DEFINED TROV_LINKER)
  find_program(_trov_lld ld.lld)
  if(_trov_lld)
    set(TROV_LINKER lld)
  else()
    set(TROV_LINKER "")
  endif()
endif()
set(TROV_LINKER "${TROV_LINKER}" CACHE STRING "Linker passed as -fuse-ld (empty: the compiler's default)")
if(TROV_LINKER)
  add_link_options(-fuse-ld=${TROV_LINKER})
endif()

# Adds every direct subfolder of DIR that holds a CMakeLists.txt, in name order.
function(trov_add_subdirs dir)
  file(GLOB children RELATIVE ${TROV_ROOT}/${dir} ${TROV_ROOT}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${TROV_ROOT}/${dir}/${child} AND EXISTS ${TROV_ROOT}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${TROV_ROOT}/${dir}/${child} ${CMAKE_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()

# trov_library(NAME SOURCES ... [DEPS ...])
# One static library per src/ folder. Include paths are relative to src/.
# The code is the static library NAME_code; NAME links it whole into every program, because a
# class that only form definitions name registers itself from an object file that nothing else
# references, and a plain archive would leave that file out.
function(trov_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name}_code STATIC ${L_SOURCES})
  target_include_directories(${name}_code PUBLIC ${TROV_ROOT}/src)
  target_link_libraries(${name}_code PUBLIC ${L_DEPS} PRIVATE trov_warnings)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
endfunction()

# trov_guarded(TARGET): a program that may listen on or connect to the processor's address and so
# refuses to run outside scripts/isolated (isolation::Require before anything else). A test
# (tests/scripts) runs each one outside the namespace and checks that it refuses at once.
function(trov_guarded target)
  set_property(GLOBAL APPEND PROPERTY TROV_GUARDED_PROGRAMS ${target})
endfunction()

# Writes the paths of every program given to trov_guarded, one a line, into FILE at generation
# time. Called once every program is known.
function(trov_write_guarded_programs file)
  get_property(targets GLOBAL PROPERTY TROV_GUARDED_PROGRAMS)
  set(paths "")
  foreach(target ${targets})
    if(TARGET ${target})
      string(APPEND paths "$<TARGET_FILE:${target}>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${paths}")
endfunction()

# Aggregate targets: what the sanitizer builds compile.
if(NOT TARGET nongui_tests)
  add_custom_target(nongui_tests)
  add_custom_target(thread_tests)
endif()

# trov_test(NAME SOURCES ... LIBS ... LABELS unit|gui|integration|desktop|slow [threads] [TIMEOUT s])
# A GoogleTest executable; every test case becomes one ctest test carrying the labels.
#  gui          runs with the offscreen Qt platform; left out of the sanitizer builds
#  integration  runs inside the private network namespace of scripts/isolated, and refuses to run
#               anywhere else: every test that may listen on or connect to the processor's address
#               192.168.1.101 (the whole editor, the simulated processor or a transport on it)
#  desktop      the real editor on an X server of its own with a window manager, also inside the
#               namespace and refusing elsewhere; left out of the release preset, run by the desktop
#               preset
#  threads      also built and run under ThreadSanitizer
function(trov_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # The sanitizer builds cover the non-GUI libraries only.
  if(TROV_SANITIZE AND "gui" IN_LIST T_LABELS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${TROV_ROOT}/src ${TROV_ROOT}/tests ${TROV_ROOT})
  # ctest runs these through scripts/isolated; their main refuses to run tests anywhere else.
  if("integration" IN_LIST T_LABELS OR "desktop" IN_LIST T_LABELS)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${TROV_ROOT}/scripts/isolated)
    set(main isolated_gtest_main)
    trov_guarded(${name})
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock ${main} trov_warnings)
  set(env "QT_QPA_PLATFORM=offscreen;LC_NUMERIC=C;TROV_SOURCE_DIR=${TROV_ROOT}")
  # gtest_discover_tests flattens list-valued PROPERTIES, so the labels and the environment are
  # applied by a script ctest includes after the discovered tests are known.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS)
  set(props "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(CONFIGURE OUTPUT "${props}" CONTENT [=[
if(@name@_TESTS)
  set_tests_properties(${@name@_TESTS} PROPERTIES LABELS "@T_LABELS@" TIMEOUT @T_TIMEOUT@ ENVIRONMENT "@env@")
endif()
]=] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${props}")
  if(NOT "gui" IN_LIST T_LABELS)
    add_dependencies(nongui_tests ${name})
  endif()
  if("threads" IN_LIST T_LABELS)
    add_dependencies(thread_tests ${name})
  endif()
endfunction()

# Precompiled headers. A good part of each batch's compile time goes to reading the standard, Qt and
# GoogleTest headers again (a third of a library's batches at -O2). Four small holder libraries
# compile them once each, and every other target of ours uses the holder that matches what it links
# (so sees no header it could not include itself): Qt Core, or Qt Widgets, each with GoogleTest for
# the tests. Only system and third-party headers go in; never one of ours, so that no declaration or
# macro of ours reaches a file that does not include it. A target that links no Qt gets none. The
# holders are compiled with the flags every target shares (-fPIC, as Qt asks of everything linking
# it); a target whose own macros changed what a header reads would have the holder's file refused
# and read the headers as usual (-Winvalid-pch in CMAKE_CXX_FLAGS shows where). The debug preset
# turns them off, so that each file compiled on its own there still shows it includes what it uses;
# so does clang (the fuzz preset), which refuses a precompiled header built with other macros
# instead of reading the headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_trov_pch_default ON)
else()
  set(_trov_pch_default OFF)
endif()
option(TROV_PCH "Precompile the system and Qt headers every target includes" ${_trov_pch_default})

set(TROV_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <string> <string_view>
  <thread> <type_traits> <utility> <vector>)
set(TROV_PCH_QT_CORE
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QObject> <QString> <QStringList>
  <QTemporaryDir> <QtEndian>)
set(TROV_PCH_QT_WIDGETS
  <QApplication> <QFont> <QFontMetrics> <QGuiApplication> <QImage> <QKeyEvent> <QPainter> <QPainterPath>
  <QPalette> <QPointer> <QRegion> <QWidget>)
set(TROV_PCH_TEST <gtest/gtest.h>)

# The holder trov_pch_<kind> for kind core, core_test, widgets or widgets_test.
function(_trov_pch_holder kind)
  set(holder trov_pch_${kind})
  add_library(${holder} STATIC ${TROV_ROOT}/cmake/pch.cpp)
  set(headers ${TROV_PCH_STD} ${TROV_PCH_QT_CORE})
  if(kind MATCHES "^widgets")
    list(APPEND headers ${TROV_PCH_QT_WIDGETS})
    target_link_libraries(${holder} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${holder} PRIVATE Qt6::Core)
  endif()
  if(kind MATCHES "_test$")
    list(APPEND headers ${TROV_PCH_TEST})
    target_link_libraries(${holder} PRIVATE GTest::gtest)
  endif()
  target_link_libraries(${holder} PRIVATE trov_warnings)
  target_precompile_headers(${holder} PRIVATE ${headers})
endfunction()

# Sets OUT to every target TARGET links, directly or through others (imported ones included).
function(_trov_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(items "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UNKNOWN_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND items ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND items ${iface})
    endif()
    # $<LINK_ONLY:x> and $<LINK_LIBRARY:FEATURE,x> name x; anything else that is no target is left.
    string(REGEX REPLACE "[$<>,]" ";" items "${items}")
    foreach(item ${items})
      string(REGEX REPLACE "^[A-Z_]+:" "" item "${item}")
      if(TARGET ${item})
        list(APPEND todo ${item})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Gives every target of the project in DIR and below the holder it matches. Called once every
# target is known.
function(trov_precompile_headers dir)
  if(NOT TROV_PCH)
    return()
  endif()
  if(NOT TARGET trov_pch_core)
    foreach(kind core core_test widgets widgets_test)
      _trov_pch_holder(${kind})
    endforeach()
  endif()
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(sub DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${sub})
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR t MATCHES "^trov_pch_")
        continue()
      endif()
      _trov_link_closure(${t} closure)
      if("Qt6::Widgets" IN_LIST closure)
        set(kind widgets)
      elseif("Qt6::Core" IN_LIST closure)
        set(kind core)
      else()
        continue()
      endif()
      if("GTest::gtest" IN_LIST closure)
        string(APPEND kind _test)
      endif()
      target_precompile_headers(${t} REUSE_FROM trov_pch_${kind})
      # A file compiled with options of its own (-O3 for a hot loop) would find the holder's file
      # made with other flags: it reads its headers itself.
      get_target_property(sources ${t} SOURCES)
      get_target_property(source_dir ${t} SOURCE_DIR)
      foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        get_property(options SOURCE ${source} TARGET_DIRECTORY ${t} PROPERTY COMPILE_OPTIONS)
        get_property(flags SOURCE ${source} TARGET_DIRECTORY ${t} PROPERTY COMPILE_FLAGS)
        if(options OR flags)
          set_property(SOURCE ${source} TARGET_DIRECTORY ${t} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()
