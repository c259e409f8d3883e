# Shared build helpers.

# Warnings for the program's own code.
function(loom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# loom_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [GUI] [SERIAL] [LABELS l ...])
# One GoogleTest executable; its cases are discovered when CTest runs, so GUI
# tests list themselves under the same display the run has. GUI tests get a
# main that starts a wxApp; the others a plain main that initialises wxBase.
# Both mains give the process a private home folder. SERIAL cases run alone
# (RUN_SERIAL).
function(loom_add_test)
  cmake_parse_arguments(T "GUI;SERIAL" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE loom_test_main_gui)
    list(APPEND T_LABELS gui)
  else()
    target_link_libraries(${T_NAME} PRIVATE loom_test_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    LOOM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    LOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  loom_warnings(${T_NAME})
  set(props TIMEOUT 300)
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# loom_add_tests_in_folder(prefix LIBS lib ... [GUI] [LINK_OBJECTS])
# Every *_test.cpp of the calling folder goes into one executable,
# <prefix>_tests, linking only the libraries given (LINK_OBJECTS: the
# page-object library, linked whole), so the folder's link stays one link
# however many test files it holds.
# Test files that move the real pointer, type real keys or look at the keyboard
# focus (wxUIActionSimulator, xdotool, FindFocus) share the one X display with
# every other GUI test, whose windows may lie where the click lands or take the
# focus: they go into a second executable, <prefix>_serial_tests, whose cases
# run alone (RUN_SERIAL) while the rest of the folder runs in parallel. So do
# files that use the clipboard: the X selection is one for the whole display.
function(loom_add_tests_in_folder prefix)
  cmake_parse_arguments(F "GUI;LINK_OBJECTS" "" "LIBS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(parallel_files)
  set(serial_files)
  foreach(f ${files})
    file(READ ${f} text)
    if(text MATCHES "wxUIActionSimulator|xdotool|FindFocus|wxTheClipboard")
      list(APPEND serial_files ${f})
    else()
      list(APPEND parallel_files ${f})
    endif()
  endforeach()
  set(gui)
  if(F_GUI)
    set(gui GUI)
  endif()
  if(parallel_files)
    loom_add_test(NAME ${prefix}_tests SOURCES ${parallel_files} LIBS ${F_LIBS} ${gui})
    if(F_LINK_OBJECTS)
      loom_link_objects(${prefix}_tests)
    endif()
  endif()
  if(serial_files)
    loom_add_test(NAME ${prefix}_serial_tests SOURCES ${serial_files} LIBS ${F_LIBS} ${gui} SERIAL)
    if(F_LINK_OBJECTS)
      loom_link_objects(${prefix}_serial_tests)
    endif()
  endif()
endfunction()

# loom_add_layer(NAME name DEPS lib ...): a static library of every .cpp in the
# calling folder, linking the layers below it. A layer whose first files are
# still to come is an interface library, so the tree builds at every step.
function(loom_add_layer)
  cmake_parse_arguments(L "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${L_NAME} STATIC ${sources})
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
    loom_warnings(${L_NAME})
  else()
    add_library(${L_NAME} INTERFACE)
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
  endif()
endfunction()

# loom_link_objects(target): links the page-object library whole. Its classes
# register themselves by class name in static initialisers and nothing
# references most of them directly, so a plain static link would drop their
# object files and loading a project could not recreate those objects.
function(loom_link_objects target)
  get_target_property(objects_type objects TYPE)
  if(objects_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} PRIVATE objects)
  else()
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,objects>")
  endif()
endfunction()

# loom_private_home_library(): the library that gives a test or benchmark
# process a home folder of its own (tests/support/PrivateHome.h); made once,
# by whichever of tests/ and bench/ asks first.
function(loom_private_home_library)
  if(NOT TARGET loom_private_home)
    add_library(loom_private_home STATIC ${PROJECT_SOURCE_DIR}/tests/support/PrivateHome.cpp)
    target_include_directories(loom_private_home PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
    loom_warnings(loom_private_home)
  endif()
endfunction()
