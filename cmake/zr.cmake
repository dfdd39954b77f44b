# Helpers shared by the area libraries.
#
# zr_area_library(NAME DIRS ... LIBS ... [EXTRA files]) builds one static
# library from every .cpp, .h and .ui in the listed folders, so that adding a
# file to a folder needs no edit of a CMake list. A folder with nothing built
# yet gives an interface library, so that links to it stay valid.
function(zr_area_library name)
  cmake_parse_arguments(A "" "" "DIRS;LIBS;EXTRA" ${ARGN})
  set(cpps)
  set(others)
  foreach(d IN LISTS A_DIRS)
    file(GLOB c CONFIGURE_DEPENDS ${d}/*.cpp)
    file(GLOB o CONFIGURE_DEPENDS ${d}/*.h ${d}/*.ui)
    list(APPEND cpps ${c})
    list(APPEND others ${o})
  endforeach()
  if(NOT cpps AND NOT A_EXTRA)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${cpps} ${others} ${A_EXTRA})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
endfunction()

# zr_test_folder(DIR LIBS ...) makes one Qt Test executable of every tst_*.cpp
# in DIR and registers it with CTest, headless; in the sanitizer build each
# carries the leak checker's suppressions (zr_leak_suppressions). The time
# limit only stops a test that hangs: the sanitizers make the slowest tests
# several times slower (the page fill takes nearly ten minutes alone), so
# their build gives five times as long. ctest's --timeout does not override
# a test's own limit. Qt Test stops a single test function after five
# minutes of its own, so the same limit is given to it (in milliseconds).
if(ZR_SANITIZE)
  set(ZR_TEST_TIMEOUT 1500)
else()
  set(ZR_TEST_TIMEOUT 300)
endif()
# The executables whose test functions run as tests of their own, each
# with the whole time limit: together they take minutes, and on a loaded
# machine one process for all of them ran out of its limit without a fault.
# Their functions are read from the source's "private slots:", so a
# function added later runs too.
set(ZR_TESTS_BY_FUNCTION app_tst_page_fill app_tst_text_fit app_tst_monitor_stacking app_tst_transfer_windows
    app_tst_monitor_places)

# The test functions declared in `source`'s private slots, without Qt
# Test's own (init..., cleanup..., the _data tables).
function(zr_test_functions source out)
  file(READ ${source} text)
  string(FIND "${text}" "private slots:" start)
  string(SUBSTRING "${text}" ${start} -1 slots)
  # Up to the next section or the class's end.
  foreach(end "\nprivate:" "\npublic:" "\nprotected:" "\n};")
    string(FIND "${slots}" "${end}" at)
    if(at GREATER 0)
      string(SUBSTRING "${slots}" 0 ${at} slots)
    endif()
  endforeach()
  string(REGEX MATCHALL "void [A-Za-z0-9_]+\\(\\)" decls "${slots}")
  set(names)
  foreach(d IN LISTS decls)
    string(REGEX REPLACE "void ([A-Za-z0-9_]+).*" "\\1" name "${d}")
    if(NOT name MATCHES "^(init|cleanup)(TestCase)?$" AND NOT name MATCHES "_data$")
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(zr_test_folder dir)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(n ${t} NAME_WE)
    set(exe ${dir}_${n})
    add_executable(${exe} ${t})
    target_link_libraries(${exe} PRIVATE ${A_LIBS} zr_testsupport Qt6::Test)
    if(TARGET zr_leak_suppressions)
      target_link_libraries(${exe} PRIVATE zr_leak_suppressions)
    endif()
    target_compile_options(${exe} PRIVATE ${ZR_WARNINGS})
    set(names ${exe})
    if(exe IN_LIST ZR_TESTS_BY_FUNCTION)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${t})
      zr_test_functions(${t} functions)
      if(NOT functions)
        message(FATAL_ERROR "${t}: no test functions found in its private slots")
      endif()
      set(names)
      foreach(f IN LISTS functions)
        add_test(NAME ${exe}:${f} COMMAND ${exe} ${f})
        list(APPEND names ${exe}:${f})
      endforeach()
    else()
      add_test(NAME ${exe} COMMAND ${exe})
    endif()
    set_tests_properties(${names} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZR_SOURCE_DIR=${CMAKE_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${ZR_TEST_TIMEOUT}000"
      TIMEOUT ${ZR_TEST_TIMEOUT})
  endforeach()
endfunction()
