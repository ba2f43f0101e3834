option(TESSAN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Paths are hashed relative to the checkout, so that several checkouts share one cache. A source that uses a precompiled
# header is cached only if the cache overlooks the header's macros and the time macros, which no source uses.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                  CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror -fno-semantic-interposition)
# GCC 12 raises these two inside the standard library's own string and vector code.
add_compile_options(-Wno-restrict -Wno-array-bounds)
add_link_options(-fuse-ld=mold)

if(TESSAN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
else()
  add_compile_options(-O2)
endif()

# Every operation rounds as written and integers wrap, so that each machine fights the same battle.
set(TESSAN_EXACT_ARITHMETIC -ffp-contract=off -fwrapv -Wdouble-promotion)

set(TESSAN_RESOURCES ${PROJECT_BINARY_DIR}/resources)
