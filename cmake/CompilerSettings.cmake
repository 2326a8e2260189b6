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

# The test build compiles each layer in batches of sources (a unity build):
# the Qt headers every source reads are then read once a batch, which more
# than halves the layers' compile time. Sources whose file-local names clash
# with another source's are compiled on their own (scripts/unity-exclusions.py,
# run at configure time). The program's own build compiles every source alone,
# so each still has to stand by itself.
if(TAVRINO_TESTS)
  set(TAVRINO_UNITY ON)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
else()
  set(TAVRINO_UNITY OFF)
endif()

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
