# Compiler flags of every target, in one place.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# lld links the large test and fuzz executables several times faster than
# the default linker.
find_program(TAVRINO_LLD ld.lld)
if(TAVRINO_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_FOREACH QT_DEPRECATED_WARNINGS)

if(TAVRINO_SANITIZE)
  # Line tables are all the sanitizer reports need, and build a third faster
  # than full debug information at -O2.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The test build links the layers as shared libraries: the many test and fuzz
# executables then link in a moment instead of each copying every layer.
if(TAVRINO_TESTS)
  set(TAVRINO_LAYER_LINKAGE SHARED)
else()
  set(TAVRINO_LAYER_LINKAGE STATIC)
endif()

# The program's and the test build compile their sources in batches (a
# unity build): the Qt headers every source reads are then read once a batch,
# which more than halves the compile time. Sources whose file-local names
# clash with another source's of the same folder are compiled on their own
# (scripts/unity-exclusions.py, run at configure time). The fuzz build, and
# any build configured with -DTAVRINO_UNITY=OFF, compiles every source alone,
# so each still has to stand by itself. The program's build takes batches of
# 16: fewer batches spare it more header reading, and only a change of one
# source costs more. The test build keeps batches of 8, as its layers'
# sanitizer code is large.
if(TAVRINO_FUZZ)
  set(TAVRINO_UNITY_DEFAULT OFF)
else()
  set(TAVRINO_UNITY_DEFAULT ON)
endif()
option(TAVRINO_UNITY "Compile the sources in batches" ${TAVRINO_UNITY_DEFAULT})
if(TAVRINO_TESTS)
  set(TAVRINO_UNITY_BATCH_SIZE 8)
else()
  set(TAVRINO_UNITY_BATCH_SIZE 16)
endif()
if(TAVRINO_UNITY OR TAVRINO_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# tavrino_unity(<target> <folder> [PATTERN <glob>] [ROOTS <folder>...])
# compiles the target's sources in batches, but those of the folder (its
# *.cpp, or those of the pattern) that scripts/unity-exclusions.py lists
# alone; ROOTS are where the script looks up quoted includes. Nothing when
# TAVRINO_UNITY is off.
function(tavrino_unity target folder)
  if(NOT TAVRINO_UNITY)
    return()
  endif()
  cmake_parse_arguments(UNITY "" "PATTERN" "ROOTS" ${ARGN})
  set(arguments ${folder})
  if(UNITY_PATTERN)
    list(APPEND arguments --pattern ${UNITY_PATTERN})
  endif()
  foreach(root ${UNITY_ROOTS})
    list(APPEND arguments --root ${root})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVRINO_UNITY_BATCH_SIZE})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity-exclusions.py ${arguments}
                  OUTPUT_VARIABLE alone OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" alone "${alone}")
  set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# A clang build with the sanitizers and the tests builds the libFuzzer targets
# as well: the layers they reach carry the coverage feedback, and the fuzz
# command runs the targets of this build instead of building its own.
if(TAVRINO_FUZZ OR (TAVRINO_TESTS AND TAVRINO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  set(TAVRINO_LIBFUZZER ON)
else()
  set(TAVRINO_LIBFUZZER OFF)
endif()

# The tests' sources all start from Qt Test, which reads most of Qt Core and
# parts of Qt Gui: with clang, one precompiled copy of it halves the time of
# each test's compilation. gcc's precompiled header is large and slow to load
# and gains little there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TAVRINO_PCH ON)
else()
  set(TAVRINO_PCH OFF)
endif()
