# How everything is compiled, and the few functions that the folders' CMakeLists.txt share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_package(PkgConfig REQUIRED)

# Paths are hashed relative to the checkout, so that several checkouts share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # CMake would also name the header's source, by a path that ccache doesn't make relative.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Prices and damage depend on exact float and double steps, so multiplications are never fused.
# The standard library of Debian 12 calls a deprecated function in its own std::stable_sort.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations -ffp-contract=off
                    -fno-semantic-interposition -fvisibility-inlines-hidden)

# What the game, its hosts and its tests link; build tools do without.
option(DREL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
add_library(drel_options INTERFACE)
if(DREL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(drel_options INTERFACE ${sanitizers})
    # The shared runtime lets libdrel.so link on its own and load into a JVM.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
                    OUTPUT_VARIABLE DREL_SANITIZER_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET DREL_SANITIZER_RUNTIME PARENT_PATH runtime_folder)
    target_link_options(drel_options INTERFACE ${sanitizers} -shared-libsan -Wl,-rpath,${runtime_folder})
    target_compile_definitions(drel_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

# drel_sources(VARIABLE FOLDER...): every .cpp below the folders, so that adding a file needs no list edited.
function(drel_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# drel_packages(NAME MODULE...): makes the pkg-config modules linkable as PkgConfig::NAME.
function(drel_packages name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

# drel_precompile(TARGET HEADER...): precompiles the common standard headers and the given ones.
function(drel_precompile target)
    set(headers <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <limits> <map>
        <memory> <mutex> <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <thread>
        <unordered_map> <utility> <variant> <vector> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    # The precompiled file holds its own path. ccache hashes this list in its place, which suits every checkout.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${headers}")
endfunction()
