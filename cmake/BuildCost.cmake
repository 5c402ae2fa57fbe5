# What a build costs in disk, memory and time: the linker, a pool that bounds concurrent links by the free
# memory, split debug information, a compiler cache where one is installed, and a lean release link.
include(CheckLinkerFlag)

# lld links faster and in less memory than ld.bfd; scripts/install-deps installs it.
option(ARENA_LLD "Link with lld where it is installed" ON)
if(ARENA_LLD)
  check_linker_flag(CXX -fuse-ld=lld ARENA_HAVE_LLD)
  if(ARENA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Ninja pools that bound what runs at once by the memory free at configure time. Compiles and links share
# it: the compiles take what leaves room for one link, the links what the compiles leave, each at least one,
# so the two pools full at once still fit. `ARENA_COMPILE_JOBS` and `ARENA_LINK_JOBS` in the cache override
# (`ARENA_UNITY_COMPILE_JOBS` and `ARENA_UNITY_LINK_JOBS` in a unity build).
cmake_host_system_information(RESULT ARENA_FREE_MB QUERY AVAILABLE_PHYSICAL_MEMORY)

# Measured peaks (g++, ASan and UBSan): a link of the largest library or test program about 0.6 GB with lld;
# a compile of the heaviest test source about 2.5 GB, of the heaviest unity batch (ARENA_UNITY) about 3.1 GB.
# Most compiles take far less, so the plain figure is a typical one rather than the peak.
set(ARENA_MB_PER_LINK 1000 CACHE STRING "Memory one link may take, in MB; sizes the link pool")
set(ARENA_MB_PER_COMPILE 1500 CACHE STRING "Memory one compile may take, in MB; sizes the compile pool")
set(ARENA_MB_PER_UNITY_COMPILE 3300 CACHE STRING "Memory one compile of a unity batch may take, in MB")
# Each mode keeps its own counts, so that a tree configured before without batches does not keep a count
# made for smaller compiles.
if(ARENA_UNITY)
  set(ARENA_COMPILE_MB ${ARENA_MB_PER_UNITY_COMPILE})
  set(compileJobsVar ARENA_UNITY_COMPILE_JOBS)
  set(linkJobsVar ARENA_UNITY_LINK_JOBS)
else()
  set(ARENA_COMPILE_MB ${ARENA_MB_PER_COMPILE})
  set(compileJobsVar ARENA_COMPILE_JOBS)
  set(linkJobsVar ARENA_LINK_JOBS)
endif()
math(EXPR compileJobs "(${ARENA_FREE_MB} - ${ARENA_MB_PER_LINK}) / ${ARENA_COMPILE_MB}")
if(compileJobs LESS 1)
  set(compileJobs 1)
endif()
set(${compileJobsVar} ${compileJobs} CACHE STRING "Compiles that may run at once (ninja job pool)")
set(compileJobs ${${compileJobsVar}})
math(EXPR linkJobs "(${ARENA_FREE_MB} - ${compileJobs} * ${ARENA_COMPILE_MB}) / ${ARENA_MB_PER_LINK}")
if(linkJobs LESS 1)
  set(linkJobs 1)
endif()
set(${linkJobsVar} ${linkJobs} CACHE STRING "Links that may run at once (ninja job pool)")
set(linkJobs ${${linkJobsVar}})
set_property(GLOBAL APPEND PROPERTY JOB_POOLS arena_compile=${compileJobs} arena_link=${linkJobs})
set(CMAKE_JOB_POOL_LINK arena_link)
set(CMAKE_JOB_POOL_COMPILE arena_compile)

# Smaller debug information: with clang in .dwo files beside the objects, which links never read; with g++
# compressed, since the sanitizers' symbolizer finds no lines in g++'s split form.
option(ARENA_SMALL_DEBUG_INFO "Split (clang) or compress (g++) the debug information" ON)
if(ARENA_SMALL_DEBUG_INFO AND CMAKE_BUILD_TYPE MATCHES "Debug|RelWithDebInfo")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gsplit-dwarf)
  else()
    add_compile_options(-gz)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
endif()

# A compiler cache, when installed, makes rebuilds of unchanged sources (other checkouts, other build trees) cheap.
option(ARENA_CCACHE "Compile through ccache where it is installed" ON)
if(ARENA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ARENA_CCACHE_PROGRAM ccache)
  if(ARENA_CCACHE_PROGRAM)
    # Precompiled headers are only cached with these relaxations.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ARENA_CCACHE_PROGRAM})
  endif()
endif()

# The release link drops what nothing calls.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()

# The game's libraries: static for play and benchmarks, shared in the test configurations (installed beside
# the programs' bin/, where they look for them).
include(GNUInstallDirs)
if(ARENA_SHARED_LIBS)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
function(arena_library name)
  if(ARENA_SHARED_LIBS)
    add_library(${name} SHARED ${ARGN})
    # No <name>_EXPORTS definition: nothing reads it, and it would keep the libraries from sharing a
    # precompiled header.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  else()
    add_library(${name} STATIC ${ARGN})
  endif()
  if(ARENA_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARENA_UNITY_BATCH})
  endif()
endfunction()

# The headers nearly every source of a target includes, compiled once per target.
function(arena_precompile target)
  if(ARENA_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Every link's peak memory and time, for bench/build_report (/usr/bin/time from Debian's time package).
option(ARENA_LINK_REPORT "Record each link's peak memory in link-costs.txt of the build tree" ON)
if(ARENA_LINK_REPORT AND EXISTS /usr/bin/time AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_SOURCE_DIR}/scripts/link-cost ${CMAKE_BINARY_DIR}/link-costs.txt)
endif()
