# Precompiled headers: the standard library and Qt headers that nearly every
# translation unit parses. Only headers of the toolchain, Qt and the test
# framework go here: a project header in a precompiled header rebuilds every
# file of the target whenever it changes, and heavy third-party headers
# (CGAL, OpenCV, Eigen, Ceres, OpenSubdiv, FreeImage, Python) stay in the .cpp
# files that use them (docs/architecture.md, "Headers").
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them (the "plain" preset, scripts/check-plain-build).

set(TS_PCH_STANDARD
    <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <functional> <limits> <map> <memory> <optional> <set> <string> <string_view>
    <unordered_map> <utility> <vector>)
set(TS_PCH_QT
    <QByteArray> <QColor> <QCoreApplication> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
    <QImage> <QList> <QMap> <QObject> <QPointF> <QSize> <QString> <QStringList> <QVariant>
    <QVector>)
set(TS_PCH_WIDGETS
    <QApplication> <QDialog> <QLabel> <QLayout> <QPushButton> <QWidget>)
set(TS_PCH_TESTS
    <gtest/gtest.h> <gmock/gmock.h>)

# ts_precompile_layer(<target> [WIDGETS])
function(ts_precompile_layer target)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    set(headers ${TS_PCH_STANDARD} ${TS_PCH_QT})
    if(ARG_WIDGETS)
        list(APPEND headers ${TS_PCH_WIDGETS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# One precompiled header serves every test executable: they share their
# flags, so each reuses the one made here instead of making its own.
function(ts_add_test_pch)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/TsTestPch.cpp")
    if(NOT EXISTS "${stub}")
        file(WRITE "${stub}" "// Generated: carries the test executables' precompiled header.\n")
    endif()
    add_library(TsTestPch STATIC "${stub}")
    # The same usage requirements that change predefined macros as the test
    # executables get from the layers (OpenMP defines _OPENMP), or the
    # compiler refuses the header.
    target_link_libraries(TsTestPch PRIVATE Qt5::Core Qt5::Gui GTest::gmock OpenMP::OpenMP_CXX)
    ts_test_compile_options(TsTestPch)
    target_precompile_headers(TsTestPch PRIVATE ${TS_PCH_STANDARD} ${TS_PCH_QT} ${TS_PCH_TESTS})
endfunction()

# Test sources are compiled with TS_TEST_COMPILE_OPTIONS (the sanitizer preset
# sets -O0: optimising test code costs more than parsing it, and the
# libraries under test keep their own optimisation).
function(ts_test_compile_options target)
    if(TS_TEST_COMPILE_OPTIONS)
        target_compile_options(${target} PRIVATE ${TS_TEST_COMPILE_OPTIONS})
    endif()
endfunction()

function(ts_reuse_test_pch target)
    ts_test_compile_options(${target})
    if(TARGET TsTestPch AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM TsTestPch)
    endif()
endfunction()
