# Helpers shared by the area libraries.

# Build time. A fresh build on a small machine spends most of its time
# parsing Qt's headers again for every source file, so:
# - each area library is a unity build: its sources are compiled a batch at a
#   time, each batch as one translation unit (ZR_UNITY_BATCH files; measured
#   on two cores: larger batches leave a core idle at the end of a library,
#   smaller ones parse the headers more often). A source that cannot share a
#   unit with its neighbours says so with SKIP_UNITY_BUILD_INCLUSION.
# - the libraries with widgets share one precompiled header of the Qt
#   headers they use most, and every test executable shares another with
#   Qt Test. A precompiled header is only taken where the flags match the
#   ones it was made with, so each family has one owner (zr_pch_widgets,
#   zr_pch_tests) and the others reuse its header.
# ZR_UNITY=OFF builds every source alone, as a check that each one still
# includes what it uses.
option(ZR_UNITY "Compile the area libraries in batches (unity build)" ON)
# 0 puts each library into one unit: a check that no two of its sources keep
# the same name to themselves (batches shift as sources are added).
set(ZR_UNITY_BATCH 8 CACHE STRING "Sources per unity batch (0: a library in one unit)")
option(ZR_PCH "Precompiled headers of Qt for the libraries with widgets and the tests" ON)

# The Qt headers the widget libraries include most; the program's own headers
# stay out, so that editing one of them rebuilds only its users.
set(ZR_PCH_WIDGETS_HEADERS
  <QString> <QStringList> <QList> <QPointer> <QObject> <QCoreApplication> <QTimer> <QEvent>
  <QDebug> <QKeyEvent> <QMouseEvent> <QPainter> <QFont> <QWindow> <QModelIndex> <QSignalBlocker>
  <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QSpinBox> <QCheckBox> <QComboBox>
  <QLineEdit> <QGroupBox> <QRadioButton> <QTabWidget> <QTabBar> <QTableWidget> <QTableView>
  <QHeaderView> <QScrollBar> <QScrollArea> <QItemDelegate> <QStandardItemModel>
  <QItemSelectionModel> <QMenu> <QMenuBar> <QAction> <QStatusBar> <QStyle> <QSlider>)
# The tests' own: Qt Test with the same widgets.
set(ZR_PCH_TESTS_HEADERS <QtTest> ${ZR_PCH_WIDGETS_HEADERS})

# An object library that compiles nothing of its own and owns a
# precompiled header for the targets that reuse it.
function(zr_pch_owner name)
  cmake_parse_arguments(A "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_owner.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()

if(ZR_PCH)
  zr_pch_owner(zr_pch_widgets HEADERS ${ZR_PCH_WIDGETS_HEADERS} LIBS Qt6::Widgets)
endif()

# Puts `target` into batches (with BATCHES) and onto the precompiled header
# of its family (`pch`: a zr_pch_owner, or empty for none).
function(zr_build_speed target pch)
  cmake_parse_arguments(A "BATCHES" "" "" ${ARGN})
  if(ZR_UNITY AND A_BATCHES)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR_UNITY_BATCH})
  endif()
  if(ZR_PCH AND pch)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()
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
  # Only the libraries that are widgets share the widgets' header: the
  # model's libraries keep seeing no widget at all.
  if(Qt6::Widgets IN_LIST A_LIBS)
    zr_build_speed(${name} zr_pch_widgets BATCHES)
  else()
    zr_build_speed(${name} "" BATCHES)
  endif()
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
# Those and the other tests that take longest start first: until it has
# timed a run, ctest starts tests in the order they were added, and in a
# fresh build folder the longest of them started late, one core idle while
# it ran alone.
set(ZR_LONG_TESTS app_tst_platform_choice model_tst_config_file_hostile model_tst_config_file)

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
  # Made here, in the tests' folder: Qt Test's header reads the folder the
  # test is built in, and a precompiled header fits only the same one.
  if(ZR_PCH AND NOT TARGET zr_pch_tests)
    zr_pch_owner(zr_pch_tests HEADERS ${ZR_PCH_TESTS_HEADERS} LIBS Qt6::Test Qt6::Widgets Qt6::Network)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(n ${t} NAME_WE)
    set(exe ${dir}_${n})
    add_executable(${exe} ${t})
    # Qt Test's header looks for Qt Network: every test carries it, so that
    # all of them can take the same precompiled header.
    target_link_libraries(${exe} PRIVATE ${A_LIBS} zr_testsupport Qt6::Test Qt6::Network)
    if(TARGET zr_leak_suppressions)
      target_link_libraries(${exe} PRIVATE zr_leak_suppressions)
    endif()
    target_compile_options(${exe} PRIVATE ${ZR_WARNINGS})
    # A test is one source: nothing to batch.
    zr_build_speed(${exe} zr_pch_tests)
    # A test's moc output is included by its source; what AUTOMOC compiles
    # beside it is empty and needs no header loaded.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${exe}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
    if(exe IN_LIST ZR_TESTS_BY_FUNCTION OR exe IN_LIST ZR_LONG_TESTS)
      set_tests_properties(${names} PROPERTIES COST 100)
    endif()
  endforeach()
endfunction()
