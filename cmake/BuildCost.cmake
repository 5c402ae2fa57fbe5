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

# Ninja pools that bound what runs at once by the memory free at configure time: one job per `mb` of it, at
# least one; `jobsVar` in the cache overrides.
cmake_host_system_information(RESULT ARENA_FREE_MB QUERY AVAILABLE_PHYSICAL_MEMORY)
function(arena_job_pool pool mb jobsVar doc)
  math(EXPR jobs "${ARENA_FREE_MB} / ${mb}")
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  set(${jobsVar} ${jobs} CACHE STRING "${doc}")
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS ${pool}=${${jobsVar}})
endfunction()

# A sanitized link of the whole game takes up to about ARENA_MB_PER_LINK, and ninja would otherwise start one
# per core; a sanitized compile of a large source up to about ARENA_MB_PER_COMPILE, so a machine of few
# gigabytes and many cores runs fewer compiles at once than `make -j` asks.
set(ARENA_MB_PER_LINK 2500 CACHE STRING "Memory one link may take, in MB; sizes the link pool")
# A batch of a unity build (ARENA_UNITY) takes up to about ARENA_MB_PER_UNITY_COMPILE.
set(ARENA_MB_PER_COMPILE 1500 CACHE STRING "Memory one compile may take, in MB; sizes the compile pool")
set(ARENA_MB_PER_UNITY_COMPILE 3300 CACHE STRING "Memory one compile of a unity batch may take, in MB")
arena_job_pool(arena_link ${ARENA_MB_PER_LINK} ARENA_LINK_JOBS "Links that may run at once (ninja job pool)")
if(ARENA_UNITY)
  arena_job_pool(arena_compile ${ARENA_MB_PER_UNITY_COMPILE} ARENA_UNITY_COMPILE_JOBS
                 "Unity batches that may compile at once (ninja job pool)")
else()
  arena_job_pool(arena_compile ${ARENA_MB_PER_COMPILE} ARENA_COMPILE_JOBS
                 "Compiles that may run at once (ninja job pool)")
endif()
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
